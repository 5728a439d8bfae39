import assert from 'node:assert/strict';
import { test } from 'node:test';

import { followOffset, revealOffset, zoomColumnWidth } from '../../page/zoom.js';

test('the pan that shows a window along one axis', () => {
  // The visible part is [100, 400); a window [start, end); the scroll it needs.
  for (const [what, start, end, offset] of [
    ['already in view', 150, 350, 0],
    ['in view to its edges', 100, 400, 0],
    ['beyond the right edge: centred', 300, 500, 150],
    ['before the left edge: centred', 0, 100, -200],
    ['larger than the view: from its start', 50, 500, -50],
    ['larger than the view, in view at its start', 100, 900, 0],
  ]) {
    assert.equal(revealOffset(100, 400, start, end), offset, what);
  }
});

test('the pan that keeps a moving span (the cursor as it types) in view: as little as brings it in', () => {
  for (const [what, start, end, offset] of [
    ['in view', 200, 240, 0],
    ['past the right edge by 30', 390, 430, 30],
    ['before the left edge', 60, 100, -40],
    ['wider than the view: its start at the left edge', 150, 600, 50],
  ]) {
    assert.equal(followOffset(100, 400, start, end), offset, what);
  }
});

test('the zoom\'s column width: 8 px, less where a window or the rows would fit whole at 6 px or more', () => {
  for (const [what, fits, width] of [
    ['nothing fits below 8 px: 8', [20, 12], 8],
    ['the farewell fits at 6.7 px', [6.7, 12], 6.7 * 0.98],
    ['the rows fit at 7.68 px, the window at 9', [9, 7.68], 7.68 * 0.98],
    ['a calculator would need 5.3 px: 8, and the pan', [5.3, 12], 8],
  ]) {
    assert.ok(Math.abs(zoomColumnWidth(fits) - width) < 1e-9, `${what}: ${zoomColumnWidth(fits)}`);
  }
});
