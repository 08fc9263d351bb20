// Preview mode's backend: canned replies for every call of the bridge, so every screen can be
// seen in an ordinary browser. The bridge loads this module only in preview mode.
import {
  ESPERA_DA_CONFERENCIA,
  ESPERA_DA_IDADE,
  DOMINIO_PARECIDO,
  VERSAO_DE_EXEMPLO,
  analiseDeExemplo,
  idadeDeExemplo,
} from './exemplos.js';
import { textoDaTela } from './textos.js';

export const estadoDeExemplo = { historico: [] };

export const esperar = (ms) => new Promise((pronto) => setTimeout(pronto, ms));

const PASTA_DE_EXEMPLO = 'C:\\Users\\Ana';

export async function pedirSobre() {
  return { versao: VERSAO_DE_EXEMPLO };
}

export async function pedirConferencia(pedido) {
  await esperar(ESPERA_DA_CONFERENCIA);
  if (pedido.tipo === 'texto' && pedido.texto.trim() === '') throw { erro: 'vazio' };
  const texto =
    pedido.tipo === 'texto'
      ? pedido.texto
      : pedido.tipo === 'boleto'
        ? pedido.linha
        : `http://${DOMINIO_PARECIDO}`;
  const analise = analiseDeExemplo(texto);
  const entrada = { quando: Date.now() / 1000, analise };
  estadoDeExemplo.historico = [entrada, ...estadoDeExemplo.historico];
  return analise;
}

export async function pedirIdadeDoDominio(analise, dominio) {
  await esperar(ESPERA_DA_IDADE);
  return idadeDeExemplo(analise, dominio, Date.now());
}

export async function pedirHistorico() {
  return estadoDeExemplo.historico;
}

export async function pedirLimparHistorico() {
  estadoDeExemplo.historico = [];
}

export async function escolherArquivo() {
  return `${PASTA_DE_EXEMPLO}\\Downloads\\${textoDaTela('ex-arquivo-email')}.eml`;
}

export async function salvarRelatorioComo(analise, nomeSugerido) {
  return `${PASTA_DE_EXEMPLO}\\Documents\\${nomeSugerido}`;
}

// Preview mode has no native side to tell and no window to control.
export async function abrirRelatorio() {}
export async function avisarIdioma() {}
export async function controlarJanela() {}
