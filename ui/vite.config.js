// Builds the page into ui/dist: index.html, and under assets/ the page script, the shell's
// dialog and window modules and the preview backend as chunks loaded on first use, one
// stylesheet, the fonts and the logo.
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import preact from '@preact/preset-vite';
import { FluentBundle, FluentResource } from '@fluent/bundle';

const casca = fileURLToPath(new URL('../casca/js', import.meta.url));
const raiz = fileURLToPath(new URL('..', import.meta.url));
// The product's name and version, from the one file the native build reads too.
const produto = JSON.parse(readFileSync(new URL('../produto.json', import.meta.url), 'utf8'));
const emHtml = (texto) =>
  texto.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');

// The stylesheet writes the dark tokens once, under `:root.dark`; this repeats them for a system
// that prefers dark while the page has not chosen light, which one plain CSS rule cannot say.
const temaEscuroDoSistema = {
  postcssPlugin: 'tema-escuro-do-sistema',
  Once(raiz, { AtRule }) {
    raiz.walkRules(':root.dark', (regra) => {
      const midia = new AtRule({ name: 'media', params: '(prefers-color-scheme: dark)' });
      midia.append(regra.clone({ selector: ':root:not(.light)' }));
      regra.before(midia);
    });
  },
};

// Every result carries one of the engine's summaries, each language's own: `virtual:resumos` maps
// each of them to its language, so the page knows what language any result was made in (one from
// the history included) without fetching the nine catalogues.
const RESUMOS = 'virtual:resumos';
const locaisDoMotor = fileURLToPath(new URL('../motor/locales/', import.meta.url));
const resumosDoMotor = {
  name: 'resumos-do-motor',
  resolveId: (id) => (id === RESUMOS ? `\0${RESUMOS}` : undefined),
  load(id) {
    if (id !== `\0${RESUMOS}`) return undefined;
    const tabela = new Map();
    for (const arquivo of readdirSync(locaisDoMotor).filter((a) => a.endsWith('.ftl')).sort()) {
      const caminho = `${locaisDoMotor}${arquivo}`;
      this.addWatchFile(caminho);
      const codigo = arquivo.slice(0, -'.ftl'.length);
      const pacote = new FluentBundle(codigo, { useIsolating: false });
      pacote.addResource(new FluentResource(readFileSync(caminho, 'utf8')));
      for (const risco of ['alto', 'atencao', 'sem-sinais']) {
        const mensagem = pacote.getMessage(`resumo-${risco}`);
        if (!mensagem?.value) this.error(`${arquivo}: resumo-${risco} is missing`);
        const texto = pacote.formatPattern(mensagem.value);
        // A summary two languages share tells neither.
        tabela.set(texto, tabela.has(texto) ? null : codigo);
      }
    }
    return `export default ${JSON.stringify(Object.fromEntries(tabela))};`;
  },
};

export default defineConfig({
  base: './',
  plugins: [
    preact({ devToolsInProd: false, prefreshEnabled: false }),
    resumosDoMotor,
    {
      name: 'produto',
      transformIndexHtml: (html) => html.replaceAll('%NOME_DO_PRODUTO%', emHtml(produto.nome)),
    },
  ],
  define: {
    __NOME_DO_PRODUTO__: JSON.stringify(produto.nome),
    __VERSAO__: JSON.stringify(produto.versao),
  },
  resolve: { alias: { '@casca': casca } },
  css: { postcss: { plugins: [temaEscuroDoSistema] } },
  server: { fs: { allow: [raiz] } },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // Fonts and the logo stay files: the page never needs data: URLs of its own.
    assetsInlineLimit: 0,
    cssCodeSplit: false,
    target: 'es2020',
    reportCompressedSize: false,
  },
  test: {
    environment: 'jsdom',
    include: ['tests/**/*.test.{js,jsx}'],
    setupFiles: ['tests/preparar.js'],
  },
});
