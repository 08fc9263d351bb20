// The reasons: each signal with its gravity's icon and name, its explanation and its excerpt. The
// excerpt's quotation marks go with the signal's language; the excerpt itself, a piece of what was
// checked, takes its direction from its own letters and shows its direction controls by name.
import { Icone } from '../../comum.jsx';
import { TextoNoIdioma } from '../../idiomaDoResultado.jsx';
import { Remetente, TextoDoUsuario } from '../../textoDeFora.jsx';
import { textoDaTela } from '../../textos.js';

// The signal whose excerpt is the sender as the engine joins it, "name <address>".
const CODIGO_DO_REMETENTE = 'nome_de_marca_remetente_alheio';

export function ListaDeSinais({ sinais, idiomas, estilosDaGravidade }) {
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
                <b style={{ whiteSpace: 'normal' }}>
                  <TextoNoIdioma idioma={idiomas[i]}>{s.titulo}</TextoNoIdioma>
                </b>
                <div class="small" style={{ color: 'rgb(var(--fg-2))', marginBlockStart: '2px' }}>
                  <TextoNoIdioma idioma={idiomas[i]}>{s.explicacao}</TextoNoIdioma>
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
                    <TextoNoIdioma idioma={idiomas[i]}>
                      {'\u201C'}
                      {s.codigo === CODIGO_DO_REMETENTE ? (
                        <Remetente texto={s.trecho} />
                      ) : (
                        <TextoDoUsuario texto={s.trecho} />
                      )}
                      {'\u201D'}
                    </TextoNoIdioma>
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
