// The site behind Debian's nginx as a school puts it up: in a folder with a Czech name and a
// blank, with the stock mime.types, once as nginx comes (Last-Modified and no
// Cache-Control, which lets a browser keep files by its own reckoning) and once with the
// snippet docs/server/nginx.conf; a new version copied over the old while a browser holds
// the old one: the browser runs the one or the other, never a mix.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmodSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium, openProgram, waitForFirstScreen } from './support/browser.mjs';
import { siteDirectory, siteName, sourceRoot, writeNewVersion } from './support/site.mjs';

const nginx = process.env.VELDOR_NGINX;
const kMimeTypes = '/etc/nginx/mime.types';
const kFolder = 'matematika 7.A';
const kDay = 24 * 60 * 60 * 1000;

async function freePort() {
  const probe = createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  probe.close();
  await once(probe, 'close');
  return port;
}

// nginx in the foreground on two loopback ports, as it comes and with the snippet, serving
// root; stopped by its process id.
async function startNginx(prefix, root) {
  const [stock, configured] = [await freePort(), await freePort()];
  mkdirSync(path.join(prefix, 'temporary'));
  const temporary = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map((kind) => `${kind}_temp_path "${path.join(prefix, 'temporary', kind)}";`).join('\n  ');
  const config = path.join(prefix, 'nginx.conf');
  writeFileSync(config, `worker_processes 1;
pid "${path.join(prefix, 'nginx.pid')}";
error_log "${path.join(prefix, 'error.log')}";
events { worker_connections 768; }
http {
  include ${kMimeTypes};
  default_type application/octet-stream;
  sendfile on;
  access_log "${path.join(prefix, 'access.log')}";
  ${temporary}
  server { listen 127.0.0.1:${stock}; root "${root}"; }
  server { listen 127.0.0.1:${configured}; root "${root}"; include "${path.join(sourceRoot, 'docs', 'server', 'nginx.conf')}"; }
}
`);
  const server = spawn(nginx, ['-p', prefix, '-e', path.join(prefix, 'error.log'), '-c', config, '-g', 'daemon off;'], { stdio: 'inherit' });
  const ended = once(server, 'exit');
  const url = (port) => `http://127.0.0.1:${port}/${encodeURIComponent(kFolder)}/`;
  for (let tries = 0; ; tries += 1) {
    if (server.exitCode !== null) throw new Error(`nginx ended with ${server.exitCode}: ${readFileSync(path.join(prefix, 'error.log'), 'utf8')}`);
    if (await fetch(url(stock)).then(() => true, () => false)) break;
    if (tries === 100) throw new Error('nginx does not answer');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return {
    stock: url(stock),
    configured: url(configured),
    async stop() {
      if (server.exitCode !== null || server.signalCode !== null) return;
      process.kill(server.pid, 'SIGTERM');
      await ended;
    },
  };
}

// The version of each marked file the page runs: 2 where the new version's mark is there.
const kMarked = ['xterm.js', 'veldor.js', 'page.js', 'screen.js', 'xterm.css', 'page.css'];
const kMarks = Object.fromEntries(kMarked.map((name) => {
  const id = name.replace('.', '-');
  return [name, name.endsWith('.css') ? `\n:root { --veldor-${id}: 2; }\n` : `\n;(globalThis.veldorMarks ??= []).push('${name}');\n`];
}));
const versionsRun = (page) => page.evaluate((marked) => {
  const style = getComputedStyle(document.documentElement);
  return Object.fromEntries(marked.map((name) => [name, name.endsWith('.css')
    ? (style.getPropertyValue(`--veldor-${name.replace('.', '-')}`).trim() === '2' ? 2 : 1)
    : ((globalThis.veldorMarks ?? []).includes(name) ? 2 : 1)]));
}, kMarked);
const whole = (version) => Object.fromEntries(kMarked.map((name) => [name, version]));

describe('the site behind nginx', { skip: !nginx && 'nginx was not found (Debian: nginx)' }, () => {
  let browser;
  let folder;
  let servers;
  let root;
  before(async () => {
    assert.ok(existsSync(kMimeTypes), `${kMimeTypes}: the stock types`);
    folder = mkdtempSync(path.join(tmpdir(), 'veldor-nginx-'));
    // Readable by nginx's workers, which run as nobody when the test runs as root.
    chmodSync(folder, 0o755);
    root = path.join(folder, 'root');
    mkdirSync(path.join(folder, 'nginx'));
    servers = await startNginx(path.join(folder, 'nginx'), root);
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    await servers?.stop();
    if (folder) rmSync(folder, { recursive: true, force: true });
  });

  // The site put up in the folder. The first version's index.html and veldor.js are a month
  // old, which a browser then keeps for days by its own reckoning, as it did the files of a
  // site put up long ago.
  const putUp = (site, { aged = false } = {}) => {
    const target = path.join(root, kFolder);
    cpSync(site, target, { recursive: true });
    const monthAgo = new Date(Date.now() - 30 * kDay);
    for (const name of readdirSync(site)) {
      if (aged && (name === 'index.html' || name === siteName('veldor.js', site))) utimesSync(path.join(target, name), monthAgo, monthAgo);
    }
  };

  test('headers as nginx comes and with the snippet', async () => {
    putUp(siteDirectory, { aged: true });
    const immutable = 'public, max-age=31536000, immutable';
    for (const { server, file, type, cache } of [
      { server: 'stock', file: '', type: 'text/html', cache: null },
      { server: 'stock', file: siteName('manifest.webmanifest'), type: 'application/octet-stream', cache: null },
      { server: 'configured', file: '', type: 'text/html', cache: 'no-cache' },
      { server: 'configured', file: 'index.html', type: 'text/html', cache: 'no-cache' },
      { server: 'configured', file: 'service-worker.js', type: 'application/javascript', cache: 'no-cache' },
      { server: 'configured', file: siteName('veldor.js'), type: 'application/javascript', cache: immutable },
      { server: 'configured', file: siteName('veldor.wasm'), type: 'application/wasm', cache: immutable },
      { server: 'configured', file: siteName('page.css'), type: 'text/css', cache: immutable },
      { server: 'configured', file: siteName('manifest.webmanifest'), type: 'application/manifest+json', cache: immutable },
    ]) {
      const answer = await fetch(servers[server] + encodeURIComponent(file));
      const what = `${server} ${file || 'the folder'}`;
      assert.equal(answer.status, 200, what);
      assert.equal(answer.headers.get('content-type'), type, what);
      assert.equal(answer.headers.get('cache-control'), cache, what);
      assert.ok(answer.headers.get('last-modified'), what);
    }
  });

  for (const { server, worker } of [
    { server: 'stock', worker: true },
    { server: 'stock', worker: false },
    { server: 'configured', worker: true },
    { server: 'configured', worker: false },
  ]) {
    test(`a new version while a browser holds the old one: never a mix (${server}, ${worker ? 'with' : 'without'} the service worker)`, { timeout: 120000 }, async () => {
      rmSync(root, { recursive: true, force: true });
      putUp(siteDirectory, { aged: true });
      const url = servers[server];
      const first = await openProgram(browser, url, { serviceWorkers: worker ? 'allow' : 'block' });
      const { context, problems } = first;
      try {
        if (worker) {
          const scope = await first.page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
          assert.equal(scope, url, 'the worker keeps the folder');
        }
        assert.deepEqual(await versionsRun(first.page), whole(1));

        // The new version copied over the old one, as a keeper does.
        const next = path.join(folder, `next-${server}-${worker}`);
        writeNewVersion(mkdtempSync(path.join(folder, 'plain-')), next, kMarks);
        putUp(next);

        // The pupil opens the page again, and again, each time one version whole. Without a
        // worker the browser's HTTP cache decides which; with one, the worker gives the old
        // version until the browser has found and installed the new worker, which it does
        // when it sees fit (the worker's own test: offline.test.mjs).
        const seen = [];
        for (let visit = 0; visit < 2; visit += 1) {
          const again = await context.newPage();
          again.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
          again.on('console', (message) => { if (message.type() === 'error') problems.push(`console error: ${message.text()}`); });
          await again.goto(url);
          await waitForFirstScreen(again);
          const versions = await versionsRun(again);
          assert.equal(new Set(Object.values(versions)).size, 1, `one version: ${JSON.stringify(versions)}`);
          seen.push(versions['page.js']);
          await again.close();
        }
        await first.page.reload();
        await waitForFirstScreen(first.page);
        const reloaded = await versionsRun(first.page);
        if (worker) assert.equal(new Set(Object.values(reloaded)).size, 1, `reloaded: one version: ${JSON.stringify(reloaded)}`);
        else assert.deepEqual(reloaded, whole(2), 'reloaded: the new version');
        if (server === 'stock' && !worker) assert.deepEqual(seen, [1, 1], 'the old index.html kept by the browser\'s own reckoning: the old version whole');
        if (server === 'configured' && !worker) assert.deepEqual(seen, [2, 2], 'no-cache: the new version at the next visit');
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
