// Readable where the pupil works: on a device without a keyboard (a phone) the screen is
// drawn at least 8 CSS px a column, larger than the window, and the screen's holder pans to
// the topmost window (a menu, a dialog, a message box, the viewer) each time another one
// comes up or goes and whenever the visible part of the page changes (turned, the on-screen
// keyboard opened); while a calculator asks, it follows the cursor. Where the topmost window,
// or the screen's 25 rows, would fit at a column of 6 px or more, the columns are that much
// narrower, so that it shows whole. The pupil pans and pinches for the rest; the whole screen
// stays within reach.
import { screenBox, setLeastColumnWidth } from './screen.js';

export const ZOOM_COLUMN_WIDTH = 8;
export const ZOOM_LEAST_COLUMN_WIDTH = 6;

// The column width to draw at: 8 CSS px, or less where a span of cells (the topmost window,
// the screen's rows) fits the view whole at a width of 6 px or more. fits lists, for each
// span, the widest column at which it fits; a little is taken off each, since the font's
// sizes give the columns in steps.
export function zoomColumnWidth(fits) {
  let width = ZOOM_COLUMN_WIDTH;
  for (const fit of fits) {
    const taken = fit * 0.98;
    if (taken >= ZOOM_LEAST_COLUMN_WIDTH && taken < width) width = taken;
  }
  return width;
}

// How far to scroll along one axis so that the span [start, end) shows within the visible
// [viewStart, viewEnd) while it moves (the cursor as it types): as little as brings it in.
export function followOffset(viewStart, viewEnd, start, end) {
  if (start < viewStart) return start - viewStart;
  if (end > viewEnd) return Math.min(end - viewEnd, start - viewStart);
  return 0;
}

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
// (on while the keys for fingers show); settled() says the program waits for a key.
// tracker: { top(), onChange(listener) }.
export function createZoom(term, holder, tracker) {
  let on = false;
  // The column width the spans last asked for, and the least width taken for it.
  let askedWidth = 0;
  let takenWidth = 0;
  // The window and view last sized for, and the spans that asked for a narrower column.
  let sizedPlace = '';
  let asking = [];
  const take = (width) => {
    takenWidth = width;
    setLeastColumnWidth(term, holder, width);
  };
  const wholeScreen = () => ({ left: 1, top: 1, right: term.cols, bottom: term.rows });
  // The column width that shows the window whole where it can: the window and the screen's
  // 25 rows are the spans to fit. The renderer rounds the cells (the WebGL one to whole
  // device pixels, which can make them wider than asked): while the span that set the width
  // does not fit, a little narrower, down to the least of 6 px.
  const sizeFor = (area) => {
    const view = visiblePart(holder);
    const [width, height] = [view.right - view.left, view.bottom - view.top];
    const spans = [
      { columns: area.right - area.left + 1, rows: area.bottom - area.top + 1 },
      { columns: 0, rows: term.rows },
    ];
    const cell = () => {
      const screen = screenBox(term);
      return { column: screen.width / term.cols, row: screen.height / term.rows };
    };
    // Worked out once for a window in a view: the cells' shape changes a little with the
    // size taken, and working it out again from there would go back and forth.
    const place = [area.left, area.top, area.right, area.bottom, width, height].join();
    if (place !== sizedPlace) {
      sizedPlace = place;
      const shape = cell();
      const fits = spans.map(({ columns, rows }) =>
        Math.min(columns > 0 ? width / columns : Infinity, (height / rows) * (shape.column / shape.row)));
      const asked = zoomColumnWidth(fits);
      asking = asked === ZOOM_COLUMN_WIDTH ? [] : spans.filter((span, i) => zoomColumnWidth([fits[i]]) === asked);
      if (Math.abs(asked - askedWidth) >= 0.01) {
        askedWidth = asked;
        take(asked);
      }
    }
    for (let tries = 0; tries < 4 && asking.length > 0 && takenWidth > ZOOM_LEAST_COLUMN_WIDTH; tries++) {
      const now = cell();
      const overflows = asking.some((span) => span.columns * now.column > width + 0.5 || span.rows * now.row > height + 0.5);
      if (!overflows) return;
      take(Math.max(ZOOM_LEAST_COLUMN_WIDTH, takenWidth * 0.97));
    }
  };
  const reveal = () => {
    if (!on) return;
    const area = tracker.top() ?? wholeScreen();
    sizeFor(area);
    const view = visiblePart(holder);
    const target = windowBox(term, area);
    holder.scrollLeft += revealOffset(view.left, view.right, target.left, target.right);
    holder.scrollTop += revealOffset(view.top, view.bottom, target.top, target.bottom);
    followCursor();
  };
  // The cursor of a calculator's answer, with a few cells after it for what comes next.
  const followCursor = () => {
    if (!on || tracker.top()?.kind !== 'dialog') return;
    const buffer = term.buffer.active;
    const view = visiblePart(holder);
    const cell = windowBox(term, { left: buffer.cursorX + 1, top: buffer.cursorY + 1, right: buffer.cursorX + 1, bottom: buffer.cursorY + 1 });
    const column = cell.right - cell.left;
    holder.scrollLeft += followOffset(view.left, view.right, cell.left - column, cell.right + 3 * column);
    holder.scrollTop += followOffset(view.top, view.bottom, cell.top, cell.bottom);
  };
  term.onCursorMove(followCursor);
  // After the screen's own refit on a resize, which runs in the next frame.
  let pending = 0;
  const later = () => {
    cancelAnimationFrame(pending);
    pending = requestAnimationFrame(() => { pending = requestAnimationFrame(reveal); });
  };
  // A window opened is shown at once; after one closed, the view goes to what is left once
  // the program waits for a key (settled()): after the last window of all the program ends
  // instead, and its last screen stays where the pupil saw it.
  let closed = false;
  tracker.onChange((note) => {
    if (typeof note?.open === 'string') {
      closed = false;
      reveal();
    } else if (note?.close === true) {
      closed = true;
    }
  });
  window.addEventListener('resize', later);
  // The holder resized (the keys offering answers), the screen drawn anew (another
  // renderer's cells).
  const resized = new ResizeObserver(later);
  resized.observe(holder);
  resized.observe(term.element.querySelector('.xterm-screen'));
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
      askedWidth = on ? ZOOM_COLUMN_WIDTH : 0;
      sizedPlace = '';
      take(askedWidth);
      reveal();
    },
    reveal,
    settled() {
      if (!closed) return;
      closed = false;
      reveal();
    },
  };
}
