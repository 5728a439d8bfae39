// The keyboard and the key bar: which keys the page keeps from the browser, and the taps on
// the labels of the splash screen's key line (row 25) that stand for keys on a device
// without a keyboard.
import { screenBox } from './screen.js';

// Keys the program reads that a browser would otherwise use for itself: moving the focus,
// scrolling, going back, help, the menu bar, full screen and the developer tools (F11 and
// F12, which the PC gives the program as its other function keys: a typed line takes them
// as Ď and Ť). xterm.js keeps the keys it sends from the browser, but not a key after a
// dead key or one it leaves alone; the page keeps these always. With the focus off the
// screen (Shift+Tab to the buttons), F11 and F12 are the browser's again.
const PROGRAM_KEYS = new Set([
  'Tab', 'Escape', 'Enter', 'Backspace',
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
  'PageUp', 'PageDown', 'Home', 'End',
  'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12',
]);

export function keepProgramKeys(term) {
  term.attachCustomKeyEventHandler((event) => {
    if (event.type === 'keydown' && PROGRAM_KEYS.has(event.key) && !event.metaKey) {
      event.preventDefault();
    }
    return true;
  });
}

// Text that arrives with no key pressed: a character picker, dictation, some on-screen
// keyboards. The page types it, and keeps it from xterm.js, whose own rule (no key down
// since the last key up) misses text after the focus left with a key down. Input while a
// key is down is xterm.js's own (it has sent it from the key, or from the text area's
// change when the key is the IME's 229). The input is heard on the terminal's element as
// it goes down to the text area, before xterm.js's handler there.
export function typeTextWithoutKeys(term, send) {
  const down = new Set();
  term.textarea.addEventListener('keydown', (event) => down.add(event.code), true);
  term.textarea.addEventListener('keyup', (event) => down.delete(event.code), true);
  term.textarea.addEventListener('blur', () => down.clear());
  term.element.addEventListener('input', (event) => {
    if (event.target !== term.textarea) return;
    if (down.size > 0 || event.isComposing || event.inputType !== 'insertText' || !event.data) return;
    event.stopPropagation();
    send(event.data);
  }, true);
}

// What a key named in a key line's label sends (the program's key-script names), as
// xterm.js's onData would give the key.
const KEY_DATA = {
  Esc: '\x1b', Tab: '\t', Enter: '\r', Bksp: '\x7f',
  Up: '\x1b[A', Down: '\x1b[B', Left: '\x1b[D', Right: '\x1b[C',
  PgUp: '\x1b[5~', PgDn: '\x1b[6~', Home: '\x1b[H', End: '\x1b[F',
};

// The cell under a point of the page, with where in the cell's height it lies (0 top, 1
// bottom); null outside the screen.
export function cellAt(term, clientX, clientY) {
  const box = screenBox(term);
  const x = (clientX - box.left) / (box.width / term.cols);
  const y = (clientY - box.top) / (box.height / term.rows);
  if (x < 0 || y < 0 || x >= term.cols || y >= term.rows) return null;
  return { column: Math.floor(x), row: Math.floor(y), height: y - Math.floor(y) };
}

// What a tap on a cell sends: the key of the label under it among `labels`, the key line's
// labels the screen shows now as the program's notes say them ({ label, column, row, keys },
// the cell 1-based), or null. A label of two keys is two buttons in one (POHYB <ŠIPKY>): its
// upper half the first key (Up), its lower half the second (Down).
export function keyBarKey(labels, cell) {
  for (const { label, column, row, keys } of labels) {
    if (cell.row !== row - 1 || cell.column < column - 1 || cell.column >= column - 1 + [...label].length) continue;
    const data = Array.isArray(keys) ? keys.map((name) => KEY_DATA[name]) : [];
    if (data.length === 0 || data.length > 2 || data.includes(undefined)) return null;
    return cell.height < 0.5 ? data[0] : data[data.length - 1];
  }
  return null;
}

// Taps and clicks. A tap on a key-bar label (of those keyLabels() gives, the labels shown
// now) sends its key and leaves the focus alone; a tap or click anywhere else but on a
// button (a control, a key), the margins too, gives the terminal the focus, which on a
// touch device opens the on-screen keyboard (a second tap opens it again once it was put
// away).
export function listenForTaps(term, holder, send, keyLabels) {
  const barTaps = new Set();
  holder.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary || event.button > 0) return;
    const cell = cellAt(term, event.clientX, event.clientY);
    const key = cell && keyBarKey(keyLabels(), cell);
    if (key === null) return;
    // Keeps xterm.js from taking the press as the start of a selection or a focus.
    event.preventDefault();
    event.stopPropagation();
    barTaps.add(event.pointerId);
    send(key);
    if (event.pointerType === 'mouse') term.focus();
  }, true);
  document.addEventListener('pointerup', (event) => {
    if (barTaps.delete(event.pointerId) || !event.isPrimary || event.button > 0) return;
    if (event.target.closest?.('button')) return;
    if (event.pointerType !== 'mouse' && document.activeElement === term.textarea) {
      term.textarea.blur();
    }
    term.focus();
  });
  document.addEventListener('pointercancel', (event) => barTaps.delete(event.pointerId));
}

// The on-screen keyboard the terminal's text area asks for: the full one, since answers
// are letters as well as numbers (d, s, o, "23 cm dm"), negative numbers need the minus and
// some phones' number pads have no Enter; its number row is one tap away.
export function chooseOnScreenKeyboard(term) {
  term.textarea.setAttribute('inputmode', 'text');
  term.textarea.setAttribute('enterkeyhint', 'enter');
}
