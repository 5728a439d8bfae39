// The page on a phone and a tablet, by taps alone: the keys for fingers, the zoom to the
// working window, the restart after the end, the focus, and the printed page.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parseScript } from './keys.mjs';
import { expectText, readScreen } from './screen.mjs';

// Touch devices as their browsers report them: no mouse, no keyboard.
export const phoneUpright = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
export const phoneSideways = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
export const tabletUpright = { viewport: { width: 820, height: 1180 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// The accessible name of the key for fingers that stands for each key of a script.
const fingerKeyNames = {
  Enter: 'Enter', Escape: 'Esc', Tab: 'Tab', Backspace: 'Backspace', ArrowUp: 'Nahoru', ArrowDown: 'Dolů',
  PageUp: 'PgUp', PageDown: 'PgDn', '.': 'Desetinná tečka', '-': 'Minus', ' ': 'Mezera',
};
const fingerKeyName = (key) => fingerKeyNames[key] ?? (/^[0-9]$/.test(key) ? key : null);

// The names of the key script's keys, in order, each a key for fingers.
export function fingerTaps(script) {
  return parseScript(script).flatMap((key) => (key.press ? [key.press] : [...key.type])).map((key) => {
    const name = fingerKeyName(key);
    if (name === null) throw new Error(`no key for fingers for "${key}"`);
    return name;
  });
}

// Every key for fingers by its accessible name.
const fingerKeys = ['Esc', 'Tab', 'Enter', 'Backspace', 'PgUp', 'PgDn', 'Nahoru', 'Dolů', ...'0123456789',
  'Desetinná tečka', 'Minus', 'Mezera', 'Klávesnice ABC'];

// A key script played on the page by taps on the keys for fingers, as a step of expectSteps.
function tapped(script) {
  return {
    name: `taps for ${JSON.stringify(script)}`,
    keys: script,
    async type(page) {
      for (const name of fingerTaps(script)) await page.getByRole('button', { name, exact: true }).tap();
    },
  };
}

export function defineTouchTests({ open, expectSteps, toMenu, downs }) {
  for (const [device, options] of [['a phone upright', phoneUpright], ['a tablet', tabletUpright]]) {
    test(`a calculator and the viewer by taps alone on ${device}`, async (t) => {
      const { page } = await open(t, options);
      await page.evaluate(() => {
        window.veldorKeyEvents = 0;
        window.addEventListener('keydown', () => { window.veldorKeyEvents += 1; }, true);
      });
      // Long division, its result closed and back to the main menu; then the table of
      // quantities paged forward and back, and closed.
      await expectSteps(page, [toMenu.zakladniPocitani + downs(6), '{Enter}74839{Bksp}\n6\n', '1', '{Tab}',
        toMenu.fyzikaOstatni + '{Enter}', '{PgDn}{PgDn}', '{PgUp}', '{Enter}'].map(tapped));
      assert.equal(await page.evaluate(() => window.veldorKeyEvents), 0, 'no key events');
      assert.equal(await page.evaluate(() => document.activeElement.tagName), 'TEXTAREA', 'the keys leave the focus with the screen');
      // ABC gives the screen's text area the focus, which opens the on-screen keyboard.
      await page.evaluate(() => document.activeElement.blur());
      await page.getByRole('button', { name: 'Klávesnice ABC', exact: true }).tap();
      assert.equal(await page.evaluate(() => document.activeElement.tagName), 'TEXTAREA', 'ABC opens the keyboard');
    });
  }

  test('the keys for fingers: names, sizes, inside the view; none on a desktop', async (t) => {
    for (const [device, options, shown] of [
      ['a phone upright', phoneUpright, true],
      ['a phone sideways', phoneSideways, true],
      ['a tablet', tabletUpright, true],
      ['a desktop', {}, false],
    ]) {
      const { page } = await open(t, options);
      const { width, height } = page.viewportSize();
      for (const name of fingerKeys) {
        const key = page.getByRole('button', { name, exact: true });
        if (!shown) {
          assert.equal(await key.count(), 0, `${device}: no "${name}"`);
          continue;
        }
        const box = await key.boundingBox();
        assert.ok(box.width >= 44 && box.height >= 44, `${device}: "${name}" is ${box.width} x ${box.height}`);
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
          `${device}: "${name}" at ${JSON.stringify(box)} is inside ${width} x ${height}`);
      }
      for (const name of ['Uložit obrázek', 'Vytisknout']) {
        const box = await page.getByRole('button', { name, exact: true }).boundingBox();
        assert.ok(box.y + box.height <= height && box.x + box.width <= width, `${device}: "${name}" inside the view`);
      }
    }
  });

  // The screen's column width; whether the holder can pan to every part of the screen; the
  // topmost window and whether it shows within the visible part of the holder (from its
  // top-left corner, and whole where it fits).
  const zoomState = (page) => page.evaluate(() => {
    const holder = document.getElementById('screen');
    const screen = holder.querySelector('.xterm-screen').getBoundingClientRect();
    const room = holder.getBoundingClientRect();
    const view = window.visualViewport;
    const visible = {
      left: Math.max(room.left, view.offsetLeft), top: Math.max(room.top, view.offsetTop),
      right: Math.min(room.left + holder.clientWidth, view.offsetLeft + view.width),
      bottom: Math.min(room.top + holder.clientHeight, view.offsetTop + view.height),
    };
    const area = window.veldor.windows.top();
    const [column, row] = [screen.width / 80, screen.height / 25];
    const box = {
      left: screen.left + (area.left - 1) * column, top: screen.top + (area.top - 1) * row,
      right: screen.left + area.right * column, bottom: screen.top + area.bottom * row,
    };
    const near = (a, b) => a >= b - 1;
    const shows = near(box.left, visible.left) && near(box.top, visible.top) &&
      (near(visible.right, box.right) || box.right - box.left > visible.right - visible.left) &&
      (near(visible.bottom, box.bottom) || box.bottom - box.top > visible.bottom - visible.top);
    const rowsFit = screen.height <= visible.bottom - visible.top + 1;
    return { column, kind: area.kind, shows, rowsFit, reach: [holder.scrollWidth >= screen.width, holder.scrollHeight >= screen.height] };
  });

  // Narrower, down to 6 px, only where the 25 rows (a phone on its side) or the window then
  // fit whole.
  test('on a phone the working window is drawn at 8 CSS px a column at least, and shows', async (t) => {
    for (const [way, options, keyboardHeight] of [
      ['upright', phoneUpright, 0],
      ['sideways', phoneSideways, 0],
      // The on-screen keyboard takes the lower part of the window (the page resizes its content).
      ['upright, the keyboard open', phoneUpright, 340],
      ['sideways, the keyboard open', phoneSideways, 200],
    ]) {
      const { page } = await open(t, options);
      // The main menu, then the dialog of long division.
      const steps = ['', toMenu.zakladniPocitani + downs(6) + '{Enter}'];
      const { width, height } = options.viewport;
      for (const [i, step] of steps.entries()) {
        await expectSteps(page, [step]);
        if (i === 0 && keyboardHeight > 0) await page.setViewportSize({ width, height: height - keyboardHeight });
        await page.waitForFunction(() => document.querySelector('#screen .xterm-screen').getBoundingClientRect().width / 80 >= 6);
        // The pan follows the frame after a resize.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve)))));
        const state = await zoomState(page);
        const what = `${way}, the ${state.kind}`;
        assert.equal(state.kind, ['menu', 'dialog'][i], what);
        assert.ok(state.column >= 8 || (state.column >= 6 && state.rowsFit), `${what}: ${state.column} px a column`);
        assert.ok(state.shows, `${what}: it shows`);
        assert.deepEqual(state.reach, [true, true], `${what}: the whole screen within reach`);
      }
    }
  });

  // The program ended by Esc and a key on its farewell; then another way of starting it again.
  for (const way of [
    { name: 'any key', options: {}, async restart(page) { await page.keyboard.press('q'); } },
    {
      name: 'a tap on the screen',
      options: phoneUpright,
      async restart(page) { await page.locator('#screen .xterm-screen').tap(); },
    },
  ]) {
    test(`after the end, ${way.name} starts the program again`, async (t) => {
      const { page } = await open(t, way.options);
      await page.keyboard.press('Escape');
      await expectText(page, 'Stiskněte libovolnou klávesu.');
      await page.keyboard.press('x');
      await page.waitForFunction(() => window.veldor.exitCode !== null);
      await way.restart(page);
      await expectSteps(page, ['']);
      assert.equal(await page.evaluate(() => window.veldor.exitCode), null);
      assert.ok(await page.locator('#restart').isHidden());
    });
  }

  test('the focus: a click on the margin, Shift+Tab to the buttons and back, the ring', async (t) => {
    const { page } = await open(t);
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.className);
    const ring = () => page.evaluate(() => getComputedStyle(document.getElementById('screen')).outlineStyle);
    const before = await readScreen(page);
    // The margin below the screen, beside the buttons.
    const controls = await page.locator('#controls').boundingBox();
    await page.mouse.click(controls.x + 4, controls.y + controls.height - 2);
    assert.equal(await focused(), 'xterm-helper-textarea');
    assert.equal(await ring(), 'solid', 'the ring shows the screen has the focus');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'again');
    assert.equal(await ring(), 'none', 'no ring while a button has the focus');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'print');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'save');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'xterm-helper-textarea', 'Shift+Tab from the first button back to the screen');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'xterm-helper-textarea', 'Esc on a button back to the screen');
    // The program heard none of it: the next key acts on the main menu as it stood.
    assert.deepEqual((await readScreen(page)).text, before.text);
    await expectSteps(page, ['{Down}']);
  });

  test('the printout is one page from every window size', async (t) => {
    for (const options of [
      { viewport: { width: 1366, height: 768 } },
      { viewport: { width: 1920, height: 1080 } },
      { viewport: { width: 1280, height: 800 } },
      phoneUpright,
    ]) {
      const { page } = await open(t, options);
      // The page's own button, with the browser's print dialog left out.
      await page.evaluate(() => { window.print = () => {}; });
      await page.locator('#print').click();
      await page.waitForFunction(() => document.getElementById('printout').complete && document.getElementById('printout').naturalWidth > 0);
      const pdf = (await page.pdf({ format: 'A4', landscape: true })).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page\b/g)?.length;
      assert.equal(pages, 1, `${JSON.stringify(options.viewport)}: ${pages} pages`);
    }
  });
}
