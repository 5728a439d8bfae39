// Makes the served site: the page's files under names that carry their content's hash
// (veldor.1a2b3c4d5e6f.js), so that a browser or a server that keeps a file past an update
// can never give the page a file of another version. A changed file is a new name, and so
// is every file that names it, up to index.html, which keeps its name (the address pupils
// open), as the service worker does (the browser asks for it by its name).
//
//   node web/site.mjs FROM OUT WORKER
//
// FROM is a folder with the site's files under their plain names and its index.html; OUT is
// the folder written (emptied first); WORKER is the service worker's template
// (web/service-worker.js), written into OUT with the list of the site's files and a
// version made of them. Only the files index.html leads to are written.
//
// A file leads to another where it names it in quotes ("page.css", './screen.js'), as an
// attribute, an import or a string does, or in a CSS url(); those names become the hashed
// ones, each file written after those it names, so that its hash covers theirs. index.html
// also gets a <link rel="modulepreload"> for each of the page's modules: the browser fetches
// them all at once rather than one import after another, and a module that does not load is
// named by the error of its own link.
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, realpathSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, posix } from 'node:path';
import { pathToFileURL } from 'node:url';

import { kImport } from './inline.mjs';

// The names every version keeps.
export const kFixedNames = ['index.html', 'service-worker.js'];
const kTextTypes = new Set(['.html', '.js', '.mjs', '.css', '.webmanifest', '.json', '.svg']);
const kHashLength = 12;

const sha256 = (data) => createHash('sha256').update(data).digest('hex');
const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

function hashedName(name, data) {
  const extension = extname(name);
  return `${name.slice(0, name.length - extension.length)}.${sha256(data).slice(0, kHashLength)}${extension}`;
}

// The site's files from the folder as { name: contents }, the names rewritten; the worker's
// template is filled in last.
export function siteFiles(from, workerTemplate) {
  const plain = readdirSync(from).filter((name) => statSync(join(from, name)).isFile());
  const renamed = plain.filter((name) => !kFixedNames.includes(name));
  const named = new RegExp(`(['"\`]|url\\()(\\./)?(${renamed.map(escapeRegExp).join('|')})(['"\`)])`, 'g');
  const written = new Map();
  const open = [];

  // The name the file has on the site, once it and all it names are written.
  const write = (name) => {
    if (written.has(name)) return written.get(name).name;
    if (open.includes(name)) throw new Error(`${[...open, name].join(' names ')}: files that name each other cannot carry each other's hash`);
    open.push(name);
    let data = readFileSync(join(from, name));
    if (kTextTypes.has(extname(name).toLowerCase())) {
      data = Buffer.from(data.toString('utf8').replace(named, (match, before, dot = '', target, after) => {
        const closes = before === 'url(' ? ')' : before;
        if (after !== closes || target === name) return match;
        return `${before}${dot}${write(target)}${after}`;
      }));
    }
    open.pop();
    const file = { name: kFixedNames.includes(name) ? name : hashedName(name, data), data };
    written.set(name, file);
    return file.name;
  };

  // The page's modules: the entry's and all they import, as the site names them.
  const page = readFileSync(join(from, 'index.html'), 'utf8');
  const modules = new Set();
  const addModule = (name) => {
    if (modules.has(name)) return;
    modules.add(name);
    const text = readFileSync(join(from, name), 'utf8');
    for (const match of text.matchAll(kImport)) addModule(posix.normalize(posix.join(posix.dirname(name), match[3])));
  };
  for (const tag of page.match(/<script\b[^>]*\btype\s*=\s*["']module["'][^>]*>/gi) ?? []) {
    const src = tag.match(/\ssrc\s*=\s*["']([^"']+)["']/i)?.[1];
    if (src) addModule(posix.normalize(src));
  }
  const preloads = [...modules].map((name) => `<link rel="modulepreload" href="${write(name)}">\n`).join('');
  write('index.html');
  const index = written.get('index.html');
  if (!/<\/head>/i.test(index.data.toString('utf8'))) throw new Error('index.html: no </head> to put the modules\' links before');
  index.data = Buffer.from(index.data.toString('utf8').replace(/<\/head>/i, `${preloads}$&`));

  const files = [...written.values()].sort((a, b) => (a.name < b.name ? -1 : 1));
  const version = sha256(files.map((file) => `${file.name} ${sha256(file.data)}\n`).join('')).slice(0, 16);
  const worker = readFileSync(workerTemplate, 'utf8')
    .replaceAll('@VELDOR_SITE_VERSION@', version)
    .replaceAll('@VELDOR_SITE_FILES@', files.map((file) => `'${file.name}'`).join(', '));
  files.push({ name: 'service-worker.js', data: Buffer.from(worker) });
  return Object.fromEntries(files.map((file) => [file.name, file.data]));
}

export function writeSite(from, out, workerTemplate) {
  const files = siteFiles(from, workerTemplate);
  rmSync(out, { recursive: true, force: true });
  for (const [name, data] of Object.entries(files)) {
    mkdirSync(dirname(join(out, name)), { recursive: true });
    writeFileSync(join(out, name), data);
  }
}

// Run as a program (not imported by its tests).
if (process.argv[1] && import.meta.url === pathToFileURL(realpathSync(process.argv[1])).href) {
  const [from, out, worker] = process.argv.slice(2);
  if (!from || !out || !worker) {
    console.error('usage: node site.mjs FROM OUT WORKER');
    process.exit(2);
  }
  writeSite(from, out, worker);
}
