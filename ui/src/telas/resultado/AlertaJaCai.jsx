// The call to action for someone who already clicked, paid or gave data away.
import { LifeBuoy } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { textoDaTela } from '../../textos.js';

const ALERTA_DE_ATENCAO = {
  caixa: { background: 'rgb(var(--warn-soft))', borderColor: 'rgb(var(--warn)/.35)' },
  icone: { background: 'rgb(var(--warn))' },
};

export function AlertaJaCai({ atencao, onJaCai }) {
  return (
    <div class="alert" style={atencao ? ALERTA_DE_ATENCAO.caixa : undefined}>
      <span class="alert-ic" style={atencao ? ALERTA_DE_ATENCAO.icone : undefined}>
        <Icone icone={LifeBuoy} tamanho={22} />
      </span>
      <div>
        <h2>{textoDaTela('res-jacai-titulo')}</h2>
        <p>{textoDaTela('res-jacai-texto')}</p>
        <div class="acoes" style={{ marginBlockStart: '10px' }}>
          <button type="button" class="btn btn-outline" onClick={onJaCai}>
            <Icone icone={LifeBuoy} />
            {textoDaTela('res-jacai-botao')}
          </button>
        </div>
      </div>
    </div>
  );
}
