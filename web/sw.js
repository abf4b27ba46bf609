// Keeps every file of the page's release, so that after the first visit the page starts with no
// network. A release is installed whole or not at all: every file of its list (versao.json) is
// fetched past the HTTP cache and checked (size and SHA-256) before the release takes over, and
// the working release stays until then. The cache and the scope are the folder's own: another
// folder of the same server (another version) keeps its own, untouched.
// Registered as sw.js?versao=ID (the list's id, atualizacao.js): a new release is a new script
// address, which the browser fetches whatever the files' dates and the server's headers.
'use strict';

importScripts('baixa.js');

const ESCOPO = self.registration.scope;
// Registered as plain sw.js (by the page of a release before these), the worker installs the
// release the server has, and finds its cache as the folder's only one once it is active.
let ID = new URL(self.location.href).searchParams.get('versao') || '';
// kopla:<the folder's address>:<the release's id>
const PREFIXO = `kopla:${ESCOPO}:`;
let CACHE = ID ? PREFIXO + ID : null;
// Without an id of its own: the folder's newest whole cache (versao.json goes in last).
async function cacheAtual() {
  if (CACHE) return CACHE;
  let achado = PREFIXO;
  for (const nome of await caches.keys())
    if (nome.startsWith(PREFIXO) && (await (await caches.open(nome)).match(new URL('versao.json', ESCOPO).href)))
      achado = nome;
  return achado;
}

async function avisa(mensagem) {
  const janelas = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  for (const janela of janelas) janela.postMessage(mensagem);
}

// A file's copy in the working release's cache when its bytes are the list's: not fetched again.
async function daAnterior(nome, item) {
  for (const nomeDoCache of await caches.keys()) {
    if (!nomeDoCache.startsWith(PREFIXO) || nomeDoCache === CACHE) continue;
    const guardada = await (await caches.open(nomeDoCache)).match(new URL(nome, ESCOPO).href);
    if (!guardada) continue;
    const dados = new Uint8Array(await guardada.arrayBuffer());
    const resumo = new KoplaBaixa.Sha256().atualiza(dados).resumo();
    if (KoplaBaixa.forma(item, dados.length, resumo))
      return { dados, tipo: guardada.headers.get('Content-Type') };
  }
  return null;
}

async function instala() {
  const versao = await KoplaBaixa.lista({ cache: 'reload' });
  if (!ID) {
    ID = versao.id;
    CACHE = PREFIXO + ID;
  }
  // The page asked for the release it saw; the server has another one by now: the page asks
  // again at its next start.
  if (versao.id !== ID)
    throw new KoplaBaixa.ErroDeArquivo('mudou', KoplaBaixa.LISTA, { versao: versao.versao });
  const cache = await caches.open(CACHE);
  for (const nome of Object.keys(versao.arquivos)) {
    const arquivo = (await daAnterior(nome, versao.arquivos[nome])) ||
      (await KoplaBaixa.arquivo(nome, versao, { cache: 'no-cache', paradaMs: 30000 }));
    const resposta = () => new Response(arquivo.dados, {
      headers: { 'Content-Type': arquivo.tipo || 'application/octet-stream' },
    });
    await cache.put(new URL(nome, ESCOPO).href, resposta());
    if (nome === 'index.html') await cache.put(ESCOPO, resposta());
  }
  await cache.put(new URL(KoplaBaixa.LISTA, ESCOPO).href, new Response(JSON.stringify(versao), {
    headers: { 'Content-Type': 'application/json' },
  }));
  return versao;
}

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    instala().then(
      () => self.skipWaiting(),
      async (erro) => {
        if (CACHE) await caches.delete(CACHE);
        await avisa({ tipo: 'falhou', id: ID, motivo: erro.tipo || 'erro', arquivo: erro.nome || null,
          versao: erro.versao || null, detalhe: String(erro && erro.message ? erro.message : erro) });
        throw erro;
      }
    )
  );
});

// A cache of the page's earlier service worker (kopla-<version>-<digest>) is this folder's when
// every address it holds is a file right in this folder.
async function eDestaPasta(nomeDoCache) {
  const pedidos = await (await caches.open(nomeDoCache)).keys();
  return pedidos.length > 0 &&
    pedidos.every((p) => p.url.startsWith(ESCOPO) && !p.url.slice(ESCOPO.length).includes('/'));
}

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    (async () => {
      const atual = await cacheAtual();
      for (const nome of await caches.keys()) {
        const antigo = nome.startsWith(PREFIXO) ? nome !== atual : nome.startsWith('kopla-') && (await eDestaPasta(nome));
        if (antigo) await caches.delete(nome);
      }
      await self.clients.claim();
      const guardada = await (await caches.open(atual)).match(new URL(KoplaBaixa.LISTA, ESCOPO).href);
      const versao = guardada ? await guardada.json() : {};
      await avisa({ tipo: 'instalada', id: versao.id || ID, versao: versao.versao || null });
    })()
  );
});

// The page's files from the release's cache (the address's query, ?projetor, names the same
// page); a request that asks past the caches ('no-store', 'reload': the check for a new release,
// a second try) from the network, and from the cache when there is none; anything else, and
// a part of a file (Range), from the network.
self.addEventListener('fetch', (evento) => {
  const pedido = evento.request;
  if (pedido.method !== 'GET' || !pedido.url.startsWith(ESCOPO) || pedido.headers.has('Range')) return;
  const daRede = pedido.mode !== 'navigate' && (pedido.cache === 'no-store' || pedido.cache === 'reload');
  evento.respondWith(
    (async () => {
      const cache = await caches.open(await cacheAtual());
      const guardada = () => cache.match(pedido, { ignoreSearch: true });
      if (daRede) {
        try {
          return await fetch(pedido);
        } catch (erro) {
          const copia = await guardada();
          if (copia) return copia;
          throw erro;
        }
      }
      return (await guardada()) || fetch(pedido);
    })()
  );
});
