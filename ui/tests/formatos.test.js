import { afterEach, describe, expect, it } from 'vitest';
import { lerValor, mostrarData, mostrarDataHora, mostrarValor } from '../src/formatos.js';
import { aplicarIdioma } from '../src/textos.js';

afterEach(() => aplicarIdioma('pt-BR', false));

describe('lerValor', () => {
  const casos = [
    ['259,90', 259.9],
    ['259.90', 259.9],
    ['R$ 1.234,56', 1234.56],
    ['1,234.56', 1234.56],
    ['1.234,567', 1234.567],
    ['1.234', 1234],
    ['10,000', 10000],
    ['10,00', 10],
    ['1,5', 1.5],
    ['1.234.567', 1234567],
    ['1.23.45', 123.45],
    ['12,', 12],
    [',5', 0.5],
    ['-50', 50],
    ['1e3', 13],
    ['0,00', null],
    ['abc', null],
    ['', null],
    [',', null],
    ['.', null],
    ['٢٥٩', null],
    ['9'.repeat(400), null],
  ];
  it.each(casos)('%j gives %j', (digitado, esperado) => {
    expect(lerValor(digitado)).toBe(esperado);
  });
});

describe('mostrarValor', () => {
  const casos = [
    ['pt-BR', 259.9, '259,90'],
    ['en', 259.9, '259.90'],
    ['pt-BR', 1234.5, '1.234,50'],
    ['de', 1234.5, '1.234,50'],
    ['en', 1234.5, '1,234.50'],
    ['ar', 1234.5, '1,234.50'],
    ['en', 0.125, '0.13'],
  ];
  it.each(casos)('%s %j gives %s', (idioma, valor, esperado) => {
    aplicarIdioma(idioma, false);
    expect(mostrarValor(valor)).toBe(esperado);
  });
});

describe('mostrarData', () => {
  // Noon UTC keeps the day the same in every time zone the tests may run in.
  const dia = Date.UTC(2026, 10, 10, 12) / 1000;
  const casos = [
    ['pt-BR', '10/11/2026'],
    ['pt-PT', '10/11/2026'],
    ['en', '11/10/2026'],
    ['de', '10.11.2026'],
    ['ja', '2026/11/10'],
    ['ar', /^[0-9/\u200f]+$/],
  ];
  it.each(casos)('%s', (idioma, esperado) => {
    aplicarIdioma(idioma, false);
    if (esperado instanceof RegExp) expect(mostrarData(dia)).toMatch(esperado);
    else expect(mostrarData(dia)).toBe(esperado);
  });

  it('writes dates and times with Latin digits in Arabic', () => {
    aplicarIdioma('ar', false);
    expect(mostrarDataHora(dia)).not.toMatch(/[\u0660-\u0669]/);
    expect(mostrarDataHora(dia)).toMatch(/2026/);
  });
});
