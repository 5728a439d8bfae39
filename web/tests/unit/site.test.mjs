// The served site's files named by their contents (web/site.mjs).
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

import { siteFiles } from '../../site.mjs';

const folders = [];

function folderWith(files) {
  const folder = mkdtempSync(path.join(tmpdir(), 'veldor-site-'));
  folders.push(folder);
  for (const [name, text] of Object.entries(files)) writeFileSync(path.join(folder, name), text);
  return folder;
}

// A small site: a page with a stylesheet, a script that names its data, and an entry module
// that imports another; a file nothing names.
const kSite = {
  'index.html': '<html><head>\n<link rel="stylesheet" href="page.css">\n</head><body>\n' +
    '<script src="program.js"></script>\n<script type="module" src="main.js"></script>\n</body></html>\n',
  'page.css': '.x { background: url(dots.png); }\n',
  'dots.png': 'not really a picture',
  'program.js': "var data = 'program.bin';\n",
  'program.bin': 'the program',
  'main.js': "import { shown } from './screen.js';\nregister('service-worker.js');\n",
  'screen.js': 'export const shown = 1;\n',
  'unused.js': 'nothing\n',
};
const kWorker = "const VERSION = '@VELDOR_SITE_VERSION@';\nconst FILES = [@VELDOR_SITE_FILES@];\n";

const site = (changes = {}) => {
  const folder = folderWith({ ...kSite, ...changes, 'worker.js': kWorker });
  return siteFiles(folder, path.join(folder, 'worker.js'));
};
const text = (files, name) => files[name].toString('utf8');
const nameOf = (files, plain) => {
  const [stem, extension] = plain.split('.');
  return Object.keys(files).find((name) => new RegExp(`^${stem}\\.[0-9a-f]{12}\\.${extension}$`).test(name));
};

describe('the site named by its contents', () => {
  after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

  test('every file the page leads to under a hashed name, named so where it is named', () => {
    const files = site();
    const [css, png, program, bin, main, screen] = ['page.css', 'dots.png', 'program.js', 'program.bin', 'main.js', 'screen.js']
      .map((plain) => nameOf(files, plain));
    assert.deepEqual(Object.keys(files).sort(), [bin, program, css, main, screen, png, 'index.html', 'service-worker.js'].sort(),
      'index.html and the worker keep their names; a file nothing names stays out');
    const index = text(files, 'index.html');
    assert.match(index, new RegExp(`href="${css}"`));
    assert.match(index, new RegExp(`<script src="${program}">`));
    assert.match(index, new RegExp(`<script type="module" src="${main}">`));
    assert.equal(text(files, css), `.x { background: url(${png}); }\n`);
    assert.equal(text(files, program), `var data = '${bin}';\n`);
    assert.equal(text(files, main), `import { shown } from './${screen}';\nregister('service-worker.js');\n`);
  });

  test("index.html preloads the page's modules before its head ends", () => {
    const files = site();
    const links = `<link rel="modulepreload" href="${nameOf(files, 'main.js')}">\n<link rel="modulepreload" href="${nameOf(files, 'screen.js')}">\n`;
    assert.ok(text(files, 'index.html').includes(`${links}</head>`));
  });

  test('the worker lists every file of the site and a version made of them', () => {
    const files = site();
    const worker = text(files, 'service-worker.js');
    const listed = worker.match(/FILES = \[(.*)\]/)[1].split(', ').map((name) => name.slice(1, -1));
    assert.deepEqual(listed.sort(), Object.keys(files).filter((name) => name !== 'service-worker.js').sort());
    assert.match(worker, /VERSION = '[0-9a-f]{16}'/);
  });

  test('a changed file changes its name and the names of all that lead to it, and no other', () => {
    const before = site();
    const after = site({ 'screen.js': 'export const shown = 2;\n' });
    const changed = (plain) => nameOf(before, plain) !== nameOf(after, plain);
    assert.deepEqual(['screen.js', 'main.js', 'page.css', 'program.js', 'program.bin', 'dots.png'].map(changed),
      [true, true, false, false, false, false]);
    assert.notEqual(text(before, 'service-worker.js'), text(after, 'service-worker.js'), 'a new worker');
  });

  test('refuses files that name each other', () => {
    assert.throws(() => site({ 'screen.js': "export const shown = 'main.js';\n" }), /main\.js names screen\.js names main\.js/);
  });
});
