// Tab keeps to the window's controls: from the last one it goes round to the first, and Shift+Tab
// from the first to the last, as in any other window of the desktop. Left alone, a browser hands
// the focus to its own frame there, a stop that shows nothing on the page.
import { useEffect } from 'preact/hooks';

const CANDIDATOS = 'a[href], button, input, select, textarea, [tabindex]';

/** The controls Tab stops at, in their order (the page gives no tabindex above 0). */
export function paradasDoTab(raiz = document) {
  return [...raiz.querySelectorAll(CANDIDATOS)].filter(
    (e) =>
      e.tabIndex >= 0 &&
      !e.disabled &&
      !e.closest('[inert], [hidden]') &&
      e.getClientRects().length > 0 &&
      getComputedStyle(e).visibility !== 'hidden',
  );
}

/**
 * Whether a key event is the Tab key. With Shift held, X reports the key as ISO_Left_Tab, which
 * the web view passes on as "Unidentified"; only the physical key then says it is Tab.
 */
export function eTab(evento) {
  return evento.key === 'Tab' || (evento.key === 'Unidentified' && evento.code === 'Tab');
}

function aoTeclarTab(evento) {
  if (!eTab(evento) || evento.defaultPrevented) return;
  if (evento.altKey || evento.ctrlKey || evento.metaKey) return;
  const paradas = paradasDoTab();
  if (paradas.length === 0) return;
  const [primeira, ultima] = [paradas[0], paradas[paradas.length - 1]];
  const atual = document.activeElement;
  const destino = evento.shiftKey ? atual === primeira && ultima : atual === ultima && primeira;
  if (!destino) return;
  evento.preventDefault();
  destino.focus();
}

/** Keeps Tab and Shift+Tab going round the page's controls while the page lives. */
export function useCicloDeFoco() {
  useEffect(() => {
    document.addEventListener('keydown', aoTeclarTab);
    return () => document.removeEventListener('keydown', aoTeclarTab);
  }, []);
}
