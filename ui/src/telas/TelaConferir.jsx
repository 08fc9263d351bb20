// The check form: paste or open what was received, send one request, show a failure under the
// buttons. While the frame holds a result, the result screen stands in its place.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { FileSearch, Loader, Paperclip, SearchCheck, ShieldCheck, WifiOff } from 'lucide-preact';
import { COLANDO, COLAR, lerColagem } from '@casca/colagem.js';
import { Icone, estiloGirando } from '../comum.jsx';
import { CaixaDeErro, comoErro } from '../erros.jsx';
import {
  LIMIAR_DA_COLAGEM,
  LIMITE_DO_TEXTO,
  avaliarColagem,
  partesDeLinha,
  textoGrandeDemais,
} from '../colagem.js';
import { lerValor, mostrarValor } from '../formatos.js';
import { escolherArquivo, pedirConferencia } from '../ponte.js';
import { textoDaTela } from '../textos.js';
import { TelaResultado } from './TelaResultado.jsx';
import { ColagemGuardada, ID_DO_RESUMO } from './conferir/ColagemGuardada.jsx';
import { Edicoes, letraDoAtalho, tipoDaEdicao } from './conferir/edicoes.js';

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

// A paste the shell is still reading shows a sign after this long; most take far less.
const ESPERA_DO_SINAL = 250;

// Keys that move the caret: after one, a selection of the whole box no longer stands.
const TECLAS_DE_CURSOR = new Set([
  'ArrowLeft',
  'ArrowRight',
  'ArrowUp',
  'ArrowDown',
  'Home',
  'End',
  'PageUp',
  'PageDown',
  'Escape',
]);

export function TelaConferir({ resultado, onResultado, onLimpar, onJaCai }) {
  // What the box shows: the text typed or pasted after a held paste, or all of it when none is.
  const [texto, setTexto] = useState('');
  // A paste too large for the box, held beside it instead (avaliarColagem), or null. It stands
  // before the box's text: typing and small pastes go into the box after it.
  const [colagem, setColagem] = useState(null);
  // Whether the whole box is selected (Ctrl+A), the held paste with it: what is typed or pasted
  // next replaces both.
  const [tudo, setTudo] = useState(false);
  // Whether a paste the shell reads for the box has taken long enough to show a sign.
  const [colando, setColando] = useState(false);
  const [valor, setValor] = useState('');
  const [ocupado, setOcupado] = useState(false);
  const [erro, setErro] = useState(null);
  const area = useRef(null);
  const caixa = useRef(null);
  // The held paste and the whole-box selection as the event handlers between two drawings see
  // them.
  const colagemAtual = useRef(null);
  const tudoAtual = useRef(false);
  // The undo history, from the first paste held on (Edicoes); null before.
  const edicoes = useRef(null);
  // The caret before the edit under way, for the undo history's runs.
  const caretAntes = useRef(null);
  // The selection to give the box once it shows a state brought back by undo.
  const selecaoPendente = useRef(null);
  const sinal = useRef(null);
  // Guards against a second send between a press and the next drawing.
  const enviando = useRef(false);
  // What the window-wide listeners call: this drawing's handlers.
  const atual = useRef({});

  const definirColagem = (nova) => {
    colagemAtual.current = nova;
    setColagem(nova);
  };
  const definirTudo = (valorNovo) => {
    tudoAtual.current = valorNovo;
    setTudo(valorNovo);
  };

  const pararSinal = () => {
    clearTimeout(sinal.current);
    sinal.current = null;
    setColando(false);
  };

  const mostrandoFormulario = !resultado;
  useEffect(() => {
    if (mostrandoFormulario) {
      area.current?.focus();
    } else {
      // The form only ever comes back empty: keep no pasted text (megabytes, maybe) behind a
      // result.
      setTexto('');
      definirColagem(null);
      definirTudo(false);
      edicoes.current = null;
      setValor('');
    }
  }, [mostrandoFormulario]);

  useLayoutEffect(() => {
    const selecao = selecaoPendente.current;
    if (selecao === null || !area.current) return;
    selecaoPendente.current = null;
    area.current.setSelectionRange(selecao.inicio, selecao.fim);
  });

  // Ctrl+Enter checks from anywhere in the window while the form is shown, and presses nothing
  // else; the amount field has no shortcut. In the box the key keeps its own action.
  useEffect(() => {
    if (!mostrandoFormulario) return undefined;
    const aoTeclar = (evento) => {
      if (evento.key !== 'Enter' || !(evento.ctrlKey || evento.metaKey)) return;
      if (evento.target?.id === 'valor') return;
      if (evento.target !== area.current) evento.preventDefault();
      atual.current.atalho();
    };
    document.addEventListener('keydown', aoTeclar);
    return () => document.removeEventListener('keydown', aoTeclar);
  }, [mostrandoFormulario]);

  // Pastes the shell reads itself (Ctrl+V, a middle click): the box takes those that land in it.
  useEffect(() => {
    if (!mostrandoFormulario) return undefined;
    const naCaixa = (evento) => caixa.current?.contains(evento.target) ?? false;
    const aoComecar = (evento) => {
      if (!naCaixa(evento)) return;
      evento.preventDefault();
      clearTimeout(sinal.current);
      sinal.current = setTimeout(() => setColando(true), ESPERA_DO_SINAL);
    };
    const aoReceber = (evento) => {
      if (naCaixa(evento)) atual.current.receber(evento);
      else pararSinal();
    };
    document.addEventListener(COLANDO, aoComecar);
    document.addEventListener(COLAR, aoReceber);
    return () => {
      document.removeEventListener(COLANDO, aoComecar);
      document.removeEventListener(COLAR, aoReceber);
      pararSinal();
    };
  }, [mostrandoFormulario]);

  if (resultado) {
    return (
      <TelaResultado
        a={resultado}
        onOutra={() => {
          onLimpar();
          setTexto('');
          definirColagem(null);
          definirTudo(false);
          edicoes.current = null;
          setValor('');
        }}
        onJaCai={onJaCai}
        onAtualizar={onResultado}
      />
    );
  }

  const boleto = colagem !== null ? colagemPareceLinha(colagem, texto) : pareceLinhaDeBoleto(texto);
  const vazio = texto.trim() === '' && (colagem === null || colagem.vazio);

  const mudouOTexto = () => setErro((e) => (eRecusaDeTamanho(e) ? null : e));

  /** The box as it stands, with the held paste given or the current one. */
  const estadoDaCaixa = (comColagem = colagemAtual.current) => ({
    texto: area.current.value,
    colagem: comColagem,
    inicio: area.current.selectionStart,
    fim: area.current.selectionEnd,
  });

  const mostrar = (estado) => {
    setTexto(estado.texto);
    definirColagem(estado.colagem);
    definirTudo(false);
    selecaoPendente.current = { inicio: estado.inicio, fim: estado.fim };
    mudouOTexto();
  };

  /** A change of the held paste (with the box's text): shown, and recorded once there is a history. */
  const mudar = (estado) => {
    mostrar(estado);
    edicoes.current?.registrar(estado);
  };

  const desfazer = (refazer) => {
    const estado = refazer ? edicoes.current.refazer() : edicoes.current.desfazer();
    if (estado !== null) mostrar(estado);
  };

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

  // A large paste never reaches the box: laying it out would freeze the window. It is held with
  // the box's text before the selection; true when the paste was taken (held, or refused for its
  // size with the box left as it was).
  const guardar = (colado, bytes = undefined) => {
    const campo = area.current;
    const substitui = tudoAtual.current;
    const avaliada = avaliarColagem(
      colado,
      campo.value,
      substitui ? 0 : campo.selectionStart,
      substitui ? campo.value.length : campo.selectionEnd,
      substitui ? null : colagemAtual.current,
      bytes,
    );
    if (avaliada === null) return false;
    if (avaliada.recusada) {
      // Refused at once, as "Conferir" would refuse it; the box keeps what it had.
      setErro(erroDeTextoGrande());
      return true;
    }
    edicoes.current ??= new Edicoes(estadoDaCaixa());
    const { resto, ...nova } = avaliada;
    mudar({ texto: resto, colagem: nova, inicio: 0, fim: 0 });
    return true;
  };

  const aoColar = (evento) => {
    if (guardar(evento.clipboardData?.getData('text/plain') ?? '')) evento.preventDefault();
  };

  // A paste read by the shell, landing in the box or on the held paste's summary: a large one is
  // fetched and held; a small one in the box is left to the view, which puts it where the key or
  // the click says, and one clicked onto the summary goes in at the caret, as typing does.
  const receber = (evento) => {
    const { bytes, esperar } = evento.detail ?? {};
    const noCampo = evento.target === area.current;
    if (typeof bytes !== 'number' || bytes === 0 || (bytes < LIMIAR_DA_COLAGEM && noCampo)) {
      pararSinal();
      return;
    }
    evento.preventDefault();
    area.current.focus();
    if (bytes > LIMITE_DO_TEXTO) {
      pararSinal();
      setErro(erroDeTextoGrande());
      return;
    }
    esperar(
      lerColagem(evento.detail)
        .then((colado) => {
          if (!guardar(colado, bytes)) document.execCommand('insertText', false, colado);
        })
        .catch(() => {})
        .finally(pararSinal),
    );
  };

  const aoInserir = (evento) => {
    const campo = evento.currentTarget;
    if (evento.inputType === 'historyUndo' || evento.inputType === 'historyRedo') {
      if (edicoes.current) {
        evento.preventDefault();
        desfazer(evento.inputType === 'historyRedo');
      }
      return;
    }
    // A paste the paste event does not carry arrives as the text of the insertion it asks for.
    if (evento.inputType === 'insertFromPaste' && typeof evento.data === 'string') {
      if (guardar(evento.data)) {
        evento.preventDefault();
        return;
      }
    }
    caretAntes.current = campo.selectionStart === campo.selectionEnd ? campo.selectionStart : null;
    // With the whole box selected, the edit replaces the held paste too.
    if (tudoAtual.current && colagemAtual.current !== null) {
      definirColagem(null);
      definirTudo(false);
    }
  };

  const aoDigitar = (evento) => {
    setTexto(evento.currentTarget.value);
    mudouOTexto();
    edicoes.current?.registrar(estadoDaCaixa(), tipoDaEdicao(evento.inputType), caretAntes.current);
    caretAntes.current = null;
  };

  const limparColagem = () => {
    mudar(estadoDaCaixa(null));
    area.current?.focus();
  };

  // Copying or cutting the whole box takes the held paste with it.
  const aoCopiar = (evento) => {
    if (!tudoAtual.current || colagemAtual.current === null) return;
    evento.preventDefault();
    evento.clipboardData?.setData('text/plain', colagemAtual.current.texto + area.current.value);
    if (evento.type === 'cut') mudar({ texto: '', colagem: null, inicio: 0, fim: 0 });
  };

  const aoTeclar = (evento) => {
    const atalho = (evento.ctrlKey || evento.metaKey) && !evento.altKey;
    const letra = atalho ? letraDoAtalho(evento) : '';
    if (edicoes.current && (letra === 'z' || letra === 'y')) {
      evento.preventDefault();
      desfazer(letra === 'y' || evento.shiftKey);
      return;
    }
    if (colagemAtual.current === null) return;
    if (letra === 'a' && !evento.shiftKey) {
      definirTudo(true);
      return;
    }
    const { key } = evento;
    if ((key === 'Backspace' || key === 'Delete') && !evento.shiftKey) {
      // The held paste stands before the box's text: erasing it takes Backspace at the box's
      // start, Delete in an empty box, or either with the whole box selected.
      const campo = evento.currentTarget;
      const noInicio = campo.selectionStart === 0 && campo.selectionEnd === 0;
      const vazia = campo.value === '';
      if (tudoAtual.current || (key === 'Backspace' ? noInicio : vazia)) {
        evento.preventDefault();
        const texto = tudoAtual.current ? '' : campo.value;
        mudar({ texto, colagem: null, inicio: 0, fim: 0 });
      }
      return;
    }
    if (TECLAS_DE_CURSOR.has(key)) definirTudo(false);
  };

  atual.current = {
    atalho: () => {
      if (!ocupado) conferir();
    },
    receber,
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
              ref={caixa}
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
                onInput={aoDigitar}
                onPaste={aoColar}
                onCopy={aoCopiar}
                onCut={aoCopiar}
                onBeforeInput={aoInserir}
                onKeyDown={aoTeclar}
                onMouseDown={() => definirTudo(false)}
                onBlur={() => definirTudo(false)}
              />
              {colagem !== null && (
                <ColagemGuardada
                  colagem={colagem}
                  selecionada={tudo}
                  onLimpar={limparColagem}
                  onVoltarAoCampo={() => {
                    definirTudo(false);
                    area.current?.focus();
                  }}
                />
              )}
              {colando && (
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
