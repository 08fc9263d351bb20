// A result of a chat message with a scam link, for the test pages and the screenshots: the
// message (preview mode answers it with a long high-risk result at 1280 × 800) and the same kind
// of result as the native side replies it, for pages run against a stand-in. Then an e-mail
// checked in Arabic and a history holding it, for the reading order of mixed directions.
import { readFileSync } from 'node:fs';
import { FluentBundle, FluentResource } from '@fluent/bundle';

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

// The engine's texts of one language, formatted as the native side formats them.
export function textosDoMotor(codigo) {
  const pacote = new FluentBundle(codigo, { useIsolating: false });
  pacote.addResource(
    new FluentResource(
      readFileSync(new URL(`../../motor/locales/${codigo}.ftl`, import.meta.url), 'utf8'),
    ),
  );
  return (id, args) => pacote.formatPattern(pacote.getMessage(id).value, args);
}

// An e-mail checked under the Arabic page: its sender line's label is Arabic, the sender's name
// and address Latin; its attachment's name opens with a right-to-left override (U+202E), the
// classic way to show "gnp.exe" as "exe.png".
const ar = textosDoMotor('ar');
export const REMETENTE = {
  nome: 'Microsoft account team',
  endereco: 'no-reply@microsoft-conta.top',
};
export const ANEXO = '\u202Egnp.exe';
export const EMAIL_ARABE = {
  tipo: 'email',
  risco: 'alto',
  pontos: 90,
  resumo: ar('resumo-alto'),
  sinais: [
    sinal(
      'anexo_perigoso',
      'grave',
      ar('sinal-anexo-perigoso-titulo', { ext: 'exe' }),
      ar('sinal-anexo-perigoso-explicacao', { ext: 'exe', nome: ANEXO }),
      ANEXO,
    ),
    sinal(
      'nome_de_marca_remetente_alheio',
      'grave',
      ar('sinal-nome-de-marca-remetente-alheio-titulo', { marca: 'Microsoft' }),
      ar('sinal-nome-de-marca-remetente-alheio-explicacao', {
        marca: 'Microsoft',
        ...REMETENTE,
      }),
      `${REMETENTE.nome} <${REMETENTE.endereco}>`,
    ),
  ],
  dados: [
    { rotulo: ar('dado-remetente'), valor: REMETENTE.endereco },
    { rotulo: ar('dado-nome-que-aparece'), valor: REMETENTE.nome },
    { rotulo: ar('dado-assunto'), valor: 'Sua conta' },
    { rotulo: ar('dado-anexos'), valor: ANEXO },
  ],
  conselhos: [ar('conselho-anexos'), ar('conselho-geral')],
  dominios: ['microsoft-conta.top'],
  entrada: [
    `${ar('email-de')}: ${REMETENTE.nome} <${REMETENTE.endereco}>`,
    `${ar('dado-assunto')}: Sua conta`,
    '',
    'Veja a fatura no anexo.',
  ].join('\n'),
};
export const LINHA_DO_REMETENTE = EMAIL_ARABE.entrada.split('\n')[0];
export const TEXTO_COM_ANEXO = `Abra o anexo ${ANEXO} agora`;

/** A history as the native side replies it: the Arabic e-mail, then a text with the override. */
export const HISTORICO = [
  { quando: 1765900000, analise: EMAIL_ARABE },
  { quando: 1765800000, analise: { ...ANALISE, entrada: TEXTO_COM_ANEXO } },
];
