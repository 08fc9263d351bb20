// Shared set-up of the end-to-end runs: the built page (built when missing), its server, and
// a browser page that records CSP violations and every request that leaves the origin.
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { abrirNavegador } from './navegador.js';
import { servir } from './servidor.js';

const ui = fileURLToPath(new URL('..', import.meta.url));
export const dist = fileURLToPath(new URL('../dist', import.meta.url));

export function garantirBuild() {
  if (!existsSync(`${dist}/index.html`)) {
    execFileSync(process.execPath, ['node_modules/vite/bin/vite.js', 'build'], {
      cwd: ui,
      stdio: 'inherit',
    });
  }
}

export async function preparar() {
  garantirBuild();
  const servidor = await servir(dist);
  const { contexto, fechar } = await abrirNavegador({
    viewport: { width: 1280, height: 800 },
    locale: 'pt-BR',
    timezoneId: 'America/Sao_Paulo',
  });
  const problemas = [];
  const origem = new URL(servidor.endereco).origin;
  contexto.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith('data:') && new URL(url).origin !== origem) problemas.push(`fora: ${url}`);
  });
  await contexto.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`CSP: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  // `nativo`: the page runs as inside the program, against a stand-in for the native side that
  // answers each command with `respostas[cmd]` or refuses it with `recusas[cmd]`; a report is
  // "written" where the save dialog's answer says.
  const novaPagina = async ({
    largura = 1280,
    altura = 800,
    escuro = false,
    idioma,
    movimento = 'reduce',
    nativo,
  } = {}) => {
    const pagina = await contexto.newPage();
    if (nativo) {
      await pagina.addInitScript(({ respostas = {}, recusas = {} }) => {
        window.__casca__ = {
          invoke(cmd, args) {
            if (cmd in recusas) return Promise.reject(recusas[cmd]);
            if (cmd === 'salvar_relatorio') return Promise.resolve(args.destino);
            return Promise.resolve(respostas[cmd] ?? null);
          },
        };
      }, nativo);
    }
    pagina.on('console', (m) => {
      // Chromium asks for /favicon.ico on its own; the page has none.
      if (m.location().url.endsWith('/favicon.ico')) return;
      if (m.type() === 'error' || m.type() === 'warning') problemas.push(`console: ${m.text()}`);
    });
    pagina.on('pageerror', (e) => problemas.push(`erro: ${e.message}`));
    await pagina.setViewportSize({ width: largura, height: altura });
    await pagina.emulateMedia({ colorScheme: escuro ? 'dark' : 'light', reducedMotion: movimento });
    await pagina.goto(`${servidor.endereco}/index.html`);
    // Cleared once the page has started, so nothing it does at start-up lands after.
    await pagina.waitForSelector('.app');
    await pagina.evaluate(() => localStorage.clear());
    if (idioma) await pagina.evaluate((c) => localStorage.setItem('idioma', c), idioma);
    await pagina.reload();
    await pagina.waitForSelector('.app');
    await pagina.evaluate(() => document.fonts.ready);
    return pagina;
  };
  const encerrar = async () => {
    await fechar();
    servidor.fechar();
  };
  return { novaPagina, problemas, encerrar, contexto };
}

/** Waits until the scroll area has kept still for a few frames (a smooth scroll has ended). */
export function parado(pagina) {
  return pagina.evaluate(
    () =>
      new Promise((pronto) => {
        const area = document.querySelector('.scroll');
        let antes = -1;
        let quietos = 0;
        const olhar = () => {
          quietos = area.scrollTop === antes ? quietos + 1 : 0;
          antes = area.scrollTop;
          if (quietos >= 10) pronto();
          else requestAnimationFrame(olhar);
        };
        olhar();
      }),
  );
}
