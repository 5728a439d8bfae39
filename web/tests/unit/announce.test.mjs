// What a screen reader is told of the program: from its screen notes and the rows of the
// screen at each wait for a key.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { END_PHRASE, createSpeech, rowText } from '../../page/announce.js';
import { createWindowTracker } from '../../page/notes.js';
import { fakeTerminal } from './fakes.mjs';

const golden = (name) => readFileSync(new URL(`../../../tests/golden/${name}.txt`, import.meta.url), 'utf8').split('\n');
// The splash screen, and the window of the working of 7483 : 6 on its rows 8 to 18.
const splash = golden('splash').slice(0, 25);
const division = [...Array(7).fill(''), ...golden('long_division_7483_6').slice(0, 11)];

// The speech of a tracker over a screen that the test changes: show(rows, cursorY).
function speechOver() {
  const tracker = createWindowTracker();
  let term = fakeTerminal([]);
  let cursor = 0;
  const speech = createSpeech(tracker, (row) => rowText(term, row), () => cursor);
  const show = (rows, cursorY = 0) => {
    term = fakeTerminal(rows);
    cursor = cursorY;
  };
  return { tracker, speech, show };
}

const splashNotes = [
  { open: 'screen', left: 1, top: 1, right: 80, bottom: 25 },
  { splash: { title: 'VELDOR', authors: 'Tým VELDOR => veldor@example.org', text: 'V případě stížností…', keys: 'KONEC <ESC>' } },
];
const mainMenu = { open: 'menu', left: 8, top: 5, right: 21, bottom: 10 };
const entries = ['MATEMATIKA', 'FYZIKA', 'HELP', 'KONEC!'];
const selected = (n) => ({ menu: entries, selected: n });

test("a row's text has one position per column, blanks where a cell is empty", () => {
  const text = rowText(fakeTerminal(splash), 24);
  assert.equal(text.length, 80);
  assert.equal(text, splash[24].padEnd(80));
  assert.equal(rowText(fakeTerminal([]), 3), '', 'a row the buffer does not have');
});

test('the notes between two waits say the splash, a menu and its moves', () => {
  for (const { name, notes, says, menu, screen = splash } of [
    {
      name: 'the start: the splash in words, never its shades, and the main menu',
      notes: [...splashNotes, mainMenu, selected(1)],
      says: ['VELDOR, autoři: Tým VELDOR => veldor@example.org', 'V případě stížností…', 'Klávesy: KONEC <ESC>', 'Menu: MATEMATIKA, 1 z 4'],
      menu: { entries, selected: 1 },
    },
    { name: 'a move: the new entry alone with its place', notes: [selected(2)], says: ['FYZIKA, 2 z 4'], menu: { entries, selected: 2 } },
    { name: 'moves before one wait: the last of them', notes: [selected(2), selected(3), selected(4)], says: ['KONEC!, 4 z 4'], menu: { entries, selected: 4 } },
    {
      name: 'back in the menu from a window: its place',
      notes: [{ open: 'screen', left: 21, top: 5, right: 60, bottom: 18 }, { close: true }],
      says: ['MATEMATIKA, 1 z 4'],
      menu: { entries, selected: 1 },
    },
    // The dialog cleared, its question not yet written.
    { name: 'a window over the menu: not the menu', notes: [selected(2), { open: 'dialog', left: 4, top: 10, right: 76, bottom: 16 }], says: [], menu: null, screen: [] },
  ]) {
    const { tracker, speech, show } = speechOver();
    show(splash);
    const setup = name.startsWith('the start') ? [] : [...splashNotes, mainMenu, selected(1)];
    for (const note of setup) tracker.handle(note);
    speech.say();
    show(screen);
    for (const note of notes) tracker.handle(note);
    assert.deepEqual(speech.say(), says, name);
    assert.deepEqual(speech.menu(), menu, name);
  }
});

test('a dialog says its question, not the answer typed, then the working row by row', () => {
  const { tracker, speech, show } = speechOver();
  tracker.handle({ open: 'dialog', left: 4, top: 10, right: 76, bottom: 16 });
  tracker.handle({ answer: { column: 34, row: 11 } });
  const question = ' Zadejte dělenec (1.číslo) :';
  const dialog = (answer) => [...Array(10).fill(''), `   ║${question}${answer}`.padEnd(75) + '║'];
  show(dialog(''), 10);
  assert.deepEqual(speech.say(), ['Zadejte dělenec (1.číslo) :']);
  show(dialog(' 748'), 10);
  assert.deepEqual(speech.say(), []);
  show(dialog(' 74'), 10);
  assert.deepEqual(speech.say(), []);
  tracker.handle({ close: true });
  tracker.handle({ open: 'dialog', left: 19, top: 8, right: 61, bottom: 18 });
  show(division, 12);
  assert.deepEqual(speech.say(), ['7483 : 6 = 1247 (1)', '14', '28', '43', '1']);
  assert.deepEqual(speech.say(), [], 'nothing new at the next wait');
});

test('a dialog that scrolls says only its new rows', () => {
  const { tracker, speech, show } = speechOver();
  tracker.handle({ open: 'dialog', left: 1, top: 1, right: 40, bottom: 5 });
  const dialog = (...rows) => ['', ...rows.map((row) => `║${row}`.padEnd(39) + '║')];
  show(dialog(' první řádek', ' Zvolte :'), 2);
  assert.deepEqual(speech.say(), ['první řádek', 'Zvolte :']);
  // The answer and Enter: the window scrolls one row up and asks again.
  show(dialog(' Zvolte : s', ' Zadejte r :', ''), 2);
  assert.deepEqual(speech.say(), ['Zadejte r :']);
  show(dialog(' Zadejte r : 10', ' Výsledek : s = 314.15000 cm²', ''), 3);
  assert.deepEqual(speech.say(), ['Výsledek : s = 314.15000 cm²']);
});

test('a message box or a viewer says all its text once anything changed, not its drawing', () => {
  const { tracker, speech, show } = speechOver();
  tracker.handle({ open: 'viewer', left: 1, top: 1, right: 20, bottom: 6 });
  const page = (...rows) => ['', ...rows.map((row) => `║${row}`.padEnd(19) + '║')];
  show(page(' první', ' ▒▒ stejná', ' ──────', ' třetí'));
  assert.deepEqual(speech.say(), ['první', 'stejná', 'třetí']);
  show(page(' druhá', ' ▒▒ stejná', ' ──────', ''));
  assert.deepEqual(speech.say(), ['druhá', 'stejná']);
  tracker.handle({ open: 'message', left: 1, top: 1, right: 20, bottom: 5 });
  show(page(' Chyba v zadání', ' Stiskni klávesu.'));
  assert.deepEqual(speech.say(), ['Chyba v zadání', 'Stiskni klávesu.']);
});

// A dialog's window (4, 10)–(76, 16) with the rows 11 to 15 inside its frame.
const dialogBox = { open: 'dialog', left: 4, top: 10, right: 76, bottom: 16 };
const inDialog = (...rows) => [...Array(10).fill(''), ...rows.map((row) => `   ║${row}`.padEnd(75) + '║')];

test('a fraction is heard as a pupil writes it, once, in place of its three rows', () => {
  const { tracker, speech, show } = speechOver();
  // SČÍTÁNÍ ZLOMKŮ: its picture, told in words, and its first question beside it.
  tracker.handle(dialogBox);
  tracker.handle({ text: 'A/B + C/D', left: 5, top: 12, right: 16, bottom: 14 });
  tracker.handle({ answer: { column: 30, row: 12 } });
  const question = (answer, zero = '') => inDialog(' A,B,C,D : přirozená čísla  A,B,C,D>0', `  A     C    Zadejte A :${answer}`, ` ─── + ───${zero}`, '  B     D');
  show(question(''), 11);
  assert.deepEqual(speech.say(), ['A,B,C,D : přirozená čísla  A,B,C,D>0', 'A/B + C/D', 'Zadejte A :']);
  // The result window of 1/3 - 1/2: its three rows are one row of words.
  tracker.handle({ close: true });
  tracker.handle({ open: 'dialog', left: 4, top: 11, right: 76, bottom: 15 });
  tracker.handle({ text: '1/3 - 1/2 = -1/6 = -1/6', left: 6, top: 12, right: 28, bottom: 14 });
  show([...Array(10).fill(''), ...golden('fraction_subtract_1_3_1_2')]);
  assert.deepEqual(speech.say(), ['1/3 - 1/2 = -1/6 = -1/6']);
  assert.deepEqual(speech.say(), [], 'said once');
});

test('a question asked again on its row is heard again; the answer typed never is', () => {
  const { tracker, speech, show } = speechOver();
  tracker.handle(dialogBox);
  tracker.handle({ answer: { column: 30, row: 12 } });
  const rows = (answer, next = '') => inDialog(' A,B,C,D : přirozená čísla  A,B,C,D>0', `  A     C    Zadejte A :${answer}`, next);
  show(rows(''), 11);
  assert.deepEqual(speech.say(), ['A,B,C,D : přirozená čísla  A,B,C,D>0', 'A     C    Zadejte A :']);
  for (const [step, notes, screen, says] of [
    ['typed', [], rows(' -1'), []],
    ['refused, asked again', [{ answer: null }, { answer: { column: 30, row: 12 } }], rows(''), ['A     C    Zadejte A :']],
    ['typed again', [], rows(' 0'), []],
    ['refused again, and the row not cleared', [{ answer: null }, { answer: { column: 30, row: 12 } }], rows(' 0'), ['A     C    Zadejte A :']],
    // Enter on an empty answer: the answer goes on at the start of the next row.
    ['Enter on an empty answer', [{ answer: null }, { answer: { column: 5, row: 13 } }], rows(' 0', ''), []],
    ['typed on the next row', [], rows(' 0', '1'), []],
    ['Backspace, and typed again', [], rows(' 0', '9'), []],
    ['accepted', [{ answer: null }], rows(' 0', '9'), []],
  ]) {
    for (const note of notes) tracker.handle(note);
    show(screen, 12);
    assert.deepEqual(speech.say(), says, step);
  }
  show(inDialog(' A,B,C,D : přirozená čísla  A,B,C,D>0', '  A     C    Zadejte A : 0', '9', ' B se nesmí rovnat nule!'), 14);
  assert.deepEqual(speech.say(), ['B se nesmí rovnat nule!'], 'a message under the answer');
});

test('the viewer says its page with each page, and where a key leaves it', () => {
  const { tracker, speech, show } = speechOver();
  tracker.handle({ open: 'viewer', left: 1, top: 1, right: 20, bottom: 5 });
  const page = (...rows) => ['', ...rows.map((row) => `║${row}`.padEnd(19) + '║')];
  for (const [step, number, screen, says] of [
    ['the first page', 1, page(' první', ' řádek'), ['strana 1 z 7', 'první', 'řádek']],
    ['PgDn', 2, page(' druhá', ' řádek'), ['strana 2 z 7', 'druhá', 'řádek']],
    ['PgUp', 1, page(' první', ' řádek'), ['strana 1 z 7', 'první', 'řádek']],
    ['PgUp on the first page', 1, page(' první', ' řádek'), ['strana 1 z 7']],
  ]) {
    tracker.handle({ page: number, pages: 7 });
    show(screen);
    assert.deepEqual(speech.say(), says, step);
  }
});

test('the window being worked in is heard again whole; the end is said', () => {
  const { tracker, speech, show } = speechOver();
  show(splash);
  for (const note of [...splashNotes, mainMenu, selected(2)]) tracker.handle(note);
  speech.say();
  assert.deepEqual(speech.again(), ['Menu: MATEMATIKA, FYZIKA, HELP, KONEC!', 'FYZIKA, 2 z 4'], 'a menu');
  // A fraction's question with a message over it: the dialog, its words and the message.
  tracker.handle(dialogBox);
  tracker.handle({ text: 'A/B + C/D', left: 5, top: 12, right: 16, bottom: 14 });
  tracker.handle({ answer: { column: 30, row: 12 } });
  tracker.handle({ open: 'message', left: 4, top: 16, right: 76, bottom: 18 });
  show([...inDialog(' A,B,C,D : přirozená čísla  A,B,C,D>0', '  A     C    Zadejte A : 12', ' ─── + ───', '  B     D'), '', '', `   ║ Chyba v zadání`.padEnd(75) + '║'], 11);
  speech.say();
  const whole = ['A,B,C,D : přirozená čísla  A,B,C,D>0', 'A/B + C/D', 'Zadejte A :', 'Chyba v zadání'];
  assert.deepEqual(speech.again(), whole, 'a dialog and its message');
  assert.deepEqual(speech.again(), whole, 'as often as asked');
  assert.deepEqual(speech.say(), [], 'nothing new meanwhile');
  assert.deepEqual(speech.ended(), [END_PHRASE]);
  assert.equal(speech.menu(), null);
  assert.deepEqual(speech.again(), [END_PHRASE], 'after the end');
  tracker.reset();
  speech.reset();
  assert.deepEqual(speech.again(), [], 'a new run, before its first window');
});
