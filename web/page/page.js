// The page: starts the program on the screen and gives it the host's hooks (the screen, the
// keyboard, the speaker, the end), and wires up the controls below the screen. The entry
// module of index.html.
import { keepCopyAndPasteKeys } from './clipboard.js';
import { createInputQueue } from './input.js';
import { preparePrintout, printScreen, saveScreenPicture } from './keep.js';
import { chooseOnScreenKeyboard, keepProgramKeys, listenForTaps, typeTextWithoutKeys } from './keys.js';
import { createVeldor } from './libraries.js';
import { createScreen } from './screen.js';
import { createSpeaker } from './speaker.js';

function startPage() {
  const holder = document.getElementById('screen');
  const controls = document.getElementById('controls');
  const restartButton = document.getElementById('restart');
  const printout = document.createElement('img');
  printout.id = 'printout';
  printout.alt = 'Obrazovka programu VELDOR';
  holder.append(printout);

  const term = createScreen(holder);
  const speaker = createSpeaker();
  keepProgramKeys(term);
  keepCopyAndPasteKeys(term);
  chooseOnScreenKeyboard(term);

  // The running program; a restarted one gets a new run, and whatever an earlier run still
  // does no longer reaches the screen.
  let run = null;
  const send = (piece) => { if (run !== null) run.input.push(piece); };
  term.onData(send);
  typeTextWithoutKeys(term, send);
  listenForTaps(term, holder, controls, send);

  const veldor = { term, exitCode: null, restart };
  window.veldor = veldor;

  function start() {
    const thisRun = { input: createInputQueue() };
    run = thisRun;
    const current = () => run === thisRun;
    const hooks = {
      write(text) { if (current()) term.write(text); },
      nextInput() { return thisRun.input.next(); },
      toneOn(frequency) { if (current()) speaker.on(frequency); },
      toneOff() { if (current()) speaker.off(); },
      exited(code) {
        if (!current()) return;
        speaker.off();
        veldor.exitCode = code;
        restartButton.hidden = false;
        // Enter or a tap starts it again; the keys have nothing else to do now.
        restartButton.focus();
      },
    };
    createVeldor({
      veldorPage: hooks,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    }).catch((error) => console.error('VELDOR se nepodařilo spustit:', error));
  }

  function restart() {
    speaker.off();
    restartButton.hidden = true;
    veldor.exitCode = null;
    term.reset();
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
  // A print from the browser's own menu gets the screen as it stands too.
  window.addEventListener('beforeprint', () => {
    if (!printing) preparePrintout(term, printout).catch(() => {});
  });

  start();
  term.focus();
}

startPage();
