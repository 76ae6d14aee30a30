// Lets the service worker (sw.js) keep the pages for use without a network.
// Browsers run service workers only for pages served over HTTP(S).
'use strict';

if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline use:', error));
}
