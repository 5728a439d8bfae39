// A small static file server for the site, on the loopback address only.
//
//   node web/serve.mjs DIR [PORT]
//
// Serves DIR (a folder's index.html for the folder) at http://127.0.0.1:PORT/; PORT 0 or
// none picks a free one. Every answer is no-cache: the browser asks again each time, and the
// site's service worker (service-worker.js), which must never be taken from a cache, is new
// as soon as the site is. The first line on standard output is the address; SIGTERM or
// SIGINT stops it.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.map': 'application/json',
  '.wasm': 'application/wasm', // what WebAssembly.instantiateStreaming requires
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

const [dir, portText = '0'] = process.argv.slice(2);
const port = Number(portText);
if (!dir || !Number.isInteger(port) || port < 0 || port > 65535) {
  console.error('usage: node serve.mjs DIR [PORT]');
  process.exit(2);
}
const root = resolve(dir);

// The file a request names, or null when it lies outside the root.
function fileOf(url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  const file = resolve(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

async function existingFile(file) {
  const info = await stat(file).catch(() => null);
  if (info?.isDirectory()) return existingFile(join(file, 'index.html'));
  return info?.isFile() ? { file, size: info.size } : null;
}

const server = createServer(async (request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const name = fileOf(request.url);
  const found = name && (await existingFile(name));
  if (!found) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': kTypes[extname(found.file).toLowerCase()] ?? 'application/octet-stream',
    'Content-Length': found.size,
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(found.file).pipe(response);
});

server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});

for (const signal of ['SIGTERM', 'SIGINT']) {
  process.on(signal, () => {
    server.close();
    server.closeAllConnections();
    process.exit(0);
  });
}
