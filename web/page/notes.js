// The program's windows as the program tells them (its screen notes, one JSON text each):
// which windows are open, oldest first, with their kind and their rectangle in screen cells
// (1-based, inclusive, the frame included), and for a menu its entries and selected one;
// what a window's cells say in words, where the answer being typed starts, the viewer's
// page, and how these move when its text scrolls; and the order that keeps the notes in step with the terminal's writes.

// A note's text as an object, or null for one that is not JSON (an older or newer program
// may say things this page does not know).
export function parseScreenNote(text) {
  try {
    const note = JSON.parse(text);
    return note !== null && typeof note === 'object' ? note : null;
  } catch {
    return null;
  }
}

// The window stack. handle(note) takes a note (an object); top() is the newest window
// ({ kind, left, top, right, bottom }, with menu: { entries, selected } once a menu has
// said them, splash: the splash's note on the splash screen, texts: [{ words, left, top,
// right, bottom }] for cells that say words, answer: { column, row } while a line is typed,
// page: { page, pages } in the viewer), or null; windows() all of them, oldest first;
// keyLabels() the labels of the splash's key line that the screen shows now; onChange(listener)
// calls the listener with each note taken and the stack after it, and gives back a function
// that stops it; reset() empties the stack, as a new run of the program starts.
// A window object stays the same object while it is open, so that it can be a key.
export function createWindowTracker() {
  const stack = [];
  const listeners = new Set();
  const tracker = {
    handle(note) {
      if (note === null || typeof note !== 'object') return;
      if (typeof note.open === 'string') {
        const { left, top, right, bottom } = note;
        stack.push({ kind: note.open, left, top, right, bottom });
      } else if (note.close === true) {
        stack.pop();
      } else if (Array.isArray(note.menu)) {
        const window = tracker.top();
        if (window !== null && window.kind === 'menu') {
          window.menu = { entries: note.menu.map(String), selected: note.selected };
        }
      } else if (note.splash && typeof note.splash === 'object') {
        const window = tracker.top();
        if (window !== null) window.splash = note.splash;
      } else {
        keepWindowNote(tracker.top(), note);
      }
      for (const listener of listeners) listener(note, tracker);
    },
    top() {
      return stack.length > 0 ? stack[stack.length - 1] : null;
    },
    windows() {
      return stack.slice();
    },
    keyLabels() {
      return shownKeyLabels(stack);
    },
    onChange(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    reset() {
      stack.length = 0;
    },
  };
  return tracker;
}

const overlap = (a, b) => a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;

// The labels of the newest splash's key line ({ label, column, row, keys }, the cell
// 1-based) that no window opened over it since covers (its frame included; under its
// shadow a label stays legible). A splash note without them (an older program) has none.
function shownKeyLabels(stack) {
  const at = stack.findLastIndex((window) => Array.isArray(window.splash?.bar));
  if (at < 0) return [];
  const over = stack.slice(at + 1);
  return stack[at].splash.bar.filter((label) => {
    if (typeof label?.label !== 'string' || !Number.isInteger(label.column) || !Number.isInteger(label.row)) return false;
    const cells = { left: label.column, top: label.row, right: label.column + [...label.label].length - 1, bottom: label.row };
    return !over.some((window) => overlap(window, cells));
  });
}

// A note about the top window's cells: words for some of them (which take the place of
// any words for the same cells before), the answer being typed, the viewer's page, its
// text scrolled. Each is a new object, so that it can be a key of what has been said.
function keepWindowNote(window, note) {
  if (window === null) return;
  if (typeof note.text === 'string') {
    const { left, top, right, bottom } = note;
    const text = { words: note.text, left, top, right, bottom };
    window.texts = [...(window.texts ?? []).filter((other) => !overlap(other, text)), text];
  } else if ('answer' in note) {
    window.answer = note.answer && typeof note.answer === 'object' ? { column: note.answer.column, row: note.answer.row } : null;
  } else if (typeof note.page === 'number') {
    window.page = { page: note.page, pages: note.pages };
  } else if (note.scrolled && typeof note.scrolled === 'object') {
    scrollWindow(window, note.scrolled);
  }
}

// The text of `region` scrolled up a row: words for its cells and the answer's start move
// with it (the same objects); words keep what is left of their cells, and go with the last
// of them, as the answer's start goes with its row.
function scrollWindow(window, region) {
  const moves = (left, top, right, bottom) => overlap({ left, top, right, bottom }, region);
  window.texts = window.texts?.filter((text) => {
    if (!moves(text.left, text.top, text.right, text.bottom)) return true;
    text.top = Math.max(text.top - 1, region.top);
    text.bottom--;
    return text.bottom >= region.top;
  });
  const answer = window.answer;
  if (answer && moves(answer.column, answer.row, answer.column, answer.row)) {
    answer.row--;
    if (answer.row < region.top) window.answer = null;
  }
}

// The terminal's writes with callbacks to run after them: after(callback) runs the
// callback once every write made before it is on the terminal's screen (at once when none
// is waiting), so that a note is taken, and the screen read, in step with what the screen
// shows. Each callback rides on the callback of the write before it; xterm.js parses the
// first write after a key at once, which an empty write of its own would take from the
// program's.
export function createWriteOrder(term) {
  let waiting = 0;
  let newest = []; // the callbacks after the newest write
  return {
    write(text) {
      const callbacks = [];
      newest = callbacks;
      waiting++;
      term.write(text, () => {
        waiting--;
        for (const callback of callbacks) callback();
      });
    },
    after(callback) {
      if (waiting === 0) callback();
      else newest.push(callback);
    },
  };
}
