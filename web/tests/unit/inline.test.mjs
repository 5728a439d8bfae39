// The single file's join of the page's modules into one inline module.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { inlinePage, joinModules } from '../../inline.mjs';

const folders = [];

// A new folder with the given files; returns its path.
function folderWith(files) {
  const folder = mkdtempSync(path.join(tmpdir(), 'veldor-inline-'));
  folders.push(folder);
  for (const [name, text] of Object.entries(files)) writeFileSync(path.join(folder, name), text);
  return folder;
}

describe('the single file', () => {
  after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

  test('joins modules as the browser runs them: each once, after what it imports', async () => {
    const folder = folderWith({
      'a.mjs': "export const A = 'a';\nglobalThis.order.push('a');\n",
      'b.mjs': "import { A } from './a.mjs';\n\nexport function b() {\n  return A + 'b';\n}\nglobalThis.order.push('b');\n",
      'main.mjs': "import {\n  b,\n} from './b.mjs';\nimport { A } from './a.mjs';\n\nglobalThis.order.push(`main ${b()} ${A}`);\n",
    });
    globalThis.order = [];
    await import(pathToFileURL(path.join(folder, 'main.mjs')).href);
    const native = globalThis.order;
    globalThis.order = [];
    const joined = joinModules(path.join(folder, 'main.mjs'));
    new Function(`'use strict';\n${joined}`)();
    assert.deepEqual(globalThis.order, native);
    assert.deepEqual(native, ['a', 'b', 'main ab a']);
    assert.doesNotMatch(joined, /^\s*(import|export)\b/m);
    delete globalThis.order;
  });

  for (const { name, files, error } of [
    { name: 'a default import', files: { 'main.mjs': "import A from './a.mjs';\n", 'a.mjs': 'export const A = 1;\n' }, error: /"import A from/ },
    { name: 'a renamed import', files: { 'main.mjs': "import { A as B } from './a.mjs';\n", 'a.mjs': 'export const A = 1;\n' }, error: /only plain names/ },
    { name: 'an export list', files: { 'main.mjs': 'const A = 1;\nexport { A };\n' }, error: /"export \{ A \};"/ },
    { name: 'a default export', files: { 'main.mjs': 'export default 1;\n' }, error: /"export default 1;"/ },
    { name: 'a package import', files: { 'main.mjs': "import { x } from 'lib';\n" }, error: /only relative imports/ },
    { name: 'a missing module', files: { 'main.mjs': "import { A } from './a.mjs';\n" }, error: /a\.mjs, which is missing/ },
    { name: 'a name not exported', files: { 'main.mjs': "import { B } from './a.mjs';\n", 'a.mjs': 'export const A = 1;\nconst B = 2;\n' }, error: /imports B, which .*a\.mjs does not export/ },
    {
      name: 'one name declared by two modules',
      files: { 'main.mjs': "import { A } from './a.mjs';\n\nfunction shared() {}\n", 'a.mjs': 'export const A = 1;\nconst shared = 2;\n' },
      error: /main\.mjs: declares shared, as .*a\.mjs does/,
    },
    {
      name: 'an import cycle',
      files: { 'main.mjs': "import { A } from './a.mjs';\nexport const M = 1;\n", 'a.mjs': "import { M } from './main.mjs';\nexport const A = 1;\n" },
      error: /import cycle/,
    },
  ]) {
    test(`refuses ${name}`, () => {
      const folder = folderWith(files);
      assert.throws(() => joinModules(path.join(folder, 'main.mjs')), error);
    });
  }

  test("joins the page's own modules, each once", () => {
    const pageFolder = fileURLToPath(new URL('../../page/', import.meta.url));
    const joined = joinModules(path.join(pageFolder, 'page.js'));
    const modules = readdirSync(pageFolder).filter((name) => name.endsWith('.js'));
    for (const name of modules) assert.equal(joined.split('\n').filter((line) => line === `// ${name}`).length, 1, name);
  });

  test('the page with its scripts, stylesheet and icon inside it, without the web app', () => {
    const program = folderWith({ 'lib.js': 'var lib = "from the first folder";\n' });
    const site = folderWith({
      'index.html': '<link rel="icon" href="icon.svg">\n<link rel="manifest" href="app.webmanifest">\n<link rel="apple-touch-icon" href="app.png">\n' +
        '<link rel="stylesheet" href="page.css">\n' +
        '<script src="lib.js"></script>\n<script type="module" src="main.js"></script>\n<script src="https://example.org/x.js"></script>\n',
      'lib.js': 'var lib = "from the site";\n',
      'page.css': 'body { margin: 0; }\n',
      'icon.svg': '<svg xmlns="http://www.w3.org/2000/svg"/>',
      'main.js': "import { end } from './end.js';\nconsole.log(end);\n",
      'end.js': "export const end = '</script><!--';\n",
    });
    const html = inlinePage(path.join(site, 'index.html'), [program, site]);
    assert.match(html, /<script>var lib = "from the first folder";\n<\/script>/);
    assert.match(html, /<script type="module">\/\/ end\.js\nconst end = '\\x3C\/script>\\x3C!--';\n\n\/\/ main\.js\nconsole\.log\(end\);\n<\/script>/);
    assert.match(html, /<style>body \{ margin: 0; \}\n<\/style>/);
    assert.match(html, /<link rel="icon" href="data:image\/svg\+xml;base64,[A-Za-z0-9+/=]+">/);
    assert.match(html, /<script src="https:\/\/example\.org\/x\.js"><\/script>/, 'what is not local stays as it is');
    assert.doesNotMatch(html, /manifest|apple-touch-icon/, 'a file is not installed: no manifest, no home-screen icon');
  });
});
