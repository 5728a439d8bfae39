// The keys for fingers on small screens: every key whole in view from 320 px wide up, the
// layout by the room it leaves the screen, the view following the cursor and the window
// worked in, the answers a question offers as keys, and Back and leaving.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { typeScript } from './keys.mjs';
import { expectText } from './screen.mjs';

const touch = (width, height) => ({ viewport: { width, height }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });

// Phones both ways, a 16:9 phone on its side, a tablet both ways.
const devices = [
  [320, 568], [568, 320], [360, 640], [640, 360], [375, 667], [667, 375], [390, 844], [844, 390],
  [820, 1180], [1180, 820],
];

// Every button of the page's own with its rectangle, and the screen holder's box.
const layoutOf = (page) => page.evaluate(() => {
  const box = (element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x: Math.round(x * 10) / 10, y: Math.round(y * 10) / 10, width: Math.round(width * 10) / 10, height: Math.round(height * 10) / 10 };
  };
  const keys = [...document.querySelectorAll('#fingers button, #controls button')]
    .filter((button) => button.checkVisibility())
    .map((button) => ({ name: button.getAttribute('aria-label') ?? button.textContent, ...box(button) }));
  const holder = document.getElementById('screen');
  return { layout: [...document.documentElement.classList].find((name) => name.startsWith('fingers-')), keys, holder: box(holder) };
});

const frames = (page, n = 3) => page.evaluate((count) => new Promise((resolve) => {
  const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
  next(count);
}), n);

// Whether the cell (1-based) shows within the visible part of the screen's holder.
const cellShows = (page, column, row) => page.evaluate(([c, r]) => {
  const holder = document.getElementById('screen');
  const screen = holder.querySelector('.xterm-screen').getBoundingClientRect();
  const room = holder.getBoundingClientRect();
  const [w, h] = [screen.width / 80, screen.height / 25];
  const [left, top] = [screen.left + (c - 1) * w, screen.top + (r - 1) * h];
  return left >= room.left - 0.5 && left + w <= room.left + holder.clientWidth + 0.5 &&
    top >= room.top - 0.5 && top + h <= room.top + holder.clientHeight + 0.5;
}, [column, row]);

const tap = (page, name) => page.getByRole('button', { name, exact: true }).tap();

export function defineFingerTests({ open, toMenu, downs }) {
  test('every key for fingers and button whole, 44 x 44 CSS px at least, apart, in view, from 320 px wide up', async (t) => {
    for (const [width, height] of devices) {
      const { page } = await open(t, touch(width, height));
      await frames(page);
      const { layout, keys } = await layoutOf(page);
      const where = `${width} x ${height} (${layout})`;
      assert.ok(keys.length >= 24, `${where}: ${keys.length} keys`);
      for (const key of keys) {
        assert.ok(key.width >= 44 && key.height >= 44, `${where}: "${key.name}" is ${key.width} x ${key.height}`);
        assert.ok(key.x >= 0 && key.y >= 0 && key.x + key.width <= width && key.y + key.height <= height,
          `${where}: "${key.name}" at ${JSON.stringify(key)} is inside the view`);
      }
      for (const [i, a] of keys.entries()) {
        for (const b of keys.slice(i + 1)) {
          const apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
          assert.ok(apart, `${where}: "${a.name}" and "${b.name}" overlap`);
        }
      }
    }
  });

  test('a phone on its side gives the screen the whole height and shows its 25 rows', async (t) => {
    for (const [width, height] of [[640, 360], [667, 375], [844, 390]]) {
      const { page } = await open(t, touch(width, height));
      await frames(page);
      const { layout, holder } = await layoutOf(page);
      assert.equal(layout, 'fingers-beside', `${width} x ${height}`);
      assert.ok(holder.height >= height - 8, `${width} x ${height}: the screen's holder is ${holder.height} px high`);
      await page.waitForFunction(() => {
        const holder = document.getElementById('screen');
        return holder.querySelector('.xterm-screen').getBoundingClientRect().height <= holder.clientHeight + 0.5;
      }, null, { timeout: 5000 }).catch(() => assert.fail(`${width} x ${height}: the 25 rows fit the holder`));
    }
  });

  test('typing on the pad, the cursor stays in view', async (t) => {
    const { page } = await open(t, touch(390, 844));
    await typeScript(page, toMenu.zakladniPocitani + '{Enter}');
    await expectText(page, 'Zadejte');
    for (const key of '12.5 7 3.25 -4 18 9 100 0') {
      await tap(page, { ' ': 'Mezera', '.': 'Desetinná tečka', '-': 'Minus' }[key] ?? key);
      await frames(page, 2);
      const cursor = await page.evaluate(() => window.veldorTest.readScreen().cursor);
      assert.ok(await cellShows(page, cursor.column, cursor.row), `after "${key}": the cursor at column ${cursor.column} shows`);
    }
  });

  test('the farewell shows whole on a 390 px phone, and the view stays on it after its key', async (t) => {
    const { page } = await open(t, touch(390, 844));
    await typeScript(page, '{Esc}');
    await expectText(page, 'Stiskněte libovolnou klávesu.');
    await frames(page);
    const farewell = await page.evaluate(() => window.veldor.windows.top());
    for (const [column, row] of [[farewell.left, farewell.top], [farewell.right, farewell.bottom]]) {
      assert.ok(await cellShows(page, column, row), `the farewell's corner ${column}, ${row} shows`);
    }
    await tap(page, 'Enter');
    await page.waitForFunction(() => window.veldor.exitCode !== null);
    await frames(page);
    assert.ok(await cellShows(page, farewell.right, farewell.bottom), 'after the end the farewell still shows');
  });

  test('the letters a question offers are keys that answer it', async (t) => {
    for (const size of [[320, 568], [667, 375]]) {
      const { page } = await open(t, touch(...size));
      // KRUH: the quantity, then the way it is computed.
      await typeScript(page, toMenu.plosneUtvary + downs(5) + '{Enter}');
      await expectText(page, 'Co chcete vypočítat? (d,s,o nebo r)');
      const offered = () => page.locator('.finger-offers button').allTextContents();
      await page.waitForFunction(() => document.querySelectorAll('.finger-offers button').length > 0);
      assert.deepEqual((await offered()).sort(), ['d', 'o', 'r', 's'], `${size}: the circle's letters`);
      for (const button of await page.locator('.finger-offers button').all()) {
        const box = await button.boundingBox();
        assert.ok(box.width >= 44 && box.height >= 44 && box.x >= 0 && box.y + box.height <= size[1], `${size}: ${JSON.stringify(box)}`);
      }
      await page.locator('.finger-offers button', { hasText: 'r' }).tap();
      await expectText(page, 'vaše volba');
      await page.waitForFunction(() => [...document.querySelectorAll('.finger-offers button')].map((b) => b.textContent).join() === '1,2,3');
      await page.locator('.finger-offers button', { hasText: '1' }).tap();
      await expectText(page, 'Zadejte');
      await page.waitForFunction(() => document.querySelectorAll('.finger-offers button').length === 0);
      assert.ok(await page.locator('.finger-offers').isHidden(), `${size}: a number's question offers nothing`);
    }
  });

  test('the units a conversion offers are typed as words of the request', async (t) => {
    const { page } = await open(t, touch(390, 844));
    await typeScript(page, toMenu.prevodyJednotek + '{Enter}');
    await page.waitForFunction(() => document.querySelectorAll('.finger-offers button').length === 5);
    for (const name of ['2', '3']) await tap(page, name);
    await page.locator('.finger-offers button', { hasText: /^cm$/ }).tap();
    await page.locator('.finger-offers button', { hasText: /^dm$/ }).tap();
    await tap(page, 'Enter');
    await expectText(page, 'Výsledek je : 2.30000 dm.');
  });

  test('Back acts as Esc inside the program; leaving a calculator asks first', async (t) => {
    const { page } = await open(t, touch(390, 844));
    await tap(page, 'Dolů');
    const [before, address] = await page.evaluate(() => [history.length, location.href]);
    // Esc on the main menu is KONEC: the farewell.
    await page.goBack({ waitUntil: 'commit' }).catch(() => {});
    await expectText(page, 'Stiskněte libovolnou klávesu.');
    assert.equal(await page.evaluate(() => history.length), before, 'the history keeps one entry for the program');
    assert.equal(page.url(), address, 'still on the page');

    for (const [where, keys, asks] of [['the main menu', '', false], ['a calculator', toMenu.zakladniPocitani + '{Enter}', true]]) {
      const { page: other } = await open(t, touch(390, 844));
      await typeScript(other, keys);
      await other.waitForFunction(() => window.veldor.windows.top()?.kind === 'menu' || window.veldor.windows.top()?.kind === 'dialog');
      let asked = false;
      other.on('dialog', (dialog) => {
        asked = dialog.type() === 'beforeunload';
        dialog.accept();
      });
      const closed = new Promise((resolve) => other.once('close', resolve));
      await other.close({ runBeforeUnload: true });
      await closed;
      assert.equal(asked, asks, `${where}: asks before leaving`);
    }
  });
}
