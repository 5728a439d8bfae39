import assert from 'node:assert/strict';
import { test } from 'node:test';

import { FINGER_KEY_BLOCKS, isFingerDevice } from '../../page/fingers.js';

test('the keys for fingers show on a device whose pointer is a finger, or that has no fine pointer', () => {
  for (const [device, coarse, anyFine, shown] of [
    ['a phone, a tablet', true, false, true],
    ['a tablet with a mouse beside it', true, true, true],
    ['a desktop, a laptop with a touch screen', false, true, false],
    ['a device with no pointer at all', false, false, true],
  ]) {
    const matches = (query) => ({ '(pointer: coarse)': coarse, '(any-pointer: fine)': anyFine })[query];
    assert.equal(isFingerDevice(matches), shown, device);
  }
});

test('each key for fingers has its own name and sends what a keyboard sends', () => {
  const keys = FINGER_KEY_BLOCKS.flat();
  const names = keys.map((key) => key.name ?? key.label);
  assert.equal(new Set(names).size, names.length, `one name a key: ${names}`);
  const sent = Object.fromEntries(keys.filter((key) => key.data !== undefined).map((key) => [key.name ?? key.label, key.data]));
  assert.deepEqual(
    { Backspace: sent.Backspace, PgUp: sent.PgUp, PgDn: sent.PgDn, Nahoru: sent.Nahoru, Enter: sent.Enter, Mezera: sent.Mezera },
    { Backspace: '\x7f', PgUp: '\x1b[5~', PgDn: '\x1b[6~', Nahoru: '\x1b[A', Enter: '\r', Mezera: ' ' },
  );
  assert.deepEqual([...'0123456789'].filter((digit) => sent[digit] === digit), [...'0123456789']);
});
