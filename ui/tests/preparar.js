// Test setup: every catalogue fetched once, then a clean page and clean storage before each test.
import { cleanup } from '@testing-library/preact';
import { afterEach, beforeEach } from 'vitest';
import { idiomasDaTela, pacoteDoIdioma } from '../src/textos.js';

await Promise.all(idiomasDaTela.map((i) => pacoteDoIdioma(i.codigo)));

beforeEach(() => {
  window.localStorage.clear();
  document.documentElement.className = '';
});

afterEach(() => {
  cleanup();
});
