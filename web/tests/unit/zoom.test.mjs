import assert from 'node:assert/strict';
import { test } from 'node:test';

import { revealOffset } from '../../page/zoom.js';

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
