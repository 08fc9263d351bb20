// The real program under WebKitWebDriver, in a throw-away home: HOME and the XDG folders in a
// temporary folder, the domain-age service on a loopback server of ours, and a default handler
// (a desktop file of ours) that only records what it was asked to open.
import { spawn, execFileSync } from 'node:child_process';
import {
  chmodSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { Sessao, estadoDoDriver } from './webdriver.js';

export const raiz = path.resolve(new URL('../..', import.meta.url).pathname);

/** The program to drive: MK_PROGRAMA, else the dev build, else the release build. */
export function programa() {
  const candidatos = [
    process.env.MK_PROGRAMA,
    path.join(raiz, 'build/dev/apps/app/marlowen-korvane'),
    path.join(raiz, 'build/release/apps/app/marlowen-korvane'),
  ].filter(Boolean);
  const achado = candidatos.find((c) => existsSync(c));
  if (!achado) throw new Error(`program not built: ${candidatos.join(', ')}`);
  return achado;
}

export const dormir = (ms) => new Promise((r) => setTimeout(r, ms));

/**
 * Polls `teste` until it gives a truthy value (returned) or the time is up. Exceptions count as
 * "not yet", so a missing element simply means waiting longer.
 */
export async function aguardar(teste, { limite = 30000, passo = 100, oQue = 'condition' } = {}) {
  const fim = Date.now() + limite;
  let ultimo;
  for (;;) {
    try {
      const v = await teste();
      if (v) return v;
    } catch (e) {
      ultimo = e;
    }
    if (Date.now() > fim) {
      throw new Error(`timed out waiting for ${oQue}${ultimo ? `: ${ultimo.message}` : ''}`);
    }
    await dormir(passo);
  }
}

function portaLivre() {
  return new Promise((resolver, rejeitar) => {
    const s = net.createServer();
    s.unref();
    s.on('error', rejeitar);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolver(port));
    });
  });
}

/** Day `dias` days before today, as an RDAP date. */
export function diasAtras(dias) {
  return new Date(Date.now() - dias * 86400000).toISOString().slice(0, 10) + 'T12:00:00Z';
}

/**
 * The domain-age service: every domain registered `idadeEmDias` ago, but those of `foraDoAr`,
 * for which the service is unavailable; records what was asked.
 */
async function servidorRdap(idadeEmDias, foraDoAr = []) {
  const pedidos = [];
  const servidor = http.createServer((req, res) => {
    pedidos.push({ url: req.url, accept: req.headers.accept });
    const m = /^\/domain\/([^/?#]+)$/.exec(req.url);
    if (!m) {
      res.writeHead(404).end();
      return;
    }
    if (foraDoAr.includes(decodeURIComponent(m[1]))) {
      res.writeHead(503).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': 'application/rdap+json' });
    res.end(
      JSON.stringify({
        objectClassName: 'domain',
        ldhName: decodeURIComponent(m[1]),
        events: [{ eventAction: 'registration', eventDate: diasAtras(idadeEmDias) }],
      }),
    );
  });
  await new Promise((r) => servidor.listen(0, '127.0.0.1', r));
  return {
    endereco: `http://127.0.0.1:${servidor.address().port}`,
    pedidos,
    fechar: () => new Promise((r) => servidor.close(r)),
  };
}

/**
 * A home for the program: folders, the default handler, the launcher that records the
 * program's pid and exit status, the RDAP server and WebKitWebDriver. `fechar` ends them all.
 * `ambiente` sets (or, with null, removes) variables of the program's environment; `binario`
 * launches another WebKitGTK program in the program's place (measurements compare against one);
 * `foraDoAr` lists domains whose age the service cannot tell (it answers 503); `driver` false
 * starts no WebKitWebDriver, for tests that start the program as a person does (`iniciar`).
 */
export async function prepararAmbiente({
  idadeDoDominio = 3,
  foraDoAr,
  ambiente = {},
  binario,
  driver: comDriver = true,
} = {}) {
  const pasta = mkdtempSync(path.join(os.tmpdir(), 'mk-e2e-'));
  const p = (...c) => path.join(pasta, ...c);
  for (const d of ['config', 'data/applications', 'cache', 'arquivos', 'relatorios']) {
    mkdirSync(p(d), { recursive: true });
  }

  // Default handler: a desktop file of ours for web pages and links; it appends what it got.
  const abertos = p('abertos.txt');
  const registrador = p('registrar.sh');
  writeFileSync(registrador, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${abertos}'\n`);
  chmodSync(registrador, 0o755);
  writeFileSync(
    p('data/applications/mk-registro.desktop'),
    [
      '[Desktop Entry]',
      'Type=Application',
      'Name=Registro',
      `Exec=${registrador} %u`,
      'MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;',
      'NoDisplay=true',
      '',
    ].join('\n'),
  );
  writeFileSync(
    p('config/mimeapps.list'),
    [
      '[Default Applications]',
      'text/html=mk-registro.desktop',
      'x-scheme-handler/http=mk-registro.desktop',
      'x-scheme-handler/https=mk-registro.desktop',
      '',
    ].join('\n'),
  );

  // The launcher the driver starts: runs the program, keeps its pid and exit status.
  const lancador = p('lancar.sh');
  writeFileSync(
    lancador,
    [
      '#!/bin/sh',
      `"${binario ?? programa()}" "$@" 2>>'${p('erro.log')}' &`,
      'filho=$!',
      `echo "$filho" > '${p('pid')}'`,
      `trap 'kill "$filho" 2>/dev/null' TERM INT HUP`,
      'while :; do',
      '  wait "$filho"; s=$?',
      '  kill -0 "$filho" 2>/dev/null || break',
      'done',
      `echo "$s" > '${p('saida')}.'"$filho"`,
      'exit "$s"',
      '',
    ].join('\n'),
  );
  chmodSync(lancador, 0o755);

  const rdap = await servidorRdap(idadeDoDominio, foraDoAr);
  const env = {
    ...process.env,
    HOME: pasta,
    XDG_CONFIG_HOME: p('config'),
    XDG_DATA_HOME: p('data'),
    XDG_CACHE_HOME: p('cache'),
    XDG_DATA_DIRS: `${p('data')}:/usr/local/share:/usr/share`,
    XDG_CURRENT_DESKTOP: '',
    GSETTINGS_BACKEND: 'memory',
    MARLOWEN_KORVANE_RDAP: rdap.endereco,
    // The sanitized build reports the libraries' own leaks at exit; the exit status is ours.
    ASAN_OPTIONS: 'detect_leaks=0',
    UBSAN_OPTIONS: 'print_stacktrace=1',
    GTK_THEME: 'Adwaita',
    NO_AT_BRIDGE: '1',
  };
  delete env.LC_ALL;
  delete env.LC_MESSAGES;
  delete env.DBUS_SESSION_BUS_ADDRESS;
  // The journey's own variables; null removes one.
  for (const [nome, valor] of Object.entries(ambiente)) {
    if (valor === null) delete env[nome];
    else env[nome] = valor;
  }

  const porta = comDriver ? await portaLivre() : null;
  const driver = comDriver
    ? spawn('WebKitWebDriver', [`--port=${porta}`], { env, stdio: ['ignore', 'ignore', 'pipe'] })
    : null;
  let erroDoDriver = '';
  driver?.stderr.on('data', (d) => {
    erroDoDriver = (erroDoDriver + d).slice(-4000);
  });
  if (driver) {
    await aguardar(() => estadoDoDriver(porta), { limite: 20000, oQue: 'WebKitWebDriver' });
  }

  const amb = {
    pasta,
    porta,
    env,
    rdap,
    caminho: p,
    /** The history file the program keeps. */
    historico: p('config', 'Marlowen System', 'Marlowen Korvane', 'historico.json'),
    lerHistorico() {
      return existsSync(this.historico) ? JSON.parse(readFileSync(this.historico, 'utf8')) : null;
    },
    /** What the default handler was asked to open, one per line. */
    abertos() {
      return existsSync(abertos) ? readFileSync(abertos, 'utf8').split('\n').filter(Boolean) : [];
    },
    /** Starts the program and waits for its page; gives the session and the program's pid. */
    async abrir() {
      rmSync(p('pid'), { force: true });
      const sessao = await Sessao.abrir(porta, {
        browserName: 'Marlowen Korvane',
        'webkitgtk:browserOptions': { binary: lancador, args: ['--automation'] },
      });
      sessao.pid = Number(
        await aguardar(() => existsSync(p('pid')) && readFileSync(p('pid'), 'utf8').trim(), {
          oQue: 'the program pid',
        }),
      );
      await aguardar(
        () =>
          sessao.executar(
            'return !!window.__casca__ && !!document.querySelector(".app") && document.fonts.status === "loaded"',
          ),
        { oQue: 'the page' },
      );
      return sessao;
    },
    /** The exit status of the program with that pid, once it has ended. */
    saida(pid) {
      const f = `${p('saida')}.${pid}`;
      return existsSync(f) ? Number(readFileSync(f, 'utf8').trim()) : null;
    },
    /**
     * Starts the program as a person does, without WebDriver, with `ambiente` added to its
     * environment; gives its pid, its window once shown, and `fechar`, which ends it.
     */
    async iniciar(ambiente = {}) {
      const filho = spawn(programa(), [], {
        env: { ...env, ...ambiente },
        stdio: ['ignore', 'ignore', 'pipe'],
      });
      let erro = '';
      filho.stderr.on('data', (d) => {
        erro = (erro + d).slice(-8000);
      });
      const terminou = new Promise((r) => filho.once('exit', r));
      const janela = await aguardar(() => janelaDe(filho.pid, '^Marlowen Korvane$'), {
        oQue: 'the window',
      });
      return {
        pid: filho.pid,
        janela,
        erro: () => erro,
        async fechar() {
          if (filho.exitCode === null && filho.signalCode === null) filho.kill('SIGTERM');
          await terminou;
        },
      };
    },
    erroDoDriver: () => erroDoDriver,
    /** What the program wrote to its error stream, all runs. */
    erroDoPrograma: () => (existsSync(p('erro.log')) ? readFileSync(p('erro.log'), 'utf8') : ''),
    async fechar() {
      driver?.kill();
      await rdap.fechar();
      rmSync(pasta, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    },
  };
  return amb;
}

/** Ends a session and the program behind it, whatever state they are in. */
export async function encerrar(sessao) {
  if (!sessao) return;
  await sessao.fechar().catch(() => {});
  const vivo = () => {
    try {
      process.kill(sessao.pid, 0);
      return true;
    } catch {
      return false;
    }
  };
  try {
    process.kill(sessao.pid, 'SIGTERM');
  } catch {
    // It ended on its own after the session closed.
  }
  await aguardar(() => !vivo(), { limite: 10000, oQue: 'the program to end' }).catch(() => {});
}

/** xdotool, its output trimmed. */
export function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

/**
 * The visible window whose name matches the pattern (the program's window or one of its
 * dialogs): the display is the test's own, so the name is enough.
 */
export function janelaDe(_pid, nome) {
  const saida = (() => {
    try {
      return xdotool('search', '--onlyvisible', '--name', nome);
    } catch {
      return '';
    }
  })();
  return saida.split('\n').filter(Boolean)[0] ?? null;
}

/**
 * Answers a GTK file chooser of the program by typing a path into it: waits for the dialog
 * named `titulo`, opens its location field and types the path, then Return.
 */
export async function responderSeletor(pid, titulo, caminho, { salvar = false } = {}) {
  const janela = await aguardar(() => janelaDe(pid, titulo), { oQue: `dialog "${titulo}"` });
  xdotool('windowactivate', '--sync', janela);
  await dormir(300);
  if (salvar) {
    // The name field has the focus and holds the suggested name.
    xdotool('key', '--clearmodifiers', 'ctrl+a');
  } else {
    xdotool('key', '--clearmodifiers', 'ctrl+l');
  }
  await dormir(200);
  xdotool('type', '--delay', '20', caminho);
  await dormir(300);
  xdotool('key', 'Return');
  return janela;
}
