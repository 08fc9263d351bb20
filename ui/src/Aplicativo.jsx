// The root of the page: title bar, rail and the screen of the current section. It holds the
// page-wide state: section and the result shown here, theme and language through their hooks.
import { useEffect, useState } from 'preact/hooks';
import { History, LifeBuoy, SearchCheck, ShieldCheck } from 'lucide-preact';
import { BarraDeTitulo } from './componentes/BarraDeTitulo/index.jsx';
import { Trilho } from './componentes/Trilho/index.jsx';
import { useCicloDeFoco } from './hooks/useCicloDeFoco.js';
import { useIdioma } from './hooks/useIdioma.js';
import { useTema } from './hooks/useTema.js';
import { pedirSobre } from './ponte.js';
import { textoDaTela } from './textos.js';
import { TelaConferir } from './telas/TelaConferir.jsx';
import { TelaGuia, itensDicas, itensJaCai } from './telas/TelaGuia.jsx';
import { TelaHistorico } from './telas/TelaHistorico.jsx';

const secoes = [
  { chave: 'conferir', titulo: 'nav-conferir', sub: 'nav-conferir-sub', icone: SearchCheck },
  { chave: 'jacai', titulo: 'nav-jacai', sub: 'nav-jacai-sub', icone: LifeBuoy },
  { chave: 'historico', titulo: 'nav-historico', sub: 'nav-historico-sub', icone: History },
  { chave: 'dicas', titulo: 'nav-dicas', sub: 'nav-dicas-sub', icone: ShieldCheck },
];

function TelaDaSecao({ secao, resultado, setResultado, setSecao }) {
  if (secao === 'conferir') {
    return (
      <TelaConferir
        resultado={resultado}
        onResultado={setResultado}
        onLimpar={() => setResultado(null)}
        onJaCai={() => setSecao('jacai')}
      />
    );
  }
  if (secao === 'jacai') {
    return (
      <TelaGuia
        eyebrow={textoDaTela('nav-jacai')}
        titulo={textoDaTela('jacai-titulo')}
        lead={textoDaTela('jacai-lead')}
        itens={itensJaCai()}
        icone={LifeBuoy}
      />
    );
  }
  if (secao === 'dicas') {
    return (
      <TelaGuia
        eyebrow={textoDaTela('nav-dicas')}
        titulo={textoDaTela('dicas-titulo')}
        lead={textoDaTela('dicas-lead')}
        itens={itensDicas()}
        icone={ShieldCheck}
      />
    );
  }
  return (
    <TelaHistorico
      onAbrir={(analise) => {
        setResultado(analise);
        setSecao('conferir');
      }}
    />
  );
}

export function Aplicativo() {
  const [secao, setSecao] = useState('conferir');
  const [resultado, setResultado] = useState(null);
  // Effects run in hook order: the language notice, the version, then the theme.
  const [idioma, escolherIdioma] = useIdioma();
  const [sobre, setSobre] = useState(null);
  useEffect(() => {
    pedirSobre().then(setSobre, () => {});
  }, []);
  const { escuro, alternar } = useTema();
  useCicloDeFoco();

  return (
    <div class="app">
      <BarraDeTitulo idioma={idioma} onIdioma={escolherIdioma} escuro={escuro} onTema={alternar} />
      <div class="body">
        <Trilho secoes={secoes} secao={secao} onSecao={setSecao} sobre={sobre} />
        <main class="stage">
          <TelaDaSecao
            secao={secao}
            resultado={resultado}
            setResultado={setResultado}
            setSecao={setSecao}
          />
        </main>
      </div>
    </div>
  );
}
