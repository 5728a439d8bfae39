// Makes the one self-contained page: every <script src>, <link rel="stylesheet"> and the
// icon of the page put inside it, so that it opens from disk (file://) with no server and
// no network; the web app's manifest and home-screen icon left out.
//
//   node web/inline.mjs PAGE OUT DIR...
//
// PAGE is the page's index.html, OUT the file written; each file the page names is taken
// from the first DIR that has it (the single-file build of the program before the site).
//
// A browser loads no module script from a file:// page, so a <script type="module" src>
// becomes one inline module: the modules it imports, each once and before those that import
// it, joined with their import lines taken off and "export " dropped. One scope then holds
// every module's top-level names; the join refuses what it could not keep as it was (a
// name declared by two modules, a renamed or default import or export, an import cycle).
import { existsSync, readFileSync, realpathSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

// Inside an inline script the HTML parser ends at "</script" and changes mode at "<!--";
// written as \x3C they mean the same to JavaScript (they only occur in strings and
// regular expressions).
const inlineScript = (text) => text.replace(/<(?=\/script|!--)/gi, '\\x3C');

export const kImport = /^import\s*\{([^}]*)\}\s*from\s*(['"])([^'"]+)\2[ \t]*;?[ \t]*\r?\n?/gm;
const kExported = /^export\s+(?=(?:async\s+)?function\b|const\b|let\b|class\b)/gm;
const kIdentifier = /^[A-Za-z_$][\w$]*$/;

// The names a module declares at its top level (at the start of a line, as the page's
// modules are written), exported or not.
function topLevelNames(text) {
  const names = [];
  const declaration = /^(?:export\s+)?(?:(?:async\s+)?function\s*\*?\s*|(?:const|let|var|class)\s+)([A-Za-z_$][\w$]*)/gm;
  for (const match of text.matchAll(declaration)) names.push(match[1]);
  return names;
}

function exportedNames(text) {
  const exported = /^export\s+(?:(?:async\s+)?function\s*\*?\s*|(?:const|let|class)\s+)([A-Za-z_$][\w$]*)/gm;
  return new Set([...text.matchAll(exported)].map((match) => match[1]));
}

// One module read for the join: its imports ({ names, path }), its exports and its text
// with the import lines and the export keywords taken off.
function readModule(path) {
  const source = readFileSync(path, 'utf8');
  const imports = [...source.matchAll(kImport)].map((match) => {
    const names = match[1].split(',').map((name) => name.trim()).filter((name) => name !== '');
    for (const name of names) {
      if (!kIdentifier.test(name)) throw new Error(`${path}: "import { ${match[1].trim()} }": only plain names are joined`);
    }
    if (!/^\.\.?\//.test(match[3])) throw new Error(`${path}: "${match[3]}": only relative imports are joined`);
    return { names, path: resolve(dirname(path), match[3]) };
  });
  const text = source.replace(kImport, '').replace(kExported, '');
  const left = text.match(/^(?:import|export)\b.*$/m);
  if (left) throw new Error(`${path}: "${left[0]}": only "import { a, b } from './m.js'" and "export" before a declaration are joined`);
  return { path, imports, exports: exportedNames(source), names: topLevelNames(source), text };
}

// The modules of the entry and all it imports as one module's text, each module once and
// after every module it imports.
export function joinModules(entry) {
  const modules = new Map();
  const order = [];
  const visit = (path, from) => {
    const known = modules.get(path);
    if (known === null) throw new Error(`${from}: imports ${path}, an import cycle`);
    if (known) return known;
    if (!existsSync(path)) throw new Error(`${from}: imports ${path}, which is missing`);
    modules.set(path, null);
    const module = readModule(path);
    for (const imported of module.imports) {
      const exporter = visit(imported.path, path);
      for (const name of imported.names) {
        if (!exporter.exports.has(name)) throw new Error(`${path}: imports ${name}, which ${imported.path} does not export`);
      }
    }
    modules.set(path, module);
    order.push(module);
    return module;
  };
  visit(resolve(entry), 'the page');
  const declared = new Map();
  for (const module of order) {
    for (const name of module.names) {
      if (declared.has(name)) throw new Error(`${module.path}: declares ${name}, as ${declared.get(name)} does`);
      declared.set(name, module.path);
    }
  }
  return order.map((module) => `// ${basename(module.path)}\n${module.text.trimEnd()}\n`).join('\n');
}

const kTypes = { '.svg': 'image/svg+xml', '.png': 'image/png', '.ico': 'image/x-icon' };
const attribute = (tag, name) => tag.match(new RegExp(`\\s${name}\\s*=\\s*["']([^"']*)["']`, 'i'))?.[1];
const isLocal = (url) => url && !/^[a-z]+:|^\/\//i.test(url);

// The page with everything it names from DIRS put inside it.
export function inlinePage(page, dirs) {
  const find = (name) => {
    const clean = name.split(/[?#]/)[0];
    for (const dir of dirs) {
      const path = join(dir, clean);
      if (existsSync(path)) return path;
    }
    throw new Error(`${name}: in none of ${dirs.join(', ')}`);
  };
  const dataUrl = (name) => {
    const type = kTypes[extname(find(name)).toLowerCase()] ?? 'application/octet-stream';
    return `data:${type};base64,${readFileSync(find(name)).toString('base64')}`;
  };

  let html = readFileSync(page, 'utf8');
  html = html.replace(/<script\b([^>]*)>\s*<\/script>/gi, (tag, attributes) => {
    const src = attribute(tag, 'src');
    if (!isLocal(src)) return tag;
    const rest = attributes.replace(/\ssrc\s*=\s*["'][^"']*["']/i, '');
    const isModule = (attribute(tag, 'type') ?? '').toLowerCase() === 'module';
    const text = isModule ? joinModules(find(src)) : readFileSync(find(src), 'utf8');
    return `<script${rest}>${inlineScript(text)}</script>`;
  });
  html = html.replace(/<link\b[^>]*>/gi, (tag) => {
    const rel = (attribute(tag, 'rel') ?? '').toLowerCase().split(/\s+/);
    const href = attribute(tag, 'href');
    if (!isLocal(href)) return tag;
    // A file has no web app to install: the manifest and its home-screen icon stay out.
    if (rel.includes('manifest') || rel.includes('apple-touch-icon')) return '';
    if (rel.includes('stylesheet')) return `<style>${readFileSync(find(href), 'utf8')}</style>`;
    if (rel.includes('icon')) return tag.replace(href, dataUrl(href));
    return tag;
  });
  return html;
}

// Run as a program (not imported by its tests).
if (process.argv[1] && import.meta.url === pathToFileURL(realpathSync(process.argv[1])).href) {
  const [page, out, ...dirs] = process.argv.slice(2);
  if (!page || !out || dirs.length === 0) {
    console.error('usage: node inline.mjs PAGE OUT DIR...');
    process.exit(2);
  }
  writeFileSync(out, inlinePage(page, dirs));
}
