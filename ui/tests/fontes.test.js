import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ESPERA_MAXIMA_DAS_FONTES, carregarFontesIniciais } from '../src/visual/fontesIniciais.js';

describe('the first screen’s font faces', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.useRealTimers();
  });

  const comFontes = (load) => {
    vi.stubGlobal('document', { fonts: { load } });
    return load;
  };

  it.each([
    ['pt-BR', false],
    ['ja', false],
    ['ar', true],
  ])('%s: loads the Latin faces, and the Arabic ones only for Arabic', async (idioma, arabe) => {
    const load = comFontes(vi.fn(() => Promise.resolve([])));
    await carregarFontesIniciais(idioma);
    const pedidos = load.mock.calls.map(([fonte, texto]) => `${fonte} | ${texto}`);
    expect(pedidos).toContain('400 1em "Inter" |  ');
    expect(pedidos).toContain('300 1em "Montserrat" |  ');
    expect(pedidos.includes('600 1em "IBM Plex Sans Arabic" | ع')).toBe(arabe);
  });

  it('settles when a face fails, and where there is no font loading at all', async () => {
    comFontes(() => Promise.reject(new Error('no such face')));
    await expect(carregarFontesIniciais('pt-BR')).resolves.toBeDefined();
    vi.stubGlobal('document', {});
    await expect(carregarFontesIniciais('pt-BR')).resolves.toBeUndefined();
  });

  it('stops waiting for a face that never arrives', async () => {
    vi.useFakeTimers();
    comFontes(() => new Promise(() => {}));
    const espera = carregarFontesIniciais('pt-BR');
    vi.advanceTimersByTime(ESPERA_MAXIMA_DAS_FONTES);
    await expect(espera).resolves.toBeUndefined();
  });
});

describe('the Arabic face', () => {
  // One face for Arabic letters and the punctuation, digits and spaces between them: a run of
  // Arabic text that passed to another face at a colon or a full stop was drawn off its line.
  const css = readFileSync(resolve('src/visual/fontes.css'), 'utf8');
  const faces = [...css.matchAll(/@font-face\s*{([^}]*)}/g)]
    .map((m) => m[1])
    .filter((f) => f.includes("'IBM Plex Sans Arabic'"));
  const cobre = (face, ponto) =>
    [...face.matchAll(/U\+([0-9A-F]+)(?:-([0-9A-F]+))?/gi)].some(([, de, ate]) => {
      const [a, b] = [parseInt(de, 16), parseInt(ate ?? de, 16)];
      return ponto >= a && ponto <= b;
    });

  it('has one whole file per weight the page uses', () => {
    const pesos = faces.map((f) => /font-weight:\s*(\d+)/.exec(f)[1]);
    expect(pesos).toEqual(['400', '500', '600', '700']);
    for (const f of faces) expect(f).toMatch(/url\('\.\/fontes\/IBMPlexSansArabic-\w+\.woff2'\)/);
  });

  it.each([
    ['space', 0x20, true],
    ['colon', 0x3a, true],
    ['full stop', 0x2e, true],
    ['digit', 0x33, true],
    ['parenthesis', 0x28, true],
    ['tanween', 0x64b, true],
    ['alef', 0x627, true],
    ['Arabic comma', 0x60c, true],
    ['Latin capital', 0x41, false],
    ['Latin small', 0x7a, false],
  ])('%s: %s', (_, ponto, arabe) => {
    for (const f of faces) expect(cobre(f, ponto)).toBe(arabe);
  });
});
