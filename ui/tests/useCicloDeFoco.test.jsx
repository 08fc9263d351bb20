import { fireEvent, render } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { paradasDoTab, useCicloDeFoco } from '../src/hooks/useCicloDeFoco.js';

function Pagina() {
  useCicloDeFoco();
  return (
    <div>
      <div id="primeira" role="combobox" tabIndex={0} />
      <button id="meio">meio</button>
      <button id="desligado" disabled>
        desligado
      </button>
      <ul hidden>
        <li id="escondido" tabIndex={0} />
      </ul>
      <div id="fora" tabIndex={-1} />
      <textarea id="ultima" />
      <button id="sumido" style={{ visibility: 'hidden' }}>
        sumido
      </button>
    </div>
  );
}

// jsdom lays nothing out: every element counts as drawn.
beforeEach(() => {
  vi.spyOn(Element.prototype, 'getClientRects').mockReturnValue([{}]);
});
afterEach(() => vi.restoreAllMocks());

describe('paradasDoTab', () => {
  it('lists the controls Tab can reach, in document order', () => {
    render(<Pagina />);
    expect(paradasDoTab().map((e) => e.id)).toEqual(['primeira', 'meio', 'ultima']);
  });
});

describe('useCicloDeFoco', () => {
  // From the focused control itself, whatever was pressed inside it last.
  const casos = [
    { de: 'ultima', tecla: {}, para: 'primeira' },
    { de: 'primeira', tecla: { shiftKey: true }, para: 'ultima' },
    { de: 'meio', tecla: {}, para: 'ultima' },
    { de: 'meio', tecla: { shiftKey: true }, para: 'primeira' },
    { de: 'primeira', tecla: {}, para: 'meio' },
    { de: 'ultima', tecla: { shiftKey: true }, para: 'meio' },
    // Nothing the page can step from: the browser goes on from where the pointer pressed.
    { de: 'fora', tecla: {}, para: null },
    { de: 'fora', tecla: { shiftKey: true }, para: null },
    { de: 'ultima', tecla: { ctrlKey: true }, para: null },
    { de: 'ultima', tecla: { altKey: true }, para: null },
    { de: 'ultima', tecla: { key: 'Enter' }, para: null },
    // Shift+Tab under X: the web view cannot name ISO_Left_Tab, only its physical key.
    { de: 'primeira', tecla: { key: 'Unidentified', code: 'Tab', shiftKey: true }, para: 'ultima' },
    { de: 'ultima', tecla: { key: 'Unidentified', code: 'Tab' }, para: 'primeira' },
    { de: 'meio', tecla: { key: 'Unidentified', code: 'Tab', shiftKey: true }, para: 'primeira' },
    { de: 'ultima', tecla: { key: 'Unidentified', code: 'KeyQ' }, para: null },
  ];
  it.each(casos)('$tecla from $de', ({ de, tecla, para }) => {
    render(<Pagina />);
    const inicio = document.getElementById(de);
    inicio.focus();
    const seguiu = fireEvent.keyDown(inicio, { key: 'Tab', ...tecla });
    // Where the page does not step in, the browser moves the focus itself.
    expect(seguiu).toBe(para === null);
    expect(document.activeElement.id).toBe(para ?? de);
  });

  it('asks for the focus ring, since a key moved the focus', () => {
    render(<Pagina />);
    const meio = document.getElementById('meio');
    meio.focus();
    const focar = vi.spyOn(HTMLElement.prototype, 'focus');
    fireEvent.keyDown(meio, { key: 'Unidentified', code: 'Tab', shiftKey: true });
    expect(focar).toHaveBeenCalledTimes(1);
    expect(focar.mock.contexts[0].id).toBe('primeira');
    expect(focar).toHaveBeenCalledWith({ focusVisible: true });
  });

  it('leaves a Tab with nothing focused to the browser', () => {
    render(<Pagina />);
    document.activeElement?.blur();
    expect(fireEvent.keyDown(document.body, { key: 'Tab', shiftKey: true })).toBe(true);
    expect(document.activeElement).toBe(document.body);
  });

  it('leaves a Tab another handler has taken alone', () => {
    render(<Pagina />);
    const ultima = document.getElementById('ultima');
    ultima.focus();
    ultima.addEventListener('keydown', (e) => e.preventDefault());
    fireEvent.keyDown(ultima, { key: 'Tab' });
    expect(document.activeElement).toBe(ultima);
  });

  it('lets go of the page when the component goes', () => {
    const { unmount } = render(<Pagina />);
    const botao = document.createElement('button');
    document.body.append(botao);
    unmount();
    botao.focus();
    expect(fireEvent.keyDown(botao, { key: 'Tab' })).toBe(true);
    botao.remove();
  });
});
