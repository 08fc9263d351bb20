// Small helpers shared by the frame and the screens.
import { textoDaTela } from './textos.js';

/** Draws one icon of the icon set at size × size pixels; decorative, hidden from readers. */
export function Icone({ icone: Desenho, tamanho = 16, estilo, cor }) {
  const style = { width: `${tamanho}px`, height: `${tamanho}px`, flex: 'none', ...estilo };
  return (
    <Desenho
      size={tamanho}
      strokeWidth={2}
      color={cor ?? 'currentColor'}
      style={style}
      aria-hidden="true"
      focusable="false"
    />
  );
}

export const estiloGirando = { animation: 'spin 1s linear infinite' };

/** Last component of a path, either separator; the path itself when nothing is left. */
export function nomeDoArquivo(caminho) {
  const partes = caminho.replace(/[\\/]+$/, '').split(/[\\/]/);
  const ultima = partes[partes.length - 1];
  return ultima === '' ? caminho : ultima;
}

export function nomeDoTipo(tipo) {
  return textoDaTela(`tipo-${String(tipo).replace('_', '-')}`);
}

export function temaSalvo() {
  try {
    const valor = window.localStorage.getItem('tema');
    return valor === 'claro' || valor === 'escuro' ? valor : null;
  } catch {
    return null;
  }
}
