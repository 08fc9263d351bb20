// Where the report was saved, with the button that opens it. A path reads left to right in any
// page, whatever its folders are called (Caminho).
import { useRef } from 'preact/hooks';
import { CircleCheck, Eye } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { useAVista } from '../../hooks/useAVista.js';
import { Caminho } from '../../textoDeFora.jsx';
import { textoDaTela } from '../../textos.js';

/** `salvo`: { caminho } of the last save, a new object at each save. */
export function RelatorioSalvo({ salvo, onAbrir }) {
  const aviso = useRef(null);
  // Brought into view at each save, the first and every later one.
  useAVista(aviso, salvo);
  return (
    <div ref={aviso} class="advice" style={{ background: 'rgb(var(--ok-soft))' }}>
      <Icone icone={CircleCheck} cor="rgb(var(--ok-fg))" />
      <div style={{ flex: 1 }}>
        {textoDaTela('res-salvo-antes')} <Caminho caminho={salvo.caminho} />
        {textoDaTela('res-salvo-depois')}
      </div>
      <button type="button" class="btn btn-ghost" onClick={onAbrir}>
        <Icone icone={Eye} />
        {textoDaTela('res-abrir')}
      </button>
    </div>
  );
}
