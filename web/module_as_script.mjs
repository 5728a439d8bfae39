// Makes a classic script of a library shipped as one ES module, for a page that loads its
// libraries as classic scripts and a single file that holds them inline: the module's text
// inside a function of its own, and its exports put on one global object, as a UMD build
// of the library would put them.
//
//   node web/module_as_script.mjs MODULE OUT GLOBAL
//
// The module may import nothing and must name its exports in one export list
// ("export { a as A, b };"), as a bundler writes them; anything else is refused.
import { readFileSync, realpathSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const kExportList = /\bexport\s*\{([^}]*)\}\s*;?/g;
const kImport = /\bimport\s*(?:[{*'"(]|\.\s*meta\b)|\bimport\s+[A-Za-z_$]/;
const kSourceMap = /^\/\/# sourceMappingURL=.*$/gm;
const kIdentifier = /^[A-Za-z_$][\w$]*$/;

export function moduleAsScript(text, globalName, what = 'the module') {
  if (!kIdentifier.test(globalName)) throw new Error(`"${globalName}": not a name for the global`);
  if (kImport.test(text)) throw new Error(`${what}: imports, and only a module that imports nothing is made a script`);
  const lists = [...text.matchAll(kExportList)];
  if (lists.length !== 1) throw new Error(`${what}: ${lists.length} export lists, not one`);
  const exports = lists[0][1].split(',').map((item) => item.trim()).filter((item) => item !== '').map((item) => {
    const parts = item.split(/\s+as\s+/);
    if (parts.length > 2 || !parts.every((part) => kIdentifier.test(part))) throw new Error(`${what}: "export { ${item} }" is not a plain export`);
    return { local: parts[0], name: parts[1] ?? parts[0] };
  });
  const body = text.replace(kExportList, '').replace(kSourceMap, '').trimEnd();
  const object = exports.map((entry) => `${entry.name}: ${entry.local}`).join(', ');
  return `globalThis.${globalName} = (() => {\n'use strict';\n${body}\nreturn { ${object} };\n})();\n`;
}

// Run as a program (not imported by its tests).
if (process.argv[1] && import.meta.url === pathToFileURL(realpathSync(process.argv[1])).href) {
  const [module, out, globalName] = process.argv.slice(2);
  if (!module || !out || !globalName) {
    console.error('usage: node module_as_script.mjs MODULE OUT GLOBAL');
    process.exit(2);
  }
  writeFileSync(out, moduleAsScript(readFileSync(module, 'utf8'), globalName, module));
}
