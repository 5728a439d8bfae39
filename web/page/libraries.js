// The libraries the page loads as classic scripts before its modules, read here and
// nowhere else: xterm.js, which defines Terminal; its WebGL renderer, which defines
// WebglAddon (absent where the script did not load); and the program's veldor.js, which
// defines createVeldor (the module emscripten makes of the program).
export const Terminal = globalThis.Terminal;
export const createVeldor = globalThis.createVeldor;
export const WebglAddon = globalThis.WebglAddon;
