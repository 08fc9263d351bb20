import { render } from '@testing-library/preact';
import { useRef } from 'preact/hooks';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { trazerParaAVista, useAVista } from '../src/hooks/useAVista.js';

// A screen as the result screen builds it: the scroll area, then the footer under it.
function montarTela({ area, rodape, elemento }) {
  const tela = document.createElement('section');
  tela.innerHTML = '<div class="scroll"><div class="wrap"><div id="alvo"></div></div></div>';
  if (rodape) tela.insertAdjacentHTML('beforeend', '<footer class="foot"></footer>');
  document.body.append(tela);
  const caixa = (topo, fundo) => () => ({ top: topo, bottom: fundo, height: fundo - topo });
  const rolagem = tela.querySelector('.scroll');
  rolagem.getBoundingClientRect = caixa(...area);
  if (rodape) tela.querySelector('.foot').getBoundingClientRect = caixa(...rodape);
  const alvo = tela.querySelector('#alvo');
  alvo.getBoundingClientRect = caixa(...elemento);
  rolagem.scrollBy = vi.fn();
  return { tela, rolagem, alvo };
}

let semMovimento;
beforeEach(() => {
  semMovimento = false;
  window.matchMedia = vi.fn((consulta) => ({
    matches: consulta === '(prefers-reduced-motion: reduce)' && semMovimento,
  }));
});
afterEach(() => {
  document.body.innerHTML = '';
});

describe('trazerParaAVista', () => {
  // The scroll area runs from 40 to 728, where the footer begins; 16 px are left to spare.
  const casos = [
    { nome: 'wholly in view', elemento: [600, 700], desvio: null },
    { nome: 'touching both edges', elemento: [40, 728], desvio: null },
    { nome: 'half behind the footer', elemento: [700, 760], desvio: 48 },
    { nome: 'wholly below', elemento: [900, 962], desvio: 250 },
    { nome: 'above the view', elemento: [-100, -40], desvio: -156 },
    { nome: 'taller than the view', elemento: [500, 1300], desvio: 444 },
    { nome: 'a footer over the area', elemento: [650, 720], rodape: [700, 800], desvio: 36 },
    { nome: 'no footer', elemento: [700, 760], rodape: null, desvio: null },
  ];
  it.each(casos)('$nome', ({ elemento, rodape = [728, 800], desvio }) => {
    const area = rodape === null ? [40, 800] : [40, 728];
    const { rolagem, alvo } = montarTela({ area, rodape, elemento });
    trazerParaAVista(alvo);
    if (desvio === null) expect(rolagem.scrollBy).not.toHaveBeenCalled();
    else expect(rolagem.scrollBy).toHaveBeenCalledWith({ top: desvio, behavior: 'smooth' });
  });

  it('jumps when the user asks for less motion', () => {
    semMovimento = true;
    const { rolagem, alvo } = montarTela({
      area: [40, 728],
      rodape: [728, 800],
      elemento: [700, 760],
    });
    trazerParaAVista(alvo);
    expect(rolagem.scrollBy).toHaveBeenCalledWith({ top: 48, behavior: 'auto' });
  });

  it('leaves an element outside any scroll area alone', () => {
    const solto = document.createElement('div');
    document.body.append(solto);
    expect(() => trazerParaAVista(solto)).not.toThrow();
    expect(() => trazerParaAVista(null)).not.toThrow();
  });
});

describe('useAVista', () => {
  it('brings the element into view when it appears and when its key changes', () => {
    // The scroll area and the footer measure as above; the element drawn lands half below.
    const { tela, rolagem } = montarTela({ area: [40, 728], rodape: [728, 800], elemento: [0, 0] });
    const original = HTMLElement.prototype.getBoundingClientRect;
    HTMLElement.prototype.getBoundingClientRect = () => ({ top: 700, bottom: 760, height: 60 });
    function Aviso({ chave }) {
      const ref = useRef(null);
      useAVista(ref, chave);
      return <div ref={ref}>{chave.texto}</div>;
    }
    try {
      const primeira = { texto: 'a' };
      const { rerender } = render(<Aviso chave={primeira} />, {
        container: tela.querySelector('.wrap'),
      });
      expect(rolagem.scrollBy).toHaveBeenCalledTimes(1);
      rerender(<Aviso chave={primeira} />);
      expect(rolagem.scrollBy).toHaveBeenCalledTimes(1);
      rerender(<Aviso chave={{ texto: 'a' }} />);
      expect(rolagem.scrollBy).toHaveBeenCalledTimes(2);
    } finally {
      HTMLElement.prototype.getBoundingClientRect = original;
    }
  });
});
