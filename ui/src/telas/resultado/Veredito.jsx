// The verdict card: the traffic light with the risk's lamp lit, the chip, the title and summary.
import { CircleCheck, TriangleAlert, X } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { TextoNoIdioma } from '../../idiomaDoResultado.jsx';
import { textoDaTela } from '../../textos.js';

const lampadas = [
  { cor: 'red', icone: X },
  { cor: 'amber', icone: TriangleAlert },
  { cor: 'green', icone: CircleCheck },
];

export function Veredito({ risco, resumo, idioma }) {
  return (
    <div class="card diag">
      <div class="tlight" aria-hidden="true">
        {lampadas.map((l) => (
          <span key={l.cor} class={l.cor === risco.cor ? `lamp on ${l.cor}` : 'lamp'}>
            <Icone icone={l.icone} />
          </span>
        ))}
      </div>
      <div class="verdict">
        <span class={`chip ${risco.classe} verdict-chip`}>{textoDaTela(risco.chip)}</span>
        <h2>{textoDaTela(risco.titulo)}</h2>
        <p>
          <TextoNoIdioma idioma={idioma}>{resumo}</TextoNoIdioma>
        </p>
      </div>
    </div>
  );
}
