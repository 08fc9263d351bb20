// Where the report was saved, with the button that opens it.
import { CircleCheck, Eye } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { textoDaTela } from '../../textos.js';

export function RelatorioSalvo({ caminho, onAbrir }) {
  return (
    <div class="advice" style={{ background: 'rgb(var(--ok-soft))' }}>
      <Icone icone={CircleCheck} cor="rgb(var(--ok-fg))" />
      <div style={{ flex: 1 }}>
        {textoDaTela('res-salvo-antes')} <bdi>{caminho}</bdi>
        {textoDaTela('res-salvo-depois')}
      </div>
      <button type="button" class="btn btn-ghost" onClick={onAbrir}>
        <Icone icone={Eye} />
        {textoDaTela('res-abrir')}
      </button>
    </div>
  );
}
