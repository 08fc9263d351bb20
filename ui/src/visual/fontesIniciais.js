// The faces the first screen draws with, loaded before it is drawn. A face still loading when the
// page is first laid out makes the engine look up every fallback family in the stack (the system
// font configuration), then lay the page out again once the face arrives: on a cold start that
// costs more than the faces themselves.

// Body text (Inter) and titles (Montserrat), in the weights the stylesheet uses; the space picks
// the Latin subset of each family.
const LATINAS = ['400 Inter', '500 Inter', '600 Inter', '300 Montserrat', '500 Montserrat'];
// Arabic body text; an Arabic letter, as the face holds only that script's subset.
const ARABES = ['400 IBM Plex Sans Arabic', '500 IBM Plex Sans Arabic', '600 IBM Plex Sans Arabic'];

// The screen is drawn after this long whatever the faces do: they would only swap in later.
export const ESPERA_MAXIMA_DAS_FONTES = 1000; // ms

/** [weight and family, sample text] of each face the first screen in this language uses. */
export function fontesIniciais(idioma) {
  const latinas = LATINAS.map((f) => [f, ' ']);
  return idioma === 'ar' ? [...latinas, ...ARABES.map((f) => [f, 'ع'])] : latinas;
}

/** Resolves once the first screen's faces have loaded or failed, or after the longest wait. */
export function carregarFontesIniciais(idioma) {
  const fontes = typeof document !== 'undefined' ? document.fonts : undefined;
  if (typeof fontes?.load !== 'function') return Promise.resolve();
  const pedidos = fontesIniciais(idioma).map(([face, texto]) => {
    const [peso, ...familia] = face.split(' ');
    return fontes.load(`${peso} 1em "${familia.join(' ')}"`, texto);
  });
  return Promise.race([
    Promise.allSettled(pedidos),
    new Promise((pronto) => setTimeout(pronto, ESPERA_MAXIMA_DAS_FONTES)),
  ]);
}
