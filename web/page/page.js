// The page: starts the program on the screen and gives it the host's hooks (the screen, the
// keyboard, the speaker, the end), and wires up the controls below the screen. The entry
// module of index.html.
import { listenForReadAgain } from './again.js';
import { createAnnouncer, nameKeyboard } from './announce.js';
import { keepCopyAndPasteKeys } from './clipboard.js';
import { createFingerKeys } from './fingers.js';
import { createInputQueue } from './input.js';
import { preparePrintout, printScreen, saveScreenPicture } from './keep.js';
import { keepBackInProgram } from './leaving.js';
import { chooseOnScreenKeyboard, keepProgramKeys, listenForTaps, typeTextWithoutKeys } from './keys.js';
import { createVeldor } from './libraries.js';
import { createWindowTracker, createWriteOrder, parseScreenNote } from './notes.js';
import { siteWasReplaced } from './offline.js';
import { reachButtonsFromScreen } from './reach.js';
import { createScreen, screenBox } from './screen.js';
import { createSpeaker } from './speaker.js';
import { noteProgramDrawn, sayProgramDidNotLoad, startOrSayWhy } from './startup.js';
import { createZoom, ZOOM_COLUMN_WIDTH } from './zoom.js';

function startPage() {
  const holder = document.getElementById('screen');
  const controls = document.getElementById('controls');
  const fingers = document.getElementById('fingers');
  const restartButton = document.getElementById('restart');
  const printout = document.createElement('img');
  printout.id = 'printout';
  printout.alt = 'Obrazovka programu VELDOR';
  holder.append(printout);

  // The program's windows, as its notes say them.
  const windows = createWindowTracker();
  // The running program; a restarted one gets a new run, and whatever an earlier run still
  // does no longer reaches the screen. After the end any key starts it again, as the
  // farewell asks.
  let run = null;
  // The program is fetched and compiled while the screen is made: it runs, and so first
  // uses the screen, only once this start of the page is over.
  start();

  const term = createScreen(holder);
  const speaker = createSpeaker();
  keepProgramKeys(term);
  keepCopyAndPasteKeys(term);
  chooseOnScreenKeyboard(term);
  nameKeyboard(term);
  // What a screen reader hears of the windows, and again on asking.
  const announcer = createAnnouncer(term, windows, holder);
  listenForReadAgain(term, holder, document.getElementById('again'), () => announcer.again());

  const send = (piece) => {
    if (veldor.exitCode !== null) restart();
    else if (run !== null) run.input.push(piece);
  };
  term.onData(send);
  typeTextWithoutKeys(term, send);
  // The key line's labels are on the screen while the program runs; its end clears it.
  listenForTaps(term, holder, send, () => (veldor.exitCode === null ? windows.keyLabels() : []));
  const zoom = createZoom(term, holder, windows);
  createFingerKeys(term, fingers, send, {
    onFingers: (shown) => zoom.zoomed(shown),
    tracker: windows,
    screenAspect: () => {
      const box = screenBox(term);
      return box.width / box.height;
    },
    leastColumn: ZOOM_COLUMN_WIDTH,
  });
  reachButtonsFromScreen(term, holder, [fingers, controls]);

  const veldor = { term, windows, exitCode: null, restart };
  window.veldor = veldor;
  keepBackInProgram({ send, ended: () => veldor.exitCode !== null, windows: () => windows.windows() });

  function start() {
    const thisRun = { input: createInputQueue() };
    run = thisRun;
    windows.reset();
    const current = () => run === thisRun;
    // A note, and what is said when the program waits, take their place among the writes
    // (in an order made once the program runs, when the screen is there).
    let order = null;
    const ordered = () => (order ??= createWriteOrder(term));
    const hooks = {
      write(text) { if (current()) { ordered().write(text); noteProgramDrawn(); } },
      nextInput() {
        if (current()) {
          ordered().after(() => {
            if (!current()) return;
            announcer.speak();
            zoom.settled();
          });
        }
        return thisRun.input.next();
      },
      note(text) {
        if (current()) ordered().after(() => { if (current()) windows.handle(parseScreenNote(text)); });
      },
      toneOn(frequency) { if (current()) speaker.on(frequency); },
      toneOff() { if (current()) speaker.off(); },
      exited(code) {
        if (!current()) return;
        speaker.off();
        veldor.exitCode = code;
        // The screen keeps the focus: any key, a tap on the screen or the button starts it
        // again, as a listener is told once the last screen is up.
        restartButton.hidden = false;
        ordered().after(() => { if (current()) announcer.ended(); });
      },
    };
    createVeldor({
      veldorPage: hooks,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    }).catch(sayProgramDidNotLoad);
  }

  function restart() {
    if (siteWasReplaced()) {
      location.reload();
      return;
    }
    speaker.off();
    restartButton.hidden = true;
    veldor.exitCode = null;
    term.reset();
    announcer.reset();
    start();
    term.focus();
  }

  document.getElementById('save').addEventListener('click', () => {
    saveScreenPicture(term);
    term.focus();
  });
  let printing = false;
  document.getElementById('print').addEventListener('click', () => {
    printing = true;
    printScreen(term, printout).finally(() => {
      printing = false;
      term.focus();
    });
  });
  restartButton.addEventListener('click', restart);
  holder.addEventListener('click', () => { if (veldor.exitCode !== null) restart(); });
  // A print from the browser's own menu gets the screen as it stands too.
  window.addEventListener('beforeprint', () => {
    if (!printing) preparePrintout(term, printout).catch(() => {});
  });

  term.focus();
}

startOrSayWhy(startPage);
