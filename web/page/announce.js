// What a screen reader hears: the program's windows said in words, in one polite live
// region, and the current menu as a list with its selected entry marked. The screen's own
// cells say nothing to a screen reader (xterm.js's reading of every changed cell is
// off): a menu move is its new entry with its place, the splash its title and
// authors, and when the program waits for a key the rows of its windows that changed, each
// whole, read from the terminal's buffer once the terminal has drawn them; cells the
// program gives words for (a fraction) as those words, never the answer being typed; the
// viewer's page; the end. The window being worked in can be heard again whole.

// Box lines, blocks and shades (the splash's background, rules between paragraphs, a
// fraction's bar): drawing, not text, and never read out.
const UNSPOKEN_DRAWING = /[\u2500-\u259F]/g;

// The text of a screen row of the terminal, one string position per column.
export function rowText(term, row) {
  const line = term.buffer.active.getLine(row);
  if (!line) return '';
  let text = '';
  for (let x = 0; x < term.cols; x++) {
    text += line.getCell(x)?.getChars() || ' ';
  }
  return text;
}

// The accessible name of the terminal's text area, which takes the keys.
export const KEYBOARD_LABEL = 'Klávesnice programu VELDOR';

// A menu's selected entry with its place: "FYZIKA, 2 z 4".
export function menuPhrase(menu) {
  const count = menu.entries.length;
  const selected = Math.min(Math.max(menu.selected, 1), count);
  return `${menu.entries[selected - 1]}, ${selected} z ${count}`;
}

// The splash screen in words: its title with its authors, the rest of its text, its keys.
export function splashPhrases(splash) {
  const phrases = [];
  if (splash.title) phrases.push(splash.authors ? `${splash.title}, autoři: ${splash.authors}` : splash.title);
  if (splash.text) phrases.push(splash.text);
  if (splash.keys) phrases.push(`Klávesy: ${splash.keys}`);
  return phrases.map(spokenText).filter((phrase) => phrase !== '');
}

// A text as it is read: no drawing characters, no blanks at either end.
export function spokenText(text) {
  return text.replace(UNSPOKEN_DRAWING, ' ').trim();
}

// The rows inside a window's frame (its text), each cut to the window's columns and
// spoken as text; window rows and columns are 1-based. Cells that say words of their own
// (window.texts: a fraction's three rows) and the answer being typed (window.answer, from
// its cell to the row's end) are left out.
export function spokenWindowRows(readRow, window) {
  const rows = [];
  for (let row = window.top + 1; row <= window.bottom - 1; row++) {
    const cells = [...readRow(row - 1)];
    for (const text of window.texts ?? []) {
      if (row >= text.top && row <= text.bottom) cells.fill(' ', text.left - 1, text.right);
    }
    if (window.answer?.row === row) cells.fill(' ', window.answer.column - 1);
    rows.push(spokenText(cells.slice(window.left, window.right - 1).join('')));
  }
  return rows;
}

// Whether a row reads as it did, or as it did with an answer typed after it.
const rowStillReads = (was, text) => text === was || (was !== '' && text.startsWith(was));

// How many rows a window's text has scrolled up from `before` to `now`: the shift under
// which most of its rows with text stand where they were.
export function scrolledRows(before, now) {
  let best = 0;
  let bestCount = -1;
  for (let shift = 0; shift < now.length; shift++) {
    let count = 0;
    for (let k = 0; k + shift < before.length && k < now.length; k++) {
      if (now[k] !== '' && rowStillReads(before[k + shift], now[k])) count++;
    }
    if (count > bestCount) {
      best = shift;
      bestCount = count;
    }
  }
  return best;
}

// Which of a window's rows to read (their indices) when they were `before` and are `now`
// (arrays of the same length, null before for a new window). A dialog: the rows that are
// new since, in order, the window's scrolling allowed for, save a row whose only change
// is the answer typed after what was read, and the row of a question asked (again), an
// index into the rows or -1. A message, a viewer's page or a screen: the whole of it once
// anything changed.
export function rowsToRead(kind, before, now, asked = -1) {
  const old = before ?? now.map(() => '');
  const all = now.flatMap((text, k) => (text === '' ? [] : [k]));
  if (kind !== 'dialog') return now.some((text, k) => text !== old[k]) ? all : [];
  const shift = scrolledRows(old, now);
  return all.filter((k) => k === asked || !rowStillReads(old[k + shift] ?? '', now[k]));
}

// A window's texts in reading order: the rows at `rowIndices` and the words of `texts`,
// each of those at its first row, before the rest of that row.
function inReadingOrder(window, rows, rowIndices, texts) {
  const at = (text) => text.top - window.top - 1;
  const pieces = [
    ...texts.map((text) => ({ k: at(text), first: 0, text: spokenText(text.words) })),
    ...rowIndices.map((k) => ({ k, first: 1, text: rows[k] })),
  ];
  return pieces.sort((a, b) => a.k - b.k || a.first - b.first).map((piece) => piece.text);
}

// The viewer's place: "strana 2 z 7".
export const pagePhrase = (page) => `strana ${page.page} z ${page.pages}`;

// Said when the program has ended, with the way to start it again.
export const END_PHRASE = 'Program VELDOR skončil. Znovu ho spustíte libovolnou klávesou nebo tlačítkem „Spustit znovu“.';

// Names the terminal's text area in Czech. xterm.js's own reader (its live region of
// changed cells and its copy of the rows) is off (screen.js), so only the page speaks.
export function nameKeyboard(term) {
  term.textarea?.setAttribute('aria-label', KEYBOARD_LABEL);
}

// What is said, kept apart from the page: fed by the window tracker's notes, and asked at
// each wait for the key what to say now (say(), a list of texts, in order) with the
// screen's rows as they stand (readRow(row), 0-based). again() is the whole of what is
// being worked in, to be heard again; ended() what the end says. menu() is the menu to
// list ({ entries, selected }), or null when no menu is on top.
export function createSpeech(tracker, readRow) {
  // What is to be said at the next wait, in order; a menu's place once, the newest.
  let pending = [];
  let menuPending = null;
  // The rows of each window as last read; a menu is here once it has been said.
  let seen = new WeakMap();
  // Words of cells and viewer's pages said; the row of each window's question just asked.
  let said = new WeakSet();
  let asked = new WeakMap();
  let menu = null;
  let over = false;

  function sayMenu(text) {
    if (menuPending === null) {
      menuPending = { text };
      pending.push(menuPending);
    } else {
      menuPending.text = text;
    }
  }

  tracker.onChange((note) => {
    const window = tracker.top();
    if (Array.isArray(note.menu) && window?.menu) {
      const opening = !seen.has(window);
      seen.set(window, null);
      menu = window.menu;
      sayMenu(opening ? `Menu: ${menuPhrase(menu)}` : menuPhrase(menu));
    } else if (note.splash && window?.splash) {
      for (const text of splashPhrases(window.splash)) pending.push({ text });
    } else if (note.close === true) {
      // Back in a menu: where it stands.
      menu = window?.menu ?? null;
      if (menu !== null) sayMenu(menuPhrase(menu));
    } else if (typeof note.open === 'string' && note.open !== 'menu') {
      // A window over the menu before the next wait: the menu's place is not news.
      pending = pending.filter((phrase) => phrase !== menuPending);
      menuPending = null;
      menu = null;
    } else if ('answer' in note && window !== null) {
      if (window.answer) {
        // A question waits for its answer: heard, even when it is asked again on its row.
        asked.set(window, window.answer.row - window.top - 1);
      } else if (seen.get(window)) {
        // Enter: the screen still shows what was read at the last wait, and the answer
        // typed since is the pupil's own, read as if it had been.
        seen.set(window, spokenWindowRows(readRow, window));
      }
    }
  });

  // What a window says beyond its rows: its viewer's page, where it is new.
  function pageOf(window, all) {
    if (!window.page || (!all && said.has(window.page))) return [];
    said.add(window.page);
    return [pagePhrase(window.page)];
  }

  // The rows of the windows not read yet and of the newest one, where they changed, with
  // the words of their cells not said yet.
  function readWindows() {
    const top = tracker.top();
    for (const window of tracker.windows()) {
      if (window.kind === 'menu' || window.splash) continue;
      const isTop = window === top;
      if (!isTop && seen.has(window)) continue;
      const now = spokenWindowRows(readRow, window);
      const fresh = (window.texts ?? []).filter((text) => !said.has(text));
      let rows = rowsToRead(window.kind, seen.get(window) ?? null, now, asked.get(window) ?? -1);
      // A message, a viewer's page or a screen is said whole.
      const whole = window.kind !== 'dialog' && (rows.length > 0 || fresh.length > 0);
      if (whole) rows = rowsToRead(window.kind, null, now);
      const texts = whole ? window.texts ?? [] : fresh;
      for (const text of [...pageOf(window, false), ...inReadingOrder(window, now, rows, texts)]) pending.push({ text });
      for (const text of texts) said.add(text);
      seen.set(window, now);
      asked.delete(window);
    }
  }

  // The windows being worked in: the menu on top, or every window over the newest menu.
  function current() {
    const windows = tracker.windows();
    const lastMenu = windows.findLastIndex((window) => window.kind === 'menu');
    return lastMenu === windows.length - 1 ? windows.slice(-1) : windows.slice(lastMenu + 1);
  }

  return {
    say() {
      readWindows();
      const texts = pending.map((phrase) => phrase.text).filter((text) => text !== '');
      pending = [];
      menuPending = null;
      return texts;
    },
    again() {
      if (over) return [END_PHRASE];
      return current().flatMap((window) => {
        if (window.menu) return [`Menu: ${window.menu.entries.join(', ')}`, menuPhrase(window.menu)];
        if (window.splash) return splashPhrases(window.splash);
        const now = spokenWindowRows(readRow, window);
        return [...pageOf(window, true), ...inReadingOrder(window, now, rowsToRead(window.kind, null, now), window.texts ?? [])];
      }).filter((text) => text !== '');
    },
    ended() {
      over = true;
      pending = [];
      menuPending = null;
      menu = null;
      return [END_PHRASE];
    },
    menu: () => menu,
    reset() {
      pending = [];
      menuPending = null;
      seen = new WeakMap();
      said = new WeakSet();
      asked = new WeakMap();
      menu = null;
      over = false;
    },
  };
}

// The announcer on a page: a visually hidden live region and menu list in `holder`;
// speak() says what there is to say, once the terminal shows what was written before (the
// program waits for a key then); again() says the window being worked in once more,
// ended() that the program has ended.
export function createAnnouncer(term, tracker, holder) {
  const doc = holder.ownerDocument;
  const spoken = doc.createElement('div');
  spoken.className = 'veldor-unseen';
  spoken.id = 'spoken';
  spoken.setAttribute('aria-live', 'polite');
  const menuList = doc.createElement('ul');
  menuList.className = 'veldor-unseen';
  menuList.id = 'menu-entries';
  menuList.setAttribute('role', 'listbox');
  menuList.setAttribute('aria-label', 'Menu');
  menuList.hidden = true;
  holder.append(spoken, menuList);

  const speech = createSpeech(tracker, (row) => rowText(term, row));
  let listed = null;

  function listMenu(menu) {
    // The tracker makes a new menu object for each of its notes.
    if (menu === listed) return;
    listed = menu;
    if (menu === null) {
      menuList.hidden = true;
      menuList.replaceChildren();
      return;
    }
    menuList.replaceChildren(...menu.entries.map((entry, k) => {
      const item = doc.createElement('li');
      item.setAttribute('role', 'option');
      item.textContent = entry;
      const selected = k + 1 === menu.selected;
      item.setAttribute('aria-selected', String(selected));
      if (selected) item.setAttribute('aria-current', 'true');
      return item;
    }));
    menuList.hidden = false;
  }

  // New paragraphs each time, so that a text said again is heard again.
  function announce(texts) {
    listMenu(speech.menu());
    if (texts.length === 0) return;
    spoken.replaceChildren(...texts.map((text) => {
      const line = doc.createElement('p');
      line.textContent = text;
      return line;
    }));
  }

  return {
    speak: () => announce(speech.say()),
    again: () => announce(speech.again()),
    ended: () => announce(speech.ended()),
    reset() {
      speech.reset();
      listMenu(null);
      spoken.replaceChildren();
    },
  };
}
