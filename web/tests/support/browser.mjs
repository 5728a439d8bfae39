// Debian's chromium, headless, driven by playwright-core; a page of the program with every
// page error and console error it raises collected for the test to check.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

import { readScreenInPage, screensMatch } from './screen.mjs';

// VELDOR_CHROMIUM, or chromium found on PATH.
export function chromiumPath() {
  if (process.env.VELDOR_CHROMIUM) return process.env.VELDOR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('chromium not found: install it (Debian: chromium) or set VELDOR_CHROMIUM');
}

// A device pixel ratio other than 1 is the display's own, as on a real device, and not an
// emulation: emulated, chromium reports canvases' sizes in device pixels (which the WebGL
// renderer sizes its canvas by) in CSS pixels. Its pages are opened with the same
// deviceScaleFactor. args are chromium's own further options.
export function launchChromium({ deviceScaleFactor = 1, args = [] } = {}) {
  const scale = deviceScaleFactor === 1 ? [] : [`--force-device-scale-factor=${deviceScaleFactor}`];
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: [...scale, ...args] });
}

// The screen reader of screen.mjs, defined in every page before its scripts run, so that a
// test reads or waits for the screen in one round trip.
const pageHelpers = `window.veldorTest = { readScreen: ${readScreenInPage}, screensMatch: ${screensMatch} };`;

// Opens the URL in a fresh context and waits for the program's first complete screen (the
// main menu on the splash), unless told not to wait at all; prepare(context), if given, sets
// up the context (its routes, its scripts) before the page opens, and beforeNavigation(page)
// the page before it navigates (a benchmark's CPU throttle). Resolves to { page, context,
// problems }: problems lists each page error and console error, to be empty at the end of a
// test.
export async function openProgram(browser, url, contextOptions = {}, { wait = true, prepare, beforeNavigation } = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true, ...contextOptions });
  await context.addInitScript({ content: pageHelpers });
  if (prepare) await prepare(context);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  if (beforeNavigation) await beforeNavigation(page);
  await page.goto(url, { waitUntil: wait ? 'load' : 'commit' });
  if (wait) await waitForFirstScreen(page);
  return { page, context, problems };
}

export async function waitForFirstScreen(page, timeout = 10000) {
  await page.waitForFunction(
    () => window.veldor?.term && window.veldorTest.readScreen().text.some((row) => row.includes(' MATEMATIKA ')),
    null,
    { timeout, polling: 'raf' },
  );
}
