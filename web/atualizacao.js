// The page's releases as a student meets them: once the page runs, asks the server for its
// release (versao.json, past every cache) and has the service worker (sw.js) install it when it
// is another; then, with no launch on screen, loads the page again on it, or, with one, offers
// to (a launch on screen is never lost to an update). Says in one line what happened: "Nova
// versão instalada: 1.3", a new release whose copy on the server is damaged, one that could not
// be fetched. The page's program part says whether a launch is on screen through
// window.kopla.lancamentoNaTela() (none: false).
'use strict';

(function () {
  const estado = {
    iniciada: false,
    emUso: null, // the release the page runs: { versao, id }
    noServidor: null, // the one the server has, once asked
    instalada: null, // the release the service worker installed while the page ran
    falha: null, // what the service worker said when a release did not install
    oferta: false, // the offer to switch is on screen
  };
  const $ = (id) => document.getElementById(id);

  // What the page remembers of the release it ran last, per folder: each folder is its own app.
  const chave = () => 'kopla-versao:' + new URL('./', location.href).pathname;

  function mostra(texto, trocar) {
    const caixa = $('atualizacao');
    if (!caixa) return;
    $('atualizacao-texto').textContent = texto;
    $('atualizacao-trocar').hidden = !trocar;
    caixa.hidden = false;
  }

  function lancamentoNaTela() {
    const k = window.kopla;
    try {
      return !!(k && typeof k.lancamentoNaTela === 'function' && k.lancamentoNaTela());
    } catch (erro) {
      return true; // in doubt, the launch stays
    }
  }

  function instalada(mensagem) {
    estado.instalada = mensagem;
    if (!estado.emUso || mensagem.id === estado.emUso.id) return;
    const versao = mensagem.versao || '';
    if (lancamentoNaTela()) {
      estado.oferta = true;
      mostra(`Nova versão instalada: ${versao}. Ela abre na próxima vez que a página for carregada; ` +
        'para usá-la agora, clique em Usar a nova versão (o lançamento na tela se perde).', true);
      return;
    }
    // Once per release: a release that came back after the reload is not reloaded into again.
    const ja = 'kopla-recarregada:' + chave();
    try {
      if (sessionStorage.getItem(ja) === mensagem.id) return;
      sessionStorage.setItem(ja, mensagem.id);
    } catch (erro) {
      // no session storage: reload once all the same
    }
    location.reload();
  }

  function falhou(mensagem) {
    estado.falha = mensagem;
    if (!estado.emUso || mensagem.motivo === 'mudou') return;
    const nova = estado.noServidor && estado.noServidor.id !== estado.emUso.id;
    const qual = nova ? `A versão ${estado.noServidor.versao}, nova no servidor,` : 'Esta versão';
    const fica = nova ? ` Você continua com a versão ${estado.emUso.versao}, que funciona.` : '';
    if (mensagem.motivo === 'danificada' || mensagem.motivo === 'falta') {
      const arquivo = mensagem.arquivo ? ` (${mensagem.arquivo})` : '';
      mostra(`${qual} não foi instalada: a cópia dela no servidor está danificada${arquivo}.${fica} ` +
        'Avise quem cuida do servidor da escola.' +
        (nova ? '' : ' A página funciona agora, mas não fica guardada para abrir sem rede.'), false);
    } else {
      mostra(`${qual} não pôde ser guardada agora (a conexão falhou).${fica} ` +
        'A página tenta de novo na próxima vez que for carregada.', false);
    }
  }

  async function confere() {
    try {
      estado.noServidor = await KoplaBaixa.lista({ cache: 'no-store', paradaMs: 30000 });
    } catch (erro) {
      // Offline or a stalled link: the page runs from its release; it asks again next start.
      if (erro.tipo === 'danificada' || erro.tipo === 'falta') falhou({ motivo: erro.tipo, arquivo: erro.nome });
      return;
    }
    try {
      // The same address as the installed worker's changes nothing; a new one installs.
      await navigator.serviceWorker.register(`sw.js?versao=${encodeURIComponent(estado.noServidor.id)}`,
        { updateViaCache: 'none' });
    } catch (erro) {
      console.warn('service worker:', erro);
      falhou({ motivo: 'erro', detalhe: String(erro) });
    }
  }

  // emUso: the release the page runs (KoplaBaixa.lista's answer at its start).
  function inicia(emUso) {
    if (estado.iniciada) return;
    estado.iniciada = true;
    estado.emUso = { versao: emUso.versao, id: emUso.id };
    let anterior = null;
    try {
      anterior = JSON.parse(localStorage.getItem(chave()) || 'null');
      localStorage.setItem(chave(), JSON.stringify(estado.emUso));
    } catch (erro) {
      // no storage: no notice of a new release, the rest works
    }
    if (anterior && anterior.id !== emUso.id) mostra(`Nova versão instalada: ${emUso.versao}.`, false);
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.addEventListener('message', (evento) => {
      const m = evento.data || {};
      if (m.tipo === 'instalada') instalada(m);
      else if (m.tipo === 'falhou') falhou(m);
    });
    confere();
  }

  const trocar = $('atualizacao-trocar');
  if (trocar) trocar.addEventListener('click', () => location.reload());
  const fechar = $('atualizacao-fechar');
  if (fechar) fechar.addEventListener('click', () => {
    $('atualizacao').hidden = true;
  });

  window.KoplaAtualizacao = { estado, inicia, lancamentoNaTela };
})();
