// The theme: the stored choice, else the system's, applied to the document root as `dark` or
// `light`. The system preference is read at each drawing; no listener is kept.
import { useEffect, useState } from 'preact/hooks';
import { temaSalvo } from '../comum.jsx';

function sistemaEscuro() {
  return (
    typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-color-scheme: dark)').matches
  );
}

function guardarTema(tema) {
  try {
    window.localStorage.setItem('tema', tema);
  } catch {
    // The theme still applies to this run.
  }
}

/** { escuro, alternar }: the effective theme, and the press of the theme button. */
export function useTema() {
  const [tema, setTema] = useState(temaSalvo);
  const escuro = tema === 'escuro' || (tema === null && sistemaEscuro());

  useEffect(() => {
    const raiz = document.documentElement.classList;
    raiz.toggle('dark', escuro);
    raiz.toggle('light', !escuro);
  }, [escuro]);

  // Stored only on the press: a write at start-up could bring back a choice cleared meanwhile.
  const alternar = () => {
    const novo = escuro ? 'claro' : 'escuro';
    guardarTema(novo);
    setTema(novo);
  };
  return { escuro, alternar };
}
