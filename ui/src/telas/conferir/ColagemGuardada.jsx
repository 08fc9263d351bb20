// A paste too large for the text box, shown over the box: what was pasted (its size and start)
// and a way to clear it. The box under it keeps the focus, so typing or pasting again still lands
// there and replaces the held text.
import { ClipboardPaste, X } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { mostrarTamanho } from '../../colagem.js';
import { TextoDoUsuario } from '../../textoDeFora.jsx';
import { textoDaTela } from '../../textos.js';

export const ID_DO_RESUMO = 'colagem-resumo';

/** `colagem`: what avaliarColagem gave; `onVoltarAoCampo` gives the box the focus. */
export function ColagemGuardada({ colagem, onLimpar, onVoltarAoCampo }) {
  return (
    <div
      class="colagem"
      // A press anywhere but the button goes to the box beneath, as a press on a box does.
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
