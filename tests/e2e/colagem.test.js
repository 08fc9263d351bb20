// Large pastes in the real window: the X clipboard holds a chat export of a given size (xclip
// serves it), xdotool presses Ctrl+V into the focused box, and the window must answer soon after:
// the paste has been taken (held beside the box, or in the box when small) and a Tab pressed
// after it has moved the focus. A 20 MB paste is then checked with Ctrl+Enter: the busy state is
// drawn at once and the verdict follows. A paste over the cap is refused as soon as it arrives.
//
// WebKit hands the page a pasted text only through the paste event's getData, which reads the
// whole clipboard first: about 1.5 s for 20 MB on an idle machine (release), in a bare WebKitGTK
// window as in ours, and more under load. That read is measured apart (page-side, around
// getData); what follows it is the page's own part, held to PARTE_DA_PAGINA in every case.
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
// From the end of WebKit's clipboard read to a Tab handled after the paste was taken.
const PARTE_DA_PAGINA = 0.5;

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

// `total`: seconds from Ctrl+V to the window answering, when the whole is held to a bound;
// `conferir`: seconds from Ctrl+Enter to the verdict.
const CASOS = [
  { nome: '20 KB, into the box', bytes: 20 * 1024, total: 0.5 },
  { nome: '0.1 MB', bytes: Math.round(0.1 * MB), total: 0.5, guardada: true },
  { nome: '0.5 MB', bytes: MB / 2, total: 0.5, guardada: true },
  { nome: '1 MB', bytes: MB, total: 1, guardada: true },
  // X's primary selection, pasted by a middle click: no paste event carries it, and WebKit takes
  // seconds per megabyte to read it before the page sees it, so only the page's part is bound.
  { nome: '1 MB by a middle click', bytes: MB, guardada: true, primaria: true },
  // WebKit's read takes most of the 2 s (see above).
  { nome: '20 MB', bytes: 20 * MB, total: 2, guardada: true, conferir: 3 },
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
  await aguardar(dono, { limite: 10000, oQue: 'xclip to own the clipboard' });
  return { fechar: () => xclip.kill() };
}

/** Back to an empty form with the focus in the box, the window active. */
async function formularioVazio() {
  await agora(`
    document.querySelector('.foot .btn-primary')?.click();
    document.querySelector('.colagem .btn')?.click();`);
  await aguardar(() =>
    agora(`const a = document.querySelector('#entrada');
      if (!a || document.querySelector('.colagem')) return false;
      if (a.value !== '') {
        a.value = '';
        a.dispatchEvent(new Event('input', { bubbles: true }));
      }
      a.focus();
      return document.activeElement === a && !document.querySelector('.erro-box');`),
  );
  xdotool('windowactivate', '--sync', janela);
}

// Times WebKit's read of the clipboard, the one call through which a paste reaches the page; a
// middle click's paste event carries nothing, and WebKit reads the primary selection between
// that event and the insertion it then asks for.
const MEDIR_A_LEITURA = `
  window.__leitura = 0;
  if (!window.__getDataOriginal) {
    window.__getDataOriginal = DataTransfer.prototype.getData;
    DataTransfer.prototype.getData = function getData(...args) {
      const inicio = performance.now();
      try {
        return window.__getDataOriginal.apply(this, args);
      } finally {
        window.__leitura += (performance.now() - inicio) / 1000;
      }
    };
    document.addEventListener('paste', () => { window.__colarEm = performance.now(); }, true);
    document.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertFromPaste') {
        window.__leitura += (performance.now() - window.__colarEm) / 1000;
      }
    }, true);
  }`;

/** Where a click lands in the box, in screen pixels. */
async function pontoNaCaixa() {
  const [x, y] = await agora(`const r = document.querySelector('#entrada').getBoundingClientRect();
    return [r.left + 40, r.top + 40];`);
  const g = xdotool('getwindowgeometry', '--shell', janela);
  const [jx, jy] = ['X', 'Y'].map((k) => Number(new RegExp(`^${k}=(\\d+)`, 'm').exec(g)[1]));
  return [String(Math.round(jx + x)), String(Math.round(jy + y))];
}

/**
 * Pastes with Ctrl+V (or a middle click) and waits for the page to have taken the paste
 * (`pronto`, a page script), then presses Tab and waits for the focus to leave the box: the
 * seconds from the paste to then, and those WebKit spent reading the clipboard for the page.
 */
async function colarEResponder(pronto, { primaria = false } = {}) {
  await agora(MEDIR_A_LEITURA);
  const ponto = primaria ? await pontoNaCaixa() : null;
  const inicio = performance.now();
  if (primaria) xdotool('mousemove', ...ponto, 'click', '2');
  else xdotool('key', '--clearmodifiers', 'ctrl+v');
  await aguardar(() => agora(pronto), { passo: 10, limite: 120000, oQue: 'the paste taken' });
  xdotool('key', 'Tab');
  await aguardar(() => agora(`return document.activeElement?.id !== 'entrada'`), {
    passo: 10,
    oQue: 'the Tab after the paste',
  });
  const total = segundos(inicio);
  const leitura = await agora('return window.__leitura');
  xdotool('key', 'shift+Tab');
  await aguardar(() => agora(`return document.activeElement?.id === 'entrada'`), {
    oQue: 'the focus back in the box',
  });
  return { total, leitura };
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
  const arquivo = amb.caminho(`colagem-${caso.bytes}.txt`);
  const texto = conversa(caso.bytes);
  writeFileSync(arquivo, texto);
  const clip = await areaDeTransferencia(arquivo, caso.primaria ? 'primary' : 'clipboard');
  try {
    await formularioVazio();
    let pronto = `return document.querySelector('#entrada').value.length > 0`;
    if (caso.recusada) pronto = `return !!document.querySelector('.erro-box')`;
    else if (caso.guardada) pronto = `return !!document.querySelector('.colagem')`;
    const { total, leitura } = await colarEResponder(pronto, caso);
    const pagina = total - leitura;
    console.log(
      `${caso.nome}: the window answered ${total.toFixed(2)} s after the paste; ` +
        `WebKit's clipboard read ${leitura.toFixed(2)} s, the page ${pagina.toFixed(2)} s`,
    );
    assert.ok(pagina < PARTE_DA_PAGINA * FOLGA, `the page's part took ${pagina.toFixed(2)} s`);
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
