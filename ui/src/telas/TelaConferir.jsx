// The check form: paste or open what was received, send one request, show a failure under the
// buttons. While the frame holds a result, the result screen stands in its place.
import { useEffect, useRef, useState } from 'preact/hooks';
import { FileSearch, Loader, Paperclip, SearchCheck, ShieldCheck, WifiOff } from 'lucide-preact';
import { Icone, estiloGirando } from '../comum.jsx';
import { CaixaDeErro, comoErro } from '../erros.jsx';
import { lerValor, mostrarValor } from '../formatos.js';
import { escolherArquivo, pedirConferencia } from '../ponte.js';
import { textoDaTela } from '../textos.js';
import { TelaResultado } from './TelaResultado.jsx';

// White space as the boleto test counts it: JavaScript's \s is exactly the listed set.
const SO_LINHA = /^[0-9\s.-]+$/;

export function pareceLinhaDeBoleto(texto) {
  const aparado = texto.trim();
  if (aparado === '' || !SO_LINHA.test(aparado)) return false;
  const digitos = aparado.replace(/[^0-9]/g, '').length;
  return digitos === 44 || digitos === 47 || digitos === 48;
}

// The native side checks a pasted text of at most this many bytes of UTF-8, as it reads a file of
// at most this size, and refuses a longer one. The page refuses it the same way before sending
// it: a text of hundreds of megabytes would cost more to carry over than to refuse.
export const LIMITE_DO_TEXTO = 52_428_800;

/**
 * Whether the text takes more than LIMITE_DO_TEXTO bytes in UTF-8. Each UTF-16 unit takes one to
 * three bytes (a pair four), so only a text between a third of the bound and the bound is counted;
 * a lone surrogate arrives as U+FFFD, three bytes.
 */
export function textoGrandeDemais(texto) {
  if (texto.length > LIMITE_DO_TEXTO) return true;
  if (texto.length * 3 <= LIMITE_DO_TEXTO) return false;
  let bytes = 0;
  for (let i = 0; i < texto.length && bytes <= LIMITE_DO_TEXTO; i += 1) {
    const c = texto.charCodeAt(i);
    if (c < 0x80) {
      bytes += 1;
    } else if (c < 0x800) {
      bytes += 2;
    } else if (c >= 0xd800 && c < 0xdc00 && (texto.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      bytes += 4;
      i += 1;
    } else {
      bytes += 3;
    }
  }
  return bytes > LIMITE_DO_TEXTO;
}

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

export function TelaConferir({ resultado, onResultado, onLimpar, onJaCai }) {
  const [texto, setTexto] = useState('');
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
          setValor('');
        }}
        onJaCai={onJaCai}
        onAtualizar={onResultado}
      />
    );
  }

  const boleto = pareceLinhaDeBoleto(texto);

  const enviar = async (pedido) => {
    if (enviando.current) return;
    enviando.current = true;
    setOcupado(true);
    setErro(null);
    try {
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
    if (textoGrandeDemais(texto)) {
      setErro(erroDeTextoGrande());
      return;
    }
    if (pareceLinhaDeBoleto(texto) && valor.trim() !== '') {
      enviar({ tipo: 'boleto', linha: texto, valor: lerValor(valor) });
    } else {
      enviar({ tipo: 'texto', texto });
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

  const aoTeclar = (evento) => {
    if (evento.key === 'Enter' && (evento.ctrlKey || evento.metaKey) && !ocupado) conferir();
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
            <textarea
              id="entrada"
              ref={area}
              class="entrada-campo area"
              rows={7}
              spellcheck={false}
              value={texto}
              placeholder={textoDaTela('conf-entrada-ph')}
              onInput={(e) => setTexto(e.currentTarget.value)}
              onKeyDown={aoTeclar}
            />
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
                disabled={ocupado || texto.trim() === ''}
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
