// The browser suite, run once against the served site and once against the single file:
// the page's screen after each step is compared, cell for cell with its colours, with the
// terminal build's screen after the same keys (veldor_reference).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';

import { launchChromium, openProgram } from './browser.mjs';
import { defineGlyphTests } from './glyphs_scenarios.mjs';
import { terminalScreens } from './reference.mjs';
import { expectScreen, expectText, readScreen } from './screen.mjs';
import { typeScript } from './keys.mjs';
import { defineNotesTests } from './notes_scenarios.mjs';
import { defineOfflineScenarios } from './offline_scenarios.mjs';
import { defineFingerTests } from './fingers_scenarios.mjs';
import { defineTouchTests } from './touch_scenarios.mjs';

// From the main menu, MATEMATIKA selected, to a menu entry: each menu opened with Enter.
const toMenu = {
  zakladniPocitani: '{Enter}{Enter}{Enter}',
  zlomky: '{Enter}{Enter}{Down}{Enter}',
  uhly: '{Enter}{Down}{Enter}{Enter}',
  plosneUtvary: '{Enter}{Down}{Enter}{Down}{Down}{Enter}',
  telesa: '{Enter}{Down}{Enter}{Down}{Down}{Down}{Enter}',
  prevodyJednotek: '{Down}{Enter}{Down}{Enter}',
  elektrina: '{Down}{Enter}{Enter}{Down}{Enter}',
  fyzikaOstatni: '{Down}{Enter}{Down}{Down}{Enter}',
};
const downs = (n) => '{Down}'.repeat(n);

// One calculator of each subsystem: the way to its entry, the answers, the result it shows.
// Each walk ends with a key that closes the dialog and Tab back to the main menu.
const calculatorWalks = [
  { name: 'long division', entry: toMenu.zakladniPocitani + downs(6), keys: '{Enter}7483\n6\n', result: ' 7483 : 6 = 1247 (1)' },
  { name: 'fractions', entry: toMenu.zlomky, keys: '{Enter}1\n2\n1\n3\n', result: ' ─── + ─── = ─── = ───' },
  { name: 'angles', entry: toMenu.uhly, keys: '{Enter}20 4 12\n3 0 52\n', result: ` 20°4'12" + 3°0'52" = 23°5'4"` },
  { name: 'plane figures', entry: toMenu.plosneUtvary + downs(5), keys: '{Enter}s\n1\n1\n', result: ' Výsledek : s = 3.14150 cm²' },
  { name: 'solids', entry: toMenu.telesa, keys: '{Enter}V\n3\n', result: ' Výsledek : V = 27.00000 cm3' },
  { name: 'unit conversions', entry: toMenu.prevodyJednotek, keys: '{Enter}23 cm dm\n', result: ' Výsledek je : 2.30000 dm.' },
  { name: 'physics', entry: toMenu.elektrina, keys: '{Enter}?\n12\n4\n', result: ' Výsledné I = 3.00000' },
];

// The PC's sixteen colours at the xterm palette's indices (ANSI order), as RGB.
const PALETTE = [
  [0, 0, 0], [170, 0, 0], [0, 170, 0], [170, 85, 0], [0, 0, 170], [170, 0, 170], [0, 170, 170], [170, 170, 170],
  [85, 85, 85], [255, 85, 85], [85, 255, 85], [255, 255, 85], [85, 85, 255], [255, 85, 255], [85, 255, 255], [255, 255, 255],
];

// Plays the steps on the page and expects the terminal's screen after each; resolves to the
// terminal's run ({ screens, exit }). A step is a key script, or { keys, type(page) } for a
// step the page gets another way than by typing the keys the terminal gets ('' for none).
async function expectSteps(page, steps) {
  const reference = await terminalScreens(steps.map((step) => step.keys ?? step));
  for (const [i, step] of steps.entries()) {
    if (step.type) await step.type(page);
    else await typeScript(page, step);
    const what = step.name ?? `the keys ${JSON.stringify(step)}`;
    if (i < reference.screens.length) await expectScreen(page, reference.screens[i], `after ${what}`);
  }
  return reference;
}

function rowsOf(screen) {
  return screen.text.join('\n');
}

// The centre of a cell (1-based column and row) in the page's coordinates.
async function cellCentre(page, column, row, height = 0.5) {
  const box = await page.locator('#screen .xterm-screen').boundingBox();
  return { x: box.x + ((column - 0.5) * box.width) / 80, y: box.y + ((row - 1 + height) * box.height) / 25 };
}

export function definePageTests(targetName, target) {
  describe(`the program in chromium (${targetName})`, () => {
    let browser;
    let url;
    let opened = [];
    before(async () => {
      browser = await launchChromium();
      url = await target.start();
    });
    after(async () => {
      await browser?.close();
      await target.stop();
    });

    // A fresh program on a fresh page (of another browser where given); at the end of the
    // test no page or console error.
    async function open(t, contextOptions, openOptions, inBrowser = browser) {
      const program = await openProgram(inBrowser, url, contextOptions, openOptions);
      t.after(async () => {
        await program.context.close();
        assert.deepEqual(program.problems, [], 'page or console errors');
      });
      return program;
    }

    defineTouchTests({ open, expectSteps, toMenu, downs });
    defineFingerTests({ open, toMenu, downs });
    defineNotesTests({ open, toMenu, downs });

    test('the splash with the main menu, as in the terminal', async (t) => {
      const { page } = await open(t);
      await expectSteps(page, ['']);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
      assert.match(await page.title(), /VELDOR/);
      assert.equal(await page.locator('link[rel~="icon"]').count(), 1, 'a favicon');
      assert.equal(await page.evaluate(() => window.veldor.exitCode), null);
      assert.ok(await page.evaluate(() => document.activeElement === window.veldor.term.textarea), 'the screen has the focus');
    });

    test('a calculator of every subsystem with its result', async (t) => {
      const { page } = await open(t);
      const steps = calculatorWalks.flatMap((walk) => [walk.entry, walk.keys, 'x', '{Tab}']);
      const reference = await expectSteps(page, steps);
      calculatorWalks.forEach((walk, i) => assert.ok(rowsOf(reference.screens[4 * i + 1]).includes(walk.result), `${walk.name}: ${walk.result}`));
    });

    test("a fault's message box, then the menus as they were", async (t) => {
      const { page } = await open(t);
      // ZAKLADNÍ POČÍTÁNÍ › MOCNINA: 10 to the 9999th is beyond the range of the numbers.
      const reference = await expectSteps(page, [toMenu.zakladniPocitani + downs(4), '{Enter}10\n9999\n', 'x']);
      assert.ok(rowsOf(reference.screens[1]).includes('Výsledek je mimo rozsah'));
      assert.deepEqual(reference.screens[2].text, reference.screens[0].text);
    });

    test('the text viewer pages back and forth', async (t) => {
      const { page } = await open(t);
      // FYZIKA › OSTATNÍ › TABULKA VELIČIN, to its last page and one back, and out.
      const reference = await expectSteps(page, [toMenu.fyzikaOstatni, '{Enter}', '{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}', '{PgUp}', '{Enter}']);
      assert.ok(rowsOf(reference.screens[2]).includes('PŘEDPONY JEDNOTEK'));
    });

    test('Tab and Esc through the menus, the farewell, and Spustit znovu', async (t) => {
      const { page } = await open(t);
      const steps = [toMenu.elektrina, '{Tab}', toMenu.plosneUtvary, '{Esc}', 'x'];
      const reference = await expectSteps(page, steps);
      assert.equal(reference.exit, 0);
      assert.ok(await page.evaluate(() => document.activeElement === window.veldor.term.textarea || document.activeElement.id === 'restart'),
        'Tab and Esc leave the focus on the page');
      await page.waitForFunction(() => window.veldor.exitCode !== null);
      assert.equal(await page.evaluate(() => window.veldor.exitCode), 0);
      // The farewell stays on the page (a terminal's shell gets its screen back instead).
      assert.deepEqual((await readScreen(page)).text, reference.screens[3].text, 'the farewell stays');
      assert.ok(await page.locator('#restart').isVisible());
      await page.locator('#restart').click();
      await expectSteps(page, ['']);
      assert.equal(await page.evaluate(() => window.veldor.exitCode), null);
      assert.ok(await page.locator('#restart').isHidden());
      await expectSteps(page, [toMenu.uhly]);
    });

    // The PC gives F10, F11 and F12 to a typed line as their scan codes (D, Ď, Ť), as the
    // terminal does; the page keeps F11 and F12 from the browser's full screen and tools.
    test('the function keys in a typed line, and kept from the browser', async (t) => {
      const { page } = await open(t);
      // Each key as it first reaches the page; whether it was kept is known once it has
      // gone through the page's handlers.
      await page.evaluate(() => {
        window.pressed = [];
        window.addEventListener('keydown', (event) => window.pressed.push(event), true);
      });
      const reference = await expectSteps(page, [toMenu.zakladniPocitani + '{Enter}', '1{F10}{F11}{F12}2']);
      assert.ok(rowsOf(reference.screens[1]).includes(': 1DĎŤ2'), rowsOf(reference.screens[1]));
      const kept = await page.evaluate(() => window.pressed.filter((event) => /^F1[0-2]$/.test(event.key))
        .map((event) => `${event.key} ${event.defaultPrevented}`));
      assert.deepEqual(kept, ['F10 true', 'F11 true', 'F12 true']);
    });

    test('Ctrl-C ends the program at once with 255', async (t) => {
      const { page } = await open(t);
      const reference = await expectSteps(page, [toMenu.plosneUtvary + downs(5), '{Enter}s\n1', '{^C}']);
      assert.equal(reference.exit, 255);
      await page.waitForFunction(() => window.veldor.exitCode !== null);
      assert.equal(await page.evaluate(() => window.veldor.exitCode), 255);
      // The last picture stays: the dialog with ^C written after the typed radius, its window
      // scrolled one line, and the rest of the screen as before.
      const [dialog, last] = [reference.screens[1], await readScreen(page)];
      assert.ok(last.text[13].includes(' vaše volba : 1^C'), last.text[13]);
      for (const row of [...Array(25).keys()].filter((y) => y < 9 || y > 15)) {
        for (const layer of ['text', 'fg', 'bg']) assert.equal(last[layer][row], dialog[layer][row], `${layer} row ${row + 1} outside the dialog`);
      }
      assert.ok(await page.locator('#restart').isVisible());
    });

    test('a window resize scales the screen and keeps its text', async (t) => {
      const { page } = await open(t);
      const screen = page.locator('#screen .xterm-screen');
      const large = await screen.boundingBox();
      let small;
      const resize = async () => {
        await page.setViewportSize({ width: 640, height: 400 });
        await page.waitForFunction((width) => document.querySelector('#screen .xterm-screen').getBoundingClientRect().width < width * 0.75, large.width);
        small = await screen.boundingBox();
      };
      // In the circle dialog, the radius half typed; after the resize the dialog goes on.
      await expectSteps(page, [toMenu.plosneUtvary + downs(5) + '{Enter}s\n1', { name: 'the resize', keys: '', type: resize }, '\n']);
      assert.ok(small.width <= 640 && small.height <= 400, `the screen fits the window: ${small.width} x ${small.height}`);
      const shape = (box) => box.width / box.height;
      assert.ok(Math.abs(shape(small) - shape(large)) < 0.05 * shape(large),
        `the cells keep their shape: ${large.width} x ${large.height}, then ${small.width} x ${small.height}`);
    });

    test('taps on the key bar send their keys', async (t) => {
      const { page } = await open(t, { hasTouch: true, isMobile: true, viewport: { width: 900, height: 600 } });
      // Each label of row 25 and the key it stands for.
      const taps = [
        { label: 'POHYB <ŠIPKY>', height: 0.75, key: '{Down}' },
        { label: 'POHYB <ŠIPKY>', height: 0.25, key: '{Up}' },
        { label: 'POTVRDIT <ENTER>', height: 0.5, key: '{Enter}' },
        { label: 'HLAVNÍ MENU <TAB>', height: 0.5, key: '{Tab}' },
        { label: 'KONEC <ESC>', height: 0.5, key: '{Esc}' },
      ];
      const reference = await terminalScreens(taps.map((tap) => tap.key));
      for (const [i, tap] of taps.entries()) {
        const keyBar = (await readScreen(page)).text[24];
        const column = keyBar.indexOf(tap.label) + 1 + Math.floor(tap.label.length / 2);
        assert.ok(column > 0, `"${tap.label}" on row 25: ${keyBar}`);
        const point = await cellCentre(page, column, 25, tap.height);
        await page.touchscreen.tap(point.x, point.y);
        await expectScreen(page, reference.screens[i], `after a tap on ${tap.label}`);
      }
    });

    // The request line of JEDNOTKY DÉLKY takes any character of the code page.
    for (const way of [
      {
        name: 'a dead key, then the letter',
        async type(page) {
          const cdp = await page.context().newCDPSession(page);
          const key = (type, fields) => cdp.send('Input.dispatchKeyEvent', { type, ...fields });
          // On the Czech layout ˇ is a dead key: Shift with the key left of Backspace.
          await key('rawKeyDown', { key: 'Dead', code: 'Equal', windowsVirtualKeyCode: 187, modifiers: 8 });
          await key('keyUp', { key: 'Dead', code: 'Equal', windowsVirtualKeyCode: 187, modifiers: 8 });
          await key('keyDown', { key: 'ž', code: 'KeyZ', text: 'ž', unmodifiedText: 'ž', windowsVirtualKeyCode: 90 });
          await key('keyUp', { key: 'ž', code: 'KeyZ', windowsVirtualKeyCode: 90 });
        },
      },
      {
        name: 'a dead key composed by the input method',
        async type(page) {
          const cdp = await page.context().newCDPSession(page);
          await cdp.send('Input.imeSetComposition', { text: 'ˇ', selectionStart: 1, selectionEnd: 1 });
          await cdp.send('Input.insertText', { text: 'ž' });
        },
      },
      { name: 'text with no key (a character picker)', type: (page) => page.keyboard.insertText('ž') },
    ]) {
      test(`a Czech letter typed through ${way.name}`, async (t) => {
        const { page } = await open(t);
        // ž is taken; € is outside the code page and refused, as in the terminal.
        await expectSteps(page, [toMenu.prevodyJednotek + '{Enter}', { name: way.name, keys: 'ž', type: way.type }, '€', '{Bksp}23 cm dm\n']);
      });
    }

    // What is pasted reaches the program as typed keys: the terminal gets the same text typed.
    test('a paste is typed as keys', async (t) => {
      const { page } = await open(t);
      const paste = (page) =>
        page.evaluate(() => {
          const clipboardData = new DataTransfer();
          clipboardData.setData('text/plain', '23 cm dm');
          window.veldor.term.textarea.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
        });
      await expectSteps(page, [toMenu.prevodyJednotek + '{Enter}', { name: 'a paste', keys: '23 cm dm', type: paste }, '\n']);
    });

    test('the saved picture', async (t) => {
      const { page } = await open(t);
      let download;
      const save = async () => {
        [download] = await Promise.all([page.waitForEvent('download'), page.locator('#save').click()]);
      };
      // Saving changes nothing the program does: the next key acts as before.
      const reference = await expectSteps(page, [toMenu.elektrina, { name: 'saving', keys: '', type: save }, '{Enter}']);
      const [menus] = reference.screens;
      assert.match(download.suggestedFilename(), /^veldor-\d{4}-\d\d-\d\d-\d{6}\.png$/);
      const png = await readFile(await download.path());
      assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG file');
      const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.ok(width % 80 === 0 && height % 25 === 0 && width >= 640, `whole cells: ${width} x ${height}`);
      // A blank cell of each of a few colours: the picture shows its background there.
      const cells = [...'6712'].map((wanted) => {
        const blank = (line, y) => [...line].findIndex((c, x) => c === wanted && menus.text[y][x] === ' ');
        const row = menus.bg.findIndex((line, y) => blank(line, y) >= 0);
        return { column: blank(menus.bg[row], row), row, rgb: PALETTE[parseInt(wanted, 16)] };
      });
      const pixels = await page.evaluate(async ({ data, cells, width, height }) => {
        const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const at = ({ column, row }) => context.getImageData(Math.floor(((column + 0.5) * width) / 80), Math.floor(((row + 0.5) * height) / 25), 1, 1).data;
        return cells.map((cell) => [...at(cell).slice(0, 3)]);
      }, { data: png.toString('base64'), cells, width, height });
      assert.deepEqual(pixels, cells.map((cell) => cell.rgb));
    });

    defineOfflineScenarios({ open });
    defineGlyphTests({ open, expectSteps, toMenu, cellCentre, palette: PALETTE });
  });
}
