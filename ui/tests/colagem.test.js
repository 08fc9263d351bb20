import { afterEach, describe, expect, it } from 'vitest';
import {
  LIMIAR_DA_COLAGEM,
  LIMITE_DO_TEXTO,
  avaliarColagem,
  bytesEmUtf8,
  mostrarTamanho,
} from '../src/colagem.js';
import { aplicarIdioma } from '../src/textos.js';

afterEach(() => aplicarIdioma('pt-BR', false));

describe('bytesEmUtf8', () => {
  const casos = [
    { nome: 'empty', texto: '', bytes: 0 },
    { nome: 'ASCII', texto: 'oi mãe', bytes: 7 },
    { nome: 'three-byte', texto: '€円', bytes: 6 },
    { nome: 'a pair', texto: '😀', bytes: 4 },
    { nome: 'a lone high surrogate, sent as U+FFFD', texto: '\ud800a', bytes: 4 },
    { nome: 'a lone low surrogate', texto: 'a\udc00', bytes: 4 },
    { nome: 'a high surrogate at the end', texto: 'a\ud83d', bytes: 4 },
  ];
  it.each(casos)('$nome', ({ texto, bytes }) => {
    expect(bytesEmUtf8(texto)).toBe(bytes);
    expect(bytesEmUtf8(texto)).toBe(new TextEncoder().encode(texto).length);
  });

  it('stops once past the ceiling', () => {
    expect(bytesEmUtf8('é'.repeat(10), 5)).toBeGreaterThan(5);
    expect(bytesEmUtf8('é'.repeat(10), 5)).toBeLessThan(20);
    // Longer in units than the ceiling: at least as long in bytes, answered without a pass.
    expect(bytesEmUtf8('a'.repeat(11), 10)).toBe(11);
    expect(bytesEmUtf8('a'.repeat(10), 10)).toBe(10);
  });
});

describe('avaliarColagem', () => {
  const grande = 'a'.repeat(LIMIAR_DA_COLAGEM);

  it('leaves a paste under the threshold to the box', () => {
    expect(avaliarColagem('a'.repeat(LIMIAR_DA_COLAGEM - 1))).toBeNull();
    // Counted in bytes of UTF-8: fewer characters of two bytes each are held.
    expect(avaliarColagem('é'.repeat(LIMIAR_DA_COLAGEM / 2))).not.toBeNull();
    expect(avaliarColagem('')).toBeNull();
  });

  it('holds a paste at the threshold with its size and start', () => {
    const texto = `  [12/03/2025 10:41] Ana: Oi mãe\n${grande}`;
    const c = avaliarColagem(texto);
    expect(c.recusada).toBe(false);
    expect(c.texto).toBe(texto);
    expect(c.bytes).toBe(new TextEncoder().encode(texto).length);
    expect(c.inicio.startsWith('[12/03/2025 10:41] Ana: Oi mãe\naaa')).toBe(true);
    expect(c.inicio.length).toBeLessThanOrEqual(200);
    expect(c.vazio).toBe(false);
  });

  // The box's text before the selection joins the held text, what follows the selection stays
  // in the box after it.
  const posicoes = [
    { nome: 'into an empty box', campo: '', sel: [0, 0], texto: grande, resto: '' },
    {
      nome: 'after typed text',
      campo: 'Olha isso: ',
      sel: [11, 11],
      texto: `Olha isso: ${grande}`,
      resto: '',
    },
    {
      nome: 'over a selection',
      campo: 'antes XX depois',
      sel: [6, 8],
      texto: `antes ${grande}`,
      resto: ' depois',
    },
    { nome: 'before typed text', campo: 'depois', sel: [0, 0], texto: grande, resto: 'depois' },
    {
      nome: 'after a held paste',
      guardada: { texto: 'G', bytes: 1, cabeca: 'G', vazio: false, soLinha: false, digitos: 0 },
      campo: 'ab',
      sel: [1, 1],
      texto: `Ga${grande}`,
      resto: 'b',
    },
  ];
  it.each(posicoes)('puts the paste where the selection was: $nome', (c) => {
    const a = avaliarColagem(grande, c.campo, c.sel[0], c.sel[1], c.guardada);
    expect(a.texto).toBe(c.texto);
    expect(a.resto).toBe(c.resto);
    expect(a.bytes).toBe(c.texto.length);
  });

  it('takes the size of the paste when it is known, and counts it when line ends change', () => {
    const texto = `é${grande}`;
    const bytes = texto.length + 1;
    expect(avaliarColagem(texto, '', 0, 0, null, bytes).bytes).toBe(bytes);
    expect(avaliarColagem('oi', '', 0, 0, null, 2)).toBeNull();
    expect(avaliarColagem(`a\r\n${grande}`, '', 0, 0, null, grande.length + 3).bytes).toBe(
      grande.length + 2,
    );
  });

  it('joins a held paste without reading it again', () => {
    const primeira = avaliarColagem(`  ${'1'.repeat(20)} ${' '.repeat(LIMIAR_DA_COLAGEM)}`);
    const segunda = avaliarColagem(
      `${' '.repeat(LIMIAR_DA_COLAGEM)}${'2'.repeat(27)}`,
      'x',
      0,
      0,
      primeira,
    );
    expect(segunda.texto).toBe(primeira.texto + ' '.repeat(LIMIAR_DA_COLAGEM) + '2'.repeat(27));
    expect(segunda.resto).toBe('x');
    expect(segunda.bytes).toBe(segunda.texto.length);
    expect(segunda).toMatchObject({ soLinha: true, digitos: 47, vazio: false });
    expect(segunda.inicio).toBe('1'.repeat(20));
  });

  it('keeps what the boleto test needs of the held text', () => {
    const linha = `${'1'.repeat(23)} ${' '.repeat(LIMIAR_DA_COLAGEM)}.-\n`;
    expect(avaliarColagem(linha)).toMatchObject({ soLinha: true, digitos: 23 });
    expect(avaliarColagem(`${linha}x`)).toMatchObject({ soLinha: false });
    expect(avaliarColagem(`${'٣'.repeat(LIMIAR_DA_COLAGEM)}`)).toMatchObject({ soLinha: false });
  });

  it('ends its lines as the box would', () => {
    const c = avaliarColagem(`a\r\nb\rc\n\r\n${grande}\r`);
    expect(c.texto).toBe(`a\nb\nc\n\n${grande}\n`);
    expect(c.bytes).toBe(c.texto.length);
  });

  it('tells a blank paste', () => {
    const c = avaliarColagem(' \n\t'.repeat(LIMIAR_DA_COLAGEM));
    expect(c.vazio).toBe(true);
    expect(c.inicio).toBe('');
  });

  it('refuses a paste that would leave more than the cap', () => {
    expect(avaliarColagem('a'.repeat(LIMITE_DO_TEXTO + 1))).toEqual({ recusada: true });
    expect(avaliarColagem('€'.repeat(Math.floor(LIMITE_DO_TEXTO / 3) + 1)).recusada).toBe(true);
    expect(avaliarColagem('a'.repeat(LIMITE_DO_TEXTO)).recusada).toBe(false);
    // The box's own text counts, before the paste and after it, and so does a held paste.
    expect(avaliarColagem('a'.repeat(LIMITE_DO_TEXTO), 'x', 1, 1)).toEqual({ recusada: true });
    expect(avaliarColagem('a'.repeat(LIMITE_DO_TEXTO), 'x', 0, 0)).toEqual({ recusada: true });
    expect(avaliarColagem('a'.repeat(LIMITE_DO_TEXTO), 'x', 0, 1).recusada).toBe(false);
    const x = { texto: 'x', bytes: 1, cabeca: 'x', vazio: false, soLinha: false, digitos: 0 };
    expect(avaliarColagem('a'.repeat(LIMITE_DO_TEXTO), '', 0, 0, x)).toEqual({ recusada: true });
    // Texts of 50 MB, counted a unit at a time: slow on a loaded machine.
  }, 60000);
});

describe('mostrarTamanho', () => {
  const casos = [
    { idioma: 'pt-BR', bytes: 100 * 1024, texto: '100 kB' },
    { idioma: 'pt-BR', bytes: 512 * 1024, texto: '512 kB' },
    { idioma: 'pt-BR', bytes: 999 * 1024, texto: '999 kB' },
    { idioma: 'pt-BR', bytes: 999.6 * 1024, texto: '1 MB' },
    { idioma: 'pt-BR', bytes: 20.34 * 1024 * 1024, texto: '20,3 MB' },
    { idioma: 'pt-BR', bytes: LIMITE_DO_TEXTO, texto: '50 MB' },
    { idioma: 'en', bytes: 20.34 * 1024 * 1024, texto: '20.3 MB' },
    { idioma: 'de', bytes: 1.5 * 1024 * 1024, texto: '1,5 MB' },
    { idioma: 'fr', bytes: 20.34 * 1024 * 1024, texto: '20,3\u00a0Mo' },
    { idioma: 'ja', bytes: 512 * 1024, texto: '512 KB' },
    { idioma: 'ar', bytes: 20.34 * 1024 * 1024, texto: '20.3 ميغابايت' },
    { idioma: 'ar', bytes: 512 * 1024, texto: '512 كيلوبايت' },
  ];
  it.each(casos)('$bytes bytes in $idioma: $texto', ({ idioma, bytes, texto }) => {
    aplicarIdioma(idioma, false);
    expect(mostrarTamanho(bytes).replace(/\s/g, ' ')).toBe(texto.replace(/\s/g, ' '));
  });
});
