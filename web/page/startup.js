// What the page says while the program loads and when it cannot start: a line that it is
// loading until the program's first picture, and a message for the pupil and the teacher
// that says what is missing and what to do. index.html holds both elements and a small
// script of its own that speaks when page.js itself never runs.
import { keepSiteForOffline } from './offline.js';
import { Terminal, createVeldor } from './libraries.js';

// The program's WebAssembly, which createVeldor fetches beside veldor.js.
const STARTUP_WASM_FILE = 'veldor.wasm';

export function fileFailureText(file) {
  return `Soubor ${file} se nepodařilo načíst. Načtěte stránku znovu; pokud se to opakuje, ` +
    `soubor ${file} na webu chybí nebo je poškozený – řekněte to prosím učiteli.`;
}

// What the program needs before it can start, each with what the page says without it.
const startupNeeds = [
  {
    met: () => typeof WebAssembly === 'object',
    text: 'Tento prohlížeč neumí spouštět WebAssembly, bez kterého program VELDOR nefunguje. ' +
      'Otevřete stránku v novějším prohlížeči (Chrome, Edge, Firefox nebo Safari).',
  },
  { met: () => typeof Terminal === 'function', text: fileFailureText('xterm.js') },
  { met: () => typeof createVeldor === 'function', text: fileFailureText('veldor.js') },
];

// Shows the message in the page's alert, in place of the loading line.
export function showStartFailure(text) {
  document.getElementById('loading')?.remove();
  const alert = document.getElementById('failure');
  alert.textContent = text;
  alert.hidden = false;
}

// Runs start() when all it needs is there; otherwise, or when it throws, says why.
export function startOrSayWhy(start) {
  const unmet = startupNeeds.find((need) => !need.met());
  if (unmet) {
    showStartFailure(unmet.text);
    return;
  }
  try {
    start();
  } catch (error) {
    showStartFailure('Program VELDOR se nepodařilo spustit. Načtěte stránku znovu.');
    throw error;
  }
}

// createVeldor rejected: the program's WebAssembly could not be fetched or compiled. The
// details stay in the console for whoever looks.
export function sayProgramDidNotLoad(error) {
  console.warn('VELDOR se nepodařilo spustit:', error);
  showStartFailure(fileFailureText(STARTUP_WASM_FILE));
}

// The program has drawn: the loading line goes, and the site is kept for the next start
// without the network. Called at every write of the program's, so at once after the first.
let programHasDrawn = false;
export function noteProgramDrawn() {
  if (programHasDrawn) return;
  programHasDrawn = true;
  document.getElementById('loading')?.remove();
  keepSiteForOffline();
}
