// The root of the page: title bar, rail and the screen of the current section. It holds the
// page-wide state: theme, language, section and the result shown.
import { useEffect, useState } from 'preact/hooks';
import {
  History,
  LifeBuoy,
  Moon,
  SearchCheck,
  ShieldCheck,
  Sun,
  WifiOff,
} from 'lucide-preact';
import { Icone, temaSalvo } from './comum.jsx';
import { avisarIdioma, controlarJanela, pedirSobre } from './ponte.js';
import { SeletorDeIdioma } from './componentes/SeletorDeIdioma/index.jsx';
import { aplicarIdioma, idiomaInicial, textoDaTela } from './textos.js';
import { TelaConferir } from './telas/TelaConferir.jsx';
import { TelaGuia, itensDicas, itensJaCai } from './telas/TelaGuia.jsx';
import { TelaHistorico } from './telas/TelaHistorico.jsx';
import logo from './visual/logo.png';

const VERSAO_PADRAO = '0.1.1';

const secoes = [
  { chave: 'conferir', titulo: 'nav-conferir', sub: 'nav-conferir-sub', icone: SearchCheck },
  { chave: 'jacai', titulo: 'nav-jacai', sub: 'nav-jacai-sub', icone: LifeBuoy },
  { chave: 'historico', titulo: 'nav-historico', sub: 'nav-historico-sub', icone: History },
  { chave: 'dicas', titulo: 'nav-dicas', sub: 'nav-dicas-sub', icone: ShieldCheck },
];

function sistemaEscuro() {
  return (
    typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-color-scheme: dark)').matches
  );
}

function guardarTema(tema) {
  try {
    window.localStorage.setItem('tema', tema);
  } catch {
    // The theme still applies to this run.
  }
}

const janela = (acao) => () => {
  controlarJanela(acao);
};

export function Aplicativo() {
  const [tema, setTema] = useState(temaSalvo);
  const [sobre, setSobre] = useState(null);
  const [secao, setSecao] = useState('conferir');
  const [resultado, setResultado] = useState(null);
  const [idioma, setIdioma] = useState(() => {
    const inicial = idiomaInicial();
    aplicarIdioma(inicial, false);
    return inicial;
  });

  const escuro = tema === 'escuro' || (tema === null && sistemaEscuro());

  useEffect(() => {
    avisarIdioma(idioma).catch(() => {});
  }, [idioma]);

  useEffect(() => {
    pedirSobre().then(setSobre, () => {});
  }, []);

  useEffect(() => {
    const raiz = document.documentElement.classList;
    raiz.toggle('dark', escuro);
    raiz.toggle('light', !escuro);
    if (tema !== null) guardarTema(tema);
  }, [tema, escuro]);

  const escolherIdioma = (codigo) => {
    aplicarIdioma(codigo, true);
    setIdioma(codigo);
  };

  const versao = (sobre && sobre.versao) || VERSAO_PADRAO;

  let tela;
  if (secao === 'conferir') {
    tela = (
      <TelaConferir
        resultado={resultado}
        onResultado={setResultado}
        onLimpar={() => setResultado(null)}
        onJaCai={() => setSecao('jacai')}
      />
    );
  } else if (secao === 'jacai') {
    tela = (
      <TelaGuia
        eyebrow={textoDaTela('nav-jacai')}
        titulo={textoDaTela('jacai-titulo')}
        lead={textoDaTela('jacai-lead')}
        itens={itensJaCai()}
        icone={LifeBuoy}
      />
    );
  } else if (secao === 'dicas') {
    tela = (
      <TelaGuia
        eyebrow={textoDaTela('nav-dicas')}
        titulo={textoDaTela('dicas-titulo')}
        lead={textoDaTela('dicas-lead')}
        itens={itensDicas()}
        icone={ShieldCheck}
      />
    );
  } else {
    tela = (
      <TelaHistorico
        onAbrir={(analise) => {
          setResultado(analise);
          setSecao('conferir');
        }}
      />
    );
  }

  return (
    <div class="app">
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
          <SeletorDeIdioma idioma={idioma} onEscolher={escolherIdioma} />
          <button
            type="button"
            class="tb-btn"
            title={textoDaTela('tb-tema')}
            aria-label={textoDaTela('tb-tema')}
            onClick={() => setTema(escuro ? 'claro' : 'escuro')}
          >
            <Icone icone={escuro ? Sun : Moon} tamanho={15} />
          </button>
        </div>
        <div class="winctl">
          <button
            type="button"
            aria-label={textoDaTela('tb-minimizar')}
            onClick={janela('minimizar')}
          >
            <svg viewBox="0 0 10 10" aria-hidden="true">
              <path d="M0 5h10" />
            </svg>
          </button>
          <button
            type="button"
            aria-label={textoDaTela('tb-maximizar')}
            onClick={janela('maximizar')}
          >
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
      </header>
      <div class="body">
        <nav class="rail" aria-label={textoDaTela('nav-secoes')}>
          <div class="rail-label">Marlowen Korvane</div>
          <div class="nav">
            {secoes.map((s) => {
              const atual = s.chave === secao;
              return (
                <button
                  key={s.chave}
                  type="button"
                  class={atual ? 'nav-b on' : 'nav-b'}
                  aria-current={atual ? 'page' : undefined}
                  onClick={() => setSecao(s.chave)}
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
        <main class="stage">{tela}</main>
      </div>
    </div>
  );
}
