// The libraries the page loads as classic scripts before its modules, read here and
// nowhere else: xterm.js, which defines Terminal, the program's veldor.js, which defines
// createVeldor (the module emscripten makes of the program), and index.html's own script,
// which defines veldorFailure (the words and the place of a failure to start). xterm.js's WebGL
// renderer, which defines WebglAddon, is loaded only when asked for.
export const Terminal = globalThis.Terminal;
export const createVeldor = globalThis.createVeldor;
export const pageFailure = globalThis.veldorFailure;

// The WebGL renderer is wanted only at some pixel ratios and only once the first screen
// shows, so its script (a tenth of the page's) is neither fetched nor compiled before: the
// page holds it as a script of a type no browser runs, with its text inside in the single
// file, and this runs it on the first call. Resolves to WebglAddon, or null where the
// script did not load.
let webglAddonLoading = null;
export function loadWebglAddon() {
  webglAddonLoading ??= new Promise((resolve) => {
    const loaded = () => resolve(globalThis.WebglAddon ?? null);
    const kept = document.getElementById('webgl-renderer');
    if (!kept) {
      loaded();
      return;
    }
    const script = document.createElement('script');
    if (kept.text.trim() !== '') {
      script.text = kept.text;
      document.head.append(script);
      loaded();
      return;
    }
    script.addEventListener('load', loaded);
    script.addEventListener('error', loaded);
    script.src = kept.getAttribute('src');
    document.head.append(script);
  });
  return webglAddonLoading;
}
