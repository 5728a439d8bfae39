// The window stack the page keeps from the program's screen notes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { createWindowTracker, createWriteOrder, parseScreenNote } from '../../page/notes.js';

const mainMenu = { open: 'menu', left: 8, top: 5, right: 21, bottom: 10 };
const division = { open: 'dialog', left: 19, top: 8, right: 61, bottom: 18 };
const box = ({ open, left, top, right, bottom }) => ({ kind: open, left, top, right, bottom });

test('the newest window is on top; a close uncovers the one under it', () => {
  const tracker = createWindowTracker();
  const changes = [];
  tracker.onChange((note, t) => changes.push([note, t.top()?.kind ?? null]));
  assert.equal(tracker.top(), null);
  const steps = [
    [mainMenu, box(mainMenu)],
    [{ menu: ['MATEMATIKA', 'FYZIKA'], selected: 2 }, { ...box(mainMenu), menu: { entries: ['MATEMATIKA', 'FYZIKA'], selected: 2 } }],
    [division, box(division)],
    [{ menu: ['X'], selected: 1 }, box(division)], // a menu note only ever names a menu
    [{ close: true }, { ...box(mainMenu), menu: { entries: ['MATEMATIKA', 'FYZIKA'], selected: 2 } }],
    [{ close: true }, null],
    [{ close: true }, null], // nothing left to close
  ];
  for (const [note, top] of steps) {
    tracker.handle(note);
    assert.deepEqual(tracker.top(), top, JSON.stringify(note));
  }
  assert.deepEqual(changes.map(([, kind]) => kind), ['menu', 'menu', 'dialog', 'dialog', 'menu', null, null]);
});

test('a window stays the same object while it is open, and reset empties the stack', () => {
  const tracker = createWindowTracker();
  tracker.handle(mainMenu);
  const menu = tracker.top();
  tracker.handle(division);
  tracker.handle({ close: true });
  assert.equal(tracker.top(), menu);
  assert.deepEqual(tracker.windows(), [menu]);
  tracker.reset();
  assert.equal(tracker.top(), null);
});

test('a note that is not JSON, or not an object, changes nothing', () => {
  const tracker = createWindowTracker();
  for (const text of ['', '{"open":', 'null', '42', '"menu"']) tracker.handle(parseScreenNote(text));
  tracker.handle(parseScreenNote('{"future":"note"}'));
  assert.equal(tracker.top(), null);
  assert.deepEqual(parseScreenNote(JSON.stringify(division)), division);
});

test('the top window keeps the words of its cells, the answer being typed and the viewer\'s page', () => {
  const tracker = createWindowTracker();
  tracker.handle(division);
  const picture = { words: 'A/B + C/D', left: 20, top: 10, right: 31, bottom: 12 };
  const steps = [
    [{ text: 'A/B + C/D', left: 20, top: 10, right: 31, bottom: 12 }, { texts: [picture] }],
    [{ answer: { column: 45, row: 10 } }, { texts: [picture], answer: { column: 45, row: 10 } }],
    [{ answer: null }, { texts: [picture], answer: null }],
    // Words for cells that had words before take their place; words for others are kept.
    [{ text: '1/2', left: 20, top: 12, right: 24, bottom: 14 }, { texts: [{ words: '1/2', left: 20, top: 12, right: 24, bottom: 14 }], answer: null }],
    [{ text: '3', left: 40, top: 12, right: 41, bottom: 14 },
      { texts: [{ words: '1/2', left: 20, top: 12, right: 24, bottom: 14 }, { words: '3', left: 40, top: 12, right: 41, bottom: 14 }], answer: null }],
    [{ page: 2, pages: 7 }, { page: { page: 2, pages: 7 } }],
  ];
  for (const [note, kept] of steps) {
    tracker.handle(note);
    const top = tracker.top();
    assert.deepEqual(Object.fromEntries(Object.keys(kept).map((key) => [key, top[key]])), kept, JSON.stringify(note));
  }
  tracker.handle({ close: true });
  tracker.handle({ text: 'nikde', left: 1, top: 1, right: 5, bottom: 3 }); // no window to keep it
  assert.equal(tracker.top(), null);
});

test('a scroll moves the words of cells and the answer\'s start with the text; what leaves the top is gone', () => {
  const tracker = createWindowTracker();
  tracker.handle(division);
  tracker.handle({ text: 'A/B', left: 20, top: 9, right: 24, bottom: 11 });
  tracker.handle({ text: '1/2', left: 30, top: 15, right: 34, bottom: 17 });
  tracker.handle({ answer: { column: 30, row: 10 } });
  const [picture, result] = tracker.top().texts;
  const region = { left: 20, top: 9, right: 60, bottom: 17 };
  tracker.handle({ scrolled: region });
  assert.deepEqual(tracker.top().texts, [
    { words: 'A/B', left: 20, top: 9, right: 24, bottom: 10 }, // its top row has left
    { words: '1/2', left: 30, top: 14, right: 34, bottom: 16 },
  ]);
  assert.ok(tracker.top().texts[0] === picture && tracker.top().texts[1] === result, 'the same objects');
  assert.deepEqual(tracker.top().answer, { column: 30, row: 9 });
  // A scroll beside them moves nothing.
  tracker.handle({ scrolled: { ...region, left: 40 } });
  assert.deepEqual([picture.bottom, result.top, tracker.top().answer.row], [10, 14, 9]);
  tracker.handle({ scrolled: region });
  assert.equal(tracker.top().answer, null, 'the answer\'s row has left');
  tracker.handle({ scrolled: region });
  assert.deepEqual(tracker.top().texts, [result], 'the picture\'s last row has left');
});

test('the key line\'s labels are those of the newest splash that no window opened since covers', () => {
  const esc = { label: 'KONEC <ESC>', column: 6, row: 25, keys: ['Esc'] };
  const arrows = { label: 'POHYB <ŠIPKY>', column: 43, row: 25, keys: ['Up', 'Down'] };
  const splash = [{ open: 'screen', left: 1, top: 1, right: 80, bottom: 25 }, { splash: { title: 'VELDOR', bar: [esc, arrows] } }];
  for (const { name, notes, shown } of [
    { name: 'the splash', notes: splash, shown: [esc, arrows] },
    { name: 'a menu above the bar, and its shadow on row 25', notes: [...splash, { ...mainMenu, bottom: 24 }], shown: [esc, arrows] },
    { name: 'a window over the first cell of a label', notes: [...splash, { open: 'message', left: 1, top: 20, right: 6, bottom: 25 }], shown: [arrows] },
    { name: 'a window over the last cell of a label', notes: [...splash, { open: 'viewer', left: 55, top: 4, right: 71, bottom: 25 }], shown: [esc] },
    { name: 'a window over the bar, closed again', notes: [...splash, { open: 'screen', left: 1, top: 1, right: 80, bottom: 25 }, { close: true }], shown: [esc, arrows] },
    { name: 'no splash', notes: [mainMenu], shown: [] },
    { name: 'a splash note without its labels', notes: [splash[0], { splash: { title: 'VELDOR', keys: 'KONEC <ESC>' } }], shown: [] },
    { name: 'labels without their place', notes: [splash[0], { splash: { bar: [{ label: 'X', keys: ['Esc'] }, null, esc] } }], shown: [esc] },
  ]) {
    const tracker = createWindowTracker();
    for (const note of notes) tracker.handle(note);
    assert.deepEqual(tracker.keyLabels(), shown, name);
  }
  const tracker = createWindowTracker();
  for (const note of splash) tracker.handle(note);
  tracker.reset();
  assert.deepEqual(tracker.keyLabels(), [], 'a new run of the program');
});

test('a callback after the writes runs once the writes before it are on the screen, in order', () => {
  // A terminal whose writes are parsed when the test says.
  const parsed = [];
  const term = { write: (text, done) => parsed.push(done) };
  const order = createWriteOrder(term);
  const ran = [];
  order.after(() => ran.push('at once: nothing waits'));
  order.write('a');
  order.after(() => ran.push('after a'));
  order.write('b');
  order.after(() => ran.push('after b, first'));
  order.after(() => ran.push('after b, second'));
  assert.deepEqual(ran, ['at once: nothing waits']);
  parsed.shift()();
  assert.deepEqual(ran.slice(1), ['after a']);
  parsed.shift()();
  assert.deepEqual(ran.slice(2), ['after b, first', 'after b, second']);
  order.after(() => ran.push('at once again'));
  assert.equal(ran.at(-1), 'at once again');
});
