// Canned analyses of preview mode, so every screen can be seen in an ordinary browser. Every text
// is looked up at the moment of the call, so a preview result keeps its language like a real one.
import { mostrarData, mostrarValor } from './formatos.js';
import { textoDaTela } from './textos.js';

export const DOMINIO_PARECIDO = 'correios-rastreio-entrega.top';
export const DOMINIO_OFICIAL = 'correios.com.br';
export const VERSAO_DE_EXEMPLO = __VERSAO__;
export const ESPERA_DA_CONFERENCIA = 500;
export const ESPERA_DA_IDADE = 700;
export const DIAS_DE_EXEMPLO = 5;
// 10 November 2026, 12:00 UTC.
const VENCIMENTO = Date.UTC(2026, 10, 10, 12) / 1000;
const VALOR = 259.9;
const BANCO = '341 · Itaú Unibanco';

const idDoSinal = (codigo, parte) => `sinal-${codigo.replaceAll('_', '-')}-${parte}`;

export function sinalDeExemplo(codigo, gravidade, trecho, args) {
  return {
    codigo,
    gravidade,
    titulo: textoDaTela(idDoSinal(codigo, 'titulo'), args),
    explicacao: textoDaTela(idDoSinal(codigo, 'explicacao'), args),
    trecho,
  };
}

const dado = (rotulo, valor) => ({ rotulo, valor });

function exemploDeBoleto(entrada) {
  return {
    tipo: 'boleto',
    risco: 'sem_sinais',
    pontos: 0,
    resumo: textoDaTela('resumo-sem-sinais'),
    sinais: [sinalDeExemplo('boleto_confere', 'bom', null)],
    dados: [
      dado(textoDaTela('dado-tipo'), textoDaTela('boleto-tipo-bancario')),
      dado(textoDaTela('dado-banco-que-recebe'), BANCO),
      dado(textoDaTela('dado-valor'), `R$ ${mostrarValor(VALOR)}`),
      dado(textoDaTela('dado-vencimento'), mostrarData(VENCIMENTO)),
    ],
    conselhos: [textoDaTela('conselho-beneficiario'), textoDaTela('conselho-geral')],
    dominios: [],
    entrada,
  };
}

function exemploDeLink(entrada) {
  const marca = { marca: 'Correios', termo: 'correios', dominio: DOMINIO_PARECIDO };
  return {
    tipo: 'mensagem',
    risco: 'alto',
    pontos: 85,
    resumo: textoDaTela('resumo-alto'),
    sinais: [
      sinalDeExemplo('marca_em_dominio_alheio', 'grave', DOMINIO_PARECIDO, marca),
      sinalDeExemplo(
        'falsa_entrega',
        'atencao',
        'correios: sua encomenda esta retida. pague a taxa\u2026',
      ),
      sinalDeExemplo('terminacao_suspeita', 'atencao', DOMINIO_PARECIDO, { tld: 'top' }),
      sinalDeExemplo('urgencia', 'atencao', '\u2026taxa de importacao em ate 24h\u2026'),
    ],
    dados: [dado(textoDaTela('dado-link-leva-para'), DOMINIO_PARECIDO)],
    conselhos: [
      textoDaTela('conselho-encomenda'),
      textoDaTela('conselho-endereco-oficial', { marca: 'Correios', oficial: DOMINIO_OFICIAL }),
      textoDaTela('conselho-nao-abra-links'),
      textoDaTela('conselho-geral'),
    ],
    dominios: [DOMINIO_PARECIDO],
    entrada,
  };
}

function exemploDeNumeroNovo(entrada) {
  return {
    tipo: 'mensagem',
    risco: 'alto',
    pontos: 85,
    resumo: textoDaTela('resumo-alto'),
    sinais: [
      sinalDeExemplo('golpe_numero_novo', 'grave', null),
      sinalDeExemplo('numero_novo', 'atencao', 'oi mae, troquei de numero\u2026'),
      sinalDeExemplo('pede_dinheiro', 'atencao', '\u2026faz um pix de 1.800\u2026'),
      sinalDeExemplo('urgencia', 'atencao', '\u2026e urgente\u2026'),
    ],
    dados: [],
    conselhos: [textoDaTela('conselho-ligar-numero-antigo'), textoDaTela('conselho-geral')],
    dominios: [],
    entrada,
  };
}

function exemploSemSinais(entrada) {
  return {
    tipo: 'mensagem',
    risco: 'sem_sinais',
    pontos: 0,
    resumo: textoDaTela('resumo-sem-sinais'),
    sinais: [],
    dados: [],
    conselhos: [textoDaTela('conselho-geral')],
    dominios: [],
    entrada,
  };
}

export function analiseDeExemplo(texto) {
  const aparado = texto.trim();
  if (aparado !== '' && /^[0-9\s.-]+$/.test(aparado)) return exemploDeBoleto(texto);
  const minusculo = texto.toLowerCase();
  if (minusculo.includes('http') || minusculo.includes('www.')) return exemploDeLink(texto);
  if (minusculo.includes('troquei') || minusculo.includes('pix')) return exemploDeNumeroNovo(texto);
  return exemploSemSinais(texto);
}

/** The analysis with a canned registration age of a few days for one domain. */
export function idadeDeExemplo(analise, dominio, agora) {
  const desde = agora / 1000 - DIAS_DE_EXEMPLO * 86400;
  return {
    ...analise,
    sinais: [
      sinalDeExemplo('dominio_novo', 'grave', null, { dominio, dias: DIAS_DE_EXEMPLO }),
      ...analise.sinais,
    ],
    dados: [
      ...analise.dados,
      dado(textoDaTela('dado-existe-desde', { dominio }), mostrarData(desde)),
    ],
  };
}
