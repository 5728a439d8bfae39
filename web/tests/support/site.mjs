// Where the built site and the single file are, the site's files by their plain names, a
// new version of the site, and the static server that serves the site on the loopback
// interface for as long as a test needs it.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { appendFileSync, cpSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { writeSite } from '../../site.mjs';

// From the module's URL: Debian 12's Node.js 18 has no import.meta.dirname.
export const sourceRoot = fileURLToPath(new URL('../../..', import.meta.url));
export const webBuild = process.env.VELDOR_WEB_BUILD ?? path.join(sourceRoot, 'build-web');
export const siteDirectory = path.join(webBuild, 'site');
// The site's files under their plain names, which the build names by their contents.
export const plainDirectory = path.join(webBuild, 'plain');
export const singleFile = path.join(webBuild, 'veldor.html');
export const singleFileUrl = pathToFileURL(singleFile).href;

// The name a file of the plain folder has on the site (veldor.wasm: veldor.<hash>.wasm).
export function siteName(plain, directory = siteDirectory) {
  const extension = path.extname(plain);
  const stem = plain.slice(0, plain.length - extension.length);
  const names = readdirSync(directory).filter((name) => name.startsWith(`${stem}.`) && name.endsWith(extension) &&
    /^[0-9a-f]{12}$/.test(name.slice(stem.length + 1, name.length - extension.length)));
  if (names.length !== 1) throw new Error(`${plain}: ${names.length} files of that name in ${directory}`);
  return names[0];
}

// A new version of the site written into the folder out (emptied first): the plain files
// with the given texts appended ({ 'page.css': '...' }), named by their contents as the
// build names them.
export function writeNewVersion(folder, out, appended) {
  const plain = path.join(folder, 'plain');
  cpSync(plainDirectory, plain, { recursive: true });
  for (const [name, text] of Object.entries(appended)) appendFileSync(path.join(plain, name), text);
  writeSite(plain, out, path.join(sourceRoot, 'web', 'service-worker.js'));
}

// Starts web/serve.mjs on a free port; resolves to { url, stop() }. stop() ends the server
// by its process id and waits for it.
export async function startServer(directory = siteDirectory) {
  const server = spawn(process.execPath, [path.join(sourceRoot, 'web', 'serve.mjs'), directory, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lines = createInterface({ input: server.stdout });
  const [first] = await Promise.race([
    once(lines, 'line'),
    once(server, 'exit').then(([code]) => {
      throw new Error(`web/serve.mjs ended with ${code} before it printed its address`);
    }),
  ]);
  lines.on('line', () => {});
  const url = first.trim();
  if (!/^http:\/\/127\.0\.0\.1:\d+\/$/.test(url)) throw new Error(`web/serve.mjs printed "${url}", not its address`);
  return {
    url,
    async stop() {
      if (server.exitCode !== null || server.signalCode !== null) return;
      const ended = once(server, 'exit');
      process.kill(server.pid, 'SIGTERM');
      await ended;
    },
  };
}
