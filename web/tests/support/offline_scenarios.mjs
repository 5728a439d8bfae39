// What the page says before the program runs, and the web app it offers, on the served site
// and in the single file alike.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { waitForFirstScreen } from './browser.mjs';

// Holds createVeldor back until the test calls veldorTestStart(), so that the page stands
// as it does while a slow device still loads the program.
const holdProgram = `
  let startProgram;
  const started = new Promise((resolve) => { startProgram = resolve; });
  window.veldorTestStart = () => startProgram();
  let createVeldor;
  Object.defineProperty(window, 'createVeldor', {
    configurable: true,
    get: () => createVeldor && ((options) => started.then(() => createVeldor(options))),
    set: (value) => { createVeldor = value; },
  });`;

export function defineOfflineScenarios({ open }) {
  test('says it is loading until the first picture', async (t) => {
    const { page } = await open(t, {}, { wait: false, prepare: (context) => context.addInitScript({ content: holdProgram }) });
    const loading = page.getByRole('status');
    await loading.waitFor();
    assert.equal(await loading.textContent(), 'Načítám program VELDOR…');
    await page.waitForFunction(() => window.veldor?.term);
    assert.ok(await loading.isVisible(), 'still loading once the page has started');
    await page.evaluate(() => window.veldorTestStart());
    await waitForFirstScreen(page);
    assert.equal(await page.locator('#loading').count(), 0, 'gone once the program draws');
    assert.ok(await page.locator('#failure').isHidden(), 'no failure');
  });

  test('a browser without WebAssembly is told so', async (t) => {
    const { page } = await open(t, {}, { wait: false, prepare: (context) => context.addInitScript({ content: 'delete globalThis.WebAssembly;' }) });
    const alert = page.getByRole('alert');
    await alert.waitFor();
    assert.match(await alert.textContent(), /^Tento prohlížeč neumí spouštět WebAssembly, .* v novějším prohlížeči/);
    assert.equal(await page.locator('#loading').count(), 0);
  });

  test('without JavaScript the page says what it needs', async (t) => {
    const { page } = await open(t, { javaScriptEnabled: false }, { wait: false });
    await page.waitForLoadState('load');
    // Playwright's text and role queries pass over <noscript>: the paragraph by its place.
    const notice = page.locator('noscript > p');
    assert.equal(await notice.textContent(), 'Program VELDOR potřebuje JavaScript. Zapněte v prohlížeči JavaScript a načtěte stránku znovu.');
    assert.ok(await notice.isVisible());
    assert.ok(await page.locator('#loading').isHidden(), 'no loading line');
    assert.ok(await page.locator('#controls').isHidden(), 'no controls that cannot work');
  });

  test('offers itself as an app only where it is served', async (t) => {
    const { page } = await open(t);
    const served = await page.evaluate(() => location.protocol.startsWith('http'));
    assert.equal(await page.locator('link[rel="manifest"]').count(), served ? 1 : 0, 'the manifest');
    const worker = await page.evaluate(async () => {
      if (!navigator.serviceWorker) return null;
      if (!location.protocol.startsWith('http')) return (await navigator.serviceWorker.getRegistrations().catch(() => [])).length || null;
      return (await navigator.serviceWorker.ready).active.scriptURL.split('/').pop();
    });
    assert.equal(worker, served ? 'service-worker.js' : null, 'the service worker');
    assert.ok(await page.locator('#keeper-note').isHidden(), 'a secure context: no word for the site\'s keeper');
  });
}
