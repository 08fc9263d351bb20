import { readFileSync, readdirSync, existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { FluentResource } from '@fluent/bundle';
import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  aplicarIdioma,
  idiomaDaTela,
  idiomaInicial,
  idiomasDaTela,
  normalizarIdioma,
  pacoteDoIdioma,
  recursosDoIdioma,
  textoDaTela,
} from '../src/textos.js';

// Vitest runs from ui/.
const pastaDaTela = resolve('locales') + '/';
const pastaDoMotor = resolve('../motor/locales') + '/';
const codigos = idiomasDaTela.map((i) => i.codigo);
const temMotor =
  existsSync(pastaDoMotor) && readdirSync(pastaDoMotor).some((f) => f.endsWith('.ftl'));

afterEach(() => aplicarIdioma('pt-BR', false));

describe('normalizarIdioma', () => {
  const casos = [
    ['pt_BR', 'pt-BR'],
    ['  PT-pt \n', 'pt-PT'],
    ...['pt-AO', 'pt-MZ', 'pt-CV', 'pt-GW', 'pt-ST', 'pt-TL'].map((t) => [t, 'pt-PT']),
    ['pt', 'pt-BR'],
    ['pt-Latn-PT', 'pt-BR'],
    ['en-GB', 'en'],
    ['ES', 'es'],
    ['ar-EG', 'ar'],
    ['zh-CN', 'en'],
    ['', 'pt-BR'],
    ['   ', 'pt-BR'],
    ['-PT', 'pt-BR'],
    ['pt_PT_x', 'pt-BR'],
    ['es-MX', 'es'],
    ...codigos.map((c) => [c, c]),
  ];
  it.each(casos)('%j gives %s', (tag, esperado) => {
    expect(normalizarIdioma(tag)).toBe(esperado);
  });
});

describe('language of the page', () => {
  it('starts from the browser language and stores nothing', () => {
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('fr-CA');
    expect(idiomaInicial()).toBe('fr');
    aplicarIdioma('fr', false);
    expect(localStorage.getItem('idioma')).toBeNull();
    vi.restoreAllMocks();
  });

  it('prefers a stored pick, normalised', () => {
    localStorage.setItem('idioma', 'es-MX');
    expect(idiomaInicial()).toBe('es');
    localStorage.setItem('idioma', 'xx');
    expect(idiomaInicial()).toBe('en');
  });

  it('sets lang and dir, and stores only when asked', () => {
    aplicarIdioma('ar', true);
    expect(document.documentElement.getAttribute('lang')).toBe('ar');
    expect(document.documentElement.getAttribute('dir')).toBe('rtl');
    expect(localStorage.getItem('idioma')).toBe('ar');
    expect(idiomaDaTela).toBe('ar');
    aplicarIdioma('ja', false);
    expect(document.documentElement.getAttribute('dir')).toBe('ltr');
    expect(localStorage.getItem('idioma')).toBe('ar');
  });
});

describe('textoDaTela', () => {
  it('gives the id for an unknown message', () => {
    expect(textoDaTela('nao-existe-mesmo')).toBe('nao-existe-mesmo');
  });

  it('formats numbers with Latin digits and no isolation marks outside Arabic', () => {
    expect(textoDaTela('hist-lead', { n: 50 })).toBe(
      'As últimas 50 ficam guardadas só aqui, para você mostrar a alguém ou salvar o relatório depois.',
    );
    expect(textoDaTela('rail-versao', { versao: '0.1.1' })).toBe('versão 0.1.1');
  });

  it('takes the default Arabic variant for 50, between isolation marks', () => {
    aplicarIdioma('ar', false);
    const texto = textoDaTela('hist-lead', { n: 50 });
    expect(texto).toContain('\u206850\u2069');
    expect(textoDaTela('hist-lead', { n: 1 })).not.toMatch(/[0-9]/);
    expect(textoDaTela('hist-lead', { n: 2 })).not.toMatch(/[0-9]/);
  });

  it('keeps a multi-line placeholder on three lines', () => {
    for (const c of codigos) {
      aplicarIdioma(c, false);
      const linhas = textoDaTela('conf-entrada-ph').split('\n');
      expect(linhas).toHaveLength(3);
      expect(linhas[1]).toMatch(/https:\/\/rastreio-correios\.entrega-retida\.top\/pagar-taxa$/);
      expect(linhas[2]).toMatch(/34191\.79001 01043\.510047 \.\.\.$/);
    }
  });

  it('builds the nine bundles without errors', () => {
    const erro = vi.spyOn(console, 'error').mockImplementation(() => {});
    for (const c of codigos) pacoteDoIdioma(c);
    expect(erro).not.toHaveBeenCalled();
    erro.mockRestore();
  });

  it.skipIf(!temMotor)('serves engine ids, falling back to pt-BR', () => {
    expect(textoDaTela('tipo-chave-pix')).toBe('Chave PIX');
    aplicarIdioma('ja', false);
    expect(textoDaTela('tipo-chave-pix')).not.toBe('tipo-chave-pix');
  });
});

describe('page catalogues', () => {
  const textos = Object.fromEntries(
    codigos.map((c) => [c, readFileSync(`${pastaDaTela}${c}.ftl`, 'utf8')]),
  );
  const ids = (t) => new FluentResource(t).body.map((m) => m.id);
  const variaveis = (t) =>
    Object.fromEntries(
      new FluentResource(t).body.map((m) => {
        const fonte = t.slice(t.indexOf(`\n${m.id} =`) + 1).split(/\r\n(?=[a-z#])/)[0];
        return [m.id, [...new Set([...fonte.matchAll(/\$([a-z]+)/g)].map((x) => x[1]))].sort()];
      }),
    );

  it('holds exactly the nine languages', () => {
    expect(readdirSync(pastaDaTela).sort()).toEqual(codigos.map((c) => `${c}.ftl`).sort());
  });

  it.each(codigos)('%s has the 82 ids of pt-BR in order, with the same arguments', (c) => {
    expect(ids(textos[c])).toHaveLength(82);
    expect(ids(textos[c])).toEqual(ids(textos['pt-BR']));
    expect(variaveis(textos[c])).toEqual(variaveis(textos['pt-BR']));
  });

  it.each(codigos)('%s ends its lines in CR LF and opens with a three-line comment', (c) => {
    expect(textos[c]).not.toMatch(/[^\r]\n/);
    expect(
      textos[c]
        .split('\r\n')
        .slice(0, 3)
        .every((l) => l.startsWith('#')),
    ).toBe(true);
  });

  it('wraps every Arabic value in isolation marks except the report name', () => {
    const ar = textos.ar.split('\r\n');
    for (const linha of ar.filter((l) => l.includes('{ $') && !l.endsWith('->'))) {
      if (linha.startsWith('res-nome-relatorio')) {
        expect(linha).not.toMatch(/[\u2068\u2069]/);
      } else {
        expect(linha).toMatch(/\u2068\{ \$[a-z]+ \}\u2069/);
      }
    }
    for (const c of codigos.filter((x) => x !== 'ar'))
      expect(textos[c]).not.toMatch(/[\u2068\u2069]/);
  });

  it.skipIf(!temMotor)('carries the engine catalogues byte for byte', () => {
    for (const c of codigos.filter((x) => existsSync(`${pastaDoMotor}${x}.ftl`))) {
      const [, motor] = recursosDoIdioma(c);
      expect(motor).toBe(readFileSync(`${pastaDoMotor}${c}.ftl`, 'utf8'));
      const daTela = new Set(ids(textos[c]));
      expect(ids(motor).filter((id) => daTela.has(id))).toEqual([]);
    }
  });
});
