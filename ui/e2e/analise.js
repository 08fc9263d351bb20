// A result of a chat message with a scam link, for the test pages and the screenshots: the
// message (preview mode answers it with a long high-risk result at 1280 × 800) and the same kind
// of result as the native side replies it, for pages run against a stand-in.
export const MENSAGEM =
  'Correios: sua encomenda está retida. Pague a taxa em até 24h: http://correios-rastreio-entrega.top/taxa';

export const DOMINIO = 'correios-rastreio-entrega.top';
const sinal = (codigo, gravidade, titulo, explicacao, trecho) => ({
  codigo,
  gravidade,
  titulo,
  explicacao,
  trecho,
});
export const ANALISE = {
  tipo: 'mensagem',
  risco: 'alto',
  pontos: 85,
  resumo: 'Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas.',
  sinais: [
    sinal(
      'marca_em_dominio_alheio',
      'grave',
      'Usa o nome de Correios num site que não é dele',
      `O endereço tem "correios", mas o site de verdade é ${DOMINIO}, que não é um endereço de Correios. É o truque mais comum de página falsa de banco e loja.`,
      DOMINIO,
    ),
    sinal(
      'falsa_entrega',
      'atencao',
      'Encomenda presa ou taxa de entrega',
      'Mensagens de encomenda retida que cobram taxa por link são falsas. Os Correios e as transportadoras só cobram imposto de importação no site ou app oficial, e quase nunca por SMS.',
      'correios: sua encomenda está retida. pague a taxa…',
    ),
    sinal(
      'terminacao_suspeita',
      'atencao',
      'Terminação .top',
      'Endereços terminados em .top são baratos e muito usados em golpes. Não é prova, mas pede cuidado.',
      DOMINIO,
    ),
    sinal(
      'urgencia',
      'atencao',
      'Pressa e ameaça',
      'Golpes criam urgência (hoje, bloqueio, última chance) para você agir antes de pensar. Empresas sérias dão prazo e oferecem outros canais.',
      '…pague a taxa em até 24h…',
    ),
  ],
  dados: [{ rotulo: 'Link leva para', valor: DOMINIO }],
  conselhos: [
    'Acompanhe a encomenda digitando você mesmo o código de rastreio no site ou app oficial dos Correios ou da transportadora.',
    'Não abra os links da mensagem. Se precisar, entre no site ou app oficial por conta própria.',
    'Na dúvida, não responda pelo mesmo canal. Procure você mesmo o contato oficial (app do banco, site digitado à mão, número no verso do cartão) e pergunte.',
  ],
  dominios: [DOMINIO],
  entrada: MENSAGEM,
};
