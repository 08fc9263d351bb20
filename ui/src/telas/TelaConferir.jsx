// The check form: paste or open what was received, send one request, show a failure under the
// buttons. While the frame holds a result, the result screen stands in its place.
import { useEffect, useRef, useState } from 'preact/hooks';
import { FileSearch, Loader, Paperclip, SearchCheck, ShieldCheck, WifiOff } from 'lucide-preact';
import { Icone, estiloGirando } from '../comum.jsx';
import { CaixaDeErro, comoErro } from '../erros.jsx';
import { LIMIAR_DA_COLAGEM, avaliarColagem, textoGrandeDemais } from '../colagem.js';
import { lerValor, mostrarValor } from '../formatos.js';
import { escolherArquivo, pedirConferencia } from '../ponte.js';
import { textoDaTela } from '../textos.js';
import { TelaResultado } from './TelaResultado.jsx';
import { ColagemGuardada, ID_DO_RESUMO } from './conferir/ColagemGuardada.jsx';

// White space as the boleto test counts it: JavaScript's \s is exactly the listed set.
const SO_LINHA = /^[0-9\s.-]+$/;

export function pareceLinhaDeBoleto(texto) {
  const aparado = texto.trim();
  if (aparado === '' || !SO_LINHA.test(aparado)) return false;
  const digitos = aparado.replace(/[^0-9]/g, '').length;
  return digitos === 44 || digitos === 47 || digitos === 48;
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
  const [texto, setTexto] = useState('');
  // A paste too large for the box, held here instead (avaliarColagem), or null. While it is held
  // the box is empty: what is typed or pasted there replaces it.
  const [colagem, setColagem] = useState(null);
  const [valor, setValor] = useState('');
  const [ocupado, setOcupado] = useState(false);
  const [erro, setErro] = useState(null);
  const area = useRef(null);
  // Guards against a second send between a press and the next drawing.
  const enviando = useRef(false);

  const mostrandoFormulario = !resultado;
  useEffect(() => {
    if (mostrandoFormulario) {
      area.current?.focus();
    } else {
      // The form only ever comes back empty: keep no pasted text (megabytes, maybe) behind a
      // result.
      setTexto('');
      setColagem(null);
      setValor('');
    }
  }, [mostrandoFormulario]);

  if (resultado) {
    return (
      <TelaResultado
        a={resultado}
        onOutra={() => {
          onLimpar();
          setTexto('');
          setColagem(null);
          setValor('');
        }}
        onJaCai={onJaCai}
        onAtualizar={onResultado}
      />
    );
  }

  const boleto = colagem !== null ? colagem.boleto : pareceLinhaDeBoleto(texto);
  const vazio = colagem !== null ? colagem.vazio : texto.trim() === '';

  const mudouOTexto = () => setErro((atual) => (eRecusaDeTamanho(atual) ? null : atual));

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
    const entrada = colagem !== null ? colagem.texto : texto;
    if (colagem === null && textoGrandeDemais(texto)) {
      setErro(erroDeTextoGrande());
      return;
    }
    const grande = colagem !== null || texto.length >= LIMIAR_DA_COLAGEM;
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

  // A large paste never reaches the box: laying it out would freeze the window. `colado` is what
  // would go in place of the box's selection.
  const colar = (evento, colado) => {
    const campo = evento.currentTarget;
    const avaliada = avaliarColagem(colado, campo.value, campo.selectionStart, campo.selectionEnd);
    if (avaliada === null) return;
    evento.preventDefault();
    if (avaliada.recusada) {
      // Refused at once, as "Conferir" would refuse it; the box keeps what it had.
      setErro(erroDeTextoGrande());
      return;
    }
    setColagem({ ...avaliada, boleto: pareceLinhaDeBoleto(avaliada.texto) });
    setTexto('');
    mudouOTexto();
  };

  const aoColar = (evento) => colar(evento, evento.clipboardData?.getData('text/plain') ?? '');

  // A paste the paste event does not carry (X's primary selection, pasted by a middle click)
  // arrives as the text of the insertion it asks for.
  const aoInserir = (evento) => {
    if (evento.inputType === 'insertFromPaste' && typeof evento.data === 'string') {
      colar(evento, evento.data);
    }
  };

  const limparColagem = () => {
    setColagem(null);
    mudouOTexto();
    area.current?.focus();
  };

  const aoDigitar = (evento) => {
    setColagem(null);
    setTexto(evento.currentTarget.value);
    mudouOTexto();
  };

  const aoTeclar = (evento) => {
    if (evento.key === 'Enter' && (evento.ctrlKey || evento.metaKey) && !ocupado) {
      conferir();
      return;
    }
    // The held text stands where the box's text would: erasing erases it.
    if (colagem !== null && (evento.key === 'Backspace' || evento.key === 'Delete')) {
      evento.preventDefault();
      limparColagem();
    }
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
            <div class="entrada-caixa">
              <textarea
                id="entrada"
                ref={area}
                class="entrada-campo area"
                rows={7}
                spellcheck={false}
                value={texto}
                placeholder={colagem !== null ? '' : textoDaTela('conf-entrada-ph')}
                aria-describedby={colagem !== null ? ID_DO_RESUMO : undefined}
                onInput={aoDigitar}
                onPaste={aoColar}
                onBeforeInput={aoInserir}
                onKeyDown={aoTeclar}
              />
              {colagem !== null && (
                <ColagemGuardada
                  colagem={colagem}
                  onLimpar={limparColagem}
                  onVoltarAoCampo={() => area.current?.focus()}
                />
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
