// The saved picture's name and the colours it gives a cell.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { cellColours, pictureName } from '../../page/keep.js';

test("the picture's name from the local date and time", () => {
  for (const { now, name } of [
    { now: new Date(2024, 0, 5, 7, 8, 9), name: 'veldor-2024-01-05-070809.png' },
    { now: new Date(2025, 11, 31, 23, 59, 59), name: 'veldor-2025-12-31-235959.png' },
    { now: new Date(2026, 8, 30, 0, 0, 0), name: 'veldor-2026-09-30-000000.png' },
  ]) {
    assert.equal(pictureName(now), name);
  }
});

// A cell of xterm.js's buffer with the given colours: a palette index, an RGB value, or
// neither (the theme's default).
function cell({ fg, bg, fgRGB, bgRGB, inverse = false }) {
  return {
    isFgPalette: () => fg !== undefined,
    isBgPalette: () => bg !== undefined,
    isFgRGB: () => fgRGB !== undefined,
    isBgRGB: () => bgRGB !== undefined,
    getFgColor: () => fg ?? fgRGB,
    getBgColor: () => bg ?? bgRGB,
    isInverse: () => inverse,
  };
}

test("a cell's colours as the screen shows them", () => {
  for (const { name, colours, expected } of [
    { name: 'the palette', colours: { fg: 14, bg: 1 }, expected: { fg: '#55FFFF', bg: '#AA0000' } },
    { name: 'the defaults', colours: {}, expected: { fg: '#AAAAAA', bg: '#000000' } },
    { name: 'RGB, written with six digits', colours: { fgRGB: 0x0000ff, bgRGB: 0xaa5500 }, expected: { fg: '#0000ff', bg: '#aa5500' } },
    { name: 'inverse', colours: { fg: 15, bg: 4, inverse: true }, expected: { fg: '#0000AA', bg: '#FFFFFF' } },
    { name: 'inverse on the defaults', colours: { inverse: true }, expected: { fg: '#000000', bg: '#AAAAAA' } },
  ]) {
    assert.deepEqual(cellColours(cell(colours)), expected, name);
  }
});
