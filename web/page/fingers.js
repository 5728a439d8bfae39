// Keys for fingers: on a device without a keyboard the page shows keys of its own beside or
// below the screen, the keys the program reads (the cursor keys, the pages of the viewer,
// the numbers of the answers) and one that opens the on-screen keyboard for letters.

// What each key sends, as xterm.js's onData gives the key from a keyboard; the label shown
// and, where a symbol is shown, the name a screen reader says. Two blocks: the keys that move
// and answer, and the number pad.
export const FINGER_KEY_BLOCKS = [
  [
    { label: 'Esc', data: '\x1b' },
    { label: 'Tab', data: '\t' },
    { label: 'PgUp', data: '\x1b[5~' },
    { label: '⌫', name: 'Backspace', data: '\x7f' },
    { label: 'ABC', name: 'Klávesnice ABC', title: 'Otevře klávesnici s písmeny', opensKeyboard: true },
    { label: '↑', name: 'Nahoru', data: '\x1b[A' },
    { label: 'PgDn', data: '\x1b[6~' },
    { label: 'Enter', data: '\r' },
    { label: '␣', name: 'Mezera', data: ' ' },
    { label: '↓', name: 'Dolů', data: '\x1b[B' },
  ],
  [
    ...'789'.split('').map((digit) => ({ label: digit, data: digit })),
    { label: '-', name: 'Minus', data: '-' },
    ...'456'.split('').map((digit) => ({ label: digit, data: digit })),
    { label: '.', name: 'Desetinná tečka', data: '.' },
    ...'1230'.split('').map((digit) => ({ label: digit, data: digit })),
  ],
];

// A device whose main pointer is a finger, or one with no fine pointer at all: a phone, a
// tablet. A laptop with a touch screen keeps its mouse and keyboard, and the page as it is.
const FINGER_DEVICE_QUERIES = ['(pointer: coarse)', '(any-pointer: fine)'];

export function isFingerDevice(matches) {
  return matches('(pointer: coarse)') || !matches('(any-pointer: fine)');
}

// Builds the keys into the holder (hidden until the device has no keyboard) and sends each
// tap's key. A key takes neither the focus nor the press: the terminal's text area keeps
// the focus, so that an on-screen keyboard once open stays open and one that is closed stays
// closed. onFingers(shown) hears when the keys are shown or hidden.
export function createFingerKeys(term, holder, send, onFingers = () => {}) {
  for (const block of FINGER_KEY_BLOCKS) {
    const group = document.createElement('div');
    group.className = 'finger-block';
    for (const key of block) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = key.label;
      if (key.name) button.setAttribute('aria-label', key.name);
      if (key.title) button.title = key.title;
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
      group.append(button);
    }
    holder.append(group);
  }
  // Keeps the press from moving the focus to the key, which would put an open on-screen
  // keyboard away (the page's own tap handling leaves buttons alone).
  for (const type of ['pointerdown', 'mousedown']) {
    holder.addEventListener(type, (event) => {
      if (event.target.closest('button')) event.preventDefault();
    });
  }

  const queries = FINGER_DEVICE_QUERIES.map((query) => window.matchMedia(query));
  const update = () => {
    const shown = isFingerDevice((query) => window.matchMedia(query).matches);
    holder.hidden = !shown;
    document.documentElement.classList.toggle('fingers', shown);
    onFingers(shown);
  };
  for (const query of queries) query.addEventListener('change', update);
  update();
}
