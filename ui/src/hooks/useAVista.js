// The answer to a press must be seen: a notice or an error that appears at the end of a long
// screen would land below its scroll area, or behind the result's footer, and the user would
// think nothing happened.
import { useLayoutEffect } from 'preact/hooks';

// Room left between the element and the edge it is brought to.
const FOLGA = 16;

function semMovimento() {
  return (
    typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-reduced-motion: reduce)').matches
  );
}

/**
 * Scrolls the scroll area that holds `elemento` until the whole element shows above the screen's
 * footer; an element taller than the view shows from its top. Nothing moves when it is already
 * wholly in view.
 */
export function trazerParaAVista(elemento) {
  const area = elemento?.closest('.scroll');
  if (!area) return;
  const caixa = elemento.getBoundingClientRect();
  const vista = area.getBoundingClientRect();
  const rodape = area.parentElement?.querySelector(':scope > .foot');
  const topo = vista.top;
  const fundo = rodape ? Math.min(vista.bottom, rodape.getBoundingClientRect().top) : vista.bottom;
  if (caixa.top >= topo && caixa.bottom <= fundo) return;
  const cabe = caixa.height <= fundo - topo - 2 * FOLGA;
  const desvio =
    cabe && caixa.top >= topo ? caixa.bottom - fundo + FOLGA : caixa.top - topo - FOLGA;
  area.scrollBy({ top: desvio, behavior: semMovimento() ? 'auto' : 'smooth' });
}

/** Brings the element of `ref` into view when it appears and whenever `chave` changes. */
export function useAVista(ref, chave) {
  useLayoutEffect(() => {
    trazerParaAVista(ref.current);
  }, [chave]);
}
