// The page language: the initial one applied before the first text is looked up (its catalogue
// already fetched by the entry), a pick fetched, then applied and stored before it redraws the
// page, and the native side told after each change.
import { useEffect, useRef, useState } from 'preact/hooks';
import { avisarIdioma } from '../ponte.js';
import { aplicarIdioma, idiomaInicial, pacoteDoIdioma } from '../textos.js';

/** [idioma, escolher]: the current code, and the pick made in the language menu. */
export function useIdioma() {
  const [idioma, setIdioma] = useState(() => {
    const inicial = idiomaInicial();
    aplicarIdioma(inicial, false);
    return inicial;
  });
  // The last pick: one made while an earlier one is still fetching wins.
  const escolhido = useRef(null);

  useEffect(() => {
    avisarIdioma(idioma).catch(() => {});
  }, [idioma]);

  const escolher = (codigo) => {
    escolhido.current = codigo;
    pacoteDoIdioma(codigo).then(
      () => {
        if (escolhido.current !== codigo) return;
        aplicarIdioma(codigo, true);
        setIdioma(codigo);
      },
      (falha) => console.error(`locales/${codigo}`, falha),
    );
  };
  return [idioma, escolher];
}
