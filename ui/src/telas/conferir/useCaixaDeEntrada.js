// The check form's text box, with a paste too large for it held beside it: the box's text and the
// held paste, their edits and their undo history (Edicoes), the whole-box selection, and the
// pastes the shell reads itself (Ctrl+V, a middle click) landing in the box, with a sign while
// they come. The form reads the text to check from here.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { COLANDO, COLAR, lerColagem } from '@casca/colagem.js';
import { LIMIAR_DA_COLAGEM, LIMITE_DO_TEXTO, avaliarColagem } from '../../colagem.js';
import { Edicoes, letraDoAtalho, tipoDaEdicao } from './edicoes.js';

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

/**
 * The box while `ativa` (the form is shown). `aoRecusar`: a paste is over the size cap;
 * `aoMudar`: the text changed in any way.
 */
export function useCaixaDeEntrada({ ativa, aoRecusar, aoMudar }) {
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
  const area = useRef(null);
  const caixa = useRef(null);
  // The held paste and the whole-box selection as the event handlers between two drawings see
  // them.
  const colagemAtual = useRef(null);
  const tudoAtual = useRef(false);
  // The undo history, from the first paste held on; null before.
  const edicoes = useRef(null);
  // The caret before the edit under way, for the undo history's runs.
  const caretAntes = useRef(null);
  // The selection to give the box once it shows a state brought back by undo.
  const selecaoPendente = useRef(null);
  const sinal = useRef(null);
  // What the window-wide listeners call: this drawing's handler.
  const receberAtual = useRef(null);

  const definirColagem = (nova) => {
    colagemAtual.current = nova;
    setColagem(nova);
  };
  const definirTudo = (valor) => {
    tudoAtual.current = valor;
    setTudo(valor);
  };

  const pararSinal = () => {
    clearTimeout(sinal.current);
    sinal.current = null;
    setColando(false);
  };

  useLayoutEffect(() => {
    const selecao = selecaoPendente.current;
    if (selecao === null || !area.current) return;
    selecaoPendente.current = null;
    area.current.setSelectionRange(selecao.inicio, selecao.fim);
  });

  useEffect(() => {
    if (!ativa) return undefined;
    const naCaixa = (evento) => caixa.current?.contains(evento.target) ?? false;
    const aoComecar = (evento) => {
      if (!naCaixa(evento)) return;
      evento.preventDefault();
      clearTimeout(sinal.current);
      sinal.current = setTimeout(() => setColando(true), ESPERA_DO_SINAL);
    };
    const aoReceber = (evento) => {
      if (naCaixa(evento)) receberAtual.current(evento);
      else pararSinal();
    };
    document.addEventListener(COLANDO, aoComecar);
    document.addEventListener(COLAR, aoReceber);
    return () => {
      document.removeEventListener(COLANDO, aoComecar);
      document.removeEventListener(COLAR, aoReceber);
      pararSinal();
    };
  }, [ativa]);

  /** Empties the box and forgets its history: no pasted text (megabytes, maybe) is kept. */
  const esvaziar = () => {
    setTexto('');
    definirColagem(null);
    definirTudo(false);
    edicoes.current = null;
  };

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
    aoMudar();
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
      aoRecusar();
      return true;
    }
    edicoes.current ??= new Edicoes(estadoDaCaixa());
    const { resto, ...nova } = avaliada;
    mudar({ texto: resto, colagem: nova, inicio: 0, fim: 0 });
    return true;
  };

  // A paste read by the shell, landing in the box or on the held paste's summary: a large one is
  // fetched and held; a small one in the box is left to the view, which puts it where the key or
  // the click says, and one clicked onto the summary goes in at the caret, as typing does.
  receberAtual.current = (evento) => {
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
      aoRecusar();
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

  const limparColagem = () => {
    mudar(estadoDaCaixa(null));
    area.current?.focus();
  };

  const voltarAoCampo = () => {
    definirTudo(false);
    area.current?.focus();
  };

  // Copying or cutting the whole box takes the held paste with it.
  const copiar = (evento) => {
    if (!tudoAtual.current || colagemAtual.current === null) return;
    evento.preventDefault();
    evento.clipboardData?.setData('text/plain', colagemAtual.current.texto + area.current.value);
    if (evento.type === 'cut') mudar({ texto: '', colagem: null, inicio: 0, fim: 0 });
  };

  // The text area's handlers.
  const eventos = {
    onPaste: (evento) => {
      if (guardar(evento.clipboardData?.getData('text/plain') ?? '')) evento.preventDefault();
    },

    onBeforeInput: (evento) => {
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
      caretAntes.current =
        campo.selectionStart === campo.selectionEnd ? campo.selectionStart : null;
      // With the whole box selected, the edit replaces the held paste too.
      if (tudoAtual.current && colagemAtual.current !== null) {
        definirColagem(null);
        definirTudo(false);
      }
    },

    onInput: (evento) => {
      setTexto(evento.currentTarget.value);
      aoMudar();
      edicoes.current?.registrar(
        estadoDaCaixa(),
        tipoDaEdicao(evento.inputType),
        caretAntes.current,
      );
      caretAntes.current = null;
    },

    onCopy: (evento) => copiar(evento),
    onCut: (evento) => copiar(evento),

    onKeyDown: (evento) => {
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
          mudar({ texto: tudoAtual.current ? '' : campo.value, colagem: null, inicio: 0, fim: 0 });
        }
        return;
      }
      if (TECLAS_DE_CURSOR.has(key)) definirTudo(false);
    },

    onMouseDown: () => definirTudo(false),
    onBlur: () => definirTudo(false),
  };

  return {
    texto,
    colagem,
    tudo,
    colando,
    area,
    caixa,
    esvaziar,
    limparColagem,
    voltarAoCampo,
    eventos,
  };
}
