// What the browser build costs: the site's sizes, raw and gzipped; the time from navigation
// to the first complete screen in headless chromium, beside the terminal build's start to
// its main menu; and the time from a key to the changed screen drawn. It prints the
// figures and asserts nothing.
//
//   node web/bench/web_bench.mjs        (after the web build, and the terminal build with
//                                        its benchmarks for the terminal's figure)
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchChromium, openProgram } from '../tests/support/browser.mjs';
import { typeScript } from '../tests/support/keys.mjs';
import { terminalScreens } from '../tests/support/reference.mjs';
import { singleFile, singleFileUrl, siteDirectory, sourceRoot, startServer } from '../tests/support/site.mjs';

const kB = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

function sizeOf(file) {
  const data = readFileSync(file);
  return { raw: data.length, gzipped: gzipSync(data, { level: 9 }).length };
}

function printSizes() {
  console.log('Sizes (raw, gzip -9):');
  const site = readdirSync(siteDirectory).map((name) => ({ name, ...sizeOf(path.join(siteDirectory, name)) }));
  for (const file of site) console.log(`  site/${file.name.padEnd(16)} ${kB(file.raw).padStart(10)} ${kB(file.gzipped).padStart(10)}`);
  const total = site.reduce((sum, file) => ({ raw: sum.raw + file.raw, gzipped: sum.gzipped + file.gzipped }), { raw: 0, gzipped: 0 });
  console.log(`  the whole site          ${kB(total.raw).padStart(10)} ${kB(total.gzipped).padStart(10)}   (goal: under 400 KB gzipped)`);
  const single = sizeOf(singleFile);
  console.log(`  veldor.html             ${kB(single.raw).padStart(10)} ${kB(single.gzipped).padStart(10)}`);
  // The texts travel inside veldor.js (emscripten embeds them in its glue); their size as
  // the terminal build has them beside it.
  const texts = ['TABULKA', 'FYZIKA', 'EULA', 'END'].map((name) => path.join(sourceRoot, 'build', name)).filter(existsSync);
  const data = texts.reduce((sum, file) => ({ raw: sum.raw + sizeOf(file).raw, gzipped: sum.gzipped + sizeOf(file).gzipped }), { raw: 0, gzipped: 0 });
  console.log(`  data (inside veldor.js)${kB(data.raw).padStart(10)} ${kB(data.gzipped).padStart(10)}   (${texts.length} texts)`);
}

// Navigation to the first screen equal to the terminal's, measured by the page's own clock
// (checked once an animation frame).
async function timeFirstScreen(browser, url, first, contextOptions = {}) {
  const times = [];
  for (let run = 0; run < 5; ++run) {
    const { page, context } = await openProgram(browser, url, contextOptions, { wait: false });
    const handle = await page.waitForFunction(
      (wanted) => window.veldor?.term && window.veldorTest.screensMatch(window.veldorTest.readScreen(), wanted) && performance.now(),
      first,
      { timeout: 10000, polling: 'raf' },
    );
    times.push(await handle.jsonValue());
    await context.close();
  }
  return median(times);
}

// Arms the page to time its next key: from the keydown's time stamp to the render of
// xterm.js that shows a changed screen (the DOM of the frame the browser paints next).
function armKeyTimer() {
  const term = window.veldor.term;
  const snapshot = () => JSON.stringify(window.veldorTest.readScreen());
  const before = snapshot();
  window.veldorBenchKey = new Promise((resolve) => {
    let start = null;
    const onKey = (event) => { start ??= event.timeStamp; };
    document.addEventListener('keydown', onKey, true);
    const rendered = term.onRender(() => {
      const now = performance.now();
      if (start === null || snapshot() === before) return;
      rendered.dispose();
      document.removeEventListener('keydown', onKey, true);
      resolve(now - start);
    });
    // A key that changed nothing within a second is no figure.
    setTimeout(() => resolve(NaN), 1000);
  });
}

async function timeKey(page, key) {
  await page.evaluate(armKeyTimer);
  await page.keyboard.press(key);
  return page.evaluate(() => window.veldorBenchKey);
}

async function timeKeys(browser, url, contextOptions = {}) {
  const { page, context } = await openProgram(browser, url, contextOptions);
  const moves = [];
  for (let i = 0; i < 20; ++i) moves.push(await timeKey(page, i % 2 ? 'ArrowUp' : 'ArrowDown'));
  // FYZIKA › PŘEVODY JEDNOTEK › JEDNOTKY DÉLKY: the answer to a request, 20 times.
  await typeScript(page, '{Down}{Enter}{Down}{Enter}');
  const answers = [];
  for (let i = 0; i < 20; ++i) {
    await typeScript(page, '{Enter}23 cm dm');
    answers.push(await timeKey(page, 'Enter'));
    await typeScript(page, 'x');
  }
  await context.close();
  return { move: median(moves), answer: median(answers) };
}

// The terminal build's start to its main menu, from its own benchmark (veldor_bench).
function terminalStart() {
  const bench = path.join(sourceRoot, 'build', 'veldor_bench');
  if (!existsSync(bench)) return null;
  const out = execFileSync(bench, ['--benchmark_filter=^BM_StartToMainMenu/', '--benchmark_repetitions=5',
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'], { encoding: 'utf8' });
  const result = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  return result?.real_time;
}

printSizes();
const browser = await launchChromium();
const server = await startServer();
try {
  const [first] = (await terminalScreens([''])).screens;
  console.log('Navigation to the first complete screen, median of 5:');
  console.log(`  served site             ${ms(await timeFirstScreen(browser, server.url, first))}   (goal: under 400 ms)`);
  console.log(`  veldor.html (file://)   ${ms(await timeFirstScreen(browser, singleFileUrl, first))}`);
  const terminal = terminalStart();
  console.log(`  the terminal build      ${terminal === null ? 'not measured (no build/veldor_bench)' : ms(terminal)}   (start to the main menu, median of 5 runs of 20)`);
  const keys = await timeKeys(browser, server.url);
  console.log('A key to the changed screen drawn, median of 20:   (goal: within 16 ms)');
  console.log(`  a menu move             ${ms(keys.move)}`);
  console.log(`  a calculator's answer   ${ms(keys.answer)}`);
  // At other pixel ratios than 1 the WebGL renderer draws the screen.
  const sharp = { deviceScaleFactor: 2 };
  const sharpBrowser = await launchChromium(sharp);
  try {
    const sharpKeys = await timeKeys(sharpBrowser, server.url, sharp);
    console.log('At a device pixel ratio of 2 (the WebGL renderer):');
    console.log(`  the first screen, served ${ms(await timeFirstScreen(sharpBrowser, server.url, first, sharp))}`);
    console.log(`  a menu move             ${ms(sharpKeys.move)}`);
    console.log(`  a calculator's answer   ${ms(sharpKeys.answer)}`);
  } finally {
    await sharpBrowser.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
