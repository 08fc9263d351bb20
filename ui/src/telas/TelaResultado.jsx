// One analysis shown: verdict, what to do if the user already acted, the data read, the reasons,
// the advice, the domain-age look-ups and saving the report.
import { useState } from 'preact/hooks';
import {
  CircleAlert,
  CircleCheck,
  Clock,
  Eye,
  FileText,
  Globe,
  Info,
  LifeBuoy,
  Loader,
  SearchCheck,
  ShieldAlert,
  TriangleAlert,
  WifiOff,
  X,
} from 'lucide-preact';
import { Icone, estiloGirando, nomeDoTipo } from '../comum.jsx';
import { CaixaDeErro, comoErro } from '../erros.jsx';
import { mostrarData } from '../formatos.js';
import { abrirRelatorio, pedirIdadeDoDominio, salvarRelatorioComo } from '../ponte.js';
import { textoDaTela } from '../textos.js';

export const estilosDoRisco = {
  alto: { cor: 'red', chip: 'risco-alto', classe: 'danger', titulo: 'res-titulo-alto' },
  atencao: { cor: 'amber', chip: 'risco-atencao', classe: 'warn', titulo: 'res-titulo-atencao' },
  sem_sinais: {
    cor: 'green',
    chip: 'risco-sem-sinais',
    classe: 'ok',
    titulo: 'res-titulo-sem-sinais',
  },
};

export const estilosDaGravidade = {
  grave: { ic: ShieldAlert, cor: 'rgb(var(--danger-fg))', nome: 'gravidade-grave' },
  atencao: { ic: CircleAlert, cor: 'rgb(var(--warn-fg))', nome: 'gravidade-atencao' },
  bom: { ic: CircleCheck, cor: 'rgb(var(--ok-fg))', nome: 'gravidade-bom' },
  info: { ic: Info, cor: 'rgb(var(--info-fg))', nome: 'gravidade-info' },
};

const lampadas = [
  { cor: 'red', icone: X },
  { cor: 'amber', icone: TriangleAlert },
  { cor: 'green', icone: CircleCheck },
];

const ALERTA_DE_ATENCAO = {
  caixa: { background: 'rgb(var(--warn-soft))', borderColor: 'rgb(var(--warn)/.35)' },
  icone: { background: 'rgb(var(--warn))' },
};

export function nomeDoRelatorio(agora = Date.now()) {
  const data = mostrarData(agora / 1000).replace(/[/.]/g, '-');
  return `${textoDaTela('res-nome-relatorio', { data })}.html`;
}

export function TelaResultado({ a, onOutra, onJaCai, onAtualizar }) {
  const [acaoEmCurso, setAcao] = useState(null);
  const [erroMostrado, setErro] = useState(null);
  const [caminhoSalvo, setCaminho] = useState(null);
  const [consultados, setConsultados] = useState([]);

  const risco = estilosDoRisco[a.risco] ?? estilosDoRisco.sem_sinais;
  const aConsultar = (a.dominios ?? []).filter((d) => !consultados.includes(d));
  const ocupado = acaoEmCurso !== null;

  const consultar = async (dominio) => {
    setAcao('dominio');
    setErro(null);
    try {
      const nova = await pedirIdadeDoDominio(a, dominio);
      onAtualizar(nova);
      setConsultados((lista) => [...lista, dominio]);
    } catch (falha) {
      setErro(comoErro(falha));
    } finally {
      setAcao(null);
    }
  };

  const salvar = async () => {
    setAcao('relatorio');
    setErro(null);
    try {
      const caminho = await salvarRelatorioComo(a, nomeDoRelatorio());
      if (typeof caminho === 'string') setCaminho(caminho);
    } catch (falha) {
      setErro(comoErro(falha));
    } finally {
      setAcao(null);
    }
  };

  const atencao = a.risco === 'atencao';

  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{textoDaTela('res-eyebrow', { tipo: nomeDoTipo(a.tipo) })}</div>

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
              <p>{a.resumo}</p>
            </div>
          </div>

          {a.risco !== 'sem_sinais' && (
            <div class="alert" style={atencao ? ALERTA_DE_ATENCAO.caixa : undefined}>
              <span class="alert-ic" style={atencao ? ALERTA_DE_ATENCAO.icone : undefined}>
                <Icone icone={LifeBuoy} tamanho={22} />
              </span>
              <div>
                <h2>{textoDaTela('res-jacai-titulo')}</h2>
                <p>{textoDaTela('res-jacai-texto')}</p>
                <div class="acoes" style={{ marginBlockStart: '10px' }}>
                  <button type="button" class="btn btn-outline" onClick={onJaCai}>
                    <Icone icone={LifeBuoy} />
                    {textoDaTela('res-jacai-botao')}
                  </button>
                </div>
              </div>
            </div>
          )}

          {a.dados.length > 0 && (
            <div class="card" style={{ marginBlockStart: '16px', overflow: 'hidden' }}>
              <table class="smart">
                <tbody>
                  {a.dados.map((d, i) => (
                    <tr key={i}>
                      <td style={{ width: '34%', color: 'rgb(var(--muted))' }}>{d.rotulo}</td>
                      <td style={{ fontWeight: 500, overflowWrap: 'anywhere' }}>
                        <bdi>{d.valor}</bdi>
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          )}

          {a.sinais.length > 0 && (
            <>
              <h2 class="h2" style={{ marginBlockStart: '24px' }}>
                {textoDaTela('res-por-que')}
              </h2>
              <ul class="lista card" style={{ marginBlockStart: '10px' }}>
                {a.sinais.map((s, i) => {
                  const g = estilosDaGravidade[s.gravidade] ?? estilosDaGravidade.info;
                  return (
                    <li
                      key={i}
                      class="item"
                      style={{ alignItems: 'flex-start', padding: '10px 8px' }}
                    >
                      <span class="item-ic">
                        <Icone icone={g.ic} cor={g.cor} />
                      </span>
                      <div class="item-t">
                        <b style={{ whiteSpace: 'normal' }}>{s.titulo}</b>
                        <div
                          class="small"
                          style={{ color: 'rgb(var(--fg-2))', marginBlockStart: '2px' }}
                        >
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
          )}

          <h2 class="h2" style={{ marginBlockStart: '24px' }}>
            {textoDaTela('res-o-que-fazer')}
          </h2>
          <ol class="passos-ol" style={{ marginBlockStart: '10px' }}>
            {a.conselhos.map((c, i) => (
              <li key={i}>{c}</li>
            ))}
          </ol>

          {aConsultar.length > 0 && (
            <div class="advice" style={{ background: 'rgb(var(--info-soft))' }}>
              <Icone icone={Globe} cor="rgb(var(--info-fg))" />
              <div style={{ flex: 1 }}>
                <b>{textoDaTela('res-idade-titulo')}</b> {textoDaTela('res-idade-texto')}
                <div class="acoes" style={{ marginBlockStart: '8px' }}>
                  {aConsultar.slice(0, 3).map((d) => (
                    <button
                      type="button"
                      key={d}
                      class="btn btn-outline"
                      disabled={ocupado}
                      onClick={() => consultar(d)}
                    >
                      {acaoEmCurso === 'dominio' ? (
                        <Icone icone={Loader} estilo={estiloGirando} />
                      ) : (
                        <Icone icone={Clock} />
                      )}
                      {/* One flex item: the space alone separates the words. */}
                      <span>
                        {textoDaTela('res-consultar')} <bdi>{d}</bdi>
                      </span>
                    </button>
                  ))}
                </div>
              </div>
            </div>
          )}

          {erroMostrado && <CaixaDeErro erro={erroMostrado} />}

          {caminhoSalvo !== null && (
            <div class="advice" style={{ background: 'rgb(var(--ok-soft))' }}>
              <Icone icone={CircleCheck} cor="rgb(var(--ok-fg))" />
              <div style={{ flex: 1 }}>
                {textoDaTela('res-salvo-antes')} <bdi>{caminhoSalvo}</bdi>
                {textoDaTela('res-salvo-depois')}
              </div>
              <button
                type="button"
                class="btn btn-ghost"
                onClick={() => {
                  abrirRelatorio(caminhoSalvo).catch((falha) => setErro(comoErro(falha)));
                }}
              >
                <Icone icone={Eye} />
                {textoDaTela('res-abrir')}
              </button>
            </div>
          )}
        </div>
      </div>
      <footer class="foot">
        <span class="foot-note">
          <Icone icone={WifiOff} tamanho={14} />
          {textoDaTela('res-nenhum-link')}
        </span>
        <div class="end">
          <button type="button" class="btn btn-outline" disabled={ocupado} onClick={salvar}>
            {acaoEmCurso === 'relatorio' ? (
              <Icone icone={Loader} estilo={estiloGirando} />
            ) : (
              <Icone icone={FileText} />
            )}
            {textoDaTela('res-salvar')}
          </button>
          <button type="button" class="btn btn-primary" onClick={onOutra}>
            <Icone icone={SearchCheck} />
            {textoDaTela('res-outra')}
          </button>
        </div>
      </footer>
    </section>
  );
}
