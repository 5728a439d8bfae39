import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chooseFingerLayout, FINGER_KEY_BLOCKS, isFingerDevice, offeredKeys } from '../../page/fingers.js';
import { asksBeforeLeaving } from '../../page/leaving.js';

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

test('the keys\' layout by the room it leaves the screen', () => {
  // The screen's shape at the DejaVu font's cells (80 x 25 cells of 0.6 x 1.17 em).
  const aspect = (80 * 0.6) / (25 * 1.17);
  for (const [device, width, height, layout] of [
    ['a 320 px phone', 320, 568, 'narrow'],
    ['a 360 px phone', 360, 640, 'narrow'],
    ['a 375 px phone', 375, 667, 'narrow'],
    ['a 390 px phone', 390, 844, 'below'],
    ['a 16:9 phone on its side', 640, 360, 'beside'],
    ['a 16:9 phone on its side', 667, 375, 'beside'],
    ['a 390 px phone on its side', 844, 390, 'beside'],
    ['a tablet upright', 820, 1180, 'below'],
    ['a tablet on its side', 1180, 820, 'below'],
    ['a phone on its side, the on-screen keyboard open', 844, 190, 'low'],
  ]) {
    assert.equal(chooseFingerLayout(width, height, aspect, 8), layout, `${device}, ${width} x ${height}`);
  }
});

test('the answers a question offers become keys that type them; other notes offer nothing', () => {
  assert.deepEqual(offeredKeys({ offers: ['d', 's'], then: 'enter' }), [{ label: 'd', data: 'd\r' }, { label: 's', data: 's\r' }]);
  assert.deepEqual(offeredKeys({ offers: ['cm', 'm/s'], then: 'blank' }).map((key) => key.data), ['cm ', 'm/s ']);
  assert.deepEqual(offeredKeys({ offers: ['sin', ''] }), [{ label: 'sin', data: 'sin' }]);
  assert.deepEqual(offeredKeys({ offers: [], then: '' }), []);
  assert.equal(offeredKeys({ close: true }), null);
  assert.equal(offeredKeys(null), null);
});

test('leaving asks first while a calculator is open', () => {
  for (const [what, kinds, asks] of [
    ['the main menu', ['screen', 'menu'], false],
    ['a calculator', ['screen', 'menu', 'menu', 'dialog'], true],
    ['a calculator\'s message', ['screen', 'menu', 'dialog', 'message'], true],
    ['the viewer', ['screen', 'menu', 'viewer'], false],
    ['nothing', [], false],
  ]) {
    assert.equal(asksBeforeLeaving(kinds.map((kind) => ({ kind }))), asks, what);
  }
});
