// The page language: the initial one applied before the first text is looked up, a pick applied
// and stored before it redraws the page, and the native side told after each change.
import { useEffect, useState } from 'preact/hooks';
import { avisarIdioma } from '../ponte.js';
import { aplicarIdioma, idiomaInicial } from '../textos.js';

/** [idioma, escolher]: the current code, and the pick made in the language menu. */
export function useIdioma() {
  const [idioma, setIdioma] = useState(() => {
    const inicial = idiomaInicial();
    aplicarIdioma(inicial, false);
    return inicial;
  });

  useEffect(() => {
    avisarIdioma(idioma).catch(() => {});
  }, [idioma]);

  const escolher = (codigo) => {
    aplicarIdioma(codigo, true);
    setIdioma(codigo);
  };
  return [idioma, escolher];
}
