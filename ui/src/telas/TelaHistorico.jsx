// The checks stored on this computer, newest first: reopen one, or clear them all.
import { useEffect, useState } from 'preact/hooks';
import { CircleAlert, CircleCheck, ShieldAlert, Trash2 } from 'lucide-preact';
import { Icone, nomeDoTipo } from '../comum.jsx';
import { mostrarDataHora } from '../formatos.js';
import { pedirHistorico, pedirLimparHistorico } from '../ponte.js';
import { textoDaTela } from '../textos.js';
import { estilosDoRisco } from './TelaResultado.jsx';

const TAMANHO_DO_HISTORICO = 50;

const iconeDoRisco = (risco) =>
  risco === 'alto' ? ShieldAlert : risco === 'atencao' ? CircleAlert : CircleCheck;

function primeiraLinha(analise) {
  const entrada = typeof analise.entrada === 'string' ? analise.entrada : '';
  const fim = entrada.indexOf('\n');
  const linha = fim < 0 ? entrada : entrada.slice(0, fim);
  return linha === '' ? nomeDoTipo(analise.tipo) : linha;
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
          <bdi>{primeiraLinha(analise)}</bdi>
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
    try {
      await pedirLimparHistorico();
    } catch {
      // The list empties all the same; the stored one shows again next time.
    }
    setItens([]);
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
                <button type="button" class="btn btn-ghost" onClick={apagar}>
                  <Icone icone={Trash2} />
                  {textoDaTela('hist-apagar')}
                </button>
              </div>
            </>
          )}
        </div>
      </div>
    </section>
  );
}
