// The checks stored on this computer, newest first: reopen one, or clear them all. A clearing
// that failed leaves the entries on disk, so the list stays and the error says why.
import { useEffect, useRef, useState } from 'preact/hooks';
import { CircleAlert, CircleCheck, Loader, ShieldAlert, Trash2 } from 'lucide-preact';
import { Icone, estiloGirando, nomeDoTipo } from '../comum.jsx';
import { CaixaDeErro, erroAoApagarHistorico } from '../erros.jsx';
import { mostrarDataHora } from '../formatos.js';
import { pedirHistorico, pedirLimparHistorico } from '../ponte.js';
import { LinhaDoRemetente, TextoDoUsuario } from '../textoDeFora.jsx';
import { textoDaTela } from '../textos.js';
import { estilosDoRisco } from './TelaResultado.jsx';

const TAMANHO_DO_HISTORICO = 50;

const iconeDoRisco = (risco) =>
  risco === 'alto' ? ShieldAlert : risco === 'atencao' ? CircleAlert : CircleCheck;

function primeiraLinha(analise) {
  const entrada = typeof analise.entrada === 'string' ? analise.entrada : '';
  const fim = entrada.indexOf('\n');
  return fim < 0 ? entrada : entrada.slice(0, fim);
}

// The first line of what was checked, isolated; an e-mail's is its sender, after a label in the
// language of the check.
function Titulo({ analise }) {
  const linha = primeiraLinha(analise);
  if (linha === '') return <bdi>{nomeDoTipo(analise.tipo)}</bdi>;
  if (analise.tipo === 'email') return <LinhaDoRemetente linha={linha} />;
  return <TextoDoUsuario texto={linha} />;
}

function Linha({ item, onAbrir }) {
  const { analise } = item;
  const risco = estilosDoRisco[analise.risco] ?? estilosDoRisco.sem_sinais;
  const abrir = () => onAbrir(analise);
  return (
    <li
      class="item clica"
      style={{ padding: '10px 8px' }}
      role="button"
      tabIndex={0}
      onClick={abrir}
      onKeyDown={(e) => {
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          abrir();
        }
      }}
    >
      <span class="item-ic">
        <Icone icone={iconeDoRisco(analise.risco)} />
      </span>
      <div class="item-t">
        <b>
          <Titulo analise={analise} />
        </b>
        <small>
          {nomeDoTipo(analise.tipo)} · <bdi>{mostrarDataHora(item.quando)}</bdi>
        </small>
      </div>
      <span class={`chip ${risco.classe}`}>{textoDaTela(risco.chip)}</span>
    </li>
  );
}

export function TelaHistorico({ onAbrir }) {
  const [itens, setItens] = useState(null);
  const [apagando, setApagando] = useState(false);
  const [erro, setErro] = useState(null);
  const emCurso = useRef(false);

  useEffect(() => {
    let vivo = true;
    pedirHistorico().then(
      (lista) => vivo && setItens(Array.isArray(lista) ? lista : []),
      () => vivo && setItens([]),
    );
    return () => {
      vivo = false;
    };
  }, []);

  const apagar = async () => {
    if (emCurso.current) return;
    emCurso.current = true;
    setApagando(true);
    setErro(null);
    try {
      await pedirLimparHistorico();
      setItens([]);
    } catch (falha) {
      setErro(erroAoApagarHistorico(falha));
    } finally {
      emCurso.current = false;
      setApagando(false);
    }
  };

  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{textoDaTela('nav-historico')}</div>
          <h1 class="h1">{textoDaTela('hist-titulo')}</h1>
          <p class="lead">{textoDaTela('hist-lead', { n: TAMANHO_DO_HISTORICO })}</p>
          {itens !== null && itens.length === 0 && (
            <p class="muted" style={{ marginBlockStart: '24px' }}>
              {textoDaTela('hist-vazio')}
            </p>
          )}
          {itens !== null && itens.length > 0 && (
            <>
              <ul class="lista card" style={{ marginBlockStart: '20px' }}>
                {itens.map((item, i) => (
                  <Linha key={i} item={item} onAbrir={onAbrir} />
                ))}
              </ul>
              <div class="acoes" style={{ marginBlockStart: '14px' }}>
                {/* Busy but not disabled: a disabled button would lose the keyboard focus. */}
                <button
                  type="button"
                  class="btn btn-ghost"
                  aria-disabled={apagando ? 'true' : undefined}
                  onClick={apagar}
                >
                  {apagando ? (
                    <Icone icone={Loader} estilo={estiloGirando} />
                  ) : (
                    <Icone icone={Trash2} />
                  )}
                  {textoDaTela('hist-apagar')}
                </button>
              </div>
              {erro && <CaixaDeErro erro={erro} />}
            </>
          )}
        </div>
      </div>
    </section>
  );
}
