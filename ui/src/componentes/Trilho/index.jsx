// The navigation rail: the product name, one entry per section and the version line.
import { Icone } from '../../comum.jsx';
import { textoDaTela } from '../../textos.js';

const VERSAO_PADRAO = __VERSAO__;

export function Trilho({ secoes, secao, onSecao, sobre }) {
  const versao = (sobre && sobre.versao) || VERSAO_PADRAO;
  return (
    <nav class="rail" aria-label={textoDaTela('nav-secoes')}>
      <div class="rail-label">{__NOME_DO_PRODUTO__}</div>
      <div class="nav">
        {secoes.map((s) => {
          const atual = s.chave === secao;
          return (
            <button
              key={s.chave}
              type="button"
              class={atual ? 'nav-b on' : 'nav-b'}
              aria-current={atual ? 'page' : undefined}
              onClick={() => onSecao(s.chave)}
            >
              <span class="nav-ic">
                <Icone icone={s.icone} tamanho={16} />
              </span>
              <span>
                <b>{textoDaTela(s.titulo)}</b>
                <small>{textoDaTela(s.sub)}</small>
              </span>
            </button>
          );
        })}
      </div>
      <div class="rail-foot">
        <p class="muted small" style={{ padding: '0 4px' }}>
          {textoDaTela('rail-versao', { versao })}
        </p>
      </div>
    </nav>
  );
}
