// Readable where the pupil works: on a device without a keyboard (a phone) the screen is
// drawn at least 8 CSS px a column, larger than the window, and the screen's holder pans to
// the topmost window (a menu, a dialog, a message box, the viewer) each time another one
// comes up and whenever the visible part of the page changes (turned, the on-screen
// keyboard opened). The pupil pans and pinches for the rest; the whole screen stays within
// reach.
import { screenBox, setLeastColumnWidth } from './screen.js';

export const ZOOM_COLUMN_WIDTH = 8;

// How far to scroll along one axis so that the span [start, end) shows within the visible
// [viewStart, viewEnd): nothing when it shows already; a span that fits is centred, a longer
// one shows from its start (its frame's corner, where its text begins).
export function revealOffset(viewStart, viewEnd, start, end) {
  if (end - start > viewEnd - viewStart) return start - viewStart;
  if (start >= viewStart && end <= viewEnd) return 0;
  return (start + end) / 2 - (viewStart + viewEnd) / 2;
}

// The part of the holder the pupil sees now, in the page's client coordinates: the holder's
// box within the visual viewport (which an on-screen keyboard or a pinch makes smaller).
function visiblePart(holder) {
  const box = holder.getBoundingClientRect();
  const view = window.visualViewport;
  const left = Math.max(box.left + holder.clientLeft, view ? view.offsetLeft : 0);
  const top = Math.max(box.top + holder.clientTop, view ? view.offsetTop : 0);
  const right = Math.min(box.left + holder.clientLeft + holder.clientWidth, view ? view.offsetLeft + view.width : window.innerWidth);
  const bottom = Math.min(box.top + holder.clientTop + holder.clientHeight, view ? view.offsetTop + view.height : window.innerHeight);
  return { left, top, right, bottom };
}

// The cells of a window (1-based, inclusive) in the page's client coordinates.
function windowBox(term, area) {
  const screen = screenBox(term);
  const column = screen.width / term.cols;
  const row = screen.height / term.rows;
  return {
    left: screen.left + (area.left - 1) * column,
    top: screen.top + (area.top - 1) * row,
    right: screen.left + area.right * column,
    bottom: screen.top + area.bottom * row,
  };
}

// Pans the holder to the tracker's topmost window; zoomed(on) turns the zoom on and off
// (on while the keys for fingers show). tracker: { top(), onChange(listener) }.
export function createZoom(term, holder, tracker) {
  let on = false;
  const reveal = () => {
    if (!on) return;
    const area = tracker.top() ?? { left: 1, top: 1, right: term.cols, bottom: term.rows };
    const view = visiblePart(holder);
    const target = windowBox(term, area);
    holder.scrollLeft += revealOffset(view.left, view.right, target.left, target.right);
    holder.scrollTop += revealOffset(view.top, view.bottom, target.top, target.bottom);
  };
  // After the screen's own refit on a resize, which runs in the next frame.
  let pending = 0;
  const later = () => {
    cancelAnimationFrame(pending);
    pending = requestAnimationFrame(() => { pending = requestAnimationFrame(reveal); });
  };
  tracker.onChange(reveal);
  window.addEventListener('resize', later);
  // The visual viewport shrinks for an on-screen keyboard; a pinch changes its scale too,
  // and then the pupil chose what to see.
  let scale = window.visualViewport?.scale;
  window.visualViewport?.addEventListener('resize', () => {
    if (window.visualViewport.scale === scale) later();
    scale = window.visualViewport.scale;
  });
  return {
    zoomed(wanted) {
      on = wanted;
      holder.classList.toggle('zoomed', on);
      setLeastColumnWidth(term, holder, on ? ZOOM_COLUMN_WIDTH : 0);
      reveal();
    },
    reveal,
  };
}
