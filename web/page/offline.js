// The served site kept in the browser for a start without the network: the service worker
// (service-worker.js, made by the build with the list of the site's files) is registered
// once the program has drawn, so that its download waits until the page has all it needs.
// A page opened from a file has no service worker; nor has one served over plain http from
// another computer (not a secure context), where the browser offers no service worker: the
// program runs as well, but cannot be installed or started without the network, which
// whoever looks after the site is told, in the console and in a quiet line below the
// screen.
const offlineWorkers = /^https?:$/.test(location.protocol) ? navigator.serviceWorker : undefined;

// The worker that served this page, if one did.
const offlineFirstWorker = offlineWorkers?.controller ?? null;

export function keepSiteForOffline() {
  if (/^https?:$/.test(location.protocol) && !window.isSecureContext) {
    tellKeeperAboutHttp();
    return;
  }
  offlineWorkers?.register('service-worker.js', { updateViaCache: 'none' })
    .catch((error) => console.warn('VELDOR nebude fungovat bez sítě:', error));
}

function tellKeeperAboutHttp() {
  console.warn(`VELDOR (pro správce webu): stránka ${location.href} je načtená přes http, ne přes https, ` +
    'a prohlížeč jí proto nedovolí service worker. Program funguje, ale nejde nainstalovat jako aplikaci ' +
    'a bez sítě se nespustí. Obojí funguje, když web poběží přes https (nebo na adrese localhost).');
  const note = document.getElementById('keeper-note');
  if (note) note.hidden = false;
}

// Whether a new version of the site took the place of the one this page came from: its
// files are then the new version's, so a restart loads the page again instead of the
// program alone.
export function siteWasReplaced() {
  return offlineFirstWorker !== null && offlineWorkers.controller !== offlineFirstWorker;
}
