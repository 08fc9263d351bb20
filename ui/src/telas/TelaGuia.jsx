// The two guides: what to do after falling for a scam, and how to protect oneself.
import { Icone } from '../comum.jsx';
import { textoDaTela } from '../textos.js';

const pares = (quantos, titulo, texto) =>
  Array.from({ length: quantos }, (_, i) => ({
    titulo: textoDaTela(titulo(i + 1)),
    texto: textoDaTela(texto(i + 1)),
  }));

export const itensJaCai = () =>
  pares(
    7,
    (n) => `ja-cai-${n}-titulo`,
    (n) => `ja-cai-${n}-texto`,
  );

export const itensDicas = () =>
  pares(
    6,
    (n) => `dica-${n}-titulo`,
    (n) => `dica-${n}-texto`,
  );

export function TelaGuia({ eyebrow, titulo, lead, itens, icone }) {
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{eyebrow}</div>
          <h1 class="h1">{titulo}</h1>
          <p class="lead">{lead}</p>
          <ol class="lista card" style={{ marginBlockStart: '20px' }}>
            {itens.map((item, n) => (
              <li key={n} class="item" style={{ alignItems: 'flex-start', padding: '12px 10px' }}>
                <span class="item-ic" style={{ color: 'rgb(var(--brand-fg))' }}>
                  {n === 0 ? <Icone icone={icone} /> : <b class="num">{n + 1}</b>}
                </span>
                <div class="item-t">
                  <b style={{ whiteSpace: 'normal' }}>{item.titulo}</b>
                  <div
                    class="small"
                    style={{
                      color: 'rgb(var(--fg-2))',
                      marginBlockStart: '2px',
                      lineHeight: '20px',
                    }}
                  >
                    {item.texto}
                  </div>
                </div>
              </li>
            ))}
          </ol>
        </div>
      </div>
    </section>
  );
}
