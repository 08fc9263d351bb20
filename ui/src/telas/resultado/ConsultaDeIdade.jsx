// The offer to look up the registration age of up to three of the analysis' domains.
import { Clock, Globe, Loader } from 'lucide-preact';
import { Icone, estiloGirando } from '../../comum.jsx';
import { textoDaTela } from '../../textos.js';

export function ConsultaDeIdade({ dominios, acaoEmCurso, onConsultar }) {
  return (
    <div class="advice" style={{ background: 'rgb(var(--info-soft))' }}>
      <Icone icone={Globe} cor="rgb(var(--info-fg))" />
      <div style={{ flex: 1 }}>
        <b>{textoDaTela('res-idade-titulo')}</b> {textoDaTela('res-idade-texto')}
        <div class="acoes" style={{ marginBlockStart: '8px' }}>
          {dominios.slice(0, 3).map((d) => (
            <button
              type="button"
              key={d}
              class="btn btn-outline"
              disabled={acaoEmCurso !== null}
              onClick={() => onConsultar(d)}
            >
              {acaoEmCurso === 'dominio' ? (
                <Icone icone={Loader} estilo={estiloGirando} />
              ) : (
                <Icone icone={Clock} />
              )}
              {/* One flex item: the space alone separates the words. */}
              <span>
                {textoDaTela('res-consultar')} <bdi>{d}</bdi>
              </span>
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
