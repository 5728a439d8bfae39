// Draws the picture of the teachers' guide (docs/ucitele-telefon-tablet-terminal.png): the
// same fraction sum on a phone and a tablet (the site in headless chromium, a touch device,
// its finger keys shown) and in a real terminal (xterm under Xvfb), side by side.
//
//   node web/guide_pictures.mjs [SITE] [PROGRAM] [OUT]
//
// SITE is the built site (build-web/site), PROGRAM the terminal build's veldor
// (build/veldor), OUT the picture. It needs chromium, Xvfb, xterm, xdotool and ImageMagick.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, openProgram } from './tests/support/browser.mjs';
import { siteDirectory, sourceRoot, startServer } from './tests/support/site.mjs';

const [site = siteDirectory, program = path.join(sourceRoot, 'build', 'veldor'),
  out = path.join(sourceRoot, 'docs', 'ucitele-telefon-tablet-terminal.png')] = process.argv.slice(2);

// Into SČÍTÁNÍ ZLOMKŮ (MATEMATIKA, ARITMETIKA, ZLOMKY) and 1/2 + 1/3 typed in.
const menuKeys = ['Enter', 'Enter', 'ArrowDown', 'Enter', 'Enter'];
const answers = ['1', '2', '1', '3'];

const devices = [
  { name: 'phone', viewport: { width: 390, height: 844 } },
  { name: 'tablet', viewport: { width: 820, height: 1180 } },
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function pagePicture(browser, url, device, file) {
  const { page, context } = await openProgram(browser, url, {
    viewport: device.viewport, isMobile: true, hasTouch: true,
  });
  for (const key of menuKeys) await page.keyboard.press(key);
  for (const answer of answers) {
    await page.keyboard.type(answer);
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction(() => window.veldorTest.readScreen().text.some((row) => row.includes('5')));
  await sleep(500);
  await page.screenshot({ path: file });
  await context.close();
}

// xterm at 80 × 25 on a display of its own; xdotool types what the page was given (as sent
// events, which xterm takes only when told to).
async function terminalPicture(file) {
  const display = `:${90 + Math.floor(Math.random() * 100)}`;
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1000x700x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  const env = { ...process.env, DISPLAY: display, LANG: 'C.UTF-8', TERM: 'xterm-256color' };
  try {
    await sleep(500);
    const xterm = spawn('xterm', ['-geometry', '80x25+0+0', '-fa', 'DejaVu Sans Mono', '-fs', '12',
      '-bg', 'black', '-fg', 'grey', '-title', 'VELDOR', '-xrm', 'XTerm*allowSendEvents: true', '-e', program], { env, stdio: 'ignore' });
    await sleep(1500);
    const window = execFileSync('xdotool', ['search', '--sync', '--name', 'VELDOR'], { env, encoding: 'utf8' })
      .trim().split('\n')[0];
    const xkey = { Enter: 'Return', ArrowDown: 'Down' };
    // A pause after each key, as a pupil's, so that no key overtakes the window it opens.
    const send = async (...args) => {
      execFileSync('xdotool', [...args.slice(0, 1), '--window', window, ...args.slice(1)], { env });
      await sleep(150);
    };
    for (const key of menuKeys) await send('key', xkey[key]);
    for (const answer of answers) {
      await send('type', answer);
      await send('key', 'Return');
    }
    await sleep(800);
    execFileSync('import', ['-window', window, file], { env });
    xterm.kill();
  } finally {
    xvfb.kill();
  }
}

const work = mkdtempSync(path.join(os.tmpdir(), 'veldor-guide-'));
const server = await startServer(site);
const browser = await launchChromium();
try {
  const files = [];
  for (const device of devices) {
    const file = path.join(work, `${device.name}.png`);
    await pagePicture(browser, server.url, device, file);
    files.push(file);
  }
  const terminal = path.join(work, 'terminal.png');
  await terminalPicture(terminal);
  files.push(terminal);
  // Each at the same height, a white gap between them, as an 8-bit palette PNG.
  execFileSync('convert', [...files.flatMap((file) => ['(', file, '-resize', 'x600', ')']),
    '-bordercolor', 'white', '-border', '12', '+append', '-colors', '256', `PNG8:${out}`]);
  console.log(out);
} finally {
  await browser.close();
  await server.stop();
  rmSync(work, { recursive: true, force: true });
}
