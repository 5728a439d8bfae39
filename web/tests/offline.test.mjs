// The web app of the served site: what a browser needs to install it, the start without the
// network after one visit, a new version that takes the place of the kept one, what needs
// HTTPS, and the alert when a file of the site or the single file does not load.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromiumPath, launchChromium, openProgram, waitForFirstScreen } from './support/browser.mjs';
import { typeScript } from './support/keys.mjs';
import { singleFile, siteDirectory, siteName, startServer, writeNewVersion } from './support/site.mjs';
import { chromium } from 'playwright-core';

const temporary = [];
const newFolder = () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'veldor-offline-'));
  temporary.push(folder);
  return folder;
};

// Takes the console errors that match out of a program's problems; there must be some.
function expectProblems(problems, pattern) {
  const expected = problems.filter((problem) => pattern.test(problem));
  assert.ok(expected.length > 0, `a problem like ${pattern}`);
  problems.splice(0, problems.length, ...problems.filter((problem) => !pattern.test(problem)));
}

// The names of the site's files in the page's cache, and the caches there are.
const keptSite = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const kept = names.length === 1 ? await (await caches.open(names[0])).keys() : [];
  return { names, files: kept.map((request) => new URL(request.url).pathname.slice(1)).sort() };
});

describe('the web app of the served site', () => {
  let browser;
  let server;
  const programs = [];
  before(async () => {
    browser = await launchChromium();
    server = await startServer();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    temporary.forEach((folder) => rmSync(folder, { recursive: true, force: true }));
  });

  // A program on a fresh page of the site at url; at the end of the test no page or console
  // error but those the test expects.
  async function open(t, url, openOptions) {
    const program = await openProgram(browser, url, {}, openOptions);
    t.after(async () => {
      await program.context.close();
      assert.deepEqual(program.problems, [], 'page or console errors');
    });
    return program;
  }

  test('the manifest, its icons and the worker as the server gives them', async () => {
    const manifestAnswer = await fetch(new URL(siteName('manifest.webmanifest'), server.url));
    assert.equal(manifestAnswer.headers.get('content-type'), 'application/manifest+json');
    const manifest = await manifestAnswer.json();
    for (const [field, value] of Object.entries({ short_name: 'VELDOR', lang: 'cs', display: 'standalone', start_url: './', scope: './' })) {
      assert.equal(manifest[field], value, field);
    }
    assert.match(manifest.name, /^VELDOR – /);
    for (const colour of ['theme_color', 'background_color']) assert.match(manifest[colour], /^#[0-9A-F]{6}$/, colour);
    const pngs = [];
    for (const icon of manifest.icons) {
      const answer = await fetch(new URL(icon.src, server.url));
      assert.equal(answer.headers.get('content-type'), icon.type, icon.src);
      if (icon.type !== 'image/png') continue;
      const png = Buffer.from(await answer.arrayBuffer());
      assert.equal(icon.sizes, `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, `${icon.src}: its size`);
      pngs.push(`${icon.sizes} ${icon.purpose}`);
    }
    assert.deepEqual(pngs.sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
    const worker = await fetch(new URL('service-worker.js', server.url));
    assert.match(worker.headers.get('content-type'), /^text\/javascript/);
    assert.equal(worker.headers.get('cache-control'), 'no-cache', 'the worker is never taken from a cache');
  });

  test('chromium finds the site installable', async () => {
    // An incognito context installs nothing: a profile of its own.
    const context = await chromium.launchPersistentContext(newFolder(), { executablePath: chromiumPath(), headless: true });
    try {
      const page = await context.newPage();
      await page.goto(server.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await context.newCDPSession(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    } finally {
      await context.close();
    }
  });

  test('after one visit the program starts with no network', async (t) => {
    const { page, context } = await open(t, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const site = readdirSync(siteDirectory).filter((name) => name !== 'service-worker.js').sort();
    assert.deepEqual((await keptSite(page)).files, site, 'every file of the site is kept');
    await context.setOffline(true);
    await page.reload();
    await waitForFirstScreen(page);
  });

  test('a new version of the site takes the place of the kept one at the next visit', { timeout: 60000 }, async (t) => {
    const copy = newFolder();
    cpSync(siteDirectory, copy, { recursive: true });
    const copyServer = await startServer(copy);
    t.after(() => copyServer.stop());
    const { page, context } = await open(t, copyServer.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const [first] = (await keptSite(page)).names;

    // The new version: another stylesheet, and its worker, as the build writes them.
    writeNewVersion(newFolder(), copy, { 'page.css': '/* the new version */\n' });
    await page.reload();
    await waitForFirstScreen(page);
    await page.evaluate(() => { window.veldorTestVisit = 'second'; });
    // To waitForFunction a promise counts as true: the caches are asked from here, until the
    // one kept is the new version's.
    for (let names = [first]; names.length !== 1 || names[0] === first; names = (await keptSite(page)).names) {
      await page.waitForTimeout(100);
    }
    assert.equal(await page.evaluate(() => window.veldorTestVisit), 'second', 'the page is not loaded again under the pupil');

    // The load after, when the pupil starts the program again: the new version, from the
    // cache alone.
    await context.setOffline(true);
    await typeScript(page, '{Esc}x');
    await page.locator('#restart').click();
    await waitForFirstScreen(page);
    assert.equal(await page.evaluate(() => window.veldorTestVisit), undefined, 'Spustit znovu loads the new version');
    const css = await page.evaluate((name) => fetch(name).then((answer) => answer.text()), siteName('page.css', copy));
    assert.ok(css.endsWith('/* the new version */\n'), 'the new stylesheet');
  });

  test('over plain http from another computer the page says what it cannot do, to whoever looks after the site', async () => {
    // The site under a name of the school network: not localhost, so not a secure context.
    const host = 'veldor.skola.test';
    const schoolBrowser = await launchChromium({ args: [`--host-resolver-rules=MAP ${host} 127.0.0.1`] });
    try {
      const url = server.url.replace('127.0.0.1', host);
      const { page, context, problems } = await openProgram(schoolBrowser, url, {}, { wait: false });
      const warnings = [];
      page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
      await waitForFirstScreen(page);
      const note = page.getByRole('note');
      await note.waitFor();
      assert.equal(await note.textContent(), 'Pro správce webu: přes http (bez https) nejde VELDOR nainstalovat jako aplikaci ani spustit bez sítě.');
      assert.deepEqual(await page.evaluate(() => [window.isSecureContext, 'serviceWorker' in navigator]), [false, false]);
      assert.ok(warnings.some((text) => text.startsWith('VELDOR (pro správce webu): ') && text.includes(url) && /https/.test(text)), 'told in the console');
      assert.ok(await page.getByRole('alert').isHidden(), 'the program runs: nothing alarms the pupil');
      assert.deepEqual(problems, []);
      await context.close();
    } finally {
      await schoolBrowser.close();
    }
  });

  // A file of the site (by its plain name) missing (404) or broken, and the errors the browser
  // reports of it. A module is named, not page.js that imports it; a stylesheet stops the
  // start, which would show the page's parts unstyled.
  const notFound = { status: 404, body: 'Not found\n' };
  const consoleNotFound = /^console error: Failed to load resource: .* 404/;
  for (const { file, how, answer, problem } of [
    { file: 'veldor.wasm', how: 'is missing', answer: notFound, problem: consoleNotFound },
    { file: 'veldor.wasm', how: 'is broken', answer: { contentType: 'application/wasm', body: 'no program' }, problem: null },
    { file: 'xterm.js', how: 'is missing', answer: notFound, problem: consoleNotFound },
    { file: 'xterm.js', how: 'is broken', answer: { contentType: 'text/javascript', body: 'this is not (JavaScript' }, problem: /^page error: / },
    { file: 'page.js', how: 'is missing', answer: notFound, problem: consoleNotFound },
    { file: 'announce.js', how: 'is missing', answer: notFound, problem: consoleNotFound },
    { file: 'screen.js', how: 'is broken', answer: { contentType: 'text/javascript', body: 'export const x = (;' }, problem: /^page error: / },
    { file: 'xterm.css', how: 'is missing', answer: notFound, problem: consoleNotFound },
    { file: 'page.css', how: 'is missing', answer: notFound, problem: consoleNotFound },
  ]) {
    test(`the page says so when ${file} ${how}`, async (t) => {
      const name = siteName(file);
      const prepare = (context) => context.route(`**/${name}`, (route) => route.fulfill(answer));
      const { page, problems } = await open(t, server.url, { wait: false, prepare });
      const alert = page.getByRole('alert');
      await alert.waitFor();
      assert.match(await alert.textContent(), new RegExp(`^Soubor ${name.replaceAll('.', '\\.')} se nepodařilo načíst\\. Načtěte stránku znovu`));
      assert.equal(await page.locator('#loading, #controls').count(), 0, 'no loading line, no buttons');
      if (file.endsWith('.css')) assert.equal(await page.locator('.xterm').count(), 0, 'no screen beside the message');
      if (problem) expectProblems(problems, problem);
    });
  }
});

describe('the single file cut short', () => {
  let browser;
  let folder;
  let whole;
  before(async () => {
    browser = await launchChromium();
    folder = mkdtempSync(path.join(tmpdir(), 'veldor-cut-'));
    whole = readFileSync(singleFile);
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  for (const part of [0.3, 0.6, 0.95]) {
    test(`at ${part * 100} % of its length it says the file is incomplete`, async () => {
      // Named as the whole one, which the message names.
      const cut = path.join(mkdtempSync(path.join(folder, 'part-')), 'veldor.html');
      writeFileSync(cut, whole.subarray(0, Math.floor(whole.length * part)));
      const { page, context, problems } = await openProgram(browser, pathToFileURL(cut).href, {}, { wait: false });
      try {
        const alert = page.getByRole('alert');
        await alert.waitFor();
        const text = await alert.textContent();
        assert.match(text, /^Program VELDOR nelze spustit: soubor veldor\.html je neúplný\. Zkopírujte nebo stáhněte ho/);
        assert.doesNotMatch(text, /na webu|page\.js/);
        assert.equal(await page.locator('#loading').count(), 0, 'no loading line');
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
