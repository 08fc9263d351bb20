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
      expect(linhas[1]).toMatch(/https:\/\/rastreio-correios\.entrega-retida\.top\/pagar-taxa$/);
      expect(linhas[2]).toMatch(/34191\.79001 01043\.510047 \.\.\.$/);
    }
  });

  it('builds the nine bundles without errors', () => {
    const erro = vi.spyOn(console, 'error').mockImplementation(() => {});
    for (const c of codigos) pacoteDoIdioma(c);
    expect(erro).not.toHaveBeenCalled();
    erro.mockRestore();
  });

  it.skipIf(!temMotor)('serves engine ids, falling back to pt-BR', () => {
    expect(textoDaTela('tipo-chave-pix')).toBe('Chave PIX');
    aplicarIdioma('ja', false);
    expect(textoDaTela('tipo-chave-pix')).not.toBe('tipo-chave-pix');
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
    [
      'err-rede',
      'Não foi possível consultar a internet ({ $mensagem }). O resto da conferência continua valendo.',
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

  it.each(codigos)('%s has the 82 ids of pt-BR in order, with the same arguments', (c) => {
    expect(ids(textos[c])).toHaveLength(82);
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

  it.skipIf(!temMotor)('carries the engine catalogues byte for byte', () => {
    for (const c of codigos.filter((x) => existsSync(`${pastaDoMotor}${x}.ftl`))) {
      const [, motor] = recursosDoIdioma(c);
      expect(motor).toBe(readFileSync(`${pastaDoMotor}${c}.ftl`, 'utf8'));
      const daTela = new Set(ids(textos[c]));
      expect(ids(motor).filter((id) => daTela.has(id))).toEqual([]);
    }
  });
});
