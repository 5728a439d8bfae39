// A release's two pages as a user opens them: the site unpacked from its zip and served by
// web/serve.mjs, and the one-file page opened from disk, each in headless chromium until the
// main menu is up and the about box (HELP › O PROGRAMU) gives the release's version, with no
// page or console error.
//   node web/tests/support/release_pages.mjs SITE_DIR SINGLE_FILE VERSION
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';

import { launchChromium, openProgram } from './browser.mjs';
import { typeScript } from './keys.mjs';
import { expectText } from './screen.mjs';
import { startServer } from './site.mjs';

const [siteDirectory, singleFile, version] = process.argv.slice(2);
if (!siteDirectory || !singleFile || !version) {
  console.error('usage: node release_pages.mjs SITE_DIR SINGLE_FILE VERSION');
  process.exit(2);
}

async function checkPage(browser, what, url) {
  const { page, context, problems } = await openProgram(browser, url);
  await typeScript(page, '{Down}{Down}{Enter}{Enter}');
  await expectText(page, ` verze ${version} `);
  await context.close();
  assert.deepEqual(problems, [], `${what}: page or console errors`);
  console.log(`ok: ${what} starts and shows version ${version}`);
}

const server = await startServer(siteDirectory);
const browser = await launchChromium();
try {
  await checkPage(browser, 'the site served', server.url);
  await checkPage(browser, 'the one-file page', pathToFileURL(singleFile).href);
} finally {
  await browser.close();
  await server.stop();
}
