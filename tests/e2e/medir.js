// `make measure`: the program's figures beside those of a bare WebKitGTK window (janela-nua),
// each taken the same way for both in the same run, so that a change can be judged on a noisy
// machine by the ratio. Prints one table at the end; progress goes to standard error.
//
// - exec → window shown and → first paint (both report them on standard error), and the summed
//   PSS of all their processes at rest: launches of one and the other in turn;
// - key press → result drawn: real key events through WebKitWebDriver, timed in the page from
//   the Ctrl+Enter keydown to two animation frames after the result element appears;
// - PSS after the checks, and the CPU the processes use while the last (high-risk) result sits
//   on screen and nothing happens;
// - an 8 MiB text through mk-comandos' `conferir`, against python3 parsing the same JSON (and cat
//   reading it) and against a tiny call, with the engine's own time from motor_bench.
//
// Environment: MK_PROGRAMA, MK_JANELA_NUA, MK_COMANDOS, MK_MOTOR_BENCH (the programs); VEZES
// (launches, timed checks, 8 MiB runs; 30), CONFERENCIAS (checks per session; 300), REPOUSO
// (seconds at rest before a memory figure; 5), CPU_SEGUNDOS (the CPU window; 10).
// MB here are 2^20 bytes. Run under a display: tools/medir.sh.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import {
  closeSync,
  existsSync,
  mkdtempSync,
  openSync,
  readFileSync,
  readdirSync,
  readSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { Sessao, Tecla } from './webdriver.js';
import { aguardar, dormir, encerrar, prepararAmbiente, programa } from './programa.js';

const numero = (nome, padrao) => {
  const v = Number(process.env[nome] ?? padrao);
  if (!Number.isFinite(v) || v < 0) throw new Error(`${nome}: not a number: ${process.env[nome]}`);
  return v;
};
const VEZES = Math.max(1, Math.round(numero('VEZES', 30)));
const CONFERENCIAS = Math.max(1, Math.round(numero('CONFERENCIAS', 300)));
const REPOUSO = numero('REPOUSO', 5) * 1000;
const JANELA_DE_CPU = Math.max(1, numero('CPU_SEGUNDOS', 10)) * 1000;
const MB = 1 << 20;

// A chat message with scam signals enough for a high-risk result.
const MENSAGEM =
  'Oi mae, troquei de numero. Me faz um pix de 1.800 hoje? E urgente, depois te explico.';

const TIQUES_POR_SEGUNDO = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

const log = (...a) => console.error(...a);

// ---------------------------------------------------------------- processes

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

/**
 * Memory of the tree in MB: the summed proportional set size, and the summed private pages. PSS
 * splits a shared library's pages among every process on the machine that maps them, so other
 * WebKit programs running meanwhile lower it; the private figure does not move with them.
 */
function memoria(pid) {
  const kb = { pss: 0, privada: 0 };
  const campo = (texto, nome) =>
    Number(new RegExp(`^${nome}:\\s+(\\d+)`, 'm').exec(texto)?.[1] ?? 0);
  for (const p of arvore(pid)) {
    try {
      const texto = readFileSync(`/proc/${p}/smaps_rollup`, 'utf8');
      kb.pss += campo(texto, 'Pss');
      kb.privada += campo(texto, 'Private_Clean') + campo(texto, 'Private_Dirty');
    } catch {
      // gone meanwhile
    }
  }
  return { pss: kb.pss / 1024, privada: kb.privada / 1024 };
}

/** CPU time (user + system) the tree has used so far, in clock ticks. */
function tiques(pid) {
  let soma = 0;
  for (const p of arvore(pid)) {
    try {
      const s = readFileSync(`/proc/${p}/stat`, 'utf8');
      const campos = s.slice(s.lastIndexOf(')') + 2).split(' ');
      soma += Number(campos[11]) + Number(campos[12]);
    } catch {
      // gone meanwhile
    }
  }
  return soma;
}

const vivo = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

/** Ends a process we started and, should any outlive it, its descendants. */
async function terminar(pid) {
  const todos = arvore(pid);
  if (vivo(pid)) process.kill(pid, 'SIGTERM');
  await aguardar(() => todos.every((p) => !vivo(p)), { limite: 10000, passo: 50 }).catch(() => {
    for (const p of todos) {
      try {
        process.kill(p, 'SIGKILL');
      } catch {
        // already gone
      }
    }
  });
}

// Whatever is running when the run ends or is interrupted: processes, sessions, homes.
const limpezas = new Set();
async function limparTudo() {
  for (const f of [...limpezas].reverse()) {
    limpezas.delete(f);
    await f().catch(() => {});
  }
}
for (const sinal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(sinal, () => {
    log(`\n${sinal}: stopping`);
    limparTudo().finally(() => process.exit(130));
  });
}

// ---------------------------------------------------------------- figures

const mediana = (v) => {
  if (v.length === 0) return NaN;
  const o = [...v].sort((a, b) => a - b);
  const m = Math.floor(o.length / 2);
  return o.length % 2 ? o[m] : (o[m - 1] + o[m]) / 2;
};

/** One launch: exec → window shown and → first paint, in ms, and the memory after the rest. */
async function lancar(amb, p) {
  const inicio = performance.timeOrigin + performance.now();
  const filho = spawn(p.binario, [], {
    env: { ...amb.env, ...p.ambiente },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const fim = () => (filho.pid ? terminar(filho.pid) : Promise.resolve());
  limpezas.add(fim);
  let erro = '';
  filho.on('error', (e) => {
    erro += `\n${e.message}`;
  });
  filho.stderr.on('data', (d) => {
    erro = (erro + d).slice(-20000);
  });
  const marca = (oQue) => {
    const m = new RegExp(`${oQue} at (\\d+\\.\\d+)`).exec(erro);
    return m ? Number(m[1]) * 1000 - inicio : null;
  };
  try {
    const acabou = () => filho.exitCode !== null || filho.signalCode !== null || !filho.pid;
    await aguardar(() => marca('first paint') !== null || acabou(), {
      limite: 120000,
      passo: 10,
      oQue: `${p.nome}: first paint`,
    });
    if (marca('first paint') === null) {
      throw new Error(`${p.nome} ended (${filho.exitCode}) before its first paint:\n${erro}`);
    }
    const r = { janela: marca('window shown'), pintura: marca('first paint') };
    await dormir(REPOUSO);
    const m = memoria(filho.pid);
    r.memoria = m.pss;
    r.privada = m.privada;
    return r;
  } finally {
    await fim();
    limpezas.delete(fim);
  }
}

// Times, in the page, from the Ctrl+Enter keydown to two frames after the result appears.
const RELOGIO = `
  const seletor = arguments[0];
  if (!window.__relogio) {
    const r = (window.__relogio = { inicio: 0, fim: 0, avisar: null });
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.ctrlKey) {
        r.inicio = performance.now();
        r.fim = 0;
        // A result still there from the last check would stop the clock at once.
        r.antigo = !!document.querySelector(seletor);
      }
    }, true);
    new MutationObserver(() => {
      if (r.inicio && !r.fim && document.querySelector(seletor)) {
        r.fim = -1;
        requestAnimationFrame(() => requestAnimationFrame(() => {
          r.fim = performance.now();
          const avisar = r.avisar;
          r.avisar = null;
          if (avisar) avisar({ inicio: r.inicio, fim: r.fim, antigo: r.antigo });
        }));
      }
    }).observe(document.body, { childList: true, subtree: true });
  }`;

// Waits without polling the page: the clock calls back when it stops.
const ESPERAR_RELOGIO = `
  const pronto = arguments[arguments.length - 1];
  const r = window.__relogio;
  if (r.fim > 0) pronto({ inicio: r.inicio, fim: r.fim, antigo: r.antigo });
  else r.avisar = pronto;`;

/** The program under WebKitWebDriver, its page ready. */
async function abrirSessao(amb, p) {
  rmSync(amb.caminho('pid'), { force: true });
  const s = await Sessao.abrir(amb.porta, {
    browserName: p.navegador,
    'webkitgtk:browserOptions': { binary: amb.caminho('lancar.sh'), args: ['--automation'] },
  });
  const fim = () => encerrar(s);
  limpezas.add(fim);
  const arquivo = amb.caminho('pid');
  s.pid = Number(
    await aguardar(() => existsSync(arquivo) && readFileSync(arquivo, 'utf8').trim(), {
      oQue: `${p.nome}: its pid`,
    }),
  );
  await aguardar(() => s.executar(p.pronta), { oQue: `${p.nome}: its page` });
  return { s, fim };
}

/** The checks of one session: latencies, memory before and after, CPU with the result shown. */
async function conferir(amb, p) {
  const { s, fim } = await abrirSessao(amb, p);
  try {
    await dormir(REPOUSO);
    const antes = memoria(s.pid);
    await s.executar(RELOGIO, p.resultado);
    const tempos = [];
    for (let i = 0; i < CONFERENCIAS; i++) {
      if (await s.executar('return !!document.querySelector(arguments[0])', p.voltar)) {
        await (await s.buscar(p.voltar)).clicar();
      }
      const area = await aguardar(() => s.buscar(p.entrada), { oQue: `${p.nome}: ${p.entrada}` });
      await area.digitar(MENSAGEM);
      await s.teclas([
        { down: Tecla.CONTROL },
        { down: Tecla.ENTER },
        { up: Tecla.ENTER },
        { up: Tecla.CONTROL },
      ]);
      const r = await s.comando('POST', '/execute/async', { script: ESPERAR_RELOGIO, args: [] });
      if (r.antigo) throw new Error(`${p.nome}: the last result was still shown at the key press`);
      if (i < VEZES) tempos.push(r.fim - r.inicio);
      if ((i + 1) % 50 === 0 || i + 1 === CONFERENCIAS) {
        log(`  ${p.nome}: ${i + 1}/${CONFERENCIAS} checks`);
      }
    }
    const alto = p.alto
      ? await s.executar('return !!document.querySelector(arguments[0])', p.alto)
      : null;
    await dormir(REPOUSO);
    const depois = memoria(s.pid);
    // Nothing may touch the page meanwhile: the driver stays quiet until the window has passed.
    const t0 = tiques(s.pid);
    const c0 = performance.now();
    await dormir(JANELA_DE_CPU);
    const cpu = (tiques(s.pid) - t0) / TIQUES_POR_SEGUNDO / ((performance.now() - c0) / 1000);
    return { tempos, antes, depois, cpu, alto };
  } finally {
    await fim();
    limpezas.delete(fim);
  }
}

// ---------------------------------------------------------------- the 8 MiB call

/** An exported chat of `bytes` bytes of UTF-8 (cut on a character boundary). */
function conversa(bytes) {
  const nomes = ['Maria', 'João', 'Ana Paula', 'Zé', 'Mãe'];
  const palavras = (
    'oi tudo bem você amanhã almoço então né vamos não sim obrigado beijo até já casa trabalho ' +
    'reunião às horas mercado comprei pão café criança escola chegou saí ônibus chuva frio calor ' +
    'kkkk 👍 😂 ok pix boleto conta luz aniversário festa domingo sábado médico remédio depois'
  ).split(' ');
  let semente = 7;
  const sortear = (n) => {
    semente = (semente * 1103515245 + 12345) % 2147483648;
    return semente % n;
  };
  const linhas = [];
  let tamanho = 0;
  for (let l = 0; tamanho < bytes; l++) {
    const hora = `${10 + (l % 12)}:${10 + (l % 50)}`;
    const partes = [`[12/03/24 ${hora}] ${nomes[sortear(nomes.length)]}:`];
    for (let i = 3 + sortear(12); i > 0; i--) partes.push(palavras[sortear(palavras.length)]);
    const linha = `${partes.join(' ')}${l % 3 === 0 ? '?' : ''}\n`;
    linhas.push(linha);
    tamanho += Buffer.byteLength(linha);
  }
  let b = Buffer.from(linhas.join(''), 'utf8').subarray(0, bytes);
  let i = b.length - 1;
  while (i > 0 && (b[i] & 0xc0) === 0x80) i--;
  const inicial = b[i];
  const largura = inicial < 0x80 ? 1 : inicial >= 0xf0 ? 4 : inicial >= 0xe0 ? 3 : 2;
  if (i + largura > b.length) b = b.subarray(0, i);
  return b.toString('utf8');
}

/** Wall-clock seconds of one run of a command with a file as its input; its output kept or not. */
function cronometrar(comando, args, { entrada, env, pasta, descartar = false }) {
  const fdEntrada = entrada ? openSync(entrada, 'r') : 'ignore';
  const saida = descartar ? '/dev/null' : path.join(pasta, 'saida');
  const fdSaida = openSync(saida, 'w');
  try {
    const t = performance.now();
    const r = spawnSync(comando, args, {
      env,
      stdio: [fdEntrada, fdSaida, 'pipe'],
      timeout: 600000,
      maxBuffer: 1 << 20,
    });
    const segundos = (performance.now() - t) / 1000;
    if (r.error || r.status !== 0) {
      throw new Error(`${comando}: ${r.error?.message ?? `status ${r.status}`}: ${r.stderr}`);
    }
    return { segundos, saida };
  } finally {
    if (typeof fdEntrada === 'number') closeSync(fdEntrada);
    closeSync(fdSaida);
  }
}

/** The first bytes of a file. */
function comeco(arquivo, n = 64) {
  const fd = openSync(arquivo, 'r');
  try {
    const b = Buffer.alloc(n);
    return b.subarray(0, readSync(fd, b, 0, n, 0)).toString('utf8');
  } finally {
    closeSync(fd);
  }
}

/** The engine alone on its own 8 MiB chat, in ms, or null when motor_bench is not there. */
function motorSozinho(bench) {
  if (!bench || !existsSync(bench)) return null;
  const r = spawnSync(
    bench,
    ['--benchmark_filter=^BM_ConferirTextoConversa/8388608$', '--benchmark_format=json'],
    { encoding: 'utf8', timeout: 300000, maxBuffer: 16 << 20 },
  );
  if (r.status !== 0) return null;
  const b = JSON.parse(r.stdout).benchmarks?.[0];
  if (!b) return null;
  const escala = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[b.time_unit] ?? NaN;
  return b.real_time * escala;
}

function chamadaGrande(env) {
  const pasta = mkdtempSync(path.join(os.tmpdir(), 'mk-medida-'));
  const fim = async () => rmSync(pasta, { recursive: true, force: true });
  limpezas.add(fim);
  try {
    const texto = conversa(8 * MB);
    const bytes = Buffer.byteLength(texto);
    const chamada = (texto) =>
      `${JSON.stringify({ id: 1, cmd: 'conferir', args: { pedido: { tipo: 'texto', texto } } })}\n`;
    const grande = path.join(pasta, 'grande.jsonl');
    writeFileSync(grande, chamada(texto));
    const pequena = path.join(pasta, 'pequena.jsonl');
    writeFileSync(pequena, chamada(MENSAGEM));
    const config = path.join(pasta, 'config');
    // Each call in a fresh configuration folder, so the history never grows between runs.
    const comandos = (arquivo) => {
      rmSync(config, { recursive: true, force: true });
      const r = cronometrar(COMANDOS, [], {
        entrada: arquivo,
        env: { ...env, XDG_CONFIG_HOME: config },
        pasta,
      });
      if (!comeco(r.saida).startsWith('{"id":1,"ok":')) {
        throw new Error(`mk-comandos did not answer the call: ${comeco(r.saida, 300)}`);
      }
      return r.segundos;
    };
    // Debian's interpreter itself, isolated: a version manager's shim would add its own start-up.
    const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
    const ler = 'import json,sys; json.load(open(sys.argv[1], encoding="utf-8"))';
    const t = { grande: [], pequena: [], python: [], cat: [] };
    for (let i = 0; i < VEZES; i++) {
      t.pequena.push(comandos(pequena));
      t.grande.push(comandos(grande));
      t.python.push(cronometrar(python, ['-I', '-S', '-c', ler, grande], { env, pasta }).segundos);
      t.cat.push(cronometrar('cat', [grande], { env, pasta, descartar: true }).segundos);
    }
    return {
      bytes,
      grande: mediana(t.grande),
      pequena: mediana(t.pequena),
      python: mediana(t.python),
      cat: mediana(t.cat),
    };
  } finally {
    rmSync(pasta, { recursive: true, force: true });
    limpezas.delete(fim);
  }
}

// ---------------------------------------------------------------- the run

const NOSSO = {
  nome: 'ours',
  binario: programa(),
  navegador: 'Marlowen Korvane',
  ambiente: { CASCA_TEMPOS: '1' },
  pronta:
    'return !!window.__casca__ && !!document.querySelector(".app") && ' +
    'document.fonts.status === "loaded"',
  entrada: '#entrada',
  resultado: '.verdict',
  voltar: '.foot .btn-primary',
  alto: '.lamp.on.red',
};
const NUA = {
  nome: 'bare',
  binario: process.env.MK_JANELA_NUA,
  navegador: 'janela-nua',
  ambiente: {},
  pronta: 'return document.readyState === "complete"',
  entrada: '#entrada',
  resultado: '.resultado',
  voltar: '#outra',
};
const COMANDOS = process.env.MK_COMANDOS ?? path.join(path.dirname(NOSSO.binario), 'mk-comandos');

async function main() {
  if (!NUA.binario || !existsSync(NUA.binario)) {
    throw new Error(`MK_JANELA_NUA: the bare window is not built: ${NUA.binario}`);
  }
  if (!existsSync(COMANDOS)) throw new Error(`mk-comandos not found: ${COMANDOS}`);
  log(
    `measuring ${NOSSO.binario} against ${NUA.binario}: ${VEZES} launches and timed checks, ` +
      `${CONFERENCIAS} checks, ${REPOUSO / 1000} s rest, ${JANELA_DE_CPU / 1000} s CPU window`,
  );
  const ambientes = [];
  for (const p of [NOSSO, NUA]) {
    // The session bus medir.sh starts, if any, is the one both programs meet.
    const bus = process.env.DBUS_SESSION_BUS_ADDRESS ?? null;
    const amb = await prepararAmbiente({
      binario: p.binario,
      ambiente: { DBUS_SESSION_BUS_ADDRESS: bus },
    });
    const fim = () => amb.fechar();
    limpezas.add(fim);
    ambientes.push(amb);
  }
  const [ambNosso, ambNua] = ambientes;

  // Launches in turn, so that both meet the same load.
  const partidas = { ours: [], bare: [] };
  for (let i = 0; i < VEZES; i++) {
    for (const [p, amb] of [
      [NOSSO, ambNosso],
      [NUA, ambNua],
    ]) {
      partidas[p.nome].push(await lancar(amb, p));
    }
    const [a, b] = [partidas.ours.at(-1), partidas.bare.at(-1)];
    log(
      `launch ${i + 1}/${VEZES}: first paint ${(a.pintura / 1000).toFixed(3)} / ` +
        `${(b.pintura / 1000).toFixed(3)} s, ` +
        `PSS ${a.memoria.toFixed(1)} / ${b.memoria.toFixed(1)} MB (ours / bare)`,
    );
  }

  const sessoes = {};
  for (const [p, amb] of [
    [NOSSO, ambNosso],
    [NUA, ambNua],
  ]) {
    log(`${p.nome}: ${CONFERENCIAS} checks through WebKitWebDriver`);
    sessoes[p.nome] = await conferir(amb, p);
  }

  log('8 MiB text through mk-comandos');
  const grande = chamadaGrande(ambNosso.env);
  log('the engine alone (motor_bench)');
  const motor = motorSozinho(process.env.MK_MOTOR_BENCH);

  imprimir({ partidas, sessoes, grande, motor });
}

// ---------------------------------------------------------------- the table

function imprimir({ partidas, sessoes, grande, motor }) {
  const med = (lista, campo) => mediana(lista.map((x) => x[campo]));
  const razao = (a, b) => (b > 0 ? a / b : NaN);
  const x = (r) => (Number.isFinite(r) ? `${r.toFixed(2)}×` : '—');
  const alvo = (texto, ok) => `${texto} (${ok ? 'met' : 'not met'})`;
  const ms = (v) => `${v.toFixed(1)} ms`;
  const s = (v) => `${(v / 1000).toFixed(3)} s`;
  const mb = (v) => `${v.toFixed(1)} MB`;
  const nucleo = (v) => `${v.toFixed(3)} of a core`;
  const taxa = (bytes, seg) => `${(bytes / MB / seg).toFixed(1)} MB/s`;

  const [no, nu] = [sessoes.ours, sessoes.bare];
  const linhas = [];
  const linha = (medida, nosso, outro, r, meta) => linhas.push([medida, nosso, outro, r, meta]);

  const [tn, tb] = [mediana(no.tempos), mediana(nu.tempos)];
  linha(
    `key press → result drawn (chat message), median of ${no.tempos.length}`,
    ms(tn),
    ms(tb),
    x(razao(tn, tb)),
    alvo('≤ 2×', tn <= 2 * tb),
  );
  const [pn, pb] = [med(partidas.ours, 'pintura'), med(partidas.bare, 'pintura')];
  linha(
    `exec → first paint, median of ${partidas.ours.length} launches`,
    s(pn),
    s(pb),
    x(razao(pn, pb)),
    alvo('≤ 1.2×', pn <= 1.2 * pb),
  );
  const [jn, jb] = [med(partidas.ours, 'janela'), med(partidas.bare, 'janela')];
  linha('exec → window shown, same launches', s(jn), s(jb), x(razao(jn, jb)), '—');
  const [rn, rb] = [med(partidas.ours, 'memoria'), med(partidas.bare, 'memoria')];
  const [vn, vb] = [med(partidas.ours, 'privada'), med(partidas.bare, 'privada')];
  linha(
    `summed PSS at rest (${REPOUSO / 1000} s after first paint), median of ${partidas.ours.length}`,
    `${mb(rn)} (private ${mb(vn)})`,
    `${mb(rb)} (private ${mb(vb)})`,
    x(razao(rn, rb)),
    alvo('≤ 1.1×', rn <= 1.1 * rb),
  );
  linha(
    `summed PSS after ${CONFERENCIAS} checks`,
    `${mb(no.depois.pss)} (private ${mb(no.depois.privada)})`,
    `${mb(nu.depois.pss)} (private ${mb(nu.depois.privada)})`,
    x(razao(no.depois.pss, nu.depois.pss)),
    '—',
  );
  const crescimento = (m) => {
    const mais = (v) => `${v >= 0 ? '+' : ''}${mb(v)}`;
    const privada = mais(m.depois.privada - m.antes.privada);
    return `${mais(m.depois.pss - m.antes.pss)} (private ${privada})`;
  };
  const cn = no.depois.pss - no.antes.pss;
  linha(
    `growth over the ${CONFERENCIAS} checks (the session's own rest before them)`,
    crescimento(no),
    crescimento(nu),
    '—',
    alvo('≤ 15 MB', cn <= 15),
  );
  linha(
    `CPU with the last result on screen, over ${JANELA_DE_CPU / 1000} s` +
      (no.alto ? ' (ours: high risk)' : ' (ours: NOT a high-risk result)'),
    nucleo(no.cpu),
    nucleo(nu.cpu),
    '—',
    alvo('< 0.02', no.cpu < 0.02),
  );
  linha(
    `8 MiB text through mk-comandos conferir, median of ${VEZES}`,
    `${grande.grande.toFixed(3)} s, ${taxa(grande.bytes, grande.grande)}`,
    `python3 json.load ${grande.python.toFixed(3)} s, ${taxa(grande.bytes, grande.python)}; ` +
      `cat ${grande.cat.toFixed(3)} s`,
    x(razao(grande.grande, grande.python)),
    '—',
  );
  const resto = grande.grande - grande.pequena - (motor ?? 0) / 1000;
  linha(
    `  the same less a tiny call (${grande.pequena.toFixed(3)} s)` +
      (motor !== null ? ' and the engine' : '') +
      ': reading, reply, history',
    resto > 0 ? `${resto.toFixed(3)} s, ${taxa(grande.bytes, resto)}` : 'below resolution',
    '—',
    '—',
    alvo('≥ 200 MB/s', resto <= 0 || grande.bytes / MB / resto >= 200),
  );
  linha(
    'the engine alone, its own 8 MiB chat (motor_bench)',
    motor !== null ? `${motor.toFixed(1)} ms, ${taxa(8 * MB, motor / 1000)}` : 'not built',
    '—',
    '—',
    '—',
  );

  const cabeca = ['measure', 'ours', 'bare / anchor', 'ratio', 'target'];
  const larguras = cabeca.map((c, i) => Math.max(c.length, ...linhas.map((l) => l[i].length)));
  const formatar = (l) => `| ${l.map((c, i) => c.padEnd(larguras[i])).join(' | ')} |`;
  console.log(formatar(cabeca));
  console.log(`|${larguras.map((w) => '-'.repeat(w + 2)).join('|')}|`);
  for (const l of linhas) console.log(formatar(l));
}

try {
  await main();
} finally {
  await limparTudo();
}
