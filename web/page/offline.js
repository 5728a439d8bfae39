// The served site kept in the browser for a start without the network: the service worker
// (service-worker.js, made by the build with the list of the site's files) is registered
// once the program has drawn, so that its download waits until the page has all it needs.
// A page opened from a file has no service worker.
const offlineWorkers = /^https?:$/.test(location.protocol) ? navigator.serviceWorker : undefined;

// The worker that served this page, if one did.
const offlineFirstWorker = offlineWorkers?.controller ?? null;

export function keepSiteForOffline() {
  offlineWorkers?.register('service-worker.js', { updateViaCache: 'none' })
    .catch((error) => console.warn('VELDOR nebude fungovat bez sítě:', error));
}

// Whether a new version of the site took the place of the one this page came from: its
// files are then the new version's, so a restart loads the page again instead of the
// program alone.
export function siteWasReplaced() {
  return offlineFirstWorker !== null && offlineWorkers.controller !== offlineFirstWorker;
}
