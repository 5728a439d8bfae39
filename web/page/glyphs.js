// Which of xterm.js's renderers draws the screen. At a device pixel ratio of 1 the DOM
// renderer's rows are whole pixels high and its box lines and shades meet; at any other
// ratio its rows of text leave thin seams between them, so there the WebGL renderer draws
// the screen, with its own box lines, shades and blocks fitted to the cells. Where WebGL is
// missing, or its context is lost for good, the DOM renderer stays.
import { loadWebglAddon } from './libraries.js';

// Chooses the renderer for the pixel ratio, and again whenever it changes (a zoom, a move
// to another display); `changed` is called after each change of renderer, whose cells may
// differ by a fraction of a pixel.
export function chooseGlyphRenderer(term, changed) {
  let webgl = null;
  let webglLost = false;
  // The renderer's library once loaded (null: it did not load).
  let webglLibrary;
  const choose = () => {
    const wanted = window.devicePixelRatio !== 1 && !webglLost;
    if (wanted && webglLibrary === undefined) {
      loadWebglAddon().then((library) => {
        webglLibrary = library;
        if (library === null) webglLost = true;
        choose();
      });
    } else if (wanted && webgl === null) {
      try {
        const addon = new webglLibrary.WebglAddon();
        addon.onContextLoss(() => {
          webglLost = true;
          choose();
        });
        term.loadAddon(addon);
        webgl = addon;
      } catch {
        webglLost = true;
      }
      changed();
    } else if (!wanted && webgl !== null) {
      webgl.dispose();
      webgl = null;
      changed();
    }
  };
  const watch = () => {
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      choose();
      watch();
    }, { once: true });
  };
  // WebGL takes a moment to start (on some devices a process for the GPU with it): the DOM
  // renderer draws the program's first screen, and the choice is made once that is shown
  // and the page is idle.
  const whenIdle = window.requestIdleCallback ?? ((then) => setTimeout(then, 50));
  const firstOutput = term.onWriteParsed(() => {
    firstOutput.dispose();
    requestAnimationFrame(() => whenIdle(() => {
      choose();
      // A zoom changes the window's size in CSS pixels too, which some browsers report
      // sooner than the new ratio's media query.
      window.addEventListener('resize', choose);
      watch();
    }, { timeout: 500 }));
  });
}
