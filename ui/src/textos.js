// The page's language layer: the nine languages, the current one, and the one text lookup that
// serves both the page's own catalogues and the engine's (the same files the program compiles in).
// Each catalogue is a chunk of its own, fetched when its language is first needed: the start-up
// loads only the language in use.
import { FluentBundle, FluentResource } from '@fluent/bundle';

const textosDasTelas = import.meta.glob('../locales/*.ftl', { query: '?raw', import: 'default' });
const textosDoMotor = import.meta.glob('../../motor/locales/*.ftl', {
  query: '?raw',
  import: 'default',
});

// Menu order. `formato` is the locale tag for dates, numbers and plural rules: Arabic keeps
// Latin digits, like the engine's own texts.
export const idiomasDaTela = [
  { codigo: 'pt-BR', nome: 'Português (Brasil)', formato: 'pt-BR' },
  { codigo: 'pt-PT', nome: 'Português (Portugal)', formato: 'pt-PT' },
  { codigo: 'en', nome: 'English', formato: 'en-US' },
  { codigo: 'es', nome: 'Español', formato: 'es' },
  { codigo: 'fr', nome: 'Français', formato: 'fr' },
  { codigo: 'de', nome: 'Deutsch', formato: 'de' },
  { codigo: 'it', nome: 'Italiano', formato: 'it' },
  { codigo: 'ja', nome: '日本語', formato: 'ja' },
  { codigo: 'ar', nome: 'العربية', formato: 'ar-u-nu-latn' },
];

export const idiomaPadrao = 'pt-BR';

/** The current page language; changes only through `aplicarIdioma`. */
export let idiomaDaTela = idiomaPadrao;

const PORTUGAL = new Set(['pt', 'ao', 'mz', 'cv', 'gw', 'st', 'tl']);
const PROPRIOS = new Set(['en', 'es', 'fr', 'de', 'it', 'ja', 'ar']);

export function localeDeFormato(codigo = idiomaDaTela) {
  return idiomasDaTela.find((i) => i.codigo === codigo)?.formato ?? idiomaPadrao;
}

function arquivoDe(tabela, codigo) {
  const chave = Object.keys(tabela).find((c) => c.endsWith(`/${codigo}.ftl`));
  return chave === undefined ? Promise.resolve(null) : tabela[chave]();
}

/** The page texts, then the engine's messages, of one language (fetched). */
export async function recursosDoIdioma(codigo) {
  const textos = await Promise.all([
    arquivoDe(textosDasTelas, codigo),
    arquivoDe(textosDoMotor, codigo),
  ]);
  return textos.filter((t) => t !== null);
}

export function normalizarIdioma(texto) {
  const partes = String(texto).trim().replace('_', '-').toLowerCase().split('-');
  const lingua = partes[0];
  const regiao = partes.length > 1 ? partes[1] : '';
  if (lingua === 'pt') return PORTUGAL.has(regiao) ? 'pt-PT' : 'pt-BR';
  if (PROPRIOS.has(lingua)) return lingua;
  return lingua === '' ? idiomaPadrao : 'en';
}

export function idiomaInicial() {
  let guardado = null;
  try {
    guardado = window.localStorage.getItem('idioma');
  } catch {
    guardado = null;
  }
  if (typeof guardado === 'string' && guardado !== '') return normalizarIdioma(guardado);
  const daVista = typeof navigator !== 'undefined' ? navigator.language : '';
  return normalizarIdioma(daVista ?? '');
}

/** 'rtl' for Arabic, 'ltr' for the other languages. */
export function direcaoDoIdioma(codigo) {
  return codigo === 'ar' ? 'rtl' : 'ltr';
}

export function aplicarIdioma(codigo, guardar) {
  idiomaDaTela = codigo;
  const raiz = document.documentElement;
  raiz.setAttribute('lang', codigo);
  raiz.setAttribute('dir', direcaoDoIdioma(codigo));
  if (guardar) {
    try {
      window.localStorage.setItem('idioma', codigo);
    } catch {
      // Not kept across runs; the pick still applies now.
    }
  }
}

// Bundles by code once built; the promises of those asked for, so each is fetched once.
const pacotes = new Map();
const pedidos = new Map();

/** The bundle of one language, fetching its catalogues the first time. */
export function pacoteDoIdioma(codigo) {
  let pedido = pedidos.get(codigo);
  if (pedido === undefined) {
    pedido = recursosDoIdioma(codigo).then((textos) => {
      const pacote = new FluentBundle(localeDeFormato(codigo), { useIsolating: false });
      for (const texto of textos) {
        const erros = pacote.addResource(new FluentResource(texto));
        if (erros.length > 0) console.error(`locales/${codigo}`, erros);
      }
      pacotes.set(codigo, pacote);
      return pacote;
    });
    // A failed fetch may be tried again later.
    pedido.catch(() => pedidos.delete(codigo));
    pedidos.set(codigo, pedido);
  }
  return pedido;
}

/** True once the language's texts can be looked up without waiting. */
export function idiomaCarregado(codigo) {
  return pacotes.has(codigo);
}

function formatar(pacote, id, args) {
  if (pacote === undefined) return null;
  const mensagem = pacote.getMessage(id);
  if (!mensagem || mensagem.value === null) return null;
  return pacote.formatPattern(mensagem.value, args, []);
}

/**
 * Text of a message id in the current language, else pt-BR, else the id itself. Only languages
 * already fetched are read: the page fetches one before it applies it. Every catalogue holds the
 * same ids, so pt-BR is never fetched just for the fallback.
 */
export function textoDaTela(id, args) {
  return (
    formatar(pacotes.get(idiomaDaTela), id, args) ??
    formatar(pacotes.get(idiomaPadrao), id, args) ??
    id
  );
}
