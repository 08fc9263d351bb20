// The page's language layer: the nine languages, the current one, and the one text lookup that
// serves both the page's own catalogues and the engine's (the same files the program compiles in).
import { FluentBundle, FluentResource } from '@fluent/bundle';

const textosDasTelas = import.meta.glob('../locales/*.ftl', {
  query: '?raw',
  import: 'default',
  eager: true,
});
const textosDoMotor = import.meta.glob('../../motor/locales/*.ftl', {
  query: '?raw',
  import: 'default',
  eager: true,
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
  return chave === undefined ? null : tabela[chave];
}

/** The page texts, then the engine's messages, of one language. */
export function recursosDoIdioma(codigo) {
  return [arquivoDe(textosDasTelas, codigo), arquivoDe(textosDoMotor, codigo)].filter(
    (t) => t !== null,
  );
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

export function aplicarIdioma(codigo, guardar) {
  idiomaDaTela = codigo;
  const raiz = document.documentElement;
  raiz.setAttribute('lang', codigo);
  raiz.setAttribute('dir', codigo === 'ar' ? 'rtl' : 'ltr');
  if (guardar) {
    try {
      window.localStorage.setItem('idioma', codigo);
    } catch {
      // Not kept across runs; the pick still applies now.
    }
  }
}

const pacotes = new Map();

export function pacoteDoIdioma(codigo) {
  const pronto = pacotes.get(codigo);
  if (pronto) return pronto;
  const pacote = new FluentBundle(localeDeFormato(codigo), { useIsolating: false });
  for (const texto of recursosDoIdioma(codigo)) {
    const erros = pacote.addResource(new FluentResource(texto));
    if (erros.length > 0) console.error(`locales/${codigo}`, erros);
  }
  pacotes.set(codigo, pacote);
  return pacote;
}

function formatar(pacote, id, args) {
  const mensagem = pacote.getMessage(id);
  if (!mensagem || mensagem.value === null) return null;
  return pacote.formatPattern(mensagem.value, args, []);
}

/** Text of a message id in the current language, else pt-BR, else the id itself. */
export function textoDaTela(id, args) {
  return (
    formatar(pacoteDoIdioma(idiomaDaTela), id, args) ??
    formatar(pacoteDoIdioma(idiomaPadrao), id, args) ??
    id
  );
}
