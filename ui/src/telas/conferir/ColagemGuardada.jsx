// A paste too large for the text box, shown at the top of the box: what was pasted (its size and
// start) and a way to clear it. It stands before the box's own text, which is what is typed or
// pasted after it; the box keeps the focus.
import { ClipboardPaste, X } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { mostrarTamanho } from '../../colagem.js';
import { TextoDoUsuario } from '../../textoDeFora.jsx';
import { textoDaTela } from '../../textos.js';

export const ID_DO_RESUMO = 'colagem-resumo';

/**
 * `colagem`: what avaliarColagem gave; `selecionada`: whether it is part of a selection of the
 * whole box; `onVoltarAoCampo` gives the box the focus.
 */
export function ColagemGuardada({ colagem, selecionada, onLimpar, onVoltarAoCampo }) {
  return (
    <div
      class={selecionada ? 'colagem selecionada' : 'colagem'}
      // A press anywhere but the button goes to the box, as a press on a box does.
      onMouseDown={(evento) => {
        if (evento.target.closest('button')) return;
        evento.preventDefault();
        onVoltarAoCampo();
      }}
    >
      <span class="colagem-ic">
        <Icone icone={ClipboardPaste} tamanho={20} />
      </span>
      <div class="colagem-t" id={ID_DO_RESUMO}>
        <b>{textoDaTela('conf-colado-titulo', { tamanho: mostrarTamanho(colagem.bytes) })}</b>
        <span class="small">{textoDaTela('conf-colado-texto')}</span>
        {colagem.inicio !== '' && (
          // Its own direction: the line is cut at the end of the text, not at its start.
          <span class="colagem-inicio mono" dir="auto">
            <TextoDoUsuario texto={colagem.inicio} />
          </span>
        )}
      </div>
      <button type="button" class="btn btn-outline" onClick={onLimpar}>
        <Icone icone={X} />
        {textoDaTela('conf-colado-limpar')}
      </button>
    </div>
  );
}
