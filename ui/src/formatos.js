// Dates and amounts shown in the page language, and the reading of a typed amount.
import { localeDeFormato } from './textos.js';

const deSegundos = (segundos) => new Date(segundos * 1000);

export function mostrarData(segundos) {
  return new Intl.DateTimeFormat(localeDeFormato(), {
    day: 'numeric',
    month: 'numeric',
    year: 'numeric',
  }).format(deSegundos(segundos));
}

export function mostrarDataHora(segundos) {
  return new Intl.DateTimeFormat(localeDeFormato(), {
    dateStyle: 'short',
    timeStyle: 'short',
  }).format(deSegundos(segundos));
}

export function mostrarValor(valor) {
  return new Intl.NumberFormat(localeDeFormato(), {
    minimumFractionDigits: 2,
    maximumFractionDigits: 2,
  }).format(valor);
}

/**
 * Reads an amount typed with either decimal separator: the right-most "." or "," is decimal
 * when both kinds occur or when at most two digits follow it; otherwise it groups thousands.
 */
export function lerValor(texto) {
  const limpo = String(texto).replace(/[^0-9.,]/g, '');
  if (limpo === '') return null;
  const ultimo = Math.max(limpo.lastIndexOf('.'), limpo.lastIndexOf(','));
  let numero;
  if (ultimo < 0) {
    numero = Number(limpo);
  } else {
    const ambos = limpo.includes('.') && limpo.includes(',');
    const depois = limpo.slice(ultimo + 1);
    const decimal = ambos || depois.length <= 2;
    if (decimal) {
      const inteiro = limpo.slice(0, ultimo).replace(/[.,]/g, '');
      if (inteiro === '' && depois === '') return null;
      numero = Number(`${inteiro || '0'}.${depois || '0'}`);
    } else {
      numero = Number(limpo.replace(/[.,]/g, ''));
    }
  }
  return Number.isFinite(numero) && numero > 0 ? numero : null;
}
