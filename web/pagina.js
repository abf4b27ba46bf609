// The page around the program: loads kopla.js.gz and kopla.wasm.gz (the program compressed, so that
// any server sends a third of its size) with a progress bar, starts the
// program in the #tela container, and offers the program what it asks of the page (the
// functions Module.kopla*: the browser window's room, the window's size, the announcements for a
// screen reader, the copy of the picture and its download, the end of the program).
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const carregando = $('carregando');
  const etapa = $('etapa');
  const barra = $('barra');
  const bytes = $('bytes');
  const falta = $('falta');
  const tela = $('tela');
  const fim = $('fim');
  const anuncio = $('anuncio');
  const copia = $('copia');
  const copiaTexto = $('copia-texto');
  const tamanhos = window.KOPLA_TAMANHOS || {};

  // What the tests and the start-time measurement read.
  const estado = (window.kopla = {
    etapa: 'carregando',
    inicio: performance.now(),
    desenhada: null, // ms after navigation at which the window was first drawn
    status: null, // the program's exit status, once it has ended
    copias: [], // the outcome of each copy: 'copiada', or the browser's refusal
    erro: null,
    zoomMudou: false, // the browser's zoom changed after the start (the page's notice)
    versao: null, // the release the page runs (versao.json's version)
    // Whether a launch may be on screen, asked before a new release replaces the page
    // (atualizacao.js). The Qt window cannot tell: any key or click in it since the start counts.
    lancamentoNaTela: () => mexeu,
    // Each .gz file: decompressed 'na página', or 'pelo navegador' (the server sent it gzip-encoded).
    descompressao: {},
  });

  let mexeu = false;
  for (const tipo of ['keydown', 'pointerdown'])
    tela.addEventListener(tipo, () => {
      mexeu = true;
    }, true);

  function mostraFalta(paragrafos) {
    carregando.hidden = true;
    tela.hidden = true;
    falta.replaceChildren(
      ...paragrafos.map((texto) => {
        const p = document.createElement('p');
        p.textContent = texto;
        return p;
      })
    );
    falta.hidden = false;
    estado.etapa = 'falta';
  }

  // Qt draws with WebGL; the program is WebAssembly, and comes gzip-compressed.
  function faltaNoNavegador() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'WebAssembly';
    try {
      new DecompressionStream('gzip');
    } catch (e) {
      return 'DecompressionStream';
    }
    try {
      const c = document.createElement('canvas');
      if (!(window.WebGLRenderingContext && (c.getContext('webgl') || c.getContext('experimental-webgl'))))
        return 'WebGL';
    } catch (e) {
      return 'WebGL';
    }
    return null;
  }

  const mb = (n) => (n / 1e6).toLocaleString('pt-BR', { minimumFractionDigits: 1, maximumFractionDigits: 1 });

  // The bytes received of each file, summed for the bar.
  const recebidos = {};
  function progresso(nome, n) {
    recebidos[nome] = n;
    const total = Object.values(tamanhos).reduce((a, b) => a + b, 0);
    const soma = Object.values(recebidos).reduce((a, b) => a + b, 0);
    if (total > 0) {
      barra.max = total;
      barra.value = Math.min(soma, total);
      bytes.textContent = `${mb(soma)} MB de ${mb(total)} MB recebidos`;
    } else {
      barra.removeAttribute('value');
      bytes.textContent = `${mb(soma)} MB recebidos`;
    }
  }

  // A file of the page, compressed beforehand (NOME.gz), whole and checked against the release's
  // list (baixa.js: the bar counts the bytes as they arrive; a stall or a cut is told, and
  // resumed). A server that sends a .gz with Content-Encoding: gzip has the browser decompress it
  // already: gzip's first bytes (1f 8b) tell.
  let versao = null; // the release's list (versao.json)
  const rede = KoplaBaixa.perguntaNa($('rede'));
  async function busca(nome, tipo) {
    const arquivo = `${nome}.gz`;
    const { dados } = await KoplaBaixa.arquivo(arquivo, versao, {
      ...rede,
      aoProgresso: (n, recebidos, esperado) => {
        tamanhos[n] = esperado;
        progresso(n, recebidos);
      },
    });
    const gzip = dados[0] === 0x1f && dados[1] === 0x8b;
    estado.descompressao[arquivo] = gzip ? 'na página' : 'pelo navegador';
    const corpo = new Response(dados).body;
    return new Response(gzip ? corpo.pipeThrough(new DecompressionStream('gzip')) : corpo,
      { headers: { 'Content-Type': tipo } });
  }

  async function compila(resposta) {
    // Compiled while it arrives; a browser without compileStreaming, once whole.
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(resposta);
    return WebAssembly.compile(await resposta.arrayBuffer());
  }

  // --- What the program asks of the page ---------------------------------------------------

  // The room the window may take: the browser window's inner size below the title line.
  function areaUtil() {
    const cabecalho = document.querySelector('header');
    const largura = document.documentElement.clientWidth;
    const altura = window.innerHeight - (cabecalho ? cabecalho.offsetHeight : 0);
    return [largura, altura];
  }

  // The window's size in CSS pixels (632 × 433 times the projector's factor).
  function tamanhoDaJanela(largura, altura) {
    tela.style.width = `${largura}px`;
    tela.style.height = `${altura}px`;
    // Qt's canvas, made by now, is an unnamed editable element to a screen reader: it is named for
    // what it is to one, a picture without text, before the window takes the focus.
    const canvas = tela.querySelector('canvas');
    if (canvas) {
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', ROTULO_DA_JANELA);
    }
  }

  // A polite live region announces a change; the same text twice is a change only if the region
  // was emptied between.
  let relogioDoAnuncio = null;
  function anuncia(texto) {
    anuncio.textContent = '';
    clearTimeout(relogioDoAnuncio);
    relogioDoAnuncio = setTimeout(() => {
      anuncio.textContent = texto;
    }, 100);
  }

  function terminou(status) {
    estado.status = status;
    estado.etapa = 'terminado';
    tela.hidden = true;
    copia.hidden = true;
    fim.hidden = false;
  }

  // Offline after the first visit, and a new release at the next start (atualizacao.js, sw.js).
  // Begun once the window is drawn, where the program runs: the service worker's install fetches
  // the files, and would otherwise share the first download's bandwidth.
  function registraServiceWorker() {
    if (versao) KoplaAtualizacao.inicia(versao);
  }

  function janelaDesenhada() {
    if (estado.desenhada !== null) return;
    // The frame after the next one: the canvas holds the window by then.
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        estado.desenhada = performance.now();
        estado.etapa = 'pronto';

        registraServiceWorker();
        vigiaOZoom();
      })
    );
  }

  const ROTULO_DA_JANELA = 'Janela do KOPLA – Balistrel: um desenho, sem texto para o leitor de tela. ' +
    'Os resultados de cada lançamento são anunciados.';
  const NOME_DA_IMAGEM = 'kopla-grafico.png';
  let ultimaImagem = null;

  function baixa(blob) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = NOME_DA_IMAGEM;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function ofereceDownload(blob, motivo) {
    ultimaImagem = blob;
    copiaTexto.textContent = motivo;
    copia.hidden = false;
    $('baixar').focus();
  }

  // The picture (PNG bytes) and the launch's line as one clipboard item. Where the browser
  // refuses, the page says so and offers the file: a copy is never lost in silence.
  async function copiaImagem(png, texto) {
    const blob = new Blob([png], { type: 'image/png' });
    ultimaImagem = blob;
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem !== 'function') {
      estado.copias.push('sem área de transferência');
      ofereceDownload(blob, 'Este navegador não deixa a página pôr imagens na área de transferência. ' +
        'Baixe a imagem e insira-a na folha de exercícios ou no slide.');
      return;
    }
    try {
      await navigator.clipboard.write([
        new ClipboardItem({ 'image/png': blob, 'text/plain': new Blob([texto], { type: 'text/plain' }) }),
      ]);
      estado.copias.push('copiada');
      anuncia('Imagem do gráfico copiada.');
    } catch (erro) {
      estado.copias.push(String(erro && erro.name ? `${erro.name}: ${erro.message}` : erro));
      ofereceDownload(blob, 'O navegador não deixou copiar a imagem para a área de transferência ' +
        `(${erro && erro.message ? erro.message : erro}). Baixe a imagem e insira-a na folha de ` +
        'exercícios ou no slide.');
    }
  }

  function baixaImagem(png) {
    baixa(new Blob([png], { type: 'image/png' }));
  }

  // Qt 6.4 in a browser draws the window at the pixel ratio the page was loaded with: after the
  // browser's zoom (or the screen) changes it, the window is drawn wrong until the page is loaded
  // again. The page says so rather than leave it wrong in silence.
  function vigiaOZoom() {
    const razao = window.devicePixelRatio;
    const confere = () => {
      if (window.devicePixelRatio === razao || estado.etapa !== 'pronto') return;
      estado.zoomMudou = true;
      $('zoom').hidden = false;
    };
    window.matchMedia(`(resolution: ${razao}dppx)`).addEventListener('change', confere);
    window.addEventListener('resize', confere);
  }
  $('recarregar').addEventListener('click', () => location.reload());
  $('fechar-zoom').addEventListener('click', () => {
    $('zoom').hidden = true;
  });

  $('baixar').addEventListener('click', () => {
    if (ultimaImagem) baixa(ultimaImagem);
    copia.hidden = true;
  });
  $('fechar-copia').addEventListener('click', () => {
    copia.hidden = true;
  });

  // --- Start --------------------------------------------------------------------------------

  async function inicia() {
    if (location.protocol === 'file:') {
      mostraFalta([
        'A página foi aberta direto do disco, e os navegadores não carregam o programa assim.',
        'Sirva a pasta por um servidor de páginas: por exemplo, nesta pasta, python3 -m http.server ' +
          '8000 --bind 127.0.0.1, e abra http://127.0.0.1:8000/ no navegador.',
      ]);
      return;
    }
    const semSuporte = faltaNoNavegador();
    if (semSuporte === 'DecompressionStream') {
      mostraFalta([
        'Este navegador não tem DecompressionStream (descompressão de dados), de que o KOPLA – ' +
          'Balistrel precisa para funcionar na página: o programa vem comprimido.',
        'Atualize o navegador (Chrome ou Edge 80, Firefox 113, Safari 16.4 ou mais novos), ou instale ' +
          'a versão para computador (Windows ou Linux).',
      ]);
      return;
    }
    if (semSuporte) {
      mostraFalta([
        `Este navegador não tem ${semSuporte === 'WebGL' ? 'WebGL (desenho acelerado)' : 'WebAssembly'}, ` +
          'de que o KOPLA – Balistrel precisa para funcionar na página.',
        semSuporte === 'WebGL'
          ? 'Ative a aceleração de hardware nas configurações do navegador, ou use um navegador atual ' +
            '(Chrome, Edge, Firefox ou Safari), ou instale a versão para computador (Windows ou Linux).'
          : 'Use um navegador atual (Chrome, Edge, Firefox ou Safari), ou instale a versão para ' +
            'computador (Windows ou Linux).',
      ]);
      return;
    }
    // The factor's window fits the browser window: ?projetor in the address.
    const argumentos = new URLSearchParams(location.search).has('projetor') ? ['--projetor'] : [];

    let modulo, fonte;
    try {
      etapa.textContent = 'Carregando o programa…';
      versao = await KoplaBaixa.lista();
      estado.versao = versao.versao;
      [fonte, modulo] = await Promise.all([
        busca('kopla.js', 'text/javascript').then((r) => r.text()),
        busca('kopla.wasm', 'application/wasm').then(compila),
      ]);
    } catch (erro) {
      estado.erro = String(erro);
      // A copy on the server that is damaged or incomplete is said so (baixa.js).
      const danificada = KoplaBaixa.explica(erro);
      if (danificada) {
        estado.danificada = erro.nome;
        mostraFalta(danificada);
        return;
      }
      mostraFalta([
        'Não foi possível carregar o programa.',
        `${erro && erro.message ? erro.message : erro}`,
        'Verifique a conexão e recarregue a página.',
      ]);
      return;
    }
    etapa.textContent = 'Iniciando…';

    const config = {
      arguments: argumentos,
      qtContainerElements: [tela],
      qtFontDpi: 96,
      instantiateWasm(importacoes, pronto) {
        WebAssembly.instantiate(modulo, importacoes).then(
          (instancia) => pronto(instancia, modulo),
          (erro) => mostraFalta(['O programa não pôde ser iniciado.', String(erro)])
        );
        return {};
      },
      locateFile: (nome) => nome,
      print: (texto) => console.log(texto),
      printErr: (texto) => console.warn(texto),
      onAbort(texto) {
        estado.erro = String(texto);
        mostraFalta(['O programa parou com um erro.', String(texto), 'Recarregue a página para começar de novo.']);
      },
      // The program's end: a status other than 0, or anything but emscripten's ExitStatus, is
      // an error. Thrown on, as emscripten's own quit does: the code that called it does not
      // go on.
      quit(status, excecao) {
        if (status !== 0 || (excecao && excecao.name !== 'ExitStatus')) {
          estado.erro = String(excecao && excecao.stack ? excecao.stack : excecao);
        }
        throw excecao;
      },
      preRun: [
        (m) => {
          m.qtContainerElements = [tela];
          m.qtFontDpi = 96;
        },
      ],
      koplaAreaUtil: areaUtil,
      koplaTamanhoDaJanela: tamanhoDaJanela,
      koplaAnuncia: anuncia,
      koplaTerminou: terminou,
      koplaJanelaDesenhada: janelaDesenhada,
      koplaCopiaImagem: copiaImagem,
      koplaBaixaImagem: baixaImagem,
    };

    // The window is shown before the program starts, so that Qt reads its size.
    carregando.hidden = true;
    tela.hidden = false;
    (0, eval)(fonte); // defines createQtAppInstance
    createQtAppInstance(config).catch((erro) => {
      estado.erro = String(erro && erro.stack ? erro.stack : erro);
      mostraFalta(['O programa não pôde ser iniciado.', String(erro)]);
    });
  }

  inicia();
})();
