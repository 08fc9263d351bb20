// The footer under the scroll area: no link was opened; save the report or check another thing.
import { FileText, Loader, SearchCheck, WifiOff } from 'lucide-preact';
import { Icone, estiloGirando } from '../../comum.jsx';
import { textoDaTela } from '../../textos.js';

export function RodapeDoResultado({ acaoEmCurso, onSalvar, onOutra }) {
  return (
    <footer class="foot">
      <span class="foot-note">
        <Icone icone={WifiOff} tamanho={14} />
        {textoDaTela('res-nenhum-link')}
      </span>
      <div class="end">
        <button
          type="button"
          class="btn btn-outline"
          disabled={acaoEmCurso !== null}
          onClick={onSalvar}
        >
          {acaoEmCurso === 'relatorio' ? (
            <Icone icone={Loader} estilo={estiloGirando} />
          ) : (
            <Icone icone={FileText} />
          )}
          {textoDaTela('res-salvar')}
        </button>
        <button type="button" class="btn btn-primary" onClick={onOutra}>
          <Icone icone={SearchCheck} />
          {textoDaTela('res-outra')}
        </button>
      </div>
    </footer>
  );
}
