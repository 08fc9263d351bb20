// The reasons: each signal with its gravity's icon and name, its explanation and its excerpt.
import { Icone } from '../../comum.jsx';
import { textoDaTela } from '../../textos.js';

export function ListaDeSinais({ sinais, estilosDaGravidade }) {
  return (
    <>
      <h2 class="h2" style={{ marginBlockStart: '24px' }}>
        {textoDaTela('res-por-que')}
      </h2>
      <ul class="lista card" style={{ marginBlockStart: '10px' }}>
        {sinais.map((s, i) => {
          const g = estilosDaGravidade[s.gravidade] ?? estilosDaGravidade.info;
          return (
            <li key={i} class="item" style={{ alignItems: 'flex-start', padding: '10px 8px' }}>
              <span class="item-ic">
                <Icone icone={g.ic} cor={g.cor} />
              </span>
              <div class="item-t">
                <b style={{ whiteSpace: 'normal' }}>{s.titulo}</b>
                <div class="small" style={{ color: 'rgb(var(--fg-2))', marginBlockStart: '2px' }}>
                  {s.explicacao}
                </div>
                {typeof s.trecho === 'string' && s.trecho !== '' && (
                  <div
                    class="mono"
                    style={{
                      marginBlockStart: '4px',
                      whiteSpace: 'pre-wrap',
                      overflowWrap: 'anywhere',
                    }}
                  >
                    {'\u201C'}
                    <bdi>{s.trecho}</bdi>
                    {'\u201D'}
                  </div>
                )}
              </div>
              <div class="item-d small">{textoDaTela(g.nome)}</div>
            </li>
          );
        })}
      </ul>
    </>
  );
}
