// The screen's glyphs and the clipboard in the browser: box lines and shades that join
// without seams at pixel ratios 1, 2 and 3, and copy and paste as in a terminal.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launchChromium, waitForFirstScreen } from './browser.mjs';
import { readScreen } from './screen.mjs';

// The screen's picture as the browser draws it, examined in the page: for each region
// (1-based columns and rows, inclusive), the rows of pixels at its cell boundaries that
// match no row inside its cells, a seam where the glyphs of two rows do not meet (each row
// is compared with every row of the cells' inner parts, so a shade's own pattern, whatever
// its period, is never taken for a seam; a row differs when its mean grey level per pixel
// does by more than `tolerance`, 0-255); and for each cell, the colour at its centre.
// Resolves to { seams: [[{ y, difference }] for each region], colours: [[r, g, b] for each
// cell] }.
async function examineScreen(page, { regions = [], cells = [] }, tolerance = 12) {
  const png = await page.locator('#screen .xterm-screen').screenshot();
  return page.evaluate(async ({ data, regions, cells, tolerance }) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const [cellWidth, cellHeight] = [bitmap.width / 80, bitmap.height / 25];
    const seamsIn = (region) => {
      const left = Math.round((region.columns[0] - 1) * cellWidth);
      const right = Math.round(region.columns[1] * cellWidth);
      const top = Math.round((region.rows[0] - 1) * cellHeight);
      const bottom = Math.round(region.rows[1] * cellHeight);
      const pixels = context.getImageData(left, top, right - left, bottom - top).data;
      const width = right - left;
      const grey = (y) => {
        const row = new Float32Array(width);
        for (let x = 0; x < width; ++x) {
          const at = 4 * ((y - top) * width + x);
          row[x] = 0.299 * pixels[at] + 0.587 * pixels[at + 1] + 0.114 * pixels[at + 2];
        }
        return row;
      };
      const boundaries = [];
      for (let row = region.rows[0]; row < region.rows[1]; ++row) boundaries.push(Math.round(row * cellHeight));
      const nearBoundary = (y) => y < top + 2 || y >= bottom - 2 || boundaries.some((b) => y >= b - 2 && y < b + 2);
      const inner = [];
      for (let y = top; y < bottom; ++y) if (!nearBoundary(y)) inner.push(grey(y));
      const seams = [];
      for (const y of boundaries.flatMap((b) => [b - 1, b])) {
        const row = grey(y);
        let difference = Infinity;
        for (const other of inner) {
          let sum = 0;
          for (let x = 0; x < width; ++x) sum += Math.abs(row[x] - other[x]);
          difference = Math.min(difference, sum / width);
        }
        if (difference > tolerance) seams.push({ y, difference: Math.round(difference) });
      }
      return seams;
    };
    const colourAt = ({ column, row }) =>
      [...context.getImageData(Math.floor((column - 0.5) * cellWidth), Math.floor((row - 0.5) * cellHeight), 1, 1).data.slice(0, 3)];
    return { seams: regions.map(seamsIn), colours: cells.map(colourAt) };
  }, { data: png.toString('base64'), regions, cells, tolerance });
}

// Expects the regions without seams, and the screen drawn where it belongs: a blank cell
// of each background colour on the screen shows that colour in the picture.
async function expectSeamlessScreen(page, regions, palette) {
  const screen = await readScreen(page);
  const cells = [];
  for (const colour of new Set(screen.bg.join(''))) {
    if (colour === '.' || colour === '?') continue;
    const row = screen.bg.findIndex((line, y) => [...line].some((c, x) => c === colour && screen.text[y][x] === ' '));
    if (row < 0) continue;
    const column = [...screen.bg[row]].findIndex((c, x) => c === colour && screen.text[row][x] === ' ');
    cells.push({ column: column + 1, row: row + 1, rgb: palette[parseInt(colour, 16)] });
  }
  const { seams, colours } = await examineScreen(page, { regions, cells });
  regions.forEach((region, i) => assert.deepEqual(seams[i], [], `rows of pixels that break ${region.name}`));
  assert.deepEqual(colours, cells.map((cell) => cell.rgb), `blank cells at ${JSON.stringify(cells.map(({ column, row }) => [column, row]))}`);
}

// The regions of the splash and of a menu opened on it where box lines and shades meet
// across rows: 1-based columns and rows, inclusive.
const kSplashRegions = [
  { name: 'the splash ▒ above the menu', columns: [1, 80], rows: [2, 4] },
  { name: 'the main menu ║', columns: [8, 8], rows: [6, 9] },
];
const kMenuRegions = [
  { name: "the submenu's ║", columns: [12, 12], rows: [8, 10] },
  { name: "the submenu's shadow", columns: [26, 27], rows: [8, 11] },
  { name: 'the splash ▒ below the menus', columns: [1, 80], rows: [13, 15] },
];

const kNoWebgl = `{
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
  };
}`;

// The clipboard API refusing to write, as where the page may not.
const kClipboardRefuses = `navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));`;

// The page opened again with a script that runs before its own.
async function reopenWith(page, script) {
  await page.context().addInitScript({ content: script });
  await page.reload();
  await waitForFirstScreen(page);
}

// The text the DOM renderer shows in its rows; none while WebGL draws the screen.
const domRowsText = (page) => page.evaluate(() => document.querySelector('#screen .xterm-rows')?.textContent ?? '');

// Resolves once the page has chosen its renderer, which it does when it is first idle
// after the program's first screen: where it chooses WebGL, once the DOM renderer's rows
// are gone.
async function rendererChosen(page, { webgl = false } = {}) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => requestIdleCallback(resolve)))));
  if (webgl) await page.waitForFunction(() => !document.querySelector('#screen .xterm-rows'));
}

async function dragAcross(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 5 });
  await page.mouse.up();
}

const kClipboard = { permissions: ['clipboard-read', 'clipboard-write'] };

export function defineGlyphTests({ open, expectSteps, toMenu, cellCentre, palette }) {
  // At a ratio of 1 the DOM renderer keeps the screen's size and cell shape as they were;
  // elsewhere WebGL draws it. A ratio other than 1 is a browser's own display's.
  for (const { ratio, webgl } of [{ ratio: 1, webgl: false }, { ratio: 2, webgl: true }, { ratio: 3, webgl: true }]) {
    test(`box lines and shades meet without seams at a device pixel ratio of ${ratio}`, async (t) => {
      let browser;
      if (ratio !== 1) {
        browser = await launchChromium({ deviceScaleFactor: ratio });
        t.after(() => browser.close());
      }
      const { page } = await open(t, { deviceScaleFactor: ratio }, {}, browser);
      await rendererChosen(page, { webgl });
      assert.equal(await domRowsText(page) === '', webgl, webgl ? 'WebGL draws the screen' : 'the DOM renderer draws the screen');
      await expectSeamlessScreen(page, kSplashRegions, palette);
      await expectSteps(page, ['{Enter}']);
      await expectSeamlessScreen(page, kMenuRegions, palette);
    });
  }

  test('a zoom chooses the renderer again, and back at 100 % the screen is as it was', async (t) => {
    const { page } = await open(t);
    await rendererChosen(page);
    const screen = page.locator('#screen .xterm-screen');
    const before = await screen.boundingBox();
    // A zoom to 200 % doubles the pixel ratio and halves the window's size in CSS pixels
    // (emulated: the picture drawn is not a real display's, see launchChromium).
    const cdp = await page.context().newCDPSession(page);
    const zoom = (ratio) =>
      cdp.send('Emulation.setDeviceMetricsOverride', { width: 1280 / ratio, height: 800 / ratio, deviceScaleFactor: ratio, mobile: false });
    await zoom(2);
    await rendererChosen(page, { webgl: true });
    await zoom(1);
    await page.waitForFunction(() => document.querySelector('#screen .xterm-rows')?.textContent.includes('MATEMATIKA'));
    await page.waitForFunction((width) => document.querySelector('#screen .xterm-screen').getBoundingClientRect().width === width, before.width);
    assert.deepEqual(await screen.boundingBox(), before, 'the screen as it was');
    await expectSteps(page, ['', '{Enter}']);
  });

  for (const way of [
    {
      name: 'where WebGL is missing',
      async prepare(page) {
        await reopenWith(page, kNoWebgl);
        await rendererChosen(page);
      },
    },
    {
      name: 'once the WebGL context is lost',
      async prepare(page) {
        await rendererChosen(page, { webgl: true });
        await page.evaluate(() => {
          const webgl = [...document.querySelectorAll('#screen canvas')].map((canvas) => canvas.getContext('webgl2')).find(Boolean);
          webgl.getExtension('WEBGL_lose_context').loseContext();
        });
      },
    },
  ]) {
    test(`the DOM renderer draws the screen ${way.name}`, async (t) => {
      const { page } = await open(t, { deviceScaleFactor: 2 });
      await way.prepare(page);
      await page.waitForFunction(() => document.querySelector('#screen .xterm-rows')?.textContent.includes('MATEMATIKA'), null, { timeout: 10000 });
      await expectSteps(page, ['', '{Enter}']);
    });
  }

  for (const way of [
    { name: 'the clipboard API' },
    { name: 'the copy command where the clipboard API refuses', script: kClipboardRefuses },
  ]) {
    test(`Ctrl+C with text selected copies it through ${way.name}, and the program goes on`, async (t) => {
      const { page } = await open(t, kClipboard);
      // The browser's clipboard outlives the page: nothing of an earlier test in it.
      await page.evaluate(() => navigator.clipboard.writeText(''));
      if (way.script) await reopenWith(page, way.script);
      // MATEMATIKA in the main menu, selected with the mouse from the left of its first
      // letter (column 10) to the right of its last (column 19).
      const copy = async () => {
        await dragAcross(page, await cellCentre(page, 9.7, 6), await cellCentre(page, 19.3, 6));
        assert.equal(await page.evaluate(() => window.veldor.term.getSelection()), 'MATEMATIKA');
        await page.keyboard.press('Control+KeyC');
        await page.waitForFunction(() => !window.veldor.term.hasSelection());
      };
      // The copy sends the program nothing: the next key acts, and Ctrl+C with the selection
      // gone ends the program as before.
      const reference = await expectSteps(page, ['', { name: 'the copy', keys: '', type: copy }, '{Enter}', '{^C}']);
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'MATEMATIKA');
      assert.equal(reference.exit, 255);
      await page.waitForFunction(() => window.veldor.exitCode === 255);
    });
  }

  test('Ctrl+V types what the clipboard holds', async (t) => {
    const { page } = await open(t, kClipboard);
    const paste = async () => {
      await page.evaluate(() => navigator.clipboard.writeText('23 cm dm'));
      await page.keyboard.press('Control+KeyV');
    };
    await expectSteps(page, [toMenu.prevodyJednotek + '{Enter}', { name: 'Ctrl+V', keys: '23 cm dm', type: paste }, '\n']);
  });
}
