// Keeps every file of the page, so that after the first visit the program starts with no network.
// The cache is named after the version: a new version's files replace the old ones whole.
'use strict';

const CACHE = 'kopla-@KOPLA_VERSAO_PAGINA@';
const ARQUIVOS = [
  './',
  'index.html',
  'pagina.css',
  'pagina.js',
  'kopla-tamanhos.js',
  'kopla.js.gz',
  'kopla.wasm.gz',
  'manifest.webmanifest',
  'kopla.svg',
  'kopla-32.png',
];

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(ARQUIVOS)).then(() => self.skipWaiting())
  );
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((nomes) => Promise.all(nomes.filter((n) => n.startsWith('kopla-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim())
  );
});

// The page's files from the cache first (the address's query, ?projetor, names the same page);
// anything else from the network.
self.addEventListener('fetch', (evento) => {
  if (evento.request.method !== 'GET') return;
  evento.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(evento.request, { ignoreSearch: true }).then((guardada) => guardada || fetch(evento.request))
    )
  );
});
