// The check form: paste or open what was received, send one request, show a failure under the
// buttons. While the frame holds a result, the result screen stands in its place.
import { useEffect, useRef, useState } from 'preact/hooks';
import { FileSearch, Loader, Paperclip, SearchCheck, ShieldCheck, WifiOff } from 'lucide-preact';
import { Icone, estiloGirando } from '../comum.jsx';
import { CaixaDeErro, comoErro } from '../erros.jsx';
import { LIMIAR_DA_COLAGEM, partesDeLinha, textoGrandeDemais } from '../colagem.js';
import { lerValor, mostrarValor } from '../formatos.js';
import { escolherArquivo, pedirConferencia } from '../ponte.js';
import { textoDaTela } from '../textos.js';
import { TelaResultado } from './TelaResultado.jsx';
import { ColagemGuardada, ID_DO_RESUMO } from './conferir/ColagemGuardada.jsx';
import { useCaixaDeEntrada } from './conferir/useCaixaDeEntrada.js';

const DIGITOS_DE_BOLETO = new Set([44, 47, 48]);

export function pareceLinhaDeBoleto(texto) {
  const { soLinha, digitos } = partesDeLinha(texto);
  return soLinha && DIGITOS_DE_BOLETO.has(digitos);
}

/** The boleto-line test of a held paste followed by the box's text, without reading it again. */
function colagemPareceLinha(colagem, texto) {
  const depois = partesDeLinha(texto);
  return (
    colagem.soLinha && depois.soLinha && DIGITOS_DE_BOLETO.has(colagem.digitos + depois.digitos)
  );
}

export { LIMITE_DO_TEXTO, textoGrandeDemais } from '../colagem.js';

/** The refusal the native side gives such a text: a format error without a path. */
export const erroDeTextoGrande = () => ({
  erro: 'formato',
  caminho: '',
  mensagem: textoDaTela('formato-texto-grande-demais'),
});

const promessas = [
  { icone: WifiOff, titulo: 'prom-1-titulo', texto: 'prom-1-texto' },
  { icone: FileSearch, titulo: 'prom-2-titulo', texto: 'prom-2-texto' },
  { icone: ShieldCheck, titulo: 'prom-3-titulo', texto: 'prom-3-texto' },
];

/** A size refusal of the pasted text: it no longer applies once the text changes. */
const eRecusaDeTamanho = (erro) => erro !== null && erro.erro === 'formato' && !erro.caminho;

// Lets the busy state paint before a large request is posted: posting megabytes holds the page's
// thread for a while, and the press should show at once. A page that draws no frames (a hidden
// window) waits a tenth of a second instead.
const depoisDaPintura = () =>
  new Promise((pronto) => {
    setTimeout(pronto, 100);
    requestAnimationFrame(() => setTimeout(pronto, 0));
  });

export function TelaConferir({ resultado, onResultado, onLimpar, onJaCai }) {
  const [valor, setValor] = useState('');
  const [ocupado, setOcupado] = useState(false);
  const [erro, setErro] = useState(null);
  // Guards against a second send between a press and the next drawing.
  const enviando = useRef(false);
  // What the window-wide shortcut calls: this drawing's.
  const atalho = useRef(null);

  const mostrandoFormulario = !resultado;
  const caixa = useCaixaDeEntrada({
    ativa: mostrandoFormulario,
    aoRecusar: () => setErro(erroDeTextoGrande()),
    aoMudar: () => setErro((e) => (eRecusaDeTamanho(e) ? null : e)),
  });
  const { texto, colagem, area } = caixa;

  useEffect(() => {
    if (mostrandoFormulario) {
      area.current?.focus();
    } else {
      // The form only ever comes back empty.
      caixa.esvaziar();
      setValor('');
    }
  }, [mostrandoFormulario]);

  // Ctrl+Enter checks from anywhere in the window while the form is shown, and presses nothing
  // else; the amount field has no shortcut. In the box the key keeps its own action.
  useEffect(() => {
    if (!mostrandoFormulario) return undefined;
    const aoTeclar = (evento) => {
      if (evento.key !== 'Enter' || !(evento.ctrlKey || evento.metaKey)) return;
      if (evento.target?.id === 'valor') return;
      if (evento.target !== area.current) evento.preventDefault();
      atalho.current();
    };
    document.addEventListener('keydown', aoTeclar);
    return () => document.removeEventListener('keydown', aoTeclar);
  }, [mostrandoFormulario]);

  if (resultado) {
    return (
      <TelaResultado
        a={resultado}
        onOutra={() => {
          onLimpar();
          caixa.esvaziar();
          setValor('');
        }}
        onJaCai={onJaCai}
        onAtualizar={onResultado}
      />
    );
  }

  const boleto = colagem !== null ? colagemPareceLinha(colagem, texto) : pareceLinhaDeBoleto(texto);
  const vazio = texto.trim() === '' && (colagem === null || colagem.vazio);

  const enviar = async (pedido, grande = false) => {
    if (enviando.current) return;
    enviando.current = true;
    setOcupado(true);
    setErro(null);
    try {
      if (grande) await depoisDaPintura();
      onResultado(await pedirConferencia(pedido));
    } catch (falha) {
      setErro(comoErro(falha));
    } finally {
      enviando.current = false;
      setOcupado(false);
    }
  };

  const conferir = () => {
    if (enviando.current) return;
    const entrada = colagem !== null ? colagem.texto + texto : texto;
    if (textoGrandeDemais(entrada)) {
      setErro(erroDeTextoGrande());
      return;
    }
    const grande = entrada.length >= LIMIAR_DA_COLAGEM;
    if (boleto && valor.trim() !== '') {
      enviar({ tipo: 'boleto', linha: entrada, valor: lerValor(valor) }, grande);
    } else {
      enviar({ tipo: 'texto', texto: entrada }, grande);
    }
  };

  const abrirArquivo = async () => {
    if (enviando.current) return;
    let caminho;
    try {
      caminho = await escolherArquivo();
    } catch {
      return;
    }
    if (typeof caminho === 'string') enviar({ tipo: 'arquivo', caminho });
  };

  atalho.current = () => {
    if (!ocupado) conferir();
  };

  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="welcome-glow" />
          <div class="eyebrow">{textoDaTela('conf-eyebrow')}</div>
          <h1 class="h1">{textoDaTela('conf-titulo')}</h1>
          <p class="lead">{textoDaTela('conf-lead')}</p>
          <div class="card" style={{ marginBlockStart: '24px', padding: '18px' }}>
            <label class="rotulo-campo" for="entrada">
              {textoDaTela('conf-entrada')}
            </label>
            <div
              ref={caixa.caixa}
              class={colagem !== null ? 'entrada-caixa com-colagem' : 'entrada-caixa'}
            >
              <textarea
                id="entrada"
                ref={area}
                class="entrada-campo area"
                rows={colagem !== null ? 2 : 7}
                spellcheck={false}
                value={texto}
                placeholder={colagem !== null ? '' : textoDaTela('conf-entrada-ph')}
                aria-describedby={colagem !== null ? ID_DO_RESUMO : undefined}
                {...caixa.eventos}
              />
              {colagem !== null && (
                <ColagemGuardada
                  colagem={colagem}
                  selecionada={caixa.tudo}
                  onLimpar={caixa.limparColagem}
                  onVoltarAoCampo={caixa.voltarAoCampo}
                />
              )}
              {caixa.colando && (
                <div class="colando" role="status">
                  <Icone icone={Loader} estilo={estiloGirando} />
                  {textoDaTela('conf-colando')}
                </div>
              )}
            </div>
            {boleto && (
              <div class="campo" style={{ marginBlockStart: '12px' }}>
                <label class="rotulo-campo" for="valor">
                  {textoDaTela('conf-valor')}
                </label>
                <input
                  id="valor"
                  type="text"
                  class="entrada-campo num"
                  inputMode="decimal"
                  style={{ maxInlineSize: '200px' }}
                  value={valor}
                  placeholder={mostrarValor(259.9)}
                  onInput={(e) => setValor(e.currentTarget.value)}
                />
              </div>
            )}
            <div class="acoes" style={{ marginBlockStart: '14px' }}>
              <button
                type="button"
                class="btn btn-primary btn-lg"
                disabled={ocupado || vazio}
                onClick={conferir}
              >
                {ocupado ? (
                  <Icone icone={Loader} estilo={estiloGirando} />
                ) : (
                  <Icone icone={SearchCheck} />
                )}
                {textoDaTela('conf-conferir')}
              </button>
              <button
                type="button"
                class="btn btn-outline btn-lg"
                disabled={ocupado}
                onClick={abrirArquivo}
              >
                <Icone icone={Paperclip} />
                {textoDaTela('conf-abrir-arquivo')}
              </button>
              <span class="muted small">{textoDaTela('conf-arquivos')}</span>
            </div>
            {erro && <CaixaDeErro erro={erro} />}
          </div>
          <div class="promises">
            {promessas.map((p) => (
              <div class="promise" key={p.titulo}>
                <span class="pi">
                  <Icone icone={p.icone} />
                </span>
                <div>
                  <b>{textoDaTela(p.titulo)}</b>
                  <p>{textoDaTela(p.texto)}</p>
                </div>
              </div>
            ))}
          </div>
        </div>
      </div>
    </section>
  );
}
