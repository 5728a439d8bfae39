// The served site kept in the browser for a start without the network: the service worker
// (service-worker.js, made by the build with the list of the site's files) is registered
// once the program has drawn, so that its download waits until the page has all it needs.
// A page opened from a file has no service worker.
const pageIsServed = /^https?:$/.test(location.protocol);

// Whether a new version of the site took over while this page ran: its files are then the
// new version's, so a restart loads the page again instead of the program alone.
let siteReplaced = false;

export function keepSiteForOffline() {
  if (!pageIsServed || !('serviceWorker' in navigator)) return;
  const { serviceWorker } = navigator;
  if (serviceWorker.controller) {
    serviceWorker.addEventListener('controllerchange', () => { siteReplaced = true; });
  }
  serviceWorker.register('service-worker.js', { updateViaCache: 'none' })
    .catch((error) => console.warn('VELDOR nebude fungovat bez sítě:', error));
}

export function siteWasReplaced() {
  return siteReplaced;
}
