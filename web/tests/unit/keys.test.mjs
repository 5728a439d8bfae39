// The keys the page keeps from the browser, text typed without keys, and the taps on the
// key bar of row 25.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { cellAt, keepProgramKeys, keyBarKey, typeTextWithoutKeys } from '../../page/keys.js';
import { fakeTerminal } from './fakes.mjs';

// The labels of the splash's key line as the program's note gives them, on row 25
// "     KONEC <ESC>    HLAVNÍ MENU <TAB>     POHYB <ŠIPKY>    POTVRDIT <ENTER>".
const keyLine = JSON.parse(`[{"label":"KONEC <ESC>","column":6,"row":25,"keys":["Esc"]},
  {"label":"HLAVNÍ MENU <TAB>","column":21,"row":25,"keys":["Tab"]},
  {"label":"POHYB <ŠIPKY>","column":43,"row":25,"keys":["Up","Down"]},
  {"label":"POTVRDIT <ENTER>","column":60,"row":25,"keys":["Enter"]}]`);

describe('a tap on the key bar', () => {
  for (const { name, cell, key } of [
    { name: 'the first column of KONEC <ESC>', cell: { column: 5, row: 24, height: 0.5 }, key: '\x1b' },
    { name: 'the last column of KONEC <ESC>', cell: { column: 15, row: 24, height: 0.5 }, key: '\x1b' },
    { name: 'HLAVNÍ MENU <TAB>', cell: { column: 28, row: 24, height: 0.1 }, key: '\t' },
    { name: 'the upper half of POHYB <ŠIPKY>', cell: { column: 48, row: 24, height: 0.49 }, key: '\x1b[A' },
    { name: 'the middle of POHYB <ŠIPKY>', cell: { column: 48, row: 24, height: 0.5 }, key: '\x1b[B' },
    { name: 'the lower half of POHYB <ŠIPKY>', cell: { column: 42, row: 24, height: 0.9 }, key: '\x1b[B' },
    { name: 'POTVRDIT <ENTER>', cell: { column: 74, row: 24, height: 0.5 }, key: '\r' },
    { name: 'the blank before KONEC <ESC>', cell: { column: 4, row: 24, height: 0.5 }, key: null },
    { name: 'the blank after KONEC <ESC>', cell: { column: 16, row: 24, height: 0.5 }, key: null },
    { name: 'the blank after the bar', cell: { column: 79, row: 24, height: 0.5 }, key: null },
    { name: 'row 24 above a label', cell: { column: 8, row: 23, height: 0.5 }, key: null },
  ]) {
    test(name, () => assert.equal(keyBarKey(keyLine, cell), key));
  }

  test('sends nothing where no label is shown', () => {
    assert.equal(keyBarKey([], { column: 8, row: 24, height: 0.5 }), null);
  });

  test('sends nothing for a label of keys the page cannot send', () => {
    const at = { column: 2, row: 0, height: 0.5 };
    for (const keys of [['F13'], [], ['Esc', 'Tab', 'Enter'], 'Esc', undefined]) {
      assert.equal(keyBarKey([{ label: 'NĚCO', column: 1, row: 1, keys }], at), null, JSON.stringify(keys));
    }
    assert.equal(keyBarKey([{ label: 'ZPĚT <PgUp>', column: 1, row: 1, keys: ['PgUp'] }], at), '\x1b[5~');
  });
});

test('the cell under a point of the page, and where in its height', () => {
  // 80 x 25 cells of 10 x 20 pixels from (100, 50).
  const term = fakeTerminal([], { left: 100, top: 50, width: 800, height: 500 });
  for (const { x, y, cell } of [
    { x: 100, y: 50, cell: { column: 0, row: 0, height: 0 } },
    { x: 109, y: 65, cell: { column: 0, row: 0, height: 0.75 } },
    { x: 895, y: 545, cell: { column: 79, row: 24, height: 0.75 } },
    { x: 99, y: 300, cell: null },
    { x: 900, y: 300, cell: null },
    { x: 500, y: 49, cell: null },
    { x: 500, y: 550, cell: null },
  ]) {
    assert.deepEqual(cellAt(term, x, y), cell, `(${x}, ${y})`);
  }
});

test('the keys the program reads are kept from the browser, the others left to it', () => {
  let handler;
  keepProgramKeys({ attachCustomKeyEventHandler: (h) => { handler = h; } });
  for (const { event, kept } of [
    { event: { type: 'keydown', key: 'Tab' }, kept: true },
    { event: { type: 'keydown', key: 'ArrowDown' }, kept: true },
    { event: { type: 'keydown', key: 'F1' }, kept: true },
    { event: { type: 'keydown', key: 'Backspace' }, kept: true },
    { event: { type: 'keydown', key: 'F11' }, kept: true },
    { event: { type: 'keydown', key: 'F12' }, kept: true },
    { event: { type: 'keydown', key: 'a' }, kept: false },
    { event: { type: 'keydown', key: 'Tab', metaKey: true }, kept: false },
    { event: { type: 'keyup', key: 'Tab' }, kept: false },
  ]) {
    let prevented = false;
    const answer = handler({ ...event, preventDefault: () => { prevented = true; } });
    assert.equal(answer, true, 'xterm.js still gets the key');
    assert.equal(prevented, kept, `${event.type} ${event.key}${event.metaKey ? ' with Meta' : ''}`);
  }
});

describe('text that arrives with no key pressed', () => {
  const key = (type, code) => Object.assign(new Event(type), { code });
  const input = (data, fields = {}) => Object.assign(new Event('input'), { data, inputType: 'insertText', isComposing: false, ...fields });
  for (const { name, events, expected } of [
    { name: 'is typed', events: [input('ž')], expected: ['ž'] },
    { name: 'is left to xterm.js while a key is down', events: [key('keydown', 'KeyZ'), input('ž')], expected: [] },
    { name: 'is typed again once the key is up', events: [key('keydown', 'KeyZ'), key('keyup', 'KeyZ'), input('ž')], expected: ['ž'] },
    { name: 'is typed after the focus left with a key down', events: [key('keydown', 'KeyZ'), new Event('blur'), input('ž')], expected: ['ž'] },
    { name: 'is not typed while it is composed', events: [input('ˇ', { isComposing: true })], expected: [] },
    { name: 'is not typed when it is not an insertion', events: [input(null, { inputType: 'deleteContentBackward' })], expected: [] },
    { name: 'is not typed when empty', events: [input('')], expected: [] },
  ]) {
    test(name, () => {
      const textarea = new EventTarget();
      const sent = [];
      typeTextWithoutKeys({ textarea, element: textarea }, (text) => sent.push(text));
      for (const event of events) textarea.dispatchEvent(event);
      assert.deepEqual(sent, expected);
    });
  }
});
