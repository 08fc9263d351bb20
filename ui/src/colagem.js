// How big a pasted text is, and which pastes the page holds itself instead of the text box: WebKit
// lays a text area out at seconds per megabyte, so a large paste in the box freezes the window.
import { localeDeFormato } from './textos.js';

// The native side checks a pasted text of at most this many bytes of UTF-8, as it reads a file of
// at most this size, and refuses a longer one. The page refuses it the same way before sending
// it: a text of hundreds of megabytes would cost more to carry over than to refuse.
export const LIMITE_DO_TEXTO = 52_428_800;

// A paste of this many bytes or more is held beside the box. Below it the box lays the text out in
// about a third of a second; a paste of 100 KB already takes half a second.
export const LIMIAR_DA_COLAGEM = 64 * 1024;

/**
 * Bytes of the text in UTF-8, counted only until they pass `teto` (then some number above it).
 * Each UTF-16 unit takes one to three bytes, a pair four; a lone surrogate is sent as U+FFFD,
 * three bytes. Nothing is copied, so a text near the cap costs one pass and no memory.
 */
export function bytesEmUtf8(texto, teto = Infinity) {
  if (texto.length > teto) return texto.length;
  let bytes = 0;
  for (let i = 0; i < texto.length && bytes <= teto; i += 1) {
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
  return bytes;
}

/** Whether the text takes more than LIMITE_DO_TEXTO bytes in UTF-8. */
export function textoGrandeDemais(texto) {
  if (texto.length * 3 <= LIMITE_DO_TEXTO) return false;
  return bytesEmUtf8(texto, LIMITE_DO_TEXTO) > LIMITE_DO_TEXTO;
}

/**
 * A size in the page language, in binary units as the size refusal counts them ("50 MB" is the
 * cap): whole kilobytes below a thousand, else megabytes with one decimal. Arabic spells the unit
 * out, as its catalogues do.
 */
export function mostrarTamanho(bytes) {
  const kb = bytes / 1024;
  const emKb = Math.round(kb) < 1000;
  const locale = localeDeFormato();
  return new Intl.NumberFormat(locale, {
    style: 'unit',
    unit: emKb ? 'kilobyte' : 'megabyte',
    unitDisplay: locale.startsWith('ar') ? 'long' : 'short',
    maximumFractionDigits: emKb ? 0 : 1,
  }).format(emKb ? kb : kb / 1024);
}

// White space as the boleto test and trim() count it: JavaScript's \s is exactly that set.
const ALGO_ESCRITO = /\S/;
// What a boleto line may hold: digits, white space, full stops and hyphens.
const SO_LINHA = /^[0-9\s.-]*$/;

/**
 * What the boleto-line test needs of a text, so that it can be made of two parts without reading
 * a held paste again: whether it holds only what a line may hold, and how many digits.
 */
export function partesDeLinha(texto) {
  if (!SO_LINHA.test(texto)) return { soLinha: false, digitos: 0 };
  let digitos = 0;
  for (let i = 0; i < texto.length; i += 1) {
    const c = texto.charCodeAt(i);
    if (c >= 0x30 && c <= 0x39) digitos += 1;
  }
  return { soLinha: true, digitos };
}

// The start of a held text shown under its size, so the person can tell what they pasted.
const TAMANHO_DO_INICIO = 200;

// Line ends as a text box gives them: CR LF and a lone CR become LF.
const FIM_DE_LINHA = /\r\n?/g;

/**
 * What a paste into the box would leave: the box's text up to its selection joins the held paste
 * (`guardada`, what this gave before, or null when none is held or the selection takes it in as
 * well), the pasted text follows with its line ends as the box would have them, and the rest of
 * the box stays in the box. A paste under LIMIAR_DA_COLAGEM gives null (the box takes it as
 * ever); one that would leave more than LIMITE_DO_TEXTO in all gives { recusada: true }; else the
 * text to hold, what stays in the box (`resto`), the held text's size and start, whether it is
 * blank, and its parts for the boleto test. `bytesDoColado`, when the size of the pasted text is
 * known, spares counting it. Nothing here reads the held text again, which may be 50 MB.
 */
export function avaliarColagem(
  colado,
  noCampo = '',
  inicioDaSelecao = 0,
  fimDaSelecao = 0,
  guardada = null,
  bytesDoColado = undefined,
) {
  const conhecido = bytesDoColado !== undefined;
  if ((conhecido ? bytesDoColado : bytesEmUtf8(colado, LIMIAR_DA_COLAGEM)) < LIMIAR_DA_COLAGEM) {
    return null;
  }
  const comCr = colado.includes('\r');
  const linhas = comCr ? colado.replace(FIM_DE_LINHA, '\n') : colado;
  const antes = noCampo.slice(0, inicioDaSelecao);
  const resto = noCampo.slice(fimDaSelecao);
  const bytes =
    (guardada?.bytes ?? 0) +
    bytesEmUtf8(antes) +
    (conhecido && !comCr ? bytesDoColado : bytesEmUtf8(linhas, LIMITE_DO_TEXTO));
  if (bytes + bytesEmUtf8(resto, LIMITE_DO_TEXTO) > LIMITE_DO_TEXTO) return { recusada: true };
  const partes = [partesDeLinha(antes), partesDeLinha(linhas)];
  if (guardada !== null) partes.push(guardada);
  const cabeca = ((guardada?.cabeca ?? '') + antes + linhas.slice(0, TAMANHO_DO_INICIO)).slice(
    0,
    TAMANHO_DO_INICIO,
  );
  return {
    recusada: false,
    texto: (guardada?.texto ?? '') + antes + linhas,
    resto,
    bytes,
    cabeca,
    inicio: cabeca.trim(),
    vazio: (guardada?.vazio ?? true) && !ALGO_ESCRITO.test(antes) && !ALGO_ESCRITO.test(linhas),
    soLinha: partes.every((p) => p.soLinha),
    digitos: partes.reduce((soma, p) => soma + p.digitos, 0),
  };
}
