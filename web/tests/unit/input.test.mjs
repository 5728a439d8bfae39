// The queue between what the page sends and the program's next read.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { createInputQueue } from '../../page/input.js';

test('pieces that came before the read are read in the order they came', async () => {
  const queue = createInputQueue();
  queue.push('\x1b[B');
  queue.push('7');
  queue.push('\r');
  assert.deepEqual([await queue.next(), await queue.next(), await queue.next()], ['\x1b[B', '7', '\r']);
});

test('a read with nothing there waits for the next piece, and only that one', async () => {
  const queue = createInputQueue();
  let read = null;
  const waiting = queue.next().then((piece) => { read = piece; });
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(read, null, 'nothing to read yet');
  queue.push('\t');
  queue.push('x');
  await waiting;
  assert.equal(read, '\t');
  assert.equal(await queue.next(), 'x', 'the second piece waits for the next read');
});
