// The page's downloads, in the window and in the service worker: a file of the release checked
// against the release's list (versao.json: each file's size and SHA-256), fetched past any stale
// copy of the browser's HTTP cache, with the bytes counted as they arrive, a stall (no byte for a
// while) and a cut told apart, and a cut download resumed with Range where the server allows it.
// Plain script, no DOM outside KoplaBaixa.perguntaNa: the service worker imports it too.
'use strict';

(function (global) {
  // --- SHA-256, fed as the bytes arrive (WebCrypto has none incremental, nor any outside https) ---
  const K = new Uint32Array([
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
  ]);

  class Sha256 {
    constructor() {
      this.h = new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c,
        0x1f83d9ab, 0x5be0cd19]);
      this.w = new Uint32Array(64);
      this.resto = new Uint8Array(64);
      this.noResto = 0;
      this.total = 0;
    }

    // One 64-byte block at p of d.
    bloco(d, p) {
      const w = this.w;
      for (let i = 0; i < 16; i++, p += 4) w[i] = (d[p] << 24) | (d[p + 1] << 16) | (d[p + 2] << 8) | d[p + 3];
      for (let i = 16; i < 64; i++) {
        const a = w[i - 15], b = w[i - 2];
        const s0 = ((a >>> 7) | (a << 25)) ^ ((a >>> 18) | (a << 14)) ^ (a >>> 3);
        const s1 = ((b >>> 17) | (b << 15)) ^ ((b >>> 19) | (b << 13)) ^ (b >>> 10);
        w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
      }
      const h = this.h;
      let a = h[0], b = h[1], c = h[2], e = h[4], f = h[5], g = h[6], x = h[3], y = h[7];
      for (let i = 0; i < 64; i++) {
        const S1 = ((e >>> 6) | (e << 26)) ^ ((e >>> 11) | (e << 21)) ^ ((e >>> 25) | (e << 7));
        const t1 = (y + S1 + ((e & f) ^ (~e & g)) + K[i] + w[i]) | 0;
        const S0 = ((a >>> 2) | (a << 30)) ^ ((a >>> 13) | (a << 19)) ^ ((a >>> 22) | (a << 10));
        const t2 = (S0 + ((a & b) ^ (a & c) ^ (b & c))) | 0;
        y = g; g = f; f = e; e = (x + t1) | 0; x = c; c = b; b = a; a = (t1 + t2) | 0;
      }
      h[0] += a; h[1] += b; h[2] += c; h[3] += x; h[4] += e; h[5] += f; h[6] += g; h[7] += y;
    }

    atualiza(dados) {
      let p = 0;
      this.total += dados.length;
      if (this.noResto) {
        const n = Math.min(64 - this.noResto, dados.length);
        this.resto.set(dados.subarray(0, n), this.noResto);
        this.noResto += n;
        p = n;
        if (this.noResto < 64) return this;
        this.bloco(this.resto, 0);
        this.noResto = 0;
      }
      for (; p + 64 <= dados.length; p += 64) this.bloco(dados, p);
      this.resto.set(dados.subarray(p), 0);
      this.noResto = dados.length - p;
      return this;
    }

    // The digest in hex; the object is spent.
    resumo() {
      const bits = this.total * 8;
      const fim = new Uint8Array(this.noResto < 56 ? 64 - this.noResto : 128 - this.noResto);
      fim[0] = 0x80;
      const v = new DataView(fim.buffer);
      v.setUint32(fim.length - 8, Math.floor(bits / 0x100000000));
      v.setUint32(fim.length - 4, bits >>> 0);
      const total = this.total;
      this.atualiza(fim);
      this.total = total;
      return Array.from(this.h, (n) => n.toString(16).padStart(8, '0')).join('');
    }
  }

  // --- What went wrong -------------------------------------------------------------------------

  // tipo: 'parada' (no byte for a while), 'queda' (the connection failed), 'danificada' (the bytes
  // are not the list's), 'falta' (the server has no such file), 'http' (another refusal).
  class ErroDeArquivo extends Error {
    constructor(tipo, nome, detalhes) {
      super(`${nome}: ${{ parada: 'a conexão parou', queda: 'a conexão falhou', danificada: 'danificado',
        falta: 'não está no servidor', http: `o servidor respondeu ${detalhes.status}` }[tipo] || tipo}`);
      this.name = 'ErroDeArquivo';
      this.tipo = tipo;
      this.nome = nome;
      Object.assign(this, detalhes);
    }
  }

  const PARADA_MS = 15000;
  const LISTA = 'versao.json';

  const kb = (n) => Math.round(n / 1000).toLocaleString('pt-BR');
  const bytes = (n) => n.toLocaleString('pt-BR');

  // In the window, the files of a page a service worker controls come from its cache (the
  // release it checked); otherwise past the HTTP cache's copies, revalidated ('no-cache').
  function controlada() {
    return !!(global.navigator && navigator.serviceWorker && navigator.serviceWorker.controller);
  }

  // The release's list. cache: the fetch's cache mode (by default, the controlling service
  // worker's copy, or the server's, never a stale one of the HTTP cache).
  async function lista(opcoes = {}) {
    const ac = new AbortController();
    const relogio = setTimeout(() => ac.abort(), opcoes.paradaMs || PARADA_MS * 2);
    let texto;
    try {
      const resposta = await fetch(LISTA, { cache: opcoes.cache || (controlada() ? 'default' : 'no-store'),
        signal: ac.signal });
      if (resposta.status === 404) throw new ErroDeArquivo('falta', LISTA, {});
      if (!resposta.ok) throw new ErroDeArquivo('http', LISTA, { status: resposta.status });
      texto = await resposta.text();
    } catch (erro) {
      if (erro instanceof ErroDeArquivo) throw erro;
      throw new ErroDeArquivo(ac.signal.aborted ? 'parada' : 'queda', LISTA, { causa: String(erro) });
    } finally {
      clearTimeout(relogio);
    }
    let dados;
    try {
      dados = JSON.parse(texto);
    } catch (erro) {
      throw new ErroDeArquivo('danificada', LISTA, {});
    }
    if (!dados || typeof dados.versao !== 'string' || typeof dados.id !== 'string' || !dados.arquivos)
      throw new ErroDeArquivo('danificada', LISTA, {});
    return dados;
  }

  // Which form of the file these bytes are: 'arquivo' (the file itself), 'conteudo' (a .gz's
  // content, which a server that sends it gzip-encoded has the browser hand over), or null.
  function forma(item, n, resumo) {
    if (n === item.tamanho && resumo === item.sha256) return 'arquivo';
    if (item.conteudo && n === item.conteudo.tamanho && resumo === item.conteudo.sha256) return 'conteudo';
    return null;
  }

  const espera = (ms) => new Promise((pronto) => setTimeout(pronto, ms));

  function junta(partes, n) {
    const dados = new Uint8Array(n);
    let p = 0;
    for (const parte of partes) {
      dados.set(parte, p);
      p += parte.length;
    }
    return dados;
  }

  // The first byte a 206 answer holds (Content-Range: bytes FIRST-LAST/TOTAL).
  function inicioDaParte(resposta) {
    const m = /^bytes (\d+)-/.exec(resposta.headers.get('Content-Range') || '');
    return m ? Number(m[1]) : -1;
  }

  // One transfer of a file, resumed across stalls and cuts: its bytes, their SHA-256, the type.
  // A cut resumes by itself (opcoes.tentativas times); a stall, and a cut that keeps coming, wait
  // for opcoes.pergunta(problema) (the student's "try again"); without it they are thrown.
  async function transfere(nome, item, modo, opcoes) {
    const paradaMs = opcoes.paradaMs || PARADA_MS;
    const aviso = opcoes.aoAviso || (() => {});
    let partes = [], n = 0, hash = new Sha256(), validador = null, codificada = false, tipo = null;
    let esperado = item.tamanho, tentativas = 0;
    for (;;) {
      const ac = new AbortController();
      let parou = false, relogio = null;
      const vigia = () => {
        clearTimeout(relogio);
        relogio = setTimeout(() => {
          parou = true;
          ac.abort();
        }, paradaMs);
      };
      // Resumed only where the bytes are the server's own: a gzip-encoded answer is the browser's.
      const continua = n > 0 && !codificada;
      if (n > 0 && !continua) {
        partes = [];
        n = 0;
        hash = new Sha256();
      }
      const cabecalhos = {};
      if (continua) {
        cabecalhos.Range = `bytes=${n}-`;
        if (validador) cabecalhos['If-Range'] = validador;
      }
      try {
        vigia();
        const resposta = await fetch(nome, { cache: continua ? 'no-store' : modo, headers: cabecalhos,
          signal: ac.signal });
        if (resposta.status === 404) throw new ErroDeArquivo('falta', nome, {});
        if (continua && resposta.status === 206 && inicioDaParte(resposta) === n) {
          aviso('continua', { nome, recebidos: n, total: esperado });
        } else if (resposta.status === 200) {
          if (continua) {
            // The server sends the whole file again: what had arrived is dropped.
            aviso('recomeca', { nome, recebidos: n, total: esperado });
            partes = [];
            n = 0;
            hash = new Sha256();
          }
          codificada = !!resposta.headers.get('Content-Encoding');
          const etag = resposta.headers.get('ETag');
          validador = etag && !etag.startsWith('W/') ? etag : resposta.headers.get('Last-Modified');
          tipo = resposta.headers.get('Content-Type');
        } else {
          throw new ErroDeArquivo('http', nome, { status: resposta.status });
        }
        const leitor = resposta.body.getReader();
        for (;;) {
          const { done, value } = await leitor.read();
          vigia();
          if (done) break;
          // The first bytes tell a .gz's content (no gzip header) from the file itself.
          if (n === 0 && item.conteudo && value.length >= 2 && !(value[0] === 0x1f && value[1] === 0x8b))
            esperado = item.conteudo.tamanho;
          partes.push(value);
          n += value.length;
          hash.atualiza(value);
          if (opcoes.aoProgresso) opcoes.aoProgresso(nome, n, esperado);
        }
        clearTimeout(relogio);
        return { dados: junta(partes, n), n, resumo: hash.resumo(), tipo, codificada };
      } catch (erro) {
        clearTimeout(relogio);
        if (erro instanceof ErroDeArquivo) throw erro;
        const problema = new ErroDeArquivo(parou ? 'parada' : 'queda', nome,
          { recebidos: n, total: esperado, paradaMs, causa: String(erro) });
        if (!parou && tentativas < (opcoes.tentativas ?? 2)) {
          tentativas++;
          aviso('caiu', problema);
          await espera(1000 * tentativas);
          continue;
        }
        if (!opcoes.pergunta) throw problema;
        await opcoes.pergunta(problema);
        tentativas = 0;
      }
    }
  }

  // A file of the release, whole and the list's, or an ErroDeArquivo. Fetched first as the cache
  // mode says; bytes that are not the list's are fetched once more straight from the server
  // ('reload': a copy the HTTP cache revalidated by date alone may be an older release's).
  // Returns { dados, forma, tipo, n }.
  async function arquivo(nome, versao, opcoes = {}) {
    const item = versao.arquivos[nome];
    if (!item) throw new ErroDeArquivo('falta', nome, { versao: versao.versao, naLista: false });
    const modos = [opcoes.cache || (controlada() ? 'default' : 'no-cache')];
    if (modos[0] !== 'reload') modos.push('reload');
    let ultimo = null;
    for (const modo of modos) {
      const r = await transfere(nome, item, modo, opcoes);
      const f = forma(item, r.n, r.resumo);
      if (f) return { dados: r.dados, forma: f, tipo: r.tipo, n: r.n };
      ultimo = r;
    }
    throw new ErroDeArquivo('danificada', nome, { versao: versao.versao, recebidos: ultimo.n,
      esperado: item.tamanho });
  }

  // --- The words the page shows ------------------------------------------------------------

  const AVISE = 'Não é um problema do seu computador nem da sua conexão. Avise quem cuida do ' +
    'servidor da escola: a pasta desta página precisa ser copiada de novo, inteira, do pacote ' +
    'da versão.';

  // The paragraphs that explain an ErroDeArquivo of a damaged or incomplete copy; null for others.
  function explica(erro) {
    if (!erro || erro.name !== 'ErroDeArquivo') return null;
    const versao = erro.versao ? ` da versão ${erro.versao}` : '';
    if (erro.tipo === 'danificada' && erro.nome === LISTA)
      return ['A cópia do KOPLA – Balistrel neste servidor está danificada: a lista de arquivos da ' +
        `versão (${LISTA}) não pôde ser lida.`, AVISE];
    if (erro.tipo === 'danificada')
      return [`A cópia do KOPLA – Balistrel neste servidor está danificada: o arquivo ${erro.nome} ` +
        `não é o${versao} (chegaram ${bytes(erro.recebidos)} bytes; a lista da versão diz ` +
        `${bytes(erro.esperado)}).`, AVISE];
    if (erro.tipo === 'falta')
      return [`A cópia do KOPLA – Balistrel neste servidor está incompleta: falta o arquivo ${erro.nome}.`,
        AVISE];
    return null;
  }

  // The line that says what happened to the link (stall, cut, resume), in Portuguese.
  function descreve(tipo, p) {
    const quanto = p.total ? `${kb(p.recebidos)} kB de ${kb(p.total)} kB recebidos` : `${kb(p.recebidos)} kB recebidos`;
    switch (tipo) {
      case 'parada':
        return `A conexão parou: nenhum dado chegou em ${Math.round(p.paradaMs / 1000)} segundos ` +
          `(${quanto}). Verifique a rede e clique em Tentar de novo.`;
      case 'queda':
        return `A conexão caiu (${quanto}). Verifique a rede e clique em Tentar de novo.`;
      case 'caiu':
        return `A conexão caiu (${quanto}); tentando de novo…`;
      case 'continua':
        return `Continuando de onde parou (${kb(p.recebidos)} kB já recebidos).`;
      case 'recomeca':
        return `O servidor não permite continuar de onde parou: o arquivo ${p.nome} é baixado de ` +
          'novo desde o início.';
      default:
        return '';
    }
  }

  // In the window: opcoes.aoAviso and opcoes.pergunta that show the link's state in an element
  // holding a paragraph and a "Tentar de novo" button; the line stays until the download ends.
  function perguntaNa(elemento) {
    const texto = elemento.querySelector('p');
    const botao = elemento.querySelector('button');
    const registro = (KoplaBaixa.registro = KoplaBaixa.registro || []);
    const mostra = (linha, comBotao) => {
      registro.push(linha);
      texto.textContent = linha;
      botao.hidden = !comBotao;
      elemento.hidden = false;
    };
    return {
      aoAviso: (tipo, p) => mostra(descreve(tipo, p), false),
      pergunta: (problema) =>
        new Promise((pronto) => {
          mostra(descreve(problema.tipo, problema), true);
          botao.focus();
          botao.addEventListener('click', () => {
            botao.hidden = true;
            texto.textContent = 'Tentando de novo…';
            pronto();
          }, { once: true });
        }),
    };
  }

  const KoplaBaixa = { Sha256, ErroDeArquivo, PARADA_MS, LISTA, lista, arquivo, forma, explica,
    descreve, perguntaNa, controlada };
  global.KoplaBaixa = KoplaBaixa;
})(self);
