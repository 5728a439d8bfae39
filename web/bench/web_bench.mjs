// What the browser build costs: the site's sizes, raw and gzipped; the time from navigation
// to the first complete screen in headless chromium, beside the terminal build's start to
// its main menu; and the time from a key to the changed screen shown. Each time is taken
// twice: to the render of xterm.js that draws the screen (its DOM or canvas done), and to
// the frame that shows it, the first animation frame after that render, which the browser
// starts once it has painted the render's frame. It prints the figures and asserts nothing.
//
//   node web/bench/web_bench.mjs [--cpu-throttle N]
//
// after the web build, and the terminal build with its benchmarks for the terminal's
// figure. The times are taken at full speed and with the CPU N times slower (6 unless told),
// side by side, for the served site and the single file.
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
  for (const file of site) console.log(`  site/${file.name.padEnd(32)} ${kB(file.raw).padStart(10)} ${kB(file.gzipped).padStart(10)}`);
  const total = site.reduce((sum, file) => ({ raw: sum.raw + file.raw, gzipped: sum.gzipped + file.gzipped }), { raw: 0, gzipped: 0 });
  console.log(`  ${'the whole site'.padEnd(37)} ${kB(total.raw).padStart(10)} ${kB(total.gzipped).padStart(10)}   (goal: under 400 KB gzipped)`);
  const single = sizeOf(singleFile);
  console.log(`  ${'veldor.html'.padEnd(37)} ${kB(single.raw).padStart(10)} ${kB(single.gzipped).padStart(10)}`);
  // The texts travel inside veldor.js (emscripten embeds them in its glue); their size as
  // the terminal build has them beside it.
  const texts = ['TABULKA', 'FYZIKA', 'EULA', 'END'].map((name) => path.join(sourceRoot, 'build', name)).filter(existsSync);
  const data = texts.reduce((sum, file) => ({ raw: sum.raw + sizeOf(file).raw, gzipped: sum.gzipped + sizeOf(file).gzipped }), { raw: 0, gzipped: 0 });
  console.log(`  ${'data (inside veldor.js)'.padEnd(37)} ${kB(data.raw).padStart(10)} ${kB(data.gzipped).padStart(10)}   (${texts.length} texts)`);
}

// Slows the page's CPU by the rate (1: full speed) from before its navigation on, as
// chromium's developer tools do to stand for a slow device.
async function throttle(page, rate) {
  if (rate === 1) return;
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate });
}

// Navigation to the first screen equal to the terminal's drawn, by the page's own clock: the
// render of xterm.js that draws it, and the frame after it, which shows it ({ render,
// frame }, once both are known). The render is watched from the first animation frame that
// finds the terminal.
function watchFirstScreen(wanted) {
  const term = window.veldor?.term;
  if (!term) return false;
  if (!window.veldorBenchFirst) {
    window.veldorBenchFirst = { render: null, frame: null };
    const rendered = term.onRender(() => {
      const now = performance.now();
      const buffer = term.buffer.active;
      for (let y = 0; y < wanted.text.length; ++y) {
        if (buffer.getLine(buffer.baseY + y)?.translateToString() !== wanted.text[y]) return;
      }
      if (!window.veldorTest.screensMatch(window.veldorTest.readScreen(), wanted)) return;
      rendered.dispose();
      window.veldorBenchFirst.render = now;
      requestAnimationFrame(() => { window.veldorBenchFirst.frame = performance.now(); });
    });
  }
  return window.veldorBenchFirst.frame !== null && window.veldorBenchFirst;
}

// The medians of each figure of the runs: { render, frame }.
const medians = (runs) => ({ render: median(runs.map((run) => run.render)), frame: median(runs.map((run) => run.frame)) });

async function timeFirstScreen(browser, url, first, rate, contextOptions = {}) {
  const times = [];
  for (let run = 0; run < 5; ++run) {
    const { page, context } = await openProgram(browser, url, contextOptions, { wait: false, beforeNavigation: (p) => throttle(p, rate) });
    const handle = await page.waitForFunction(watchFirstScreen, first, { timeout: 30000, polling: 'raf' });
    times.push(await handle.jsonValue());
    await context.close();
  }
  return medians(times);
}

// Arms the page to time its next key, from the keydown's time stamp: to the first render of
// xterm.js after the program wrote its answer, and to the frame after that render
// ({ render, frame }).
function armKeyTimer() {
  const term = window.veldor.term;
  window.veldorBenchKey = new Promise((resolve) => {
    let start = null;
    let written = false;
    const onKey = (event) => { start ??= event.timeStamp; };
    document.addEventListener('keydown', onKey, true);
    const parsed = term.onWriteParsed(() => { if (start !== null) written = true; });
    const rendered = term.onRender(() => {
      const render = performance.now() - start;
      if (!written) return;
      rendered.dispose();
      parsed.dispose();
      document.removeEventListener('keydown', onKey, true);
      requestAnimationFrame(() => resolve({ render, frame: performance.now() - start }));
    });
    // A key that changed nothing within two seconds is no figure.
    setTimeout(() => resolve({ render: NaN, frame: NaN }), 2000);
  });
}

async function timeKey(page, key) {
  await page.evaluate(armKeyTimer);
  await page.keyboard.press(key);
  return page.evaluate(() => window.veldorBenchKey);
}

async function timeKeys(browser, url, rate, contextOptions = {}) {
  const { page, context } = await openProgram(browser, url, contextOptions, { beforeNavigation: (p) => throttle(p, rate) });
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
  return { move: medians(moves), answer: medians(answers) };
}

// The terminal build's start to its main menu, from its own benchmark (veldor_terminal_bench).
function terminalStart() {
  const bench = path.join(sourceRoot, 'build', 'veldor_terminal_bench');
  if (!existsSync(bench)) return null;
  const out = execFileSync(bench, ['--benchmark_filter=^BM_StartToMainMenu/', '--benchmark_repetitions=5',
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'], { encoding: 'utf8' });
  const result = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  return result?.real_time;
}

// --cpu-throttle N: the slow device's rate beside full speed (6 unless told; 1 for full
// speed only).
const rateOption = process.argv.indexOf('--cpu-throttle');
const slowRate = rateOption < 0 ? 6 : Number(process.argv[rateOption + 1]);
if (!(slowRate >= 1)) {
  console.error('usage: node web/bench/web_bench.mjs [--cpu-throttle N]   (N >= 1)');
  process.exit(2);
}
const rates = slowRate === 1 ? [1] : [1, slowRate];
const heading = rates.map((rate) => (rate === 1 ? 'full speed' : `CPU ×${rate}`).padStart(12)).join('');
const row = (name, values) => `  ${name.padEnd(44)}${values.map((value) => ms(value).padStart(12)).join('')}`;
// A figure's two rows: to the render and to the frame.
const rows = (name, values) => [
  row(`${name}, render`, values.map((value) => value.render)),
  row(`${name}, frame`, values.map((value) => value.frame)),
].join('\n');

printSizes();
const browser = await launchChromium();
const server = await startServer();
try {
  const [first] = (await terminalScreens([''])).screens;
  const pages = [['served site', server.url], ['veldor.html (file://)', singleFileUrl]];
  console.log(`Navigation to the first complete screen, median of 5:   (goal: 250 ms, slowed 1 s)\n  ${''.padEnd(44)}${heading}`);
  for (const [name, url] of pages) {
    const times = [];
    for (const rate of rates) times.push(await timeFirstScreen(browser, url, first, rate));
    console.log(rows(name, times));
  }
  const terminal = terminalStart();
  console.log(`  the terminal build      ${terminal === null ? 'not measured (no build/veldor_terminal_bench)' : ms(terminal)}   (start to the main menu, median of 5 runs of 20)`);
  console.log(`A key to the changed screen, median of 20:   (goal: 16 ms, slowed 33 ms)\n  ${''.padEnd(44)}${heading}`);
  for (const [name, url] of pages) {
    const keys = [];
    for (const rate of rates) keys.push(await timeKeys(browser, url, rate));
    console.log(rows(`${name}: a menu move`, keys.map((k) => k.move)));
    console.log(rows(`${name}: an answer`, keys.map((k) => k.answer)));
  }
  // At other pixel ratios than 1 the WebGL renderer draws the screen.
  const sharp = { deviceScaleFactor: 2 };
  const sharpBrowser = await launchChromium(sharp);
  try {
    console.log(`At a device pixel ratio of 2 (the WebGL renderer), the served site:\n  ${''.padEnd(44)}${heading}`);
    const firsts = [];
    const keys = [];
    for (const rate of rates) {
      firsts.push(await timeFirstScreen(sharpBrowser, server.url, first, rate, sharp));
      keys.push(await timeKeys(sharpBrowser, server.url, rate, sharp));
    }
    console.log(rows('the first screen', firsts));
    console.log(rows('a menu move', keys.map((k) => k.move)));
    console.log(rows('an answer', keys.map((k) => k.answer)));
  } finally {
    await sharpBrowser.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
