// The system's Back and the page's end while the program runs. The history holds one entry
// of the program's own above the page, so that Back (a phone's gesture, the browser's
// button) stays on the page and acts as Esc does; once the program has ended, Back leaves.
// Leaving or reloading while a calculator is open asks first, since its work would be lost.

// Whether a page with these windows open asks before it goes: while a calculator's window is
// among them.
export function asksBeforeLeaving(windows) {
  return windows.some((window) => window.kind === 'dialog');
}

// send(data) gives the program a key; ended() says whether the program has ended; windows()
// the windows open now, oldest first.
export function keepBackInProgram({ send, ended, windows }) {
  const entry = { veldor: 'program' };
  // A browser skips, for Back, an entry a page made before the user did anything: the
  // entry is made at the first key or tap.
  let made = false;
  const make = () => {
    if (made || ended()) return;
    made = true;
    history.pushState(entry, '');
  };
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, make, true);
  window.addEventListener('popstate', () => {
    if (!made) return;
    made = false;
    if (ended()) {
      history.back();
      return;
    }
    send('\x1b');
    make();
  });
  window.addEventListener('beforeunload', (event) => {
    if (ended() || !asksBeforeLeaving(windows())) return;
    event.preventDefault();
    event.returnValue = '';
  });
}
