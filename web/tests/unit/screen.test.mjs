// The font size that fits the 80 x 25 screen into its holder.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fitScreen, setLeastColumnWidth } from '../../page/screen.js';

// A screen whose cells are 0.55 x 1.2 of the font size, rounded to whole pixels as the
// renderer does, in a holder of the given size.
function fakeScreen(room, fontSize = 16) {
  const cell = (size) => ({ width: 80 * Math.round(size * 0.55), height: 25 * Math.round(size * 1.2) });
  const term = {
    cols: 80,
    options: { fontSize },
    element: { querySelector: () => ({ getBoundingClientRect: () => cell(term.options.fontSize) }) },
  };
  return { term, holder: { getBoundingClientRect: () => room }, box: () => cell(term.options.fontSize), cell };
}

test('the screen takes the font size whose cells fit the holder', () => {
  for (const { room, size } of [
    // From 16 (720 x 475), scaled in quarter pixels.
    { room: { width: 1280, height: 800 }, size: 26.75 },
    { room: { width: 640, height: 400 }, size: 13.25 },
    // The scaled size rounds to cells too wide (800 pixels); one step down fits.
    { room: { width: 790, height: 1000 }, size: 17.25 },
    // Never below 4, though it does not fit.
    { room: { width: 100, height: 50 }, size: 4 },
    // No room yet (a hidden page): the size stays.
    { room: { width: 0, height: 600 }, size: 16 },
  ]) {
    const { term, holder, box } = fakeScreen(room);
    fitScreen(term, holder);
    assert.equal(term.options.fontSize, size, `${room.width} x ${room.height}`);
    if (size > 4 && room.width > 0) {
      assert.ok(box().width <= room.width && box().height <= room.height, `fits ${room.width} x ${room.height}`);
    }
  }
});

test('a screen not yet drawn keeps its size', () => {
  const term = { options: { fontSize: 16 }, element: { querySelector: () => ({ getBoundingClientRect: () => ({ width: 0, height: 0 }) }) } };
  fitScreen(term, { getBoundingClientRect: () => ({ width: 1280, height: 800 }) });
  assert.equal(term.options.fontSize, 16);
});

test('with the screen predicted, the terminal takes the size it needs at once', () => {
  for (const { room, least, size } of [
    // The largest that fits, a quarter above the scaled size the terminal alone would find.
    { room: { width: 1280, height: 800 }, size: 27 },
    // Scaled, the cells round too wide; the prediction skips the size that does not fit.
    { room: { width: 790, height: 1000 }, size: 17.25 },
    // Nothing fits: the smallest.
    { room: { width: 100, height: 50 }, size: 4 },
    // Columns at least 8 px wide: the smallest size that draws them so, larger than the room.
    { room: { width: 390, height: 700 }, least: 8, size: 13.75 },
    // The size that fits has columns a little too narrow, though scaled from 16 it seems not to.
    { room: { width: 646, height: 1000 }, least: 8.05, size: 15.5 },
  ]) {
    const { term, holder, box, cell } = fakeScreen(room);
    if (least) {
      setLeastColumnWidth(term, holder, least);
      term.options.fontSize = 16;
    }
    const sizes = [];
    const options = term.options;
    term.options = {
      get fontSize() { return options.fontSize; },
      set fontSize(value) { sizes.push(value); options.fontSize = value; },
    };
    fitScreen(term, holder, cell);
    assert.deepEqual(sizes, [size], `${room.width} x ${room.height}`);
    if (size > 4 && !least) assert.ok(box().width <= room.width && box().height <= room.height, `fits ${room.width} x ${room.height}`);
  }
});

test('with a least column width the screen is drawn larger than the holder, and fits again without', () => {
  const { term, holder, box } = fakeScreen({ width: 390, height: 700 });
  // Columns 8 px wide: the smallest quarter step at which round(size * 0.55) is 8.
  setLeastColumnWidth(term, holder, 8);
  assert.equal(term.options.fontSize, 13.75);
  assert.equal(box().width, 640);
  setLeastColumnWidth(term, holder, 0);
  assert.ok(box().width <= 390, `fits again: ${box().width}`);
});
