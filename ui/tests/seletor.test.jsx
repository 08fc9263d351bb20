import { fireEvent, render, screen } from '@testing-library/preact';
import { describe, expect, it, vi } from 'vitest';
import { SeletorDeIdioma, opcaoPorBusca } from '../src/componentes/SeletorDeIdioma/index.jsx';
import { aplicarIdioma, idiomasDaTela, textoDaTela } from '../src/textos.js';

const nomes = idiomasDaTela.map((i) => i.nome);
const indiceDe = (codigo) => idiomasDaTela.findIndex((i) => i.codigo === codigo);

function montar(idioma = 'en') {
  const onEscolher = vi.fn();
  render(<SeletorDeIdioma idioma={idioma} onEscolher={onEscolher} />);
  const caixa = screen.getByRole('combobox', { name: textoDaTela('tb-idioma') });
  const lista = document.getElementById(caixa.getAttribute('aria-controls'));
  const ativo = () => {
    const id = caixa.getAttribute('aria-activedescendant');
    return id ? document.getElementById(id).getAttribute('lang') : null;
  };
  const aberto = () => caixa.getAttribute('aria-expanded') === 'true' && !lista.hidden;
  const teclar = (...teclas) => {
    for (const t of teclas) {
      if (t === 'Shift+Tab') {
        // As the web view reports it under X: the key is ISO_Left_Tab, which it cannot name.
        fireEvent.keyDown(caixa, { key: 'Unidentified', code: 'Tab', shiftKey: true });
        continue;
      }
      const [key, alt] = t.split('+').reverse();
      fireEvent.keyDown(caixa, { key, altKey: alt === 'Alt' });
    }
  };
  return { caixa, lista, ativo, aberto, teclar, onEscolher };
}

describe('opcaoPorBusca', () => {
  const casos = [
    { busca: 'e', atual: 0, esperado: indiceDe('en') },
    { busca: 'e', atual: indiceDe('en'), esperado: indiceDe('es') },
    { busca: 'e', atual: indiceDe('es'), esperado: indiceDe('en') },
    { busca: 'es', atual: indiceDe('en'), esperado: indiceDe('es') },
    { busca: 'es', atual: indiceDe('es'), esperado: indiceDe('es') },
    { busca: 'ee', atual: indiceDe('es'), esperado: indiceDe('en') },
    { busca: 'POR', atual: 0, esperado: 0 },
    { busca: 'portugues (p', atual: 0, esperado: indiceDe('pt-PT') },
    { busca: 'pp', atual: 0, esperado: 1 },
    { busca: 'ال', atual: 0, esperado: indiceDe('ar') },
    { busca: 'x', atual: 0, esperado: undefined },
  ];
  it.each(casos)('$busca from $atual', ({ busca, atual, esperado }) => {
    expect(opcaoPorBusca(nomes, busca, atual)).toBe(esperado);
  });
});

describe('SeletorDeIdioma', () => {
  it('shows only the chosen language, with its own language attribute', () => {
    const { caixa, lista, aberto } = montar('de');
    expect(caixa.textContent).toBe('Deutsch');
    expect(caixa.getAttribute('lang')).toBe('de');
    expect(aberto()).toBe(false);
    expect(lista.getAttribute('role')).toBe('listbox');
    const opcoes = [...lista.querySelectorAll('[role=option]')];
    expect(opcoes.map((o) => o.textContent)).toEqual(nomes);
    expect(opcoes.map((o) => o.getAttribute('lang'))).toEqual(idiomasDaTela.map((i) => i.codigo));
    expect(opcoes.filter((o) => o.getAttribute('aria-selected') === 'true')).toHaveLength(1);
    expect(lista.querySelector('[aria-selected=true]').getAttribute('lang')).toBe('de');
  });

  // From a closed list on English: the keys pressed, then the option with visual focus while the
  // list is open, or the language chosen once it has closed (null: nothing chosen).
  const casos = [
    { teclas: ['ArrowDown'], ativo: 'en' },
    { teclas: ['ArrowUp'], ativo: 'en' },
    { teclas: ['Enter'], ativo: 'en' },
    { teclas: [' '], ativo: 'en' },
    { teclas: ['Home'], ativo: 'pt-BR' },
    { teclas: ['End'], ativo: 'ar' },
    { teclas: ['ArrowDown', 'ArrowDown'], ativo: 'es' },
    { teclas: ['ArrowDown', 'ArrowUp', 'ArrowUp'], ativo: 'pt-BR' },
    { teclas: ['Home', 'ArrowUp'], ativo: 'pt-BR' },
    { teclas: ['End', 'ArrowDown'], ativo: 'ar' },
    { teclas: ['ArrowDown', 'End', 'Home'], ativo: 'pt-BR' },
    { teclas: ['ArrowDown', 'PageDown'], ativo: 'ar' },
    { teclas: ['End', 'PageUp'], ativo: 'pt-BR' },
    { teclas: ['d'], ativo: 'de' },
    { teclas: ['ArrowDown', 'f'], ativo: 'fr' },
    { teclas: ['i', 't'], ativo: 'it' },
    { teclas: ['e'], ativo: 'es' },
    { teclas: ['e', 'e'], ativo: 'en' },
    { teclas: ['日'], ativo: 'ja' },
    { teclas: ['ArrowDown', 'ArrowDown', 'Enter'], escolhido: 'es' },
    { teclas: ['ArrowDown', 'ArrowDown', ' '], escolhido: 'es' },
    { teclas: ['ArrowDown', 'End', 'Alt+ArrowUp'], escolhido: 'ar' },
    { teclas: ['ArrowDown', 'End', 'Tab'], escolhido: 'ar' },
    { teclas: ['ArrowDown', 'End', 'Shift+Tab'], escolhido: 'ar' },
    { teclas: ['ArrowDown', 'End', 'Escape'], escolhido: null },
    { teclas: ['ArrowDown', 'Enter'], escolhido: null },
    { teclas: ['d', 'Enter'], escolhido: 'de' },
  ];
  it.each(casos)('$teclas', ({ teclas, ativo, escolhido }) => {
    const m = montar('en');
    m.teclar(...teclas);
    if (ativo !== undefined) {
      expect(m.aberto()).toBe(true);
      expect(m.ativo()).toBe(ativo);
      expect(m.lista.querySelector('.ativo').getAttribute('lang')).toBe(ativo);
      expect(m.onEscolher).not.toHaveBeenCalled();
    } else {
      expect(m.aberto()).toBe(false);
      expect(m.caixa.hasAttribute('aria-activedescendant')).toBe(false);
      if (escolhido === null) expect(m.onEscolher).not.toHaveBeenCalled();
      else expect(m.onEscolher).toHaveBeenCalledWith(escolhido);
    }
  });

  it('opens and closes with the pointer and picks the option pressed', () => {
    const m = montar('en');
    fireEvent.click(m.caixa.closest('.tb-lang').querySelector('svg'));
    expect(m.aberto()).toBe(true);
    expect(document.activeElement).toBe(m.caixa);
    fireEvent.click(m.caixa);
    expect(m.aberto()).toBe(false);
    fireEvent.click(m.caixa);
    const apertar = fireEvent.mouseDown(screen.getByRole('option', { name: '日本語' }));
    expect(apertar).toBe(false);
    fireEvent.click(screen.getByRole('option', { name: '日本語' }));
    expect(m.onEscolher).toHaveBeenCalledWith('ja');
    expect(m.aberto()).toBe(false);
  });

  // The tooltip of the picker would stand over the first option of its open list. An element's
  // tooltip is the title of the nearest element that has one; an empty title shows none.
  const dica = (elemento) => elemento.closest('[title]')?.getAttribute('title') ?? '';
  const codigos = idiomasDaTela.map((i) => i.codigo);
  it.each(codigos)('has no tooltip over its open list in %s', (codigo) => {
    aplicarIdioma(codigo, false);
    try {
      const m = montar(codigo);
      expect(dica(m.caixa)).toBe(textoDaTela('tb-idioma'));
      fireEvent.click(m.caixa);
      expect(m.aberto()).toBe(true);
      for (const opcao of m.lista.querySelectorAll('[role=option]')) expect(dica(opcao)).toBe('');
      m.teclar('Escape');
      expect(dica(m.caixa)).toBe(textoDaTela('tb-idioma'));
    } finally {
      aplicarIdioma('pt-BR', false);
    }
  });

  it('closes without choosing when the focus leaves it', () => {
    const m = montar('en');
    m.teclar('ArrowDown', 'ArrowDown');
    fireEvent.blur(m.caixa);
    expect(m.aberto()).toBe(false);
    expect(m.onEscolher).not.toHaveBeenCalled();
  });
});
