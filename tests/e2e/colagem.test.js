// Large pastes in the real window: xclip serves the X clipboard or the primary selection with a
// chat export of a given size, xdotool presses Ctrl+V into the focused box or clicks the middle
// button over it, and the window must answer: a sign that the paste is under way within 2 s, the
// paste taken (held beside the box, or in the box when small) soon after, and the page never
// without an answer for long meanwhile. A 20 MB paste is then checked with Ctrl+Enter: the busy
// state is drawn at once and the verdict follows. A paste over the cap is refused as it arrives.
//
// Then the keys a person presses after a large paste, with real keys, at 1 MB and 6 MB, pasted by
// Ctrl+V and by a middle click, with the page in Portuguese and in Arabic: text typed before the
// paste, a letter and Enter after it, Backspace, Delete, the clear button and Ctrl+A with typing
// each removing it and Ctrl+Z bringing it back (Ctrl+Shift+Z and Ctrl+Y doing it again), then
// Ctrl+Enter from the clear button or after a language is picked. The history entry of the check
// shows what was checked: the typed text and the paste at its start, the text typed after the
// paste by the address it names.
//
// The shell reads the paste without holding the page: the time from the page hearing of the paste
// to the text offered to it (the shell's read) is logged, and the page must draw frames all along,
// none more than PARTE_DA_PAGINA apart.
// Run under a display: tools/com-tela.sh node --test tests/e2e/colagem.test.js
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';
import { after, before, test } from 'node:test';
import { aguardar, encerrar, janelaDe, prepararAmbiente, xdotool } from './programa.js';

const MB = 1024 * 1024;
// The sanitized build runs the program several times slower (MK_FOLGA, set by CTest).
const FOLGA = Number(process.env.MK_FOLGA ?? 1);
// The longest the page may go without drawing a frame while a paste comes in.
const PARTE_DA_PAGINA = 0.5;
// The longest a paste may leave the window without an answer: a sign, or the paste taken.
const RESPOSTA = 2;

// Lines of an exported chat: accents, an emoji, a link and amounts, so the check has work in
// every line and the text is one of two-byte units, as most chats are.
const LINHAS = [
  '[12/03/2025 10:41] Ana: Oi mãe, troquei de número. Salva esse aqui, tá?',
  '[12/03/2025 10:42] Mãe: Oi filha! Tudo bem? Que aconteceu com o outro?',
  '[12/03/2025 10:44] Ana: Caiu na água 😅 Me faz um pix de R$ 1.800,00 hoje? É urgente',
  '[12/03/2025 10:45] Ana: Paga aqui: https://rastreio-correios.entrega-retida.top/pagar',
  '[12/03/2025 10:47] Mãe: Vou ver com seu pai. Já te ligo.',
];

/** A chat export of exactly `bytes` bytes of UTF-8, lines numbered so none repeats. */
function conversa(bytes) {
  const partes = [];
  let total = 0;
  for (let i = 0; ; i += 1) {
    const linha = `${LINHAS[i % LINHAS.length]} #${i}\n`;
    const tamanho = Buffer.byteLength(linha);
    if (total + tamanho > bytes) break;
    partes.push(linha);
    total += tamanho;
  }
  partes.push('.'.repeat(bytes - total));
  return partes.join('');
}

// `total`: seconds from the paste to the window answering after it was taken, when that is held
// to a bound; `conferir`: seconds from Ctrl+Enter to the verdict. Every case is held to a sign or
// an answer within RESPOSTA seconds.
const CASOS = [
  { nome: '20 KB, into the box', bytes: 20 * 1024, total: 0.5 },
  { nome: '0.1 MB', bytes: Math.round(0.1 * MB), total: 0.5, guardada: true },
  { nome: '0.5 MB', bytes: MB / 2, total: 0.5, guardada: true },
  { nome: '1 MB', bytes: MB, total: 1, guardada: true },
  { nome: '1 MB by a middle click', bytes: MB, total: 1, guardada: true, primaria: true },
  { nome: '6 MB', bytes: 6 * MB, total: RESPOSTA, guardada: true },
  {
    nome: '6 MB by a middle click',
    bytes: 6 * MB,
    total: RESPOSTA,
    guardada: true,
    primaria: true,
  },
  { nome: '20 MB', bytes: 20 * MB, total: RESPOSTA, guardada: true, conferir: 3 },
  { nome: '20 MB by a middle click', bytes: 20 * MB, guardada: true, primaria: true },
  // At the cap: the sign is the answer; the text follows as the machine can read it.
  { nome: '50 MB', bytes: 50 * MB, guardada: true },
  { nome: '50 MB by a middle click', bytes: 50 * MB, guardada: true, primaria: true },
  { nome: '60 MB, over the cap', bytes: 60 * MB, recusada: true },
];

let amb;
let s;
let janela;
before(async () => {
  amb = await prepararAmbiente();
  s = await amb.abrir();
  janela = await aguardar(() => janelaDe(s.pid, '^Marlowen Korvane$'), { oQue: 'the window' });
});
after(async () => {
  await encerrar(s);
  await amb?.fechar();
});

const segundos = (desde) => (performance.now() - desde) / 1000;
const agora = (script, ...args) => s.executar(script, ...args);

/**
 * An X selection (the clipboard, or the primary selection) holding the file's bytes as text,
 * served by xclip until `fechar`.
 */
async function areaDeTransferencia(arquivo, selecao = 'clipboard') {
  const xclip = spawn('xclip', ['-selection', selecao, '-quiet', '-i', arquivo], {
    stdio: 'ignore',
  });
  const dono = () => {
    try {
      return execFileSync('xclip', ['-selection', selecao, '-o', '-t', 'TARGETS'], {
        encoding: 'utf8',
        timeout: 2000,
        stdio: ['ignore', 'pipe', 'ignore'],
      }).includes('UTF8_STRING');
    } catch {
      return false;
    }
  };
  await aguardar(dono, { limite: 10000, oQue: 'xclip to own the selection' });
  return { fechar: () => xclip.kill() };
}

/** The selection holding `texto` (written to a file of the test's home), until `fechar`. */
function servir(texto, selecao) {
  const arquivo = amb.caminho(`colagem-${selecao}.txt`);
  writeFileSync(arquivo, texto);
  return areaDeTransferencia(arquivo, selecao);
}

/** Back to an empty form with the focus in the box, the window active. */
async function formularioVazio() {
  await agora(`
    document.querySelector('.foot .btn-primary')?.click();
    document.querySelector('.colagem .btn')?.click();`);
  await aguardar(() =>
    agora(`const a = document.querySelector('#entrada');
      if (!a || document.querySelector('.colagem')) return false;
      // A change of the text also takes a size refusal away.
      a.value = '';
      a.dispatchEvent(new Event('input', { bubbles: true }));
      a.focus();
      return document.activeElement === a && !document.querySelector('.erro-box');`),
  );
  xdotool('windowactivate', '--sync', janela);
}

/** A point of the element `seletor` (its top-left corner moved by dx, dy), in screen pixels. */
async function pontoEm(seletor, dx = 40, dy = 40) {
  const [x, y] = await agora(
    `const r = document.querySelector(arguments[0]).getBoundingClientRect();
    return [r.left + arguments[1], r.top + arguments[2]];`,
    seletor,
    dx,
    dy,
  );
  const g = xdotool('getwindowgeometry', '--shell', janela);
  const [jx, jy] = ['X', 'Y'].map((k) => Number(new RegExp(`^${k}=(\\d+)`, 'm').exec(g)[1]));
  return [String(Math.round(jx + x)), String(Math.round(jy + y))];
}

/** A click of the pointer's button (1 the left, 2 the middle) on the element `seletor`. */
async function clicar(seletor, botao = 1, dx, dy) {
  xdotool('mousemove', ...(await pontoEm(seletor, dx, dy)), 'click', String(botao));
}

// When the page heard of a paste the shell reads and when the text was offered to it (page
// clock), and the longest time between two frames from then until `window.__colagem.fim` is set.
const MARCAR_A_LEITURA = `
  window.__colagem = { quadro: 0 };
  if (!window.__marcando) {
    window.__marcando = true;
    document.addEventListener('casca:colando', () => {
      const c = window.__colagem;
      c.pedida ??= performance.now();
      let ultimo = performance.now();
      const quadro = () => {
        const agora = performance.now();
        c.quadro = Math.max(c.quadro, agora - ultimo);
        ultimo = agora;
        if (c.fim === undefined) requestAnimationFrame(quadro);
      };
      requestAnimationFrame(quadro);
    }, true);
    document.addEventListener('casca:colar', () => {
      window.__colagem.lida ??= performance.now();
    }, true);
  }`;

/**
 * Pastes with Ctrl+V (or a middle click on the box) and waits for the page to have taken it
 * (`pronto`, a page script): the seconds to the paste-under-way sign, if one was needed. Then
 * presses Tab and waits for the focus to leave the box. Gives the seconds from the paste to then,
 * those of the shell's read, and the longest the page went without a frame meanwhile.
 */
async function colarEResponder(pronto, { primaria = false } = {}) {
  await agora(MARCAR_A_LEITURA);
  const ponto = primaria ? await pontoEm('#entrada') : null;
  const inicio = performance.now();
  if (primaria) xdotool('mousemove', ...ponto, 'click', '2');
  else xdotool('key', '--clearmodifiers', 'ctrl+v');
  let sinal = null;
  await aguardar(
    async () => {
      const r = await agora(`const c = window.__colagem;
        const pronto = (() => { ${pronto} })();
        if (pronto) c.fim ??= performance.now();
        return { sinal: !!document.querySelector('.colando'), pronto };`);
      if (r.sinal && sinal === null) sinal = segundos(inicio);
      return r.pronto;
    },
    { passo: 10, limite: 120000, oQue: 'the paste taken' },
  );
  const tomada = segundos(inicio);
  xdotool('key', 'Tab');
  await aguardar(() => agora(`return document.activeElement?.id !== 'entrada'`), {
    passo: 10,
    oQue: 'the Tab after the paste',
  });
  const total = segundos(inicio);
  const c = await agora('return window.__colagem');
  const leitura = c.lida !== undefined ? (c.lida - c.pedida) / 1000 : 0;
  xdotool('key', 'shift+Tab');
  await aguardar(() => agora(`return document.activeElement?.id === 'entrada'`), {
    oQue: 'the focus back in the box',
  });
  return { total, tomada, leitura, sinal, quadro: c.quadro / 1000 };
}

/** Ctrl+Enter in the box: seconds to the busy state drawn (page clock) and to the verdict. */
async function conferirComTeclado() {
  await agora(`
    window.__marcas = {};
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') window.__marcas.tecla ??= performance.now();
    }, { capture: true });
    const botao = document.querySelector('.acoes .btn-primary');
    new MutationObserver((_, o) => {
      if (!botao.disabled) return;
      o.disconnect();
      requestAnimationFrame(() => { window.__marcas.ocupado = performance.now(); });
    }).observe(botao, { attributes: true });`);
  const inicio = performance.now();
  xdotool('key', '--clearmodifiers', 'ctrl+Return');
  await aguardar(() => agora(`return !!document.querySelector('.verdict')`), {
    passo: 20,
    limite: 120000,
    oQue: 'the verdict',
  });
  const veredito = segundos(inicio);
  const marcas = await agora('return window.__marcas');
  return { ocupado: (marcas.ocupado - marcas.tecla) / 1000, veredito };
}

/** One paste of the case, timed and checked. */
async function colar(caso) {
  const texto = conversa(caso.bytes);
  const clip = await servir(texto, caso.primaria ? 'primary' : 'clipboard');
  try {
    await formularioVazio();
    let pronto = `return document.querySelector('#entrada').value.length > 0`;
    if (caso.recusada) pronto = `return !!document.querySelector('.erro-box')`;
    else if (caso.guardada) pronto = `return !!document.querySelector('.colagem')`;
    const { total, tomada, leitura, sinal, quadro } = await colarEResponder(pronto, caso);
    const aoSinal = sinal ?? tomada;
    console.log(
      `${caso.nome}: sign ${sinal === null ? 'not needed' : `${sinal.toFixed(2)} s`}, taken ` +
        `${tomada.toFixed(2)} s and the window answered ${total.toFixed(2)} s after the ` +
        `paste; the shell's read ${leitura.toFixed(2)} s; longest time without a frame ` +
        `${quadro.toFixed(2)} s`,
    );
    assert.ok(aoSinal < RESPOSTA * FOLGA, `no sign or answer for ${aoSinal.toFixed(2)} s`);
    assert.ok(quadro < PARTE_DA_PAGINA * FOLGA, `no frame for ${quadro.toFixed(2)} s`);
    if (caso.total) {
      assert.ok(total < caso.total * FOLGA, `${total.toFixed(2)} s, want < ${caso.total} s`);
    }

    const estado = await agora(`return {
      valor: document.querySelector('#entrada').value.length,
      resumo: document.querySelector('.colagem b')?.textContent ?? null,
      erro: document.querySelector('.erro-box')?.textContent ?? null,
    }`);
    if (caso.recusada) {
      assert.match(estado.erro, /50 MB/);
      assert.equal(estado.resumo, null);
      assert.equal(estado.valor, 0);
    } else if (caso.guardada) {
      assert.equal(estado.valor, 0);
      assert.match(estado.resumo, /\(\d+([.,]\d)?\s?\S+\)$/);
    } else {
      assert.equal(estado.valor, texto.length);
      assert.equal(estado.resumo, null);
    }

    if (caso.conferir) {
      const { ocupado, veredito } = await conferirComTeclado();
      console.log(
        `${caso.nome}: busy drawn ${ocupado.toFixed(3)} s after the key, ` +
          `verdict ${veredito.toFixed(2)} s after Ctrl+Enter`,
      );
      assert.ok(ocupado < 0.1 * FOLGA, `busy state drawn after ${ocupado.toFixed(3)} s`);
      assert.ok(
        veredito < caso.conferir * FOLGA,
        `${veredito.toFixed(2)} s, want < ${caso.conferir} s`,
      );
    }
  } finally {
    clip.fechar();
  }
}

// A timed case that misses once is tried again: a shared machine's stray second (another job, the
// first frame of a fresh page) is no fault of the program, while a real one fails both times.
for (const caso of CASOS) {
  test(`a paste of ${caso.nome}`, async () => {
    try {
      await colar(caso);
    } catch (falha) {
      console.log(`${caso.nome}: tried again after: ${falha.message}`);
      await colar(caso);
    }
  });
}

// The keys after a large paste. What each journey types before the paste, in its page language.
const ANTES = { 'pt-BR': 'Minha tia mandou isto: ', ar: 'عمتي أرسلت هذا: ' };

/** The box and the held paste as the page shows them. */
const estadoDaCaixa = () =>
  agora(`return {
    campo: document.querySelector('#entrada').value,
    inicio: document.querySelector('.colagem-inicio')?.textContent ?? null,
    foco: document.activeElement?.id || document.activeElement?.className || null,
  }`);

/** Presses the keys (xdotool's names), then waits for the box to show `campo` and the held paste
 * to be there or gone (`guardada`). */
async function teclar(teclas, campo, guardada) {
  for (const t of teclas) xdotool('key', '--clearmodifiers', t);
  return aguardar(
    async () => {
      const e = await estadoDaCaixa();
      return e.campo === campo && (e.inicio !== null) === guardada && e;
    },
    { passo: 20, limite: 10000, oQue: `${teclas.join(' ')}: the box ${JSON.stringify(campo)}` },
  );
}

/** Picks the language in the title bar with the pointer, as a person does. */
async function escolherIdioma(codigo) {
  await clicar('.tb-lang-valor', 1, 10, 8);
  await aguardar(() => agora(`return !document.querySelector('.tb-lang-lista').hidden`), {
    oQue: 'the language list open',
  });
  await clicar(`.tb-lang-lista li[lang="${codigo}"]`, 1, 20, 8);
  await aguardar(
    () =>
      agora(
        `return document.documentElement.lang === arguments[0] &&
          document.querySelector('.tb-lang-lista').hidden &&
          document.activeElement?.classList.contains('tb-lang-valor')`,
        codigo,
      ),
    { oQue: `the page in ${codigo}, the focus on the picker` },
  );
}

const JORNADAS = [];
for (const bytes of [MB, 6 * MB]) {
  for (const idioma of ['pt-BR', 'ar']) {
    for (const primaria of [false, true]) JORNADAS.push({ bytes, idioma, primaria });
  }
}

async function jornada({ bytes, idioma, primaria }, numero) {
  const antes = ANTES[idioma];
  const chat = conversa(bytes);
  const dominio = `fim-${numero}.top`;
  const depois = `\nveja www.${dominio}`;
  const clip = await servir(chat, primaria ? 'primary' : 'clipboard');
  try {
    await formularioVazio();
    await escolherIdioma(idioma);
    // Into the box with the pointer, the text typed there, then the paste.
    await clicar('#entrada');
    // Letters outside the keyboard's layout are typed through a remapped key: slowly.
    xdotool('type', '--delay', '60', antes);
    let digitado;
    await aguardar(async () => (digitado = (await estadoDaCaixa()).campo) === antes, {
      limite: 5000,
      oQue: `the text typed, ${JSON.stringify(antes)}`,
    }).catch((falha) => {
      throw new Error(`${falha.message}; the box holds ${JSON.stringify(digitado)}`);
    });
    // xdotool types letters outside the keyboard's layout by remapping a key, and the display
    // then delivers pointer events a second or two late: a click on the box, answered, first.
    const ponto = await pontoEm('#entrada');
    await agora(`window.__clique = false;
      document.addEventListener('mousedown', () => { window.__clique = true; }, { once: true });`);
    xdotool('mousemove', ...ponto, 'click', '1');
    await aguardar(() => agora('return window.__clique'), { oQue: 'the pointer answered' });
    await agora(MARCAR_A_LEITURA);
    const inicio = performance.now();
    if (primaria) xdotool('click', '2');
    else xdotool('key', '--clearmodifiers', 'ctrl+v');
    const colada = await aguardar(
      async () => {
        const e = await estadoDaCaixa();
        return e.inicio !== null && e;
      },
      { passo: 10, limite: 60000, oQue: 'the paste held' },
    );
    const tempo = segundos(inicio);
    const c = await agora('const c = window.__colagem; c.fim = performance.now(); return c;');
    const leitura = c.lida !== undefined ? (c.lida - c.pedida) / 1000 : 0;
    console.log(
      `${bytes / MB} MB in ${idioma} by ${primaria ? 'a middle click' : 'Ctrl+V'}: held ` +
        `${tempo.toFixed(2)} s after it, the shell's read ${leitura.toFixed(2)} s, longest time ` +
        `without a frame ${(c.quadro / 1000).toFixed(2)} s`,
    );
    assert.ok(tempo < RESPOSTA * FOLGA, `held after ${tempo.toFixed(2)} s`);
    assert.equal(colada.campo, '');
    assert.ok(colada.inicio.startsWith(antes.trim()), colada.inicio);

    // A letter and Enter are added after it.
    await teclar(['x'], 'x', true);
    await teclar(['Return'], 'x\n', true);
    // Backspace erases the box's own text, then the held paste from the box's start.
    await teclar(['BackSpace'], 'x', true);
    await teclar(['ctrl+Home', 'BackSpace'], 'x', false);
    await teclar(['ctrl+z'], 'x', true);
    await teclar(['ctrl+shift+z'], 'x', false);
    await teclar(['ctrl+z'], 'x', true);
    await teclar(['ctrl+y'], 'x', false);
    await teclar(['ctrl+z'], 'x', true);
    // The clear button, pressed with the pointer.
    await clicar('.colagem .btn', 1, 10, 10);
    assert.equal((await teclar([], 'x', false)).foco, 'entrada');
    await teclar(['ctrl+z'], 'x', true);
    // Delete in an empty box.
    await teclar(['ctrl+End', 'BackSpace'], '', true);
    await teclar(['Delete'], '', false);
    await teclar(['ctrl+z'], '', true);
    // Ctrl+A, then a letter: the letter replaces it all, until Ctrl+Z.
    await teclar(['ctrl+a', 'y'], 'y', false);
    await teclar(['ctrl+z'], '', true);

    // What is typed after it goes with it to the check.
    xdotool('key', 'Return');
    xdotool('type', '--delay', '15', depois.slice(1));
    await teclar([], depois, true);
    if (primaria) {
      // After a language is picked, the focus on the picker.
      await escolherIdioma(idioma === 'ar' ? 'pt-BR' : 'ar');
      await escolherIdioma(idioma);
    } else {
      // From the clear button, which Ctrl+Enter must not press.
      xdotool('key', 'Tab');
      await aguardar(() => agora(`return document.activeElement?.closest('.colagem') !== null`), {
        oQue: 'the focus on the clear button',
      });
    }
    xdotool('key', '--clearmodifiers', 'ctrl+Return');
    await aguardar(() => agora(`return !!document.querySelector('.verdict')`), {
      passo: 50,
      limite: 120000,
      oQue: 'the verdict',
    });
    const { analise } = amb.lerHistorico()[0];
    const esperado = antes + chat + depois;
    assert.ok(analise.entrada.endsWith('…'), 'a long entry is cut');
    const guardado = analise.entrada.slice(0, -1);
    assert.ok(guardado.length > 1000 && esperado.startsWith(guardado), guardado.slice(0, 80));
    assert.ok(analise.dominios.includes(dominio), `${dominio} in ${analise.dominios}`);
  } finally {
    clip.fechar();
  }
}

JORNADAS.forEach((j, i) => {
  const como = j.primaria ? 'a middle click' : 'Ctrl+V';
  test(`keys after a paste of ${j.bytes / MB} MB by ${como}, the page in ${j.idioma}`, async () => {
    try {
      await jornada(j, i);
    } catch (falha) {
      console.log(`tried again after: ${falha.message}`);
      await jornada(j, i);
    }
  });
});
