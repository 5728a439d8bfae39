// The program's 80 x 25 text screen: an xterm.js terminal with the PC's sixteen colours,
// scaled to the window while its cells keep the font's shape.
import { createCellMeasure, largestFittingSize, predictScreenBox } from './cellsize.js';
import { chooseGlyphRenderer } from './glyphs.js';
import { Terminal } from './libraries.js';

const SCREEN_COLUMNS = 80;
export const SCREEN_ROWS = 25;

// Monospaced fonts with the box-drawing, shade and Czech letters, as found on Linux,
// ChromeOS, Android, Apple systems and Windows; the saved picture uses the same list.
export const SCREEN_FONT = '"DejaVu Sans Mono", "Cousine", "Noto Sans Mono", "Liberation Mono", ' +
  'Menlo, Consolas, "Courier New", monospace';

// The PC text colours at the palette indices the host writes (ESC[38;5;Nm): the terminal's
// ANSI order, 0 black, 1 red, 2 green, 3 brown, 4 blue ... 8-15 the bright ones.
export const SCREEN_PALETTE = [
  '#000000', // 0 black
  '#AA0000', // 1 red
  '#00AA00', // 2 green
  '#AA5500', // 3 brown
  '#0000AA', // 4 blue
  '#AA00AA', // 5 magenta
  '#00AAAA', // 6 cyan
  '#AAAAAA', // 7 light grey
  '#555555', // 8 dark grey
  '#FF5555', // 9 light red
  '#55FF55', // 10 light green
  '#FFFF55', // 11 yellow
  '#5555FF', // 12 light blue
  '#FF55FF', // 13 light magenta
  '#55FFFF', // 14 light cyan
  '#FFFFFF', // 15 white
];

export const SCREEN_THEME = {
  background: SCREEN_PALETTE[0],
  foreground: SCREEN_PALETTE[7],
  cursor: SCREEN_PALETTE[15],
  cursorAccent: SCREEN_PALETTE[0],
  black: SCREEN_PALETTE[0],
  red: SCREEN_PALETTE[1],
  green: SCREEN_PALETTE[2],
  yellow: SCREEN_PALETTE[3],
  blue: SCREEN_PALETTE[4],
  magenta: SCREEN_PALETTE[5],
  cyan: SCREEN_PALETTE[6],
  white: SCREEN_PALETTE[7],
  brightBlack: SCREEN_PALETTE[8],
  brightRed: SCREEN_PALETTE[9],
  brightGreen: SCREEN_PALETTE[10],
  brightYellow: SCREEN_PALETTE[11],
  brightBlue: SCREEN_PALETTE[12],
  brightMagenta: SCREEN_PALETTE[13],
  brightCyan: SCREEN_PALETTE[14],
  brightWhite: SCREEN_PALETTE[15],
};

// The font sizes the screen may take: below the smallest nothing is legible, and steps of a
// quarter pixel let the screen fill the window closely.
const SCREEN_FONT_MIN = 4;
const SCREEN_FONT_MAX = 64;
const SCREEN_FONT_STEP = 0.25;

export function createScreen(holder) {
  // The screen's box at a size as each of xterm.js's renderers draws it: the DOM renderer's
  // characters as wide as the font's, the WebGL renderer's whole device pixels wide. The
  // terminal starts at the size that fits, drawn once rather than once a size tried, by the
  // DOM renderer.
  const measureCell = createCellMeasure(SCREEN_FONT);
  const predictions = measureCell && [false, true].map((whole) => (size) =>
    predictScreenBox(measureCell(size), SCREEN_COLUMNS, SCREEN_ROWS, window.devicePixelRatio || 1, whole));
  const room = holder.getBoundingClientRect();
  const firstSize = predictions && room.width > 0 && room.height > 0
    ? firstFontSizeToTry(room, 16, predictions[0](16), predictions[0]) : 16;
  const term = new Terminal({
    cols: SCREEN_COLUMNS,
    rows: SCREEN_ROWS,
    scrollback: 0,
    // The page says the windows to a screen reader itself (announce.js): xterm.js's own
    // reading, a copy of every row laid out again at each refresh, would cost the first
    // screen and every key its time for nothing.
    screenReaderMode: false,
    customGlyphs: true,
    fontFamily: SCREEN_FONT,
    fontSize: firstSize,
    lineHeight: 1,
    letterSpacing: 0,
    theme: SCREEN_THEME,
    // The PC's cursor until the program says otherwise: a blinking underline, the same
    // whether or not the page has the focus.
    cursorStyle: 'underline',
    cursorInactiveStyle: 'underline',
    cursorBlink: true,
    drawBoldTextInBrightColors: false,
    minimumContrastRatio: 1,
    // The program's own colours stay as they are; a right click shows the browser's menu.
    rightClickSelectsWord: false,
  });
  if (predictions) screenPredictions.set(term, predictions);
  term.open(holder);
  chooseGlyphRenderer(term, () => fitScreen(term, holder));
  fitScreen(term, holder);
  let pending = 0;
  const refit = () => {
    cancelAnimationFrame(pending);
    pending = requestAnimationFrame(() => fitScreen(term, holder));
  };
  window.addEventListener('resize', refit);
  // The holder changes with the page's own parts too (the keys for fingers offering answers).
  new ResizeObserver(refit).observe(holder);
  // A web font taking over from a fallback changes the cells' shape.
  document.fonts?.ready.then(refit);
  return term;
}

// The drawn screen's box in the page, for hit tests and for fitting.
export function screenBox(term) {
  return term.element.querySelector('.xterm-screen').getBoundingClientRect();
}

// The least width of a column each screen is drawn at, in CSS px (none: the whole screen
// fits its holder). A phone's window is too narrow for a legible screen: it is drawn larger
// than its holder, which then pans.
const leastColumnWidths = new WeakMap();

export function setLeastColumnWidth(term, holder, width) {
  if (width > 0) leastColumnWidths.set(term, width);
  else leastColumnWidths.delete(term);
  fitScreen(term, holder);
}

// Each screen's box at a font size worked out without the terminal (cellsize.js), for each
// renderer, where the browser allows it.
const screenPredictions = new WeakMap();

// Chooses the largest font size whose 80 x 25 cells fit the holder. The cell's shape is the
// font's, so one size measured gives the scale, and a step or two down corrects the rounding
// the renderer applies to cell sizes. Where that makes the columns narrower than the least
// width, the smallest size whose columns are that wide. predict(size), the screen's box at a
// size, lets the terminal take the size found at once rather than each size tried; unless
// given, the one that gives the present box.
export function fitScreen(term, holder, predict) {
  const room = holder.getBoundingClientRect();
  if (room.width <= 0 || room.height <= 0) return;
  const measured = screenBox(term);
  if (measured.width <= 0 || measured.height <= 0) return;
  predict ??= screenPredictions.get(term)?.find((prediction) => {
    const box = prediction(term.options.fontSize);
    return box.width === measured.width && box.height === measured.height;
  });
  const least = leastColumnWidths.get(term) ?? 0;
  const fitScale = Math.min(room.width / measured.width, room.height / measured.height);
  const leastScale = (least * term.cols) / measured.width;
  let grow = leastScale > fitScale;
  let size = Math.floor(term.options.fontSize * (grow ? leastScale : fitScale) / SCREEN_FONT_STEP) * SCREEN_FONT_STEP;
  size = Math.max(size, SCREEN_FONT_MIN);
  if (predict) {
    // The largest size that fits; where its columns are too narrow, the smallest whose
    // columns are wide enough.
    const predictedWide = (fontSize) => predict(fontSize).width / term.cols >= least;
    const scaled = Math.floor(term.options.fontSize * fitScale / SCREEN_FONT_STEP) * SCREEN_FONT_STEP;
    size = largestFittingSize(predict, room, scaled + 1, SCREEN_FONT_MIN, SCREEN_FONT_STEP);
    grow = !predictedWide(size);
    while (!predictedWide(size) && size < SCREEN_FONT_MAX) size += SCREEN_FONT_STEP;
  }
  const take = (next) => {
    size = next;
    if (term.options.fontSize !== size) term.options.fontSize = size;
  };
  if (grow) {
    // Down while the columns are wide enough, then up to the first size at which they are.
    const wide = () => screenBox(term).width / term.cols >= least;
    take(size);
    if (predict && wide()) return;
    while (wide() && size > SCREEN_FONT_MIN) take(size - SCREEN_FONT_STEP);
    while (!wide() && size < SCREEN_FONT_MAX) take(size + SCREEN_FONT_STEP);
    return;
  }
  for (;;) {
    take(size);
    const box = screenBox(term);
    const fits = box.width <= room.width && box.height <= room.height;
    if (fits || size <= SCREEN_FONT_MIN) return;
    size -= SCREEN_FONT_STEP;
  }
}

// The size to try first: the room over the screen's box at the present size, in steps; with
// a prediction, the largest size it says fits, from a pixel above that down.
function firstFontSizeToTry(room, fontSize, box, predict) {
  const scale = Math.min(room.width / box.width, room.height / box.height);
  const size = Math.max(Math.floor(fontSize * scale / SCREEN_FONT_STEP) * SCREEN_FONT_STEP, SCREEN_FONT_MIN);
  return predict ? largestFittingSize(predict, room, size + 1, SCREEN_FONT_MIN, SCREEN_FONT_STEP) : size;
}
