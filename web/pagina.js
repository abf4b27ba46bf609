// The page: the program's window as HTML controls over the launch session, which runs in a small
// WebAssembly module (kopla.js and kopla.wasm, sent gzip-compressed). The page loads the module
// with a progress bar, offers the session every key, commit, paste and drop before it enters a
// field, carries out its answers, shows its warnings in dialogs and paints its plot surface in a
// canvas, each plot pixel a whole block of device pixels. Every word of a launch (warnings,
// balloons, labels, panels, the plot's text alternative, the copy's line) is the session's; the
// page has only its own captions.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const carregando = $('carregando');
  const etapa = $('etapa');
  const barra = $('barra');
  const bytes = $('bytes');
  const falta = $('falta');
  const janela = $('janela');
  const fim = $('fim');
  const anuncio = $('anuncio');
  const copia = $('copia');
  const copiaTexto = $('copia-texto');
  const canvas = $('superficie');
  const menu = $('menu');
  const campos = [$('angulo'), $('velocidade'), $('gravidade')];
  const baloes = [$('balao-angulo'), $('balao-velocidade'), $('balao-gravidade')];
  const botoes = { grafico: $('grafico'), limpar: $('limpar'), sobre: $('sobre'), sair: $('sair') };
  const tamanhos = window.KOPLA_TAMANHOS || {};
  const LARGURA = 632;
  const ALTURA = 433;
  const projetor = new URLSearchParams(location.search).has('projetor');
  // The stacked window's widest plot, in CSS pixels: a tablet's or a touch laptop's.
  const MAIS_LARGA = 1280;

  // What the tests, the start-time measurement and the update notice read.
  const estado = (window.kopla = {
    etapa: 'carregando',
    inicio: performance.now(),
    desenhada: null, // ms after navigation at which the window was first drawn
    status: null, // 0 once the user has left with Sair
    copias: [], // the outcome of each copy: 'copiada', or the browser's refusal
    erro: null,
    bloco: null, // device pixels a plot pixel takes, each way
    larga: null, // the window as on the desktop (true) or stacked for a narrow screen (false)
    versao: null, // the release the page runs (versao.json's version)
    // Each .gz file: decompressed 'na página', or 'pelo navegador' (the server sent it gzip-encoded).
    descompressao: {},
    // Whether a launch is on the screen (an update would lose it).
    lancamentoNaTela: () => !!(vista && vista.bloqueada),
  });

  function mostraFalta(paragrafos) {
    // The page's own guard (index.html) has said already which file of the copy is damaged.
    if (window.koplaGuarda) return;
    carregando.hidden = true;
    janela.hidden = true;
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

  // The module is WebAssembly and comes gzip-compressed.
  function faltaNoNavegador() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'WebAssembly';
    try {
      new DecompressionStream('gzip');
    } catch (e) {
      return 'DecompressionStream';
    }
    return null;
  }

  // --- Loading --------------------------------------------------------------------------------

  const kb = (n) => Math.round(n / 1000).toLocaleString('pt-BR');
  const recebidos = {};
  function progresso(nome, n) {
    recebidos[nome] = n;
    const total = Object.values(tamanhos).reduce((a, b) => a + b, 0);
    const soma = Object.values(recebidos).reduce((a, b) => a + b, 0);
    if (total > 0) {
      barra.max = total;
      barra.value = Math.min(soma, total);
      bytes.textContent = `${kb(soma)} kB de ${kb(total)} kB recebidos`;
    } else {
      barra.removeAttribute('value');
      bytes.textContent = `${kb(soma)} kB recebidos`;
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
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(resposta);
    return WebAssembly.compile(await resposta.arrayBuffer());
  }

  // --- The session in the module ----------------------------------------------------------------

  let M = null; // the module
  let vista = null; // what the window shows, as the session's last answer said

  // A C string in the module's memory for the length of a call.
  function comTextos(textos, chamada) {
    const ponteiros = textos.map((t) => {
      const n = M.lengthBytesUTF8(t) + 1;
      const p = M._malloc(n);
      M.stringToUTF8(t, p, n);
      return p;
    });
    try {
      return chamada(...ponteiros);
    } finally {
      ponteiros.forEach((p) => M._free(p));
    }
  }

  const resposta = (ponteiro) => {
    const d = JSON.parse(M.UTF8ToString(ponteiro));
    vista = d.vista;
    return d;
  };

  // The window's session in the module (kopla_cria's), handed to every call.
  let s0 = 0;
  const sessao = {
    inicia: (s) => {
      s0 = comTextos([s.decimal, s.milhar], M._kopla_cria);
    },
    vista: () => resposta(M._kopla_vista(s0)),
    grafico: () => resposta(M._kopla_grafico(s0)),
    limpa: () => resposta(M._kopla_limpa(s0)),
    oferece: (campo, antes, selecionado, depois, texto, oferta) =>
      resposta(
        comTextos([antes, selecionado, depois, texto], (a, s, d, t) =>
          M._kopla_oferece(s0, campo, a, s, d, t, oferta)
        )
      ),
    mudaTexto: (campo, texto) => resposta(comTextos([texto], (t) => M._kopla_muda_texto(s0, campo, t))),
    passo: (p) => resposta(M._kopla_passo(s0, p)),
    saiDaGravidade: () => resposta(M._kopla_sai_da_gravidade(s0)),
    linha: () => M.UTF8ToString(M._kopla_linha(s0)),
    defineSeparadores: (s) =>
      comTextos([s.decimal, s.milhar], (d, m) => M._kopla_define_separadores(s0, d, m)),
  };

  // The browser language's decimal and thousands separators, as the desktop takes the system's.
  function separadores() {
    const idioma = (navigator.languages && navigator.languages[0]) || navigator.language || 'pt-BR';
    let decimal = ',';
    let milhar = '.';
    try {
      for (const parte of new Intl.NumberFormat(idioma).formatToParts(1234567.5)) {
        if (parte.type === 'decimal') decimal = parte.value;
        if (parte.type === 'group') milhar = parte.value;
      }
    } catch (e) {
      // An unknown language keeps the Portuguese ones.
    }
    return { decimal, milhar };
  }

  // --- What the window shows --------------------------------------------------------------------

  const contexto = canvas.getContext('2d', { willReadFrequently: true });
  function pinta() {
    const p = M._kopla_superficie(s0);
    const dados = new ImageData(new Uint8ClampedArray(M.HEAPU8.subarray(p, p + LARGURA * ALTURA * 4)), LARGURA, ALTURA);
    contexto.putImageData(dados, 0, 0);
  }

  function poeRotulo(elemento, rotulo) {
    elemento.textContent = rotulo.texto;
    elemento.style.setProperty('--x', rotulo.x);
    elemento.style.setProperty('--y', rotulo.y);
    elemento.hidden = !rotulo.visivel;
  }

  function aplica() {
    const v = vista;
    campos.forEach((campo, i) => {
      if (campo.value !== v.campos[i]) campo.value = v.campos[i];
      campo.disabled = v.bloqueada;
    });
    const g = campos[2];
    if (/^\d+$/.test(g.value)) g.setAttribute('aria-valuenow', g.value);
    else g.removeAttribute('aria-valuenow');
    g.setAttribute('aria-valuetext', g.value);
    $('sobe').disabled = !v.podeSubir;
    $('desce').disabled = !v.podeDescer;
    botoes.grafico.disabled = v.bloqueada;
    botoes.limpar.disabled = !v.bloqueada;
    poeRotulo($('altura'), v.altura);
    poeRotulo($('alcance'), v.alcance);
    const status = $('status');
    if (status.children.length !== v.paineis.length) {
      status.replaceChildren(...v.paineis.map(() => document.createElement('span')));
    }
    v.paineis.forEach((texto, i) => {
      status.children[i].textContent = texto;
    });
    // Stacked, the status bar's texts are a list under the plot, while a launch is shown.
    $('resultados').hidden = !v.bloqueada;
    $('resultados').replaceChildren(
      ...v.barra.map((texto) => {
        const li = document.createElement('li');
        li.textContent = texto;
        return li;
      })
    );
    canvas.setAttribute('aria-label', v.nome);
    $('descricao').textContent = v.descricao;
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

  // A refusal's balloon, under its field, for five seconds, and the field's mark until the user
  // edits it again.
  let relogioDoBalao = null;
  function mostraBalao(i, texto) {
    baloes.forEach((b) => (b.hidden = true));
    clearTimeout(relogioDoBalao);
    baloes[i].textContent = texto;
    baloes[i].hidden = false;
    campos[i].classList.add('recusado');
    anuncia(texto);
    relogioDoBalao = setTimeout(() => {
      baloes[i].hidden = true;
    }, 5000);
  }

  // --- The layout: whole blocks of device pixels ------------------------------------------------

  // The window as on the desktop when it fits at the size of the desktop's (at least three
  // quarters of it, on a screen scaled by a fraction) or, with ?projetor, as large as fits, and
  // a mouse points; otherwise (a narrow screen, a finger) the fields and buttons stack above the
  // plot, which takes the width.
  const dedo = window.matchMedia('(pointer: coarse)');
  function dispoe() {
    const razao = window.devicePixelRatio || 1;
    const cabecalho = document.querySelector('header');
    const largura = document.documentElement.clientWidth;
    const altura = window.innerHeight - (cabecalho ? cabecalho.offsetHeight : 0);
    let bloco = Math.floor(Math.min(((largura - 16) * razao) / LARGURA, ((altura - 8) * razao) / ALTURA));
    if (!projetor) bloco = Math.min(bloco, Math.max(1, Math.round(razao)));
    const larga = bloco >= 1 && bloco / razao >= 0.75 && (projetor || !dedo.matches);
    if (!larga) {
      // As wide as the screen, and no taller than it while a block can be a pixel.
      const pela = Math.floor((Math.min(largura - 16, MAIS_LARGA) * razao) / LARGURA);
      bloco = pela < 1 ? 0 : Math.max(1, Math.min(pela, Math.floor(((altura - 8) * razao) / ALTURA)));
    }
    // Below one device pixel a plot pixel (an old narrow screen), the canvas takes the width.
    const escala = bloco >= 1 ? bloco / razao : Math.min(largura - 16, MAIS_LARGA) / LARGURA;
    estado.bloco = bloco >= 1 ? bloco : null;
    estado.larga = larga;
    janela.classList.toggle('larga', larga);
    janela.classList.toggle('estreita', !larga);
    janela.style.setProperty('--s', escala);
    canvas.style.width = `${LARGURA * escala}px`;
    canvas.style.height = `${ALTURA * escala}px`;
    // The canvas starts on a device pixel: else every block would straddle two.
    canvas.style.transform = '';
    if (!janela.hidden) {
      const r = canvas.getBoundingClientRect();
      const dx = (((r.left + window.scrollX) * razao) % 1) / razao;
      const dy = (((r.top + window.scrollY) * razao) % 1) / razao;
      if (dx || dy) canvas.style.transform = `translate(${-dx}px, ${-dy}px)`;
    }
  }

  // --- Input: every character is offered to the session first -----------------------------------

  const TECLA = 0;
  const COMPOSICAO = 1;
  const COLAGEM = 2;
  let proprio = false; // the page itself is putting text into a field
  let composicao = null; // the field as it stood when a composition started

  function trecho(campo) {
    const t = campo.value;
    const i = campo.selectionStart ?? t.length;
    const f = campo.selectionEnd ?? i;
    return [t.slice(0, i), t.slice(i, f), t.slice(f)];
  }

  // What the session lets in goes in the selection's place, as typing would put it (undo sees it).
  function insere(campo, texto) {
    proprio = true;
    try {
      if (document.activeElement !== campo) campo.focus();
      if (!document.execCommand('insertText', false, texto)) {
        const i = campo.selectionStart;
        campo.setRangeText(texto, i, campo.selectionEnd, 'end');
      }
    } finally {
      proprio = false;
    }
  }

  function oferece(i, texto, oferta) {
    const campo = campos[i];
    const [antes, selecionado, depois] = trecho(campo);
    const d = sessao.oferece(i, antes, selecionado, depois, texto, oferta);
    if (d.tipo === 'Ignorado') return;
    if (d.inserido) {
      insere(campo, d.inserido);
      sessao.mudaTexto(i, campo.value);
    }
    if (d.tipo === 'Recusado') mostraBalao(i, d.balao);
    else campo.classList.remove('recusado');
    aplica();
  }

  const textoDe = (transferencia) => (transferencia ? transferencia.getData('text/plain') : '');

  campos.forEach((campo, i) => {
    campo.addEventListener('beforeinput', (e) => {
      if (proprio || e.inputType === 'insertCompositionText' || !e.inputType.startsWith('insert')) return;
      e.preventDefault();
      if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') return;
      const colagem = /^insertFrom(Paste|Drop|PasteAsQuotation|Yank)$/.test(e.inputType);
      const texto = e.data ?? textoDe(e.dataTransfer);
      if (!texto) return;
      const oferta = colagem ? COLAGEM : e.inputType === 'insertText' && [...texto].length === 1 ? TECLA : COMPOSICAO;
      oferece(i, texto, oferta);
    });
    // A deletion, a cut, an undo: the field's new text.
    campo.addEventListener('input', (e) => {
      if (proprio || composicao || e.isComposing) return;
      sessao.mudaTexto(i, campo.value);
      campo.classList.remove('recusado');
      aplica();
    });
    campo.addEventListener('paste', (e) => {
      e.preventDefault();
      oferece(i, textoDe(e.clipboardData), COLAGEM);
    });
    campo.addEventListener('drop', (e) => {
      e.preventDefault();
      campo.focus();
      oferece(i, textoDe(e.dataTransfer), COLAGEM);
    });
    // An input method's or an on-screen keyboard's composition shows in the field while it runs;
    // its commit is offered as one, in the field as it stood before.
    campo.addEventListener('compositionstart', () => {
      composicao = { valor: campo.value, inicio: campo.selectionStart, fim: campo.selectionEnd };
    });
    campo.addEventListener('compositionend', (e) => {
      const antes = composicao;
      composicao = null;
      if (!antes) return;
      proprio = true;
      campo.value = antes.valor;
      campo.setSelectionRange(antes.inicio, antes.fim);
      proprio = false;
      if (e.data) oferece(i, e.data, COMPOSICAO);
    });
    campo.addEventListener('keydown', (e) => {
      const modificada = e.ctrlKey || e.altKey || e.metaKey;
      if (e.key === 'Enter' && !modificada && !e.shiftKey && !e.isComposing) {
        // Gráfico is the window's default button.
        e.preventDefault();
        if (!botoes.grafico.disabled) grafico();
      } else if (i < 2 && e.code === 'NumpadDecimal' && !modificada && e.key.length === 1) {
        // As in spreadsheets, the keypad's decimal key types the language's separator.
        e.preventDefault();
        oferece(i, sessao.separadores.decimal, TECLA);
      } else if (i === 2 && (e.key === 'ArrowUp' || e.key === 'ArrowDown') && !modificada) {
        e.preventDefault();
        passo(e.key === 'ArrowUp' ? 1 : -1);
      }
    });
  });
  campos[2].addEventListener('blur', () => {
    if (!M || vista.bloqueada) return;
    sessao.saiDaGravidade();
    aplica();
  });

  function passo(p) {
    const d = sessao.passo(p);
    if (d.tipo === 'Aceito') campos[2].classList.remove('recusado');
    aplica();
  }
  // The arrows keep the focus where it is (the field, on a phone its keyboard).
  for (const [id, p] of [['sobe', 1], ['desce', -1]]) {
    $(id).addEventListener('pointerdown', (e) => e.preventDefault());
    $(id).addEventListener('click', () => passo(p));
  }

  // --- The commands --------------------------------------------------------------------------

  const caixa = $('caixa');
  let campoAMendar = null;
  function mostraCaixa(c, campo) {
    $('caixa-titulo').textContent = c.titulo;
    $('caixa-texto').textContent = c.texto;
    $('caixa-icone').textContent = c.erro ? '✖' : '⚠';
    caixa.classList.toggle('erro', c.erro);
    campoAMendar = campo;
    caixa.showModal();
    $('caixa-ok').focus();
  }
  // After a warning the focus goes to the field to mend.
  caixa.addEventListener('close', () => {
    if (campoAMendar === null) return;
    const campo = campos[campoAMendar];
    campoAMendar = null;
    campo.focus();
    campo.select();
  });

  function grafico() {
    const d = sessao.grafico();
    aplica();
    if (d.caixa) {
      mostraCaixa(d.caixa, d.campo);
      return;
    }
    if (d.tipo !== 'Desenhado') return;
    pinta();
    anuncia(`${vista.nome}. ${vista.descricao}`);
    botoes.limpar.focus();
  }

  function limpa() {
    const d = sessao.limpa();
    aplica();
    if (d.tipo !== 'Apagado') return;
    pinta();
    fechaMenu();
    anuncia(`${vista.nome}. ${vista.descricao}`);
    campos[0].focus();
  }

  function sai() {
    estado.status = 0;
    estado.etapa = 'terminado';
    janela.hidden = true;
    copia.hidden = true;
    fim.hidden = false;
  }

  botoes.grafico.addEventListener('click', grafico);
  botoes.limpar.addEventListener('click', limpa);
  botoes.sair.addEventListener('click', sai);
  botoes.sobre.addEventListener('click', () => {
    $('dialogo-sobre').showModal();
    $('fechar-sobre').focus();
  });
  // The desktop's access keys: Alt+G, Alt+L, Alt+S anywhere in the window (a page's accesskey
  // differs by browser); while a button has the focus, the letter alone.
  const acessos = { g: botoes.grafico, l: botoes.limpar, s: botoes.sair };
  document.addEventListener('keydown', (e) => {
    if (!M || estado.etapa !== 'pronto' || e.ctrlKey || e.metaKey || e.isComposing) return;
    if (document.querySelector('dialog[open]')) return;
    const noBotao = Object.values(botoes).includes(document.activeElement);
    if (!(e.altKey || (noBotao && !e.shiftKey))) return;
    const alvo = acessos[e.key.toLowerCase()] || (e.altKey && acessos[(e.code || '').replace('Key', '').toLowerCase()]);
    if (!alvo) return;
    e.preventDefault();
    if (!alvo.disabled) alvo.click();
  });

  // --- The copy of the picture ---------------------------------------------------------------

  const NOME_DA_IMAGEM = 'kopla-grafico.png';
  let ultimaImagem = null;

  // The surface with the labels drawn on it, as the desktop copies it.
  function imagem() {
    const c = document.createElement('canvas');
    c.width = LARGURA;
    c.height = ALTURA;
    const g = c.getContext('2d');
    g.drawImage(canvas, 0, 0);
    g.font = 'bold 13px "Liberation Sans", Arial, sans-serif';
    g.textBaseline = 'top';
    for (const r of [vista.altura, vista.alcance]) {
      if (!r.visivel) continue;
      const largura = Math.ceil(g.measureText(r.texto).width);
      g.fillStyle = '#000080';
      g.fillRect(r.x, r.y, largura, 16);
      g.fillStyle = '#ffffff';
      g.fillText(r.texto, r.x, r.y + 1);
    }
    return new Promise((pronto) => c.toBlob(pronto, 'image/png'));
  }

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

  // The picture and the launch's line as one clipboard item. Where the browser refuses, the page
  // says so and offers the file: a copy is never lost in silence.
  async function copiaImagem() {
    if (!vista.bloqueada) return;
    const linha = sessao.linha();
    // The item is made at once, within the user's gesture; its picture follows.
    const blob = imagem();
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem !== 'function') {
      ofereceDownload(await blob, 'Este navegador não deixa a página pôr imagens na área de transferência. ' +
        'Baixe a imagem e insira-a na folha de exercícios ou no slide.');
      estado.copias.push('sem área de transferência');
      return;
    }
    try {
      await navigator.clipboard.write([
        new ClipboardItem({ 'image/png': blob, 'text/plain': new Blob([linha], { type: 'text/plain' }) }),
      ]);
      ultimaImagem = await blob;
      estado.copias.push('copiada');
      anuncia('Imagem do gráfico copiada.');
    } catch (erro) {
      ofereceDownload(await blob, 'O navegador não deixou copiar a imagem para a área de transferência ' +
        `(${erro && erro.message ? erro.message : erro}). Baixe a imagem e insira-a na folha de ` +
        'exercícios ou no slide.');
      estado.copias.push(String(erro && erro.name ? `${erro.name}: ${erro.message}` : erro));
    }
  }

  // Ctrl+C copies the picture anywhere but in a field, where it copies the field's text.
  document.addEventListener('keydown', (e) => {
    if (!M || estado.etapa !== 'pronto') return;
    const emCampo = campos.includes(document.activeElement) && !document.activeElement.disabled;
    if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === 'c' && !emCampo) {
      if (!vista.bloqueada || document.querySelector('dialog[open]')) return;
      e.preventDefault();
      copiaImagem();
    } else if (e.key === 'Escape' && !menu.hidden) {
      fechaMenu();
    }
  });

  // The plot's menu, at a right click or a long press on it, while a launch is shown.
  function fechaMenu() {
    menu.hidden = true;
  }
  canvas.addEventListener('contextmenu', (e) => {
    if (!vista || !vista.bloqueada) return;
    e.preventDefault();
    menu.style.left = `${e.pageX}px`;
    menu.style.top = `${e.pageY}px`;
    menu.hidden = false;
    $('copiar').focus();
  });
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target)) fechaMenu();
  });
  $('copiar').addEventListener('click', () => {
    fechaMenu();
    copiaImagem();
  });
  $('baixar-menu').addEventListener('click', async () => {
    fechaMenu();
    baixa(await imagem());
  });
  $('baixar').addEventListener('click', () => {
    if (ultimaImagem) baixa(ultimaImagem);
    copia.hidden = true;
  });
  $('fechar-copia').addEventListener('click', () => {
    copia.hidden = true;
  });

  // --- Start ---------------------------------------------------------------------------------

  // Offline after the first visit, and a new release at the next start (atualizacao.js, sw.js).
  // Begun once the window is drawn: the service worker's install fetches the files, and would
  // otherwise share the first download's bandwidth.
  function registraServiceWorker() {
    if (versao) KoplaAtualizacao.inicia(versao);
  }

  // The window is laid out at once, before the module arrives.
  function preparaJanela() {
    if (location.protocol === 'file:' || faltaNoNavegador()) return;
    janela.hidden = false;
    dispoe();
    window.addEventListener('resize', dispoe);
    dedo.addEventListener('change', dispoe);
    // A change of zoom or of screen changes the device pixels: the blocks follow.
    const vigia = () => {
      const consulta = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
      consulta.addEventListener('change', () => {
        dispoe();
        vigia();
      }, { once: true });
    };
    vigia();
    // The page's size in device pixels changes with the zoom too, where a browser tells no
    // resize (Chromium's emulation of a device after a screenshot).
    if ('ResizeObserver' in window) {
      try {
        new ResizeObserver(dispoe).observe(document.documentElement, { box: 'device-pixel-content-box' });
      } catch (e) {
        // A browser without that box (Safari) tells the zoom by resize.
      }
    }
  }

  function mostraJanela() {
    carregando.hidden = true;
    janela.inert = false;
    dispoe();
    campos[0].focus({ preventScroll: true });
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        estado.desenhada = performance.now();
        estado.etapa = 'pronto';
        registraServiceWorker();
      })
    );
  }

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
        'Este navegador não tem WebAssembly, de que o KOPLA – Balistrel precisa para funcionar na página.',
        'Use um navegador atual (Chrome, Edge, Firefox ou Safari), ou instale a versão para ' +
          'computador (Windows ou Linux).',
      ]);
      return;
    }
    let modulo, fonte;
    try {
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
      // The link stopped or fell before the release's list arrived: nothing of the program came
      // yet, so trying again is loading the page again.
      if (erro && erro.name === 'ErroDeArquivo' && erro.nome === 'versao.json' &&
          (erro.tipo === 'parada' || erro.tipo === 'queda')) {
        mostraFalta([
          erro.tipo === 'parada'
            ? 'A conexão parou antes de a página saber qual versão do programa carregar: nenhum ' +
              'dado chegou em 30 segundos.'
            : 'A conexão caiu antes de a página saber qual versão do programa carregar.',
          'Verifique a rede e clique em Tentar de novo.',
        ]);
        const botao = document.createElement('button');
        botao.type = 'button';
        botao.textContent = 'Tentar de novo';
        botao.addEventListener('click', () => location.reload());
        falta.append(botao);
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
    try {
      (0, eval)(fonte); // defines KoplaModulo
      M = await window.KoplaModulo({
        instantiateWasm(importacoes, pronto) {
          WebAssembly.instantiate(modulo, importacoes).then((instancia) => pronto(instancia, modulo));
          return {};
        },
        print: (texto) => console.log(texto),
        printErr: (texto) => console.warn(texto),
      });
      sessao.separadores = separadores();
      sessao.inicia(sessao.separadores);
      sessao.vista();
      aplica();
      pinta();
      // The browser's language changed (its settings): the session reads with its separators now,
      // as the desktop's window does when the system's settings change.
      window.addEventListener('languagechange', () => {
        sessao.separadores = separadores();
        sessao.defineSeparadores(sessao.separadores);
        sessao.vista();
        aplica();
      });
    } catch (erro) {
      estado.erro = String(erro && erro.stack ? erro.stack : erro);
      mostraFalta(['O programa não pôde ser iniciado.', String(erro)]);
      return;
    }
    mostraJanela();
  }

  preparaJanela();
  inicia();
})();
