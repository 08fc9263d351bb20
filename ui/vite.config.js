// Builds the page into ui/dist: index.html, and under assets/ the page script, the shell's
// dialog and window modules as chunks loaded on first use, one stylesheet, the fonts and the logo.
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import preact from '@preact/preset-vite';

const casca = fileURLToPath(new URL('../casca/js', import.meta.url));
const raiz = fileURLToPath(new URL('..', import.meta.url));

export default defineConfig({
  base: './',
  plugins: [preact({ devToolsInProd: false, prefreshEnabled: false })],
  resolve: { alias: { '@casca': casca } },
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
