// What the page says while the program loads and when it cannot start: a line that it is
// loading until the program's first picture, and a message for the pupil and the teacher
// that says what is missing and what to do. index.html holds both elements and a small
// script of its own, first in the page, with the words of the messages (pageFailure); it
// speaks when page.js itself never runs.
import { keepSiteForOffline } from './offline.js';
import { Terminal, createVeldor, pageFailure } from './libraries.js';

// The program's WebAssembly, which createVeldor fetches beside veldor.js.
const STARTUP_WASM_FILE = 'veldor.wasm';

// A file of the page that did not load or run. The single file holds every script itself:
// there what failed is that file.
function fileFailureText(file) {
  return document.querySelector('script[src]') ? pageFailure.fileText(file) : pageFailure.pageText('poškozený');
}

// The first stylesheet of the page that did not load (its link's error, which comes before
// the page's modules run): without it the page would show its parts unstyled beside a
// screen cut short.
function missingStylesheet() {
  const link = [...document.querySelectorAll('link[rel~="stylesheet"]')]
    .find((sheet) => pageFailure.failed.has(pageFailure.nameOf(sheet.href)));
  return link ? pageFailure.nameOf(link.href) : null;
}

// What the program needs before it can start, each with what the page says without it.
const startupNeeds = [
  {
    met: () => typeof WebAssembly === 'object',
    text: () => 'Tento prohlížeč neumí spouštět WebAssembly, bez kterého program VELDOR nefunguje. ' +
      'Otevřete stránku v novějším prohlížeči (Chrome, Edge, Firefox nebo Safari).',
  },
  { met: () => missingStylesheet() === null, text: () => fileFailureText(missingStylesheet()) },
  { met: () => typeof Terminal === 'function', text: () => fileFailureText('xterm.js') },
  { met: () => typeof createVeldor === 'function', text: () => fileFailureText('veldor.js') },
];

// Runs start() when all it needs is there; otherwise, or when it throws, says why.
export function startOrSayWhy(start) {
  const unmet = startupNeeds.find((need) => !need.met());
  if (unmet) {
    pageFailure.show(unmet.text());
    return;
  }
  try {
    start();
  } catch (error) {
    pageFailure.show('Program VELDOR se nepodařilo spustit. Načtěte stránku znovu.');
    throw error;
  }
}

// createVeldor rejected: the program's WebAssembly could not be fetched or compiled. The
// details stay in the console for whoever looks.
export function sayProgramDidNotLoad(error) {
  console.warn('VELDOR se nepodařilo spustit:', error);
  pageFailure.show(fileFailureText(STARTUP_WASM_FILE));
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
