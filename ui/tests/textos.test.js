import { readFileSync, readdirSync, existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { FluentResource } from '@fluent/bundle';
import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  aplicarIdioma,
  idiomaDaTela,
  idiomaInicial,
  idiomasDaTela,
  normalizarIdioma,
  pacoteDoIdioma,
  recursosDoIdioma,
  textoDaTela,
} from '../src/textos.js';

// Vitest runs from ui/.
const pastaDaTela = resolve('locales') + '/';
const pastaDoMotor = resolve('../motor/locales') + '/';
const codigos = idiomasDaTela.map((i) => i.codigo);
const temMotor =
  existsSync(pastaDoMotor) && readdirSync(pastaDoMotor).some((f) => f.endsWith('.ftl'));

afterEach(() => aplicarIdioma('pt-BR', false));

describe('normalizarIdioma', () => {
  const casos = [
    ['pt_BR', 'pt-BR'],
    ['  PT-pt \n', 'pt-PT'],
    ...['pt-AO', 'pt-MZ', 'pt-CV', 'pt-GW', 'pt-ST', 'pt-TL'].map((t) => [t, 'pt-PT']),
    ['pt', 'pt-BR'],
    ['pt-Latn-PT', 'pt-BR'],
    ['en-GB', 'en'],
    ['ES', 'es'],
    ['ar-EG', 'ar'],
    ['zh-CN', 'en'],
    ['', 'pt-BR'],
    ['   ', 'pt-BR'],
    ['-PT', 'pt-BR'],
    ['pt_PT_x', 'pt-BR'],
    ['es-MX', 'es'],
    ...codigos.map((c) => [c, c]),
  ];
  it.each(casos)('%j gives %s', (tag, esperado) => {
    expect(normalizarIdioma(tag)).toBe(esperado);
  });
});

// The engine's test reads the same table, so both sides choose the same code for a tag.
const tabelaDeEtiquetas = resolve('../motor/tests/etiquetas-de-idioma.json');
describe.skipIf(!existsSync(tabelaDeEtiquetas))('the table shared with the engine', () => {
  const { casos } = existsSync(tabelaDeEtiquetas)
    ? JSON.parse(readFileSync(tabelaDeEtiquetas, 'utf8'))
    : { casos: [] };
  it('names every page language', () => {
    expect(new Set(casos.map((c) => c.codigo))).toEqual(new Set(codigos));
  });
  it.each(casos)('$etiqueta gives $codigo', ({ etiqueta, codigo }) => {
    expect(normalizarIdioma(etiqueta)).toBe(codigo);
  });
});

describe('language of the page', () => {
  it('starts from the browser language and stores nothing', () => {
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('fr-CA');
    expect(idiomaInicial()).toBe('fr');
    aplicarIdioma('fr', false);
    expect(localStorage.getItem('idioma')).toBeNull();
    vi.restoreAllMocks();
  });

  it('prefers a stored pick, normalised', () => {
    localStorage.setItem('idioma', 'es-MX');
    expect(idiomaInicial()).toBe('es');
    localStorage.setItem('idioma', 'xx');
    expect(idiomaInicial()).toBe('en');
  });

  it('sets lang and dir, and stores only when asked', () => {
    aplicarIdioma('ar', true);
    expect(document.documentElement.getAttribute('lang')).toBe('ar');
    expect(document.documentElement.getAttribute('dir')).toBe('rtl');
    expect(localStorage.getItem('idioma')).toBe('ar');
    expect(idiomaDaTela).toBe('ar');
    aplicarIdioma('ja', false);
    expect(document.documentElement.getAttribute('dir')).toBe('ltr');
    expect(localStorage.getItem('idioma')).toBe('ar');
  });
});

describe('textoDaTela', () => {
  it('gives the id for an unknown message', () => {
    expect(textoDaTela('nao-existe-mesmo')).toBe('nao-existe-mesmo');
  });

  it('formats numbers with Latin digits and no isolation marks outside Arabic', () => {
    expect(textoDaTela('hist-lead', { n: 50 })).toBe(
      'As últimas 50 ficam guardadas só aqui, para você mostrar a alguém ou salvar o relatório depois.',
    );
    expect(textoDaTela('rail-versao', { versao: '0.1.1' })).toBe('versão 0.1.1');
  });

  it('takes the default Arabic variant for 50, between isolation marks', () => {
    aplicarIdioma('ar', false);
    const texto = textoDaTela('hist-lead', { n: 50 });
    expect(texto).toContain('\u206850\u2069');
    expect(textoDaTela('hist-lead', { n: 1 })).not.toMatch(/[0-9]/);
    expect(textoDaTela('hist-lead', { n: 2 })).not.toMatch(/[0-9]/);
  });

  it('keeps a multi-line placeholder on three lines', () => {
    for (const c of codigos) {
      aplicarIdioma(c, false);
      const linhas = textoDaTela('conf-entrada-ph').split('\n');
      expect(linhas).toHaveLength(3);
      // Arabic closes each line's left-to-right run with PDI.
      expect(linhas[1]).toMatch(
        /https:\/\/rastreio-correios\.entrega-retida\.top\/pagar-taxa\u2069?$/,
      );
      expect(linhas[2]).toMatch(/34191\.79001 01043\.510047 \.\.\.\u2069?$/);
    }
  });

  it('builds the nine bundles without errors', async () => {
    vi.resetModules();
    const novo = await import('../src/textos.js');
    const erro = vi.spyOn(console, 'error').mockImplementation(() => {});
    await Promise.all(codigos.map((c) => novo.pacoteDoIdioma(c)));
    expect(erro).not.toHaveBeenCalled();
    erro.mockRestore();
  });

  it.skipIf(!temMotor)('serves engine ids, falling back to pt-BR', () => {
    expect(textoDaTela('tipo-chave-pix')).toBe('Chave PIX');
    aplicarIdioma('ja', false);
    expect(textoDaTela('tipo-chave-pix')).not.toBe('tipo-chave-pix');
  });
});

describe('catalogues fetched on demand', () => {
  // A fresh copy of the module, as a page load has it: nothing fetched yet.
  async function textosNovos() {
    vi.resetModules();
    return import('../src/textos.js');
  }

  it('fetches only the language asked for, once, and reads it without waiting', async () => {
    const novo = await textosNovos();
    expect(codigos.filter((c) => novo.idiomaCarregado(c))).toEqual([]);
    const pedido = novo.pacoteDoIdioma('de');
    expect(novo.pacoteDoIdioma('de')).toBe(pedido);
    expect(await pedido).toBe(await novo.pacoteDoIdioma('de'));
    expect(codigos.filter((c) => novo.idiomaCarregado(c))).toEqual(['de']);
    novo.aplicarIdioma('de', false);
    expect(novo.textoDaTela('conf-conferir')).toBe('Prüfen');
    expect(novo.textoDaTela('nao-existe-mesmo')).toBe('nao-existe-mesmo');
  });

  it('reads pt-BR, when fetched, while the current language is not', async () => {
    const novo = await textosNovos();
    expect(novo.textoDaTela('conf-conferir')).toBe('conf-conferir');
    await novo.pacoteDoIdioma('pt-BR');
    novo.aplicarIdioma('fr', false);
    expect(novo.textoDaTela('conf-conferir')).toBe('Conferir');
    await novo.pacoteDoIdioma('fr');
    expect(novo.textoDaTela('conf-conferir')).not.toBe('Conferir');
  });
});

describe('pt-BR page texts, word for word', () => {
  // Each "{ $nome }" of a text is passed as that same text, so formatting gives the text back
  // exactly when the catalogue says it word for word.
  const textos = [
    ['tb-privado', 'O que você cola não sai do computador'],
    ['tb-idioma', 'Idioma'],
    ['tb-tema', 'Tema claro/escuro'],
    ['tb-minimizar', 'Minimizar'],
    ['tb-maximizar', 'Maximizar'],
    ['tb-fechar', 'Fechar'],
    ['nav-secoes', 'Seções'],
    ['nav-conferir', 'Conferir'],
    ['nav-conferir-sub', 'Mensagem, link, e-mail, boleto, PIX'],
    ['nav-jacai', 'Já caí no golpe'],
    ['nav-jacai-sub', 'O que fazer agora, passo a passo'],
    ['nav-historico', 'Histórico'],
    ['nav-historico-sub', 'Conferências deste computador'],
    ['nav-dicas', 'Como se proteger'],
    ['nav-dicas-sub', 'Seis regras que evitam quase todo golpe'],
    ['rail-versao', 'versão { $versao }'],
    ['conf-eyebrow', 'Conferir antes de clicar ou pagar'],
    ['conf-titulo', 'Recebeu algo estranho? Cole aqui e veja os sinais de golpe'],
    [
      'conf-lead',
      'Mensagem de WhatsApp ou SMS, link, e-mail, linha digitável do boleto, PIX copia e cola ou chave PIX. O app confere no seu computador e explica cada sinal, sem abrir o link e sem mandar nada para a internet.',
    ],
    ['conf-entrada', 'O que você recebeu'],
    ['conf-valor', 'Quanto você esperava pagar? (opcional)'],
    ['conf-conferir', 'Conferir'],
    ['conf-abrir-arquivo', 'Abrir e-mail ou boleto'],
    ['conf-arquivos', 'E-mail salvo (.eml), boleto em PDF ou conversa exportada (.txt)'],
    ['prom-1-titulo', 'Nada vai para a internet'],
    [
      'prom-1-texto',
      'A conferência é feita no computador. O link não é aberto e o anexo não é executado.',
    ],
    ['prom-2-titulo', 'Cada sinal explicado'],
    ['prom-2-texto', 'Você vê o porquê e o trecho que chamou a atenção, para decidir com calma.'],
    ['prom-3-titulo', 'Sem falsa certeza'],
    [
      'prom-3-texto',
      'O app nunca diz que algo é "seguro": no máximo, que não achou sinais conhecidos.',
    ],
    ['err-vazio', 'Cole a mensagem, o link, a linha do boleto ou o código PIX no quadro.'],
    ['err-nao-existe', 'Não encontramos { $nome }. Ele foi movido ou apagado?'],
    ['err-leitura', 'Não foi possível ler { $nome } ({ $mensagem }).'],
    ['err-leitura-arquivo', 'Não foi possível ler o arquivo ({ $mensagem }).'],
    ['err-gravacao', 'Não foi possível salvar { $nome }: { $mensagem }.'],
    ['err-formato', '{ $nome }: { $mensagem }.'],
    ['err-formato-texto', 'Texto colado: { $mensagem }.'],
    [
      'err-rede',
      'Não foi possível consultar a internet ({ $mensagem }). O resto da conferência continua valendo.',
    ],
    ['err-apagar-historico', 'Não foi possível apagar o histórico: { $mensagem }.'],
    [
      'err-abrir-relatorio',
      'O relatório foi salvo em { $caminho }, mas não foi possível abri-lo ({ $mensagem }). Abra o arquivo pelo navegador ou pelo gerenciador de arquivos.',
    ],
    ['res-eyebrow', 'Resultado da conferência · { $tipo }'],
    ['res-titulo-alto', 'Isto tem cara de golpe'],
    ['res-titulo-atencao', 'Confirme antes de agir'],
    ['res-titulo-sem-sinais', 'Não achamos sinais de golpe'],
    ['res-jacai-titulo', 'Já clicou, pagou ou passou dados?'],
    [
      'res-jacai-texto',
      'Não tenha vergonha: golpes enganam todo mundo. Agir rápido aumenta a chance de recuperar o dinheiro.',
    ],
    ['res-jacai-botao', 'Ver o que fazer agora'],
    ['res-por-que', 'Por que'],
    ['res-o-que-fazer', 'O que fazer'],
    ['res-idade-titulo', 'Há quanto tempo o site existe?'],
    [
      'res-idade-texto',
      'Site de golpe costuma ter dias de vida. A consulta usa a internet e envia só o nome do domínio, nunca a mensagem.',
    ],
    ['res-consultar', 'Consultar'],
    ['res-salvo-antes', 'Relatório salvo em'],
    ['res-salvo-depois', '. Dá para imprimir ou mandar para a família, o banco ou a delegacia.'],
    ['res-abrir', 'Abrir'],
    ['res-nenhum-link', 'Nenhum link foi aberto'],
    ['res-salvar', 'Salvar relatório'],
    ['res-outra', 'Conferir outra coisa'],
    ['res-nome-relatorio', 'Conferência de golpe { $data }'],
    ['jacai-titulo', 'Calma: dá para agir, e quanto antes melhor'],
    ['jacai-lead', 'Siga o que se aplica ao seu caso.'],
    ['dicas-titulo', 'Seis regras que evitam quase todo golpe'],
    [
      'dicas-lead',
      'Quase todo golpe usa as mesmas táticas: pressa, um pedido de código ou de dinheiro e um link que imita uma empresa. Estas regras desmontam todas.',
    ],
    ['dica-1-titulo', 'Desconfie da pressa'],
    [
      'dica-1-texto',
      'Prazo de horas, ameaça de bloqueio e "última chance" servem para você não pensar. Quem cobra de verdade espera você confirmar.',
    ],
    ['dica-2-titulo', 'Código e senha são só seus'],
    [
      'dica-2-texto',
      'Banco, loja, app e governo nunca pedem o código do SMS, a senha ou o token. Quem pede é golpista, sempre.',
    ],
    ['dica-3-titulo', 'Número novo? Ligue para o antigo'],
    [
      'dica-3-texto',
      'Parente com número novo pedindo dinheiro: ligue para o número que você já tinha, ou pergunte algo que só ele saberia.',
    ],
    ['dica-4-titulo', 'Entre pelo app, não pelo link'],
    [
      'dica-4-texto',
      'Para ver uma cobrança, uma encomenda ou uma compra suspeita, abra o app oficial ou digite o endereço você mesmo.',
    ],
    ['dica-5-titulo', 'Leia o nome antes de confirmar'],
    [
      'dica-5-texto',
      'No PIX e no boleto, o app do banco mostra quem vai receber. Se não for quem você espera, cancele.',
    ],
    ['dica-6-titulo', 'Ninguém precisa de acesso ao seu celular'],
    [
      'dica-6-texto',
      'Nenhum banco pede para instalar aplicativo, compartilhar a tela ou transferir para uma "conta segura".',
    ],
    ['hist-titulo', 'Conferências deste computador'],
    [
      'hist-lead',
      'As últimas { $n } ficam guardadas só aqui, para você mostrar a alguém ou salvar o relatório depois.',
    ],
    ['hist-vazio', 'Nenhuma conferência ainda.'],
    ['hist-apagar', 'Apagar o histórico'],
    ['dlg-escolher-titulo', 'Escolha o e-mail, o boleto ou a conversa'],
    ['dlg-escolher-filtro', 'E-mail, boleto ou texto'],
    ['dlg-salvar-titulo', 'Salvar o relatório como'],
    ['dlg-salvar-filtro', 'Página (HTML)'],
    ['ex-arquivo-email', 'Seu cartão será bloqueado'],
  ];
  it.each(textos)('%s', (id, texto) => {
    const args = Object.fromEntries(
      [...texto.matchAll(/\{ \$([a-z]+) \}/g)].map((m) => [m[1], m[0]]),
    );
    expect(textoDaTela(id, args)).toBe(texto);
  });

  it('conf-entrada-ph: the message, a sample link, the start of a boleto line', () => {
    const [mensagem, link, boleto] = textoDaTela('conf-entrada-ph').split('\n');
    expect(mensagem).toBe('Ex.: Oi mãe, troquei de número. Me faz um PIX urgente?');
    expect(link).toMatch(/^Ou: \S+$/);
    expect(boleto).toBe('Ou a linha do boleto: 34191.79001 01043.510047 ...');
  });
});

describe('page catalogues', () => {
  const textos = Object.fromEntries(
    codigos.map((c) => [c, readFileSync(`${pastaDaTela}${c}.ftl`, 'utf8')]),
  );
  const ids = (t) => new FluentResource(t).body.map((m) => m.id);
  const variaveis = (t) =>
    Object.fromEntries(
      new FluentResource(t).body.map((m) => {
        const fonte = t.slice(t.indexOf(`\n${m.id} =`) + 1).split(/\r\n(?=[a-z#])/)[0];
        return [m.id, [...new Set([...fonte.matchAll(/\$([a-z]+)/g)].map((x) => x[1]))].sort()];
      }),
    );

  it('holds exactly the nine languages', () => {
    expect(readdirSync(pastaDaTela).sort()).toEqual(codigos.map((c) => `${c}.ftl`).sort());
  });

  it.each(codigos)('%s has the 89 ids of pt-BR in order, with the same arguments', (c) => {
    expect(ids(textos[c])).toHaveLength(89);
    expect(ids(textos[c])).toEqual(ids(textos['pt-BR']));
    expect(variaveis(textos[c])).toEqual(variaveis(textos['pt-BR']));
  });

  it.each(codigos)('%s ends its lines in CR LF and opens with a three-line comment', (c) => {
    expect(textos[c]).not.toMatch(/[^\r]\n/);
    expect(
      textos[c]
        .split('\r\n')
        .slice(0, 3)
        .every((l) => l.startsWith('#')),
    ).toBe(true);
  });

  it('wraps every Arabic value in isolation marks except the report name', () => {
    const ar = textos.ar.split('\r\n');
    for (const linha of ar.filter((l) => l.includes('{ $') && !l.endsWith('->'))) {
      if (linha.startsWith('res-nome-relatorio')) {
        expect(linha).not.toMatch(/[\u2068\u2069]/);
      } else {
        expect(linha).toMatch(/\u2068\{ \$[a-z]+ \}\u2069/);
      }
    }
    for (const c of codigos.filter((x) => x !== 'ar'))
      expect(textos[c]).not.toMatch(/[\u2068\u2069]/);
  });

  it.skipIf(!temMotor)('carries the engine catalogues byte for byte', async () => {
    for (const c of codigos.filter((x) => existsSync(`${pastaDoMotor}${x}.ftl`))) {
      const [, motor] = await recursosDoIdioma(c);
      expect(motor).toBe(readFileSync(`${pastaDoMotor}${c}.ftl`, 'utf8'));
      const daTela = new Set(ids(textos[c]));
      expect(ids(motor).filter((id) => daTela.has(id))).toEqual([]);
    }
  });
});

// An Arabic line is laid out right to left: a Latin or digit run that holds punctuation or more
// than one group of digits gets its pieces reordered ("(.eml)" shows as "(eml.)", a boleto line
// shows its groups backwards) unless it stands between LRI and PDI. Inserted values are already
// between FSI and PDI; they count as a Latin word here, since a domain or a file name is one.
const LRI = '\u2066';
const FSI = '\u2068';
const PDI = '\u2069';

/** The texts a message can show, one per variant, with every value written "x". */
function textosDaMensagem(valor) {
  if (typeof valor === 'string') return [valor];
  let saidas = [''];
  for (const parte of valor) {
    let opcoes;
    if (typeof parte === 'string') opcoes = [parte];
    else if (parte.type === 'select')
      opcoes = parte.variants.flatMap((v) => textosDaMensagem(v.value));
    else opcoes = ['x'];
    saidas = saidas.flatMap((s) => opcoes.map((o) => s + o));
  }
  return saidas;
}

/** The runs of one line that the bidirectional layout would reorder. */
export function latinosSoltos(linha) {
  let resto = linha;
  for (;;) {
    const seguinte = resto
      .replace(/\u2068[^\u2066-\u2069]*\u2069/gu, 'x')
      .replace(/[\u2066\u2067][^\u2066-\u2069]*\u2069/gu, '');
    if (seguinte === resto) break;
    resto = seguinte;
  }
  const soltos = [];
  let anteriorTemDigito = null;
  for (const palavra of resto.split(/\s+/u).filter((p) => p !== '')) {
    const trechos = palavra.split(/\p{Script_Extensions=Arabic}+/u);
    const temDigito = trechos.find((t) => /[0-9]/.test(t));
    if (temDigito && anteriorTemDigito) soltos.push(`${anteriorTemDigito} ${temDigito}`);
    anteriorTemDigito = trechos.length === 1 ? temDigito : null;
    for (const trecho of trechos) {
      if (!/[\p{Script=Latin}0-9]/u.test(trecho)) continue;
      const miolo = trecho.replace(/^[("'«“]+/u, '').replace(/[)"'»”.,:;!?…]+$/u, '');
      if (!/^(\p{Script=Latin}+|[0-9]+)$/u.test(miolo)) soltos.push(trecho);
    }
  }
  return soltos;
}

describe('left-to-right runs in Arabic', () => {
  const casos = [
    { linha: 'بريد محفوظ (.eml)، أو (.txt)', soltos: ['(.eml)', '(.txt)'] },
    { linha: `بريد محفوظ (${LRI}.eml${PDI})`, soltos: [] },
    {
      linha: 'أو سطر البوليتو: 34191.79001 01043.510047 ...',
      soltos: ['34191.79001', '34191.79001 01043.510047', '01043.510047'],
    },
    { linha: `أو سطر البوليتو: ${LRI}34191.79001 01043.510047 ...${PDI}`, soltos: [] },
    { linha: 'الرقم 12 34 هنا', soltos: ['12 34'] },
    { linha: 'أو: https://exemplo.top/pagar', soltos: ['https://exemplo.top/pagar'] },
    { linha: `النهاية .${FSI}x${PDI}`, soltos: ['.x'] },
    { linha: `النهاية ${LRI}.${FSI}x${PDI}${PDI}`, soltos: [] },
    { linha: 'في البرازيل +55.', soltos: ['+55.'] },
    {
      linha: 'رمز PIX، وCPF أو CNPJ (DMARC) وApp Store: Outlook: 47 رقمًا.',
      soltos: [],
    },
    { linha: `يقود إلى ${FSI}x${PDI}، لا إلى "${FSI}x${PDI}".`, soltos: [] },
    { linha: 'البلاغ (boletim de ocorrência) عبر', soltos: [] },
  ];
  it.each(casos)('$linha', ({ linha, soltos }) => {
    expect(latinosSoltos(linha)).toEqual(soltos);
  });

  const catalogos = [['page', resolve('locales/ar.ftl')]];
  if (temMotor) catalogos.push(['engine', `${pastaDoMotor}ar.ftl`]);
  it.each(catalogos)('none is left outside isolation in the %s catalogue', (_, arquivo) => {
    const recurso = new FluentResource(readFileSync(arquivo, 'utf8'));
    const soltos = recurso.body.flatMap((m) =>
      textosDaMensagem(m.value)
        .flatMap((t) => t.split('\n'))
        .flatMap((l) => latinosSoltos(l).map((s) => `${m.id}: ${s}`)),
    );
    expect(soltos).toEqual([]);
  });
});

describe('Arabic marks on their line', () => {
  // A lam with a mark before its alef makes a lam-alef ligature whose mark comes after it; at the
  // end of a run of text the web view then draws the whole run raised off the line. The mark is
  // written after the alef instead ("مالاً"), as is also usual.
  const LAM_MARCA_ALEF = /\u0644[\u064b-\u0652]+[\u0622\u0623\u0625\u0627]/gu;
  const catalogos = [['page', resolve('locales/ar.ftl')]];
  if (temMotor) catalogos.push(['engine', `${pastaDoMotor}ar.ftl`]);
  it.each(catalogos)('no lam, mark, alef in the %s catalogue', (_, arquivo) => {
    const linhas = readFileSync(arquivo, 'utf8').split('\r\n');
    const achados = linhas.flatMap((l) =>
      (l.match(LAM_MARCA_ALEF) ?? []).map((m) => `${l}: ${m}`),
    );
    expect(achados).toEqual([]);
  });
});
