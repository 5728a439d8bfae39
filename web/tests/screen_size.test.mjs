// The screen's size worked out without xterm.js (web/page/cellsize.js) against the size
// xterm.js's renderers give it: the page gives the terminal only the one size that fits,
// so the two must agree, for the DOM renderer at a pixel ratio of 1 and the WebGL renderer
// at 2. The page's modules are imported from the served site.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launchChromium, openProgram } from './support/browser.mjs';
import { siteName, startServer } from './support/site.mjs';

// In the page: the chosen size against the room, and the drawn screen against the
// predicted one at a few sizes; cellsize.js by its name on the site.
async function compareSizes(cellsize) {
  const { createCellMeasure, predictScreenBox } = await import(`./${cellsize}`);
  const term = window.veldor.term;
  const measure = createCellMeasure(term.options.fontFamily);
  const webgl = term.element.querySelector('.xterm-screen canvas') !== null;
  const predict = (size) => predictScreenBox(measure(size), term.cols, term.rows, window.devicePixelRatio, webgl);
  const drawn = () => {
    const box = term.element.querySelector('.xterm-screen').getBoundingClientRect();
    return { width: box.width, height: box.height };
  };
  const room = document.getElementById('screen').getBoundingClientRect();
  const chosen = term.options.fontSize;
  const fits = (box) => box.width <= room.width && box.height <= room.height;
  const result = { webgl, fitsChosen: fits(drawn()), fitsNext: fits(predict(chosen + 0.25)), sizes: [] };
  for (const size of [6.5, 11.75, 16, 23.25, 31]) {
    term.options.fontSize = size;
    result.sizes.push({ size, drawn: drawn(), predicted: predict(size) });
  }
  return result;
}

test('the predicted screen is the drawn one, and the largest that fits', async () => {
  for (const { width, height, deviceScaleFactor } of [
    { width: 1280, height: 800, deviceScaleFactor: 1 },
    { width: 820, height: 1180, deviceScaleFactor: 2 },
  ]) {
    const what = `${width} x ${height} at ${deviceScaleFactor}`;
    const browser = await launchChromium({ deviceScaleFactor });
    const server = await startServer();
    try {
      const { page, context, problems } = await openProgram(browser, server.url, { viewport: { width, height }, deviceScaleFactor });
      // The WebGL renderer takes over once the first screen is shown.
      if (deviceScaleFactor !== 1) await page.waitForSelector('#screen .xterm-screen canvas', { state: 'attached' });
      const result = await page.evaluate(compareSizes, siteName('cellsize.js'));
      await context.close();
      assert.equal(result.webgl, deviceScaleFactor !== 1, `${what}: the renderer`);
      assert.ok(result.fitsChosen && !result.fitsNext, `${what}: the largest size that fits`);
      for (const { size, drawn, predicted } of result.sizes) assert.deepEqual(predicted, drawn, `${what}, font size ${size}`);
      assert.deepEqual(problems, [], `${what}: page or console errors`);
    } finally {
      await browser.close();
      await server.stop();
    }
  }
});
