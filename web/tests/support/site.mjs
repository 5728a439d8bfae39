// Where the built site and the single file are, and the static server that serves the site
// on the loopback interface for as long as a test needs it.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath, pathToFileURL } from 'node:url';

// From the module's URL: Debian 12's Node.js 18 has no import.meta.dirname.
export const sourceRoot = fileURLToPath(new URL('../../..', import.meta.url));
export const webBuild = process.env.VELDOR_WEB_BUILD ?? path.join(sourceRoot, 'build-web');
export const siteDirectory = path.join(webBuild, 'site');
export const singleFile = path.join(webBuild, 'veldor.html');
export const singleFileUrl = pathToFileURL(singleFile).href;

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
