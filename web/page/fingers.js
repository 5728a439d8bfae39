// Keys for fingers: on a device without a keyboard the page shows keys of its own beside or
// below the screen, the keys the program reads (the cursor keys, the pages of the viewer,
// the numbers of the answers) and one that opens the on-screen keyboard for letters.

// What each key sends, as xterm.js's onData gives the key from a keyboard; the label shown
// and, where a symbol is shown, the name a screen reader says; its place in its block (a
// grid area of page.css, which arranges each block as the layout's width wants). Two
// blocks: the keys that move and answer, and the number pad.
export const FINGER_KEY_BLOCKS = [
  [
    { label: 'Esc', data: '\x1b', area: 'esc' },
    { label: 'Tab', data: '\t', area: 'tab' },
    { label: 'PgUp', data: '\x1b[5~', area: 'pgup' },
    { label: '⌫', name: 'Backspace', data: '\x7f', area: 'bksp' },
    { label: 'ABC', name: 'Klávesnice ABC', title: 'Otevře klávesnici s písmeny', opensKeyboard: true, area: 'abc' },
    { label: '↑', name: 'Nahoru', data: '\x1b[A', area: 'up' },
    { label: 'PgDn', data: '\x1b[6~', area: 'pgdn' },
    { label: 'Enter', data: '\r', area: 'enter' },
    { label: '␣', name: 'Mezera', data: ' ', area: 'space' },
    { label: '↓', name: 'Dolů', data: '\x1b[B', area: 'down' },
  ],
  [
    ...'789'.split('').map((digit) => ({ label: digit, data: digit, area: `k${digit}` })),
    { label: '-', name: 'Minus', data: '-', area: 'minus' },
    ...'456'.split('').map((digit) => ({ label: digit, data: digit, area: `k${digit}` })),
    { label: '.', name: 'Desetinná tečka', data: '.', area: 'dot' },
    ...'1230'.split('').map((digit) => ({ label: digit, data: digit, area: `k${digit}` })),
  ],
];

// The layouts of the keys (page.css draws each as a class of the page's root) and the room
// each leaves the screen in a window of width x height CSS px: below the screen with the
// blocks four keys wide (the width of two blocks, 390 px), below with them three wide (294
// px, from 320 px phones up), or beside it, a block at each side, where the thumbs of a
// phone or a tablet on its side are (the keys and the buttons need 344 px of height). A
// window lower than 300 px is one the on-screen keyboard shares, with digits of its own:
// the number pad goes, and the keys stand beside the screen.
const KEY = 44;
const GAP = 4;
const span = (keys) => keys * KEY + (keys - 1) * GAP;
const BUTTONS_ROW = KEY + 7;
export const FINGER_LAYOUTS = [
  { name: 'below', fits: (w, h) => w >= 2 * span(4) + 14 && h >= 300, room: (w, h) => [w - 6, h - span(3) - 4 - BUTTONS_ROW - 6] },
  { name: 'narrow', fits: (w, h) => h >= 300, room: (w, h) => [w - 6, h - span(4) - 4 - BUTTONS_ROW - 6] },
  { name: 'beside', fits: (w, h) => h >= 2 * span(4) - KEY + 8 + 8, room: (w, h) => [w - 2 * (span(3) + 8) - 6, h - 6] },
  { name: 'low', fits: (w, h) => h < 300, room: (w, h) => [w - span(5) - 8 - 6, h - 6] },
];

// The layout that shows the screen best: the most of the screen in view at its drawn size
// (the larger of the size that fits and least columns wide), then the largest screen.
// aspect is the screen's width over its height.
export function chooseFingerLayout(width, height, aspect, leastColumn) {
  let best = null;
  for (const layout of FINGER_LAYOUTS) {
    if (!layout.fits(width, height)) continue;
    const [w, h] = layout.room(width, height).map((side) => Math.max(side, 1));
    const fitWidth = Math.min(w, h * aspect);
    const drawnWidth = Math.max(fitWidth, leastColumn * 80);
    const shown = Math.min(1, w / drawnWidth) * Math.min(1, h / (drawnWidth / aspect));
    const score = [shown, fitWidth];
    if (best === null || score[0] > best.score[0] + 1e-6 || (Math.abs(score[0] - best.score[0]) <= 1e-6 && score[1] > best.score[1])) {
      best = { name: layout.name, score };
    }
  }
  return best?.name ?? 'narrow';
}

// The keys for the answers the question waiting now offers (its screen note
// {"offers": [...], "then": "enter" | "blank" | ""}): each types its word and what the note
// says comes after it, Enter where the word is the whole answer, a blank where more words
// follow. null for a note that says nothing of offers.
const TYPED_AFTER = { enter: '\r', blank: ' ' };

export function offeredKeys(note) {
  if (!Array.isArray(note?.offers)) return null;
  const then = TYPED_AFTER[note.then] ?? '';
  return note.offers.map(String).filter((word) => word !== '').map((word) => ({ label: word, data: word + then }));
}

// A device whose main pointer is a finger, or one with no fine pointer at all: a phone, a
// tablet. A laptop with a touch screen keeps its mouse and keyboard, and the page as it is.
const FINGER_DEVICE_QUERIES = ['(pointer: coarse)', '(any-pointer: fine)'];

export function isFingerDevice(matches) {
  return matches('(pointer: coarse)') || !matches('(any-pointer: fine)');
}

// Builds the keys into the holder (hidden until the device has no keyboard) and sends each
// tap's key. A key takes neither the focus nor the press: the terminal's text area keeps
// the focus, so that an on-screen keyboard once open stays open and one that is closed stays
// closed. onFingers(shown) hears when the keys are shown or hidden. The tracker's notes say
// what the current question offers; screenAspect() is the screen's width over its height.
export function createFingerKeys(term, holder, send, { onFingers = () => {}, tracker, screenAspect, leastColumn }) {
  const keyButton = (key) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = key.label;
    if (key.name) button.setAttribute('aria-label', key.name);
    if (key.title) button.title = key.title;
    if (key.area) button.style.gridArea = key.area;
    if (key.label.length > 3) button.className = 'finger-word';
    button.addEventListener('click', () => {
      if (key.opensKeyboard) {
        // Focus again, in case the keyboard was put away while the text area kept the focus.
        term.textarea.blur();
        term.focus();
      } else {
        send(key.data);
      }
    });
    return button;
  };
  const offers = document.createElement('div');
  offers.className = 'finger-offers';
  offers.setAttribute('role', 'group');
  offers.setAttribute('aria-label', 'Nabízené odpovědi');
  offers.hidden = true;
  holder.append(offers);
  for (const block of FINGER_KEY_BLOCKS) {
    const group = document.createElement('div');
    group.className = 'finger-block';
    group.append(...block.map(keyButton));
    holder.append(group);
  }
  // Keeps the press from moving the focus to the key, which would put an open on-screen
  // keyboard away (the page's own tap handling leaves buttons alone).
  for (const type of ['pointerdown', 'mousedown']) {
    holder.addEventListener(type, (event) => {
      if (event.target.closest('button')) event.preventDefault();
    });
  }

  // The offered answers: shown while a question offers them; a window opened or closed
  // ends any question.
  const offer = (keys) => {
    offers.replaceChildren(...(keys ?? []).map(keyButton));
    offers.hidden = offers.childElementCount === 0;
    arrange();
  };
  tracker.onChange((note) => {
    const keys = offeredKeys(note);
    if (keys !== null) offer(keys);
    else if (typeof note?.open === 'string' || note?.close === true) offer([]);
  });

  const root = document.documentElement;
  let shown = false;
  let layout = '';
  function arrange() {
    const next = shown ? chooseFingerLayout(window.innerWidth, window.innerHeight, screenAspect(), leastColumn) : '';
    if (next === layout) return;
    if (layout) root.classList.remove(`fingers-${layout}`);
    if (next) root.classList.add(`fingers-${next}`);
    layout = next;
  }
  window.addEventListener('resize', arrange);

  const queries = FINGER_DEVICE_QUERIES.map((query) => window.matchMedia(query));
  const update = () => {
    shown = isFingerDevice((query) => window.matchMedia(query).matches);
    holder.hidden = !shown;
    root.classList.toggle('fingers', shown);
    arrange();
    onFingers(shown);
  };
  for (const query of queries) query.addEventListener('change', update);
  update();
  return { offer };
}
