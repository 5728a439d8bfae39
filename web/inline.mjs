// Makes the one self-contained page: every <script src>, <link rel="stylesheet"> and the
// icon of the page put inside it, so that it opens from disk (file://) with no server and
// no network.
//
//   node web/inline.mjs PAGE OUT DIR...
//
// PAGE is the page's index.html, OUT the file written; each file the page names is taken
// from the first DIR that has it (the single-file build of the program before the site).
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';

const [page, out, ...dirs] = process.argv.slice(2);
if (!page || !out || dirs.length === 0) {
  console.error('usage: node inline.mjs PAGE OUT DIR...');
  process.exit(2);
}

function find(name) {
  const clean = name.split(/[?#]/)[0];
  for (const dir of dirs) {
    const path = join(dir, clean);
    if (existsSync(path)) return path;
  }
  throw new Error(`${name}: in none of ${dirs.join(', ')}`);
}

// Inside an inline script the HTML parser ends at "</script" and changes mode at "<!--";
// written as \x3C they mean the same to JavaScript (they only occur in strings and
// regular expressions).
function scriptText(name) {
  return readFileSync(find(name), 'utf8').replace(/<(?=\/script|!--)/gi, '\\x3C');
}

const kTypes = { '.svg': 'image/svg+xml', '.png': 'image/png', '.ico': 'image/x-icon' };

function dataUrl(name) {
  const type = kTypes[extname(find(name)).toLowerCase()] ?? 'application/octet-stream';
  return `data:${type};base64,${readFileSync(find(name)).toString('base64')}`;
}

const attribute = (tag, name) => tag.match(new RegExp(`\\s${name}\\s*=\\s*["']([^"']*)["']`, 'i'))?.[1];
const isLocal = (url) => url && !/^[a-z]+:|^\/\//i.test(url);

let html = readFileSync(page, 'utf8');
html = html.replace(/<script\b([^>]*)>\s*<\/script>/gi, (tag, attributes) => {
  const src = attribute(tag, 'src');
  if (!isLocal(src)) return tag;
  const rest = attributes.replace(/\ssrc\s*=\s*["'][^"']*["']/i, '');
  return `<script${rest}>${scriptText(src)}</script>`;
});
html = html.replace(/<link\b[^>]*>/gi, (tag) => {
  const rel = (attribute(tag, 'rel') ?? '').toLowerCase().split(/\s+/);
  const href = attribute(tag, 'href');
  if (!isLocal(href)) return tag;
  if (rel.includes('stylesheet')) return `<style>${readFileSync(find(href), 'utf8')}</style>`;
  if (rel.includes('icon')) return tag.replace(href, dataUrl(href));
  return tag;
});
writeFileSync(out, html);
