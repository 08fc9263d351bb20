// Figures of the real program, printed (not judged): Ctrl+Enter to the result drawn for a chat
// message, the summed PSS of all its processes at rest and after 100 checks, and an 8 MiB text
// file checked through the open dialog. Run under a display: tools/medir.sh.
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { Tecla } from './webdriver.js';
import { aguardar, dormir, encerrar, prepararAmbiente, responderSeletor } from './programa.js';

const MENSAGEM =
  'Oi mae, troquei de numero. Me faz um pix de 1.800 hoje? E urgente, depois te explico.';
const VEZES = Number(process.env.CONFERENCIAS ?? 100);
const REPOUSO = Number(process.env.REPOUSO ?? 5) * 1000;

/** The process and all its descendants. */
function arvore(pid) {
  const filhos = [];
  try {
    for (const t of readdirSync(`/proc/${pid}/task`)) {
      const texto = readFileSync(`/proc/${pid}/task/${t}/children`, 'utf8').trim();
      if (texto) filhos.push(...texto.split(/\s+/).map(Number));
    }
  } catch {
    return [];
  }
  return [pid, ...filhos.flatMap(arvore)];
}

/** Summed proportional set size of the tree, in MB. */
function pss(pid) {
  let kb = 0;
  for (const p of arvore(pid)) {
    try {
      const m = /^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${p}/smaps_rollup`, 'utf8'));
      if (m) kb += Number(m[1]);
    } catch {
      // gone meanwhile
    }
  }
  return kb / 1024;
}

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// Times, in the page, from the Ctrl+Enter key press to the frame after the result is drawn.
const RELOGIO = `
  if (!window.__relogio) {
    window.__relogio = { inicio: 0, fim: 0 };
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.ctrlKey) { window.__relogio.inicio = performance.now(); window.__relogio.fim = 0; }
    }, true);
    new MutationObserver(() => {
      const r = window.__relogio;
      if (r.inicio && !r.fim && document.querySelector('.verdict')) {
        r.fim = -1;
        requestAnimationFrame(() => requestAnimationFrame(() => { r.fim = performance.now(); }));
      }
    }).observe(document.body, { childList: true, subtree: true });
  }`;

async function main() {
  const amb = await prepararAmbiente();
  let s;
  try {
    s = await amb.abrir();
    await dormir(REPOUSO);
    const emRepouso = pss(s.pid);
    await s.executar(RELOGIO);

    const tempos = [];
    for (let i = 0; i < VEZES; i++) {
      if (await s.executar('return !!document.querySelector(".foot .btn-primary")')) {
        await (await s.buscar('.foot .btn-primary')).clicar();
      }
      const area = await aguardar(() => s.buscar('#entrada'));
      await area.digitar(MENSAGEM);
      await s.teclas([
        { down: Tecla.CONTROL },
        { down: Tecla.ENTER },
        { up: Tecla.ENTER },
        { up: Tecla.CONTROL },
      ]);
      const r = await aguardar(
        () => s.executar('return window.__relogio.fim > 0 && window.__relogio'),
        { passo: 20 },
      );
      tempos.push(r.fim - r.inicio);
    }
    await dormir(REPOUSO);
    const depois = pss(s.pid);

    // An 8 MiB chat export through the open dialog.
    const linha = '[12/12/2026 10:15] Maria: oi, tudo bem? vamos almocar no domingo?\n';
    const grande = amb.caminho('arquivos', 'conversa.txt');
    writeFileSync(grande, linha.repeat(Math.ceil((8 << 20) / linha.length)).slice(0, 8 << 20));
    await (await s.buscar('.foot .btn-primary')).clicar();
    await (await aguardar(() => s.buscar('.acoes .btn-outline'))).clicar();
    const titulo = await s.executar('return document.documentElement.lang');
    const nomes = { 'pt-BR': 'Escolha', en: 'Choose' };
    await responderSeletor(s.pid, nomes[titulo] ?? '.', grande);
    const inicio = Date.now();
    await aguardar(() => s.executar('return !!document.querySelector(".verdict")'), {
      limite: 120000,
      passo: 20,
    });
    const arquivo = (Date.now() - inicio) / 1000;

    console.log(
      `Ctrl+Enter to result drawn (chat message, ${VEZES} runs): median ${mediana(tempos).toFixed(
        1,
      )} ms, min ${Math.min(...tempos).toFixed(1)} ms, max ${Math.max(...tempos).toFixed(1)} ms`,
    );
    console.log(`PSS of all processes at rest: ${emRepouso.toFixed(1)} MB`);
    console.log(`PSS of all processes after ${VEZES} checks: ${depois.toFixed(1)} MB`);
    console.log(`8 MiB text file through the open dialog, Return to result: ${arquivo.toFixed(2)} s`);
  } finally {
    await encerrar(s);
    await amb.fechar();
  }
}

await main();
