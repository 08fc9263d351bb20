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
