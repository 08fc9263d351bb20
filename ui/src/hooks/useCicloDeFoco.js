// Tab and Shift+Tab move from the focused control to the next and the previous one, and keep to
// the window's controls: from the last one Tab goes round to the first, and Shift+Tab from the
// first to the last, as in any other window of the desktop. Left alone, a browser hands the focus
// to its own frame there, a stop that shows nothing on the page. And left alone, the web view
// steps from where the pointer last pressed: after a press on a button's label or icon, a node
// inside the focused button, the control before that node is the button itself, so Shift+Tab
// stayed where it was.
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
  // With no control focused (a press on bare page), the browser starts from where it was pressed.
  const atual = paradas.indexOf(document.activeElement);
  if (atual < 0) return;
  const passo = evento.shiftKey ? -1 : 1;
  const destino = paradas[(atual + passo + paradas.length) % paradas.length];
  evento.preventDefault();
  // A key moved it: the ring shows, also when the last focus before came from a click.
  destino.focus({ focusVisible: true });
}

/** Keeps Tab and Shift+Tab going round the page's controls while the page lives. */
export function useCicloDeFoco() {
  useEffect(() => {
    document.addEventListener('keydown', aoTeclarTab);
    return () => document.removeEventListener('keydown', aoTeclarTab);
  }, []);
}
