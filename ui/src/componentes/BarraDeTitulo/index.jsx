// The title bar the undecorated window needs: lockup, privacy chip, language and theme, and the
// window buttons. Its free surface is the handle that moves the window.
import { Moon, Sun, WifiOff } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { controlarJanela } from '../../ponte.js';
import { textoDaTela } from '../../textos.js';
import logo from '../../visual/logo.png';
import { SeletorDeIdioma } from '../SeletorDeIdioma/index.jsx';

const janela = (acao) => () => {
  controlarJanela(acao);
};

function BotoesDaJanela() {
  return (
    <div class="winctl">
      <button type="button" aria-label={textoDaTela('tb-minimizar')} onClick={janela('minimizar')}>
        <svg viewBox="0 0 10 10" aria-hidden="true">
          <path d="M0 5h10" />
        </svg>
      </button>
      <button type="button" aria-label={textoDaTela('tb-maximizar')} onClick={janela('maximizar')}>
        <svg viewBox="0 0 10 10" aria-hidden="true">
          <rect x=".5" y=".5" width="9" height="9" />
        </svg>
      </button>
      <button
        type="button"
        class="close"
        aria-label={textoDaTela('tb-fechar')}
        onClick={janela('fechar')}
      >
        <svg viewBox="0 0 10 10" aria-hidden="true">
          <path d="M0 0l10 10M10 0L0 10" />
        </svg>
      </button>
    </div>
  );
}

export function BarraDeTitulo({ idioma, onIdioma, escuro, onTema }) {
  return (
    <header class="titlebar" data-arraste>
      <div class="lockup" data-arraste>
        <img class="logo" src={logo} alt="" draggable={false} />
        <span class="wordmark">
          Marlowen <b>Korvane</b>
        </span>
      </div>
      <span class="tb-sep" />
      <span class="src-chip on" title={textoDaTela('tb-privado')}>
        <Icone icone={WifiOff} tamanho={13} />
        <span>{textoDaTela('tb-privado')}</span>
      </span>
      <div class="tb-actions" data-arraste>
        <SeletorDeIdioma idioma={idioma} onEscolher={onIdioma} />
        <button
          type="button"
          class="tb-btn"
          title={textoDaTela('tb-tema')}
          aria-label={textoDaTela('tb-tema')}
          onClick={onTema}
        >
          <Icone icone={escuro ? Sun : Moon} tamanho={15} />
        </button>
      </div>
      <BotoesDaJanela />
    </header>
  );
}
