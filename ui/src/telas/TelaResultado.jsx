// One analysis shown: verdict, what to do if the user already acted, the data read, the reasons,
// the advice, the domain-age look-ups and saving the report. The parts live in ./resultado.
import { useState } from 'preact/hooks';
import { CircleAlert, CircleCheck, Info, ShieldAlert } from 'lucide-preact';
import { nomeDoTipo } from '../comum.jsx';
import { CaixaDeErro, comoErro, erroAoAbrirRelatorio } from '../erros.jsx';
import { mostrarData } from '../formatos.js';
import { TextoNoIdioma, herdarIdiomas, idiomasDoResultado } from '../idiomaDoResultado.jsx';
import { abrirRelatorio, pedirIdadeDoDominio, salvarRelatorioComo } from '../ponte.js';
import { textoDaTela } from '../textos.js';
import { AlertaJaCai } from './resultado/AlertaJaCai.jsx';
import { ConsultaDeIdade } from './resultado/ConsultaDeIdade.jsx';
import { ListaDeSinais } from './resultado/ListaDeSinais.jsx';
import { RelatorioSalvo } from './resultado/RelatorioSalvo.jsx';
import { RodapeDoResultado } from './resultado/RodapeDoResultado.jsx';
import { TabelaDeDados } from './resultado/TabelaDeDados.jsx';
import { Veredito } from './resultado/Veredito.jsx';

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

// Direction and other invisible format marks: the Arabic date form puts U+200F after the day and
// the month. In a file name they travel with the file and keep a search for the date from finding
// it; the digits and dashes read the same without them.
const MARCAS_DE_DIRECAO = /[\u200e\u200f\u061c\u202a-\u202e\u2066-\u2069]/g;

export function nomeDoRelatorio(agora = Date.now()) {
  const data = mostrarData(agora / 1000).replace(/[/.]/g, '-');
  return `${textoDaTela('res-nome-relatorio', { data })}.html`.replace(MARCAS_DE_DIRECAO, '');
}

export function TelaResultado({ a, onOutra, onJaCai, onAtualizar }) {
  const [acaoEmCurso, setAcao] = useState(null);
  const [erroMostrado, setErro] = useState(null);
  // { caminho } of the last save: a new object at each save, so the notice shows again even when
  // a later save wrote to the same path.
  const [salvo, setSalvo] = useState(null);
  const [consultados, setConsultados] = useState([]);

  const risco = estilosDoRisco[a.risco] ?? estilosDoRisco.sem_sinais;
  const aConsultar = (a.dominios ?? []).filter((d) => !consultados.includes(d));
  const idiomas = idiomasDoResultado(a);

  const consultar = async (dominio) => {
    setAcao('dominio');
    setErro(null);
    try {
      const nova = await pedirIdadeDoDominio(a, dominio);
      herdarIdiomas(nova, a);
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
      if (typeof caminho === 'string') setSalvo({ caminho });
    } catch (falha) {
      setErro(comoErro(falha));
    } finally {
      setAcao(null);
    }
  };

  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{textoDaTela('res-eyebrow', { tipo: nomeDoTipo(a.tipo) })}</div>
          <Veredito risco={risco} resumo={a.resumo} idioma={idiomas.resumo} />
          {a.risco !== 'sem_sinais' && (
            <AlertaJaCai atencao={a.risco === 'atencao'} onJaCai={onJaCai} />
          )}
          {a.dados.length > 0 && <TabelaDeDados dados={a.dados} idiomas={idiomas.dados} />}
          {a.sinais.length > 0 && (
            <ListaDeSinais
              sinais={a.sinais}
              idiomas={idiomas.sinais}
              estilosDaGravidade={estilosDaGravidade}
            />
          )}
          <h2 class="h2" style={{ marginBlockStart: '24px' }}>
            {textoDaTela('res-o-que-fazer')}
          </h2>
          <ol class="passos-ol" style={{ marginBlockStart: '10px' }}>
            {a.conselhos.map((c, i) => (
              <li key={i}>
                <TextoNoIdioma idioma={idiomas.conselhos[i]}>{c}</TextoNoIdioma>
              </li>
            ))}
          </ol>
          {aConsultar.length > 0 && (
            <ConsultaDeIdade
              dominios={aConsultar}
              acaoEmCurso={acaoEmCurso}
              onConsultar={consultar}
            />
          )}
          {erroMostrado && <CaixaDeErro erro={erroMostrado} />}
          {salvo !== null && (
            <RelatorioSalvo
              salvo={salvo}
              onAbrir={() => {
                const { caminho } = salvo;
                abrirRelatorio(caminho).catch((falha) =>
                  setErro(erroAoAbrirRelatorio(caminho, falha)),
                );
              }}
            />
          )}
        </div>
      </div>
      <RodapeDoResultado acaoEmCurso={acaoEmCurso} onSalvar={salvar} onOutra={onOutra} />
    </section>
  );
}
