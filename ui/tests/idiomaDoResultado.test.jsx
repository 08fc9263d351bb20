import { render } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import {
  TextoNoIdioma,
  herdarIdiomas,
  idiomaDoResumo,
  idiomasDoResultado,
} from '../src/idiomaDoResultado.jsx';
import { aplicarIdioma, idiomasDaTela, pacoteDoIdioma } from '../src/textos.js';

const codigos = idiomasDaTela.map((i) => i.codigo);

// A text of the engine's catalogue of one language, as the native side would have made it.
async function doMotor(codigo, id) {
  const pacote = await pacoteDoIdioma(codigo);
  return pacote.formatPattern(pacote.getMessage(id).value);
}

async function resultadoEm(codigo) {
  return {
    tipo: 'mensagem',
    risco: 'alto',
    pontos: 40,
    resumo: await doMotor(codigo, 'resumo-alto'),
    sinais: [
      {
        codigo: 'urgencia',
        gravidade: 'atencao',
        titulo: await doMotor(codigo, 'sinal-urgencia-titulo'),
        explicacao: await doMotor(codigo, 'sinal-urgencia-explicacao'),
        trecho: 'pague hoje',
      },
    ],
    dados: [{ rotulo: await doMotor(codigo, 'dado-link-leva-para'), valor: 'exemplo.top' }],
    conselhos: [
      await doMotor(codigo, 'conselho-nao-abra-links'),
      await doMotor(codigo, 'conselho-geral'),
    ],
    dominios: ['exemplo.top'],
    entrada: 'pague hoje http://exemplo.top',
  };
}

describe('idiomaDoResumo', () => {
  const casos = codigos.flatMap((codigo) =>
    ['resumo-alto', 'resumo-atencao', 'resumo-sem-sinais'].map((id) => ({ codigo, id })),
  );
  it.each(casos)('tells $codigo by its $id', async ({ codigo, id }) => {
    expect(idiomaDoResumo(await doMotor(codigo, id))).toBe(codigo);
  });

  it.each([['Um resumo qualquer.'], [''], [undefined], ['constructor'], ['__proto__']])(
    'knows no language for %j',
    (resumo) => {
      expect(idiomaDoResumo(resumo)).toBeNull();
    },
  );
});

describe('idiomasDoResultado', () => {
  it('gives every text of a result the language of its summary', async () => {
    const a = await resultadoEm('ja');
    expect(idiomasDoResultado(a)).toEqual({
      resumo: 'ja',
      sinais: ['ja'],
      dados: ['ja'],
      conselhos: ['ja', 'ja'],
    });
  });

  it('knows none when the summary is no engine text', () => {
    const a = { resumo: 'Outro.', sinais: [{}], dados: [], conselhos: ['c'] };
    expect(idiomasDoResultado(a)).toEqual({
      resumo: null,
      sinais: [null],
      dados: [],
      conselhos: [null],
    });
  });
});

describe('herdarIdiomas', () => {
  it('keeps the language of what a look-up kept; new texts take the reply’s', async () => {
    const anterior = await resultadoEm('ja');
    const emArabe = await resultadoEm('ar');
    // The reply, made under the Arabic page: new summary, finding, row and general advice.
    const nova = {
      ...anterior,
      resumo: emArabe.resumo,
      sinais: [emArabe.sinais[0], ...anterior.sinais],
      dados: [...anterior.dados, emArabe.dados[0]],
      conselhos: [anterior.conselhos[0], emArabe.conselhos[1]],
    };
    herdarIdiomas(nova, anterior);
    expect(idiomasDoResultado(nova)).toEqual({
      resumo: 'ar',
      sinais: ['ar', 'ja'],
      dados: ['ja', 'ar'],
      conselhos: ['ja', 'ar'],
    });
    // And so on down a second look-up.
    const outra = { ...nova, sinais: [...nova.sinais] };
    herdarIdiomas(outra, nova);
    expect(idiomasDoResultado(outra).sinais).toEqual(['ar', 'ja']);
  });

  it('gives the page language to a reply whose summary tells none', async () => {
    const anterior = await resultadoEm('pt-BR');
    const nova = { ...anterior, resumo: 'Resumo novo.', conselhos: ['Novo.'] };
    aplicarIdioma('de', false);
    try {
      herdarIdiomas(nova, anterior);
    } finally {
      aplicarIdioma('pt-BR', false);
    }
    expect(idiomasDoResultado(nova)).toMatchObject({ resumo: 'de', conselhos: ['de'] });
    expect(idiomasDoResultado(nova).sinais).toEqual(['pt-BR']);
  });
});

describe('TextoNoIdioma', () => {
  const casos = [
    { idioma: 'ja', lang: 'ja', dir: 'ltr' },
    { idioma: 'ar', lang: 'ar', dir: 'rtl' },
    { idioma: 'pt-BR', lang: 'pt-BR', dir: 'ltr' },
    { idioma: null, lang: null, dir: null },
  ];
  it.each(casos)('isolates a text of $idioma', ({ idioma, lang, dir }) => {
    const { container } = render(<TextoNoIdioma idioma={idioma}>texto</TextoNoIdioma>);
    const bdi = container.firstChild;
    expect(bdi.tagName).toBe('BDI');
    expect(bdi.textContent).toBe('texto');
    expect(bdi.getAttribute('lang')).toBe(lang);
    expect(bdi.getAttribute('dir')).toBe(dir);
  });
});
