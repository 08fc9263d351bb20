import { render } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import {
  Caminho,
  ControlesVisiveis,
  LinhaDoRemetente,
  Remetente,
  TextoDoUsuario,
  caminhoEmTexto,
  nomeDoControle,
  nomeEEndereco,
  partesDoTexto,
} from '../src/textoDeFora.jsx';

const RLO = '\u202E';
const c = (controle) => ({ controle });

describe('partesDoTexto', () => {
  const casos = [
    { texto: '', partes: [] },
    { texto: 'abc', partes: ['abc'] },
    { texto: `${RLO}gnp.exe`, partes: [c(RLO), 'gnp.exe'] },
    {
      texto: 'a\u202Ab\u202Bc\u202Cd\u202De',
      partes: ['a', c('\u202A'), 'b', c('\u202B'), 'c', c('\u202C'), 'd', c('\u202D'), 'e'],
    },
    {
      texto: '\u2066\u2067x\u2068\u2069',
      partes: [c('\u2066'), c('\u2067'), 'x', c('\u2068'), c('\u2069')],
    },
    // Marks change no order of letters and stay as they are; so do characters beside the ranges.
    {
      texto: 'a\u200E\u200F\u061Cb\u2029\u202F\u2065\u206A',
      partes: ['a\u200E\u200F\u061Cb\u2029\u202F\u2065\u206A'],
    },
    // The Arabic catalogues' isolates are kept in a result's texts, embeddings are not.
    {
      texto: '\u2068x\u2069\u202Ey',
      soEmbutimentos: true,
      partes: ['\u2068x\u2069', c(RLO), 'y'],
    },
  ];
  it.each(casos)('$texto', ({ texto, soEmbutimentos, partes }) => {
    expect(partesDoTexto(texto, { soEmbutimentos })).toEqual(partes);
  });

  it('names each control by its code point', () => {
    expect(nomeDoControle(RLO)).toBe('<U+202E>');
    expect(nomeDoControle('\u2066')).toBe('<U+2066>');
  });
});

describe('ControlesVisiveis', () => {
  it('writes each control as a left-to-right isolate of its name', () => {
    const { container } = render(<ControlesVisiveis texto={`a${RLO}b`} />);
    expect(container.textContent).toBe('a<U+202E>b');
    const nome = container.querySelector('bdi');
    expect(nome.textContent).toBe('<U+202E>');
    expect(nome.getAttribute('dir')).toBe('ltr');
    expect(container.textContent).not.toMatch(/[\u202A-\u202E\u2066-\u2069]/);
  });

  it('isolates a text of the user with its language, direction by its own letters', () => {
    const { container } = render(<TextoDoUsuario texto={`${RLO}gnp.exe`} lang="pt-BR" />);
    const bdi = container.firstChild;
    expect(bdi.tagName).toBe('BDI');
    expect(bdi.getAttribute('lang')).toBe('pt-BR');
    expect(bdi.getAttribute('dir')).toBeNull();
    expect(bdi.textContent).toBe('<U+202E>gnp.exe');
  });
});

describe('senders', () => {
  const casos = [
    { texto: 'Ana <ana@x.com>', partes: { nome: 'Ana', endereco: '<ana@x.com>' } },
    { texto: ' <ana@x.com>', partes: { nome: '', endereco: '<ana@x.com>' } },
    // An address shown in the name: the real one is the last.
    {
      texto: 'Banco <sac@banco.com> <golpe@x.top>',
      partes: { nome: 'Banco <sac@banco.com>', endereco: '<golpe@x.top>' },
    },
    { texto: 'Ana <ana@x.c…', partes: null },
    { texto: 'ana@x.com', partes: null },
    { texto: 'Ana<ana@x.com>', partes: null },
  ];
  it.each(casos)('$texto', ({ texto, partes }) => {
    expect(nomeEEndereco(texto)).toEqual(partes);
  });

  it('isolates the address within the sender, and the sender from the label', () => {
    const linha = 'من: Microsoft account team <no-reply@microsoft.com>';
    const { container } = render(<LinhaDoRemetente linha={linha} />);
    const fora = container.firstChild;
    expect(fora.textContent).toBe(linha);
    // The label decides the line's direction: it is the outer isolate's own text.
    expect(fora.tagName).toBe('BDI');
    expect(fora.firstChild.textContent).toBe('من:');
    const remetente = fora.querySelector(':scope > bdi');
    expect(remetente.textContent).toBe('Microsoft account team <no-reply@microsoft.com>');
    expect(remetente.querySelector(':scope > bdi').textContent).toBe('<no-reply@microsoft.com>');
  });

  it('shows the controls of a sender and keeps a line of another form whole', () => {
    const { container } = render(<Remetente texto={`${RLO}Banco <a@b.c>`} />);
    expect(container.textContent).toBe('<U+202E>Banco <a@b.c>');
    const outra = render(<LinhaDoRemetente linha="sem rótulo" />).container;
    expect(outra.innerHTML).toBe('<bdi>sem rótulo</bdi>');
  });
});

describe('a path, left to right with each name isolated', () => {
  const LRI = '\u2066';
  const FSI = '\u2068';
  const PDI = '\u2069';
  const casos = [
    {
      caminho: '/home/ana/المستندات/فحص احتيال 18-12-2026.html',
      partes: ['/', 'home', '/', 'ana', '/', 'المستندات', '/', 'فحص احتيال 18-12-2026.html'],
    },
    {
      caminho: 'C:\\Users\\Ana\\r.html',
      partes: ['C:', '\\', 'Users', '\\', 'Ana', '\\', 'r.html'],
    },
    { caminho: '//srv//pasta/', partes: ['//', 'srv', '//', 'pasta', '/'] },
    { caminho: 'r.html', partes: ['r.html'] },
    { caminho: '', partes: [] },
  ];
  const nome = (p) => !/^[\\/]+$/.test(p);

  it.each(casos)('Caminho of $caminho', ({ caminho, partes }) => {
    const { container } = render(<Caminho caminho={caminho} />);
    const raiz = container.firstChild;
    expect(raiz.tagName).toBe('BDI');
    expect(raiz.getAttribute('dir')).toBe('ltr');
    expect(raiz.textContent).toBe(caminho);
    expect(
      [...raiz.childNodes].map((n) => (n.nodeType === Node.TEXT_NODE ? n.textContent : n.tagName)),
    ).toEqual(partes.map((p) => (nome(p) ? 'BDI' : p)));
    for (const b of raiz.querySelectorAll(':scope > bdi')) {
      expect(b.hasAttribute('dir')).toBe(false);
    }
  });

  it.each(casos)('caminhoEmTexto of $caminho', ({ caminho, partes }) => {
    const marcado = partes.map((p) => (nome(p) ? `${FSI}${p}${PDI}` : p)).join('');
    expect(caminhoEmTexto(caminho)).toBe(`${LRI}${marcado}${PDI}`);
  });

  it('names the direction controls in a name', () => {
    const { container } = render(<Caminho caminho={'/tmp/\u202Elmth.exe'} />);
    expect(container.textContent).toBe('/tmp/<U+202E>lmth.exe');
  });
});
