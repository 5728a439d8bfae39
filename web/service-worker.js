// The site kept in the browser: on install every file of the site goes into a cache named
// after the site's contents, the page's requests are answered from it (the network only for
// what it lacks), and on activate the caches of this site's earlier versions go. The build
// writes in the cache's version and the file list (web/site.mjs), so a changed site is a
// changed worker, which the browser installs at the next visit; the running page keeps what
// it has loaded and gets the new version at its next load. The files' names carry their
// contents' hashes: a page of one version never gets a file of another, whichever cache
// answers.
const SITE_CACHE_PREFIX = `veldor ${self.registration.scope} `;
const SITE_CACHE = `${SITE_CACHE_PREFIX}@VELDOR_SITE_VERSION@`;
const SITE_FILES = [@VELDOR_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(SITE_CACHE);
    // Past the browser's own cache, so that every file is this version's.
    await cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(SITE_CACHE_PREFIX) && name !== SITE_CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  // A folder is its index.html, with or without a query.
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  event.respondWith((async () => {
    const cache = await caches.open(SITE_CACHE);
    return (await cache.match(url.href, { ignoreSearch: true })) ?? fetch(request);
  })());
});
