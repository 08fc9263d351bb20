import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DOMINIO_PARECIDO } from '../src/exemplos.js';
import {
  SEM_PONTE,
  controlarJanela,
  dentroDoApp,
  modoDaPagina,
  escolherArquivo,
  pedirConferencia,
  pedirHistorico,
  pedirIdadeDoDominio,
  pedirLimparHistorico,
  pedirSobre,
  redefinirModo,
  salvarRelatorioComo,
} from '../src/ponte.js';
import { estadoDeExemplo } from '../src/previa.js';
import { textoDaTela } from '../src/textos.js';

describe('preview mode', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    redefinirModo('exemplo');
    estadoDeExemplo.historico = [];
  });
  afterEach(() => vi.useRealTimers());

  async function depois(ms, promessa) {
    let feito = false;
    promessa.then(
      () => (feito = true),
      () => (feito = true),
    );
    await vi.advanceTimersByTimeAsync(ms - 1);
    expect(feito).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    return promessa;
  }

  it('is the mode of a page outside the program', () => {
    expect(dentroDoApp).toBe(false);
  });

  it('refuses a blank text after 500 ms and records nothing', async () => {
    const promessa = pedirConferencia({ tipo: 'texto', texto: ' \n\t ' });
    const resultado = depois(500, promessa);
    await expect(resultado).rejects.toEqual({ erro: 'vazio' });
    expect(estadoDeExemplo.historico).toEqual([]);
  });

  const casos = [
    ['12345.6789 0-1', 'boleto', 'sem_sinais'],
    ['Faz um PIX pra mim', 'mensagem', 'alto', 'golpe_numero_novo'],
    ['pix em http://x.top', 'mensagem', 'alto', 'marca_em_dominio_alheio'],
    ['veja WWW.exemplo.com', 'mensagem', 'alto', 'marca_em_dominio_alheio'],
    ['bom dia', 'mensagem', 'sem_sinais'],
  ];
  it.each(casos)('answers %j with the %s example', async (texto, tipo, risco, primeiro) => {
    const analise = await depois(500, pedirConferencia({ tipo: 'texto', texto }));
    expect(analise.tipo).toBe(tipo);
    expect(analise.risco).toBe(risco);
    expect(analise.entrada).toBe(texto);
    if (primeiro) expect(analise.sinais[0].codigo).toBe(primeiro);
    expect(analise.conselhos.at(-1)).toBe(textoDaTela('conselho-geral'));
  });

  it('gives a boleto request the boleto example whatever its amount', async () => {
    const analise = await depois(500, pedirConferencia({ tipo: 'boleto', linha: '123', valor: 9 }));
    expect(analise.tipo).toBe('boleto');
    expect(analise.dados).toHaveLength(4);
    expect(analise.dados[1].valor).toBe('341 · Itaú Unibanco');
    expect(analise.dados[2].valor).toBe('R$ 259,90');
    expect(analise.dados[3].valor).toBe('10/11/2026');
  });

  it('answers a file with the link example and never reads the path', async () => {
    const analise = await depois(500, pedirConferencia({ tipo: 'arquivo', caminho: 'C:\\x.eml' }));
    expect(analise.entrada).toBe(`http://${DOMINIO_PARECIDO}`);
    expect(analise.dominios).toEqual([DOMINIO_PARECIDO]);
    expect(analise.pontos).toBe(85);
  });

  it('keeps every check, newest first, and clears them', async () => {
    for (let i = 0; i < 52; i += 1) {
      const p = pedirConferencia({ tipo: 'texto', texto: `n${i}` });
      await vi.advanceTimersByTimeAsync(500);
      await p;
    }
    const lista = await pedirHistorico();
    expect(lista).toHaveLength(52);
    expect(lista[0].analise.entrada).toBe('n51');
    await pedirLimparHistorico();
    expect(await pedirHistorico()).toEqual([]);
  });

  it('adds a new-domain signal and row on each look-up after 700 ms', async () => {
    const p = pedirConferencia({ tipo: 'texto', texto: 'http://a.top' });
    await vi.advanceTimersByTimeAsync(500);
    const analise = await p;
    const uma = await depois(700, pedirIdadeDoDominio(analise, 'a.top'));
    const duas = pedirIdadeDoDominio(uma, 'a.top');
    await vi.advanceTimersByTimeAsync(700);
    const final = await duas;
    expect(final.sinais.slice(0, 2).map((s) => s.codigo)).toEqual(['dominio_novo', 'dominio_novo']);
    expect(final.sinais).toHaveLength(analise.sinais.length + 2);
    expect(final.dados).toHaveLength(analise.dados.length + 2);
    expect(final.risco).toBe(analise.risco);
    expect(final.pontos).toBe(analise.pontos);
    expect((await pedirHistorico())[0].analise).toBe(analise);
  });

  it('answers the dialogs, the window and the version at once', async () => {
    expect(await escolherArquivo()).toMatch(/^C:\\Users\\.+\\Downloads\\.+\.eml$/);
    expect(await salvarRelatorioComo({}, 'r.html')).toMatch(/\\Documents\\r\.html$/);
    expect(await controlarJanela('fechar')).toBeUndefined();
    expect(await pedirSobre()).toEqual({ versao: '0.1.1' });
  });
});

describe('modoDaPagina', () => {
  const em = (href, extra = {}) => ({ location: new URL(href), ...extra });
  it.each([
    [em('mk://app/index.html', { __casca__: {} }), 'app'],
    [em('mk://app/index.html'), 'sem-ponte'],
    [em('mk://outro/index.html'), 'exemplo'],
    [em('http://127.0.0.1:5173/'), 'exemplo'],
    [em('http://127.0.0.1:5173/', { __casca__: {} }), 'app'],
    [undefined, 'exemplo'],
  ])('%#', (janela, esperado) => {
    expect(modoDaPagina(janela)).toBe(esperado);
  });
});

describe('on the program origin without the bridge', () => {
  beforeEach(() => redefinirModo('sem-ponte'));

  it('shows a failure instead of canned results', async () => {
    await expect(pedirConferencia({ tipo: 'texto', texto: 'pix' })).rejects.toBe(SEM_PONTE);
    await expect(pedirHistorico()).rejects.toBe(SEM_PONTE);
    await expect(escolherArquivo()).rejects.toBe(SEM_PONTE);
  });
});

describe('inside the program', () => {
  // Stands in for the shell's bridge object: it posts {chave, cmd, args} to the message
  // handler and decodes the JSON reply or refusal.
  let postMessage;
  beforeEach(() => {
    postMessage = vi.fn();
    const valor = (t) => {
      try {
        return JSON.parse(t);
      } catch {
        return t;
      }
    };
    window.__casca__ = {
      chave: 'k1',
      invoke: (cmd, args = {}) =>
        postMessage({ chave: 'k1', cmd, args }).then(valor, (e) => {
          throw valor(e.message);
        }),
    };
    redefinirModo('app');
  });
  afterEach(() => {
    delete window.__casca__;
  });

  const responder = (...respostas) => {
    for (const r of respostas) {
      if (r instanceof Error) postMessage.mockRejectedValueOnce(r);
      else postMessage.mockResolvedValueOnce(r);
    }
  };
  const chamadas = () => postMessage.mock.calls.map(([m]) => m);

  it('posts the call with the key and decodes the reply', async () => {
    responder('{"tipo":"mensagem","risco":"alto"}');
    const pedido = { tipo: 'texto', texto: 'oi' };
    expect(await pedirConferencia(pedido)).toEqual({ tipo: 'mensagem', risco: 'alto' });
    expect(chamadas()).toEqual([{ chave: 'k1', cmd: 'conferir', args: { pedido } }]);
  });

  it('rejects with the decoded error record', async () => {
    responder(new Error('{"caminho":"/a/b.eml","erro":"nao_existe"}'));
    await expect(pedirConferencia({ tipo: 'arquivo', caminho: '/a/b.eml' })).rejects.toEqual({
      caminho: '/a/b.eml',
      erro: 'nao_existe',
    });
    responder(new Error('invalid args `caminho` for command `abrir_relatorio`'));
    await expect(pedirHistorico()).rejects.toBe(
      'invalid args `caminho` for command `abrir_relatorio`',
    );
  });

  it('asks the open dialog for one e-mail, PDF or text file', async () => {
    responder('"/home/ana/golpe.eml"', 'null');
    expect(await escolherArquivo()).toBe('/home/ana/golpe.eml');
    expect(await escolherArquivo()).toBeNull();
    expect(chamadas()[0]).toEqual({
      chave: 'k1',
      cmd: 'plugin:dialog|open',
      args: {
        options: {
          title: 'Escolha o e-mail, o boleto ou a conversa',
          filters: [{ name: 'E-mail, boleto ou texto', extensions: ['eml', 'pdf', 'txt'] }],
          multiple: false,
          directory: false,
        },
      },
    });
  });

  it('saves only after a path was chosen and returns the path written', async () => {
    const analise = { tipo: 'link' };
    responder('null');
    expect(await salvarRelatorioComo(analise, 'r.html')).toBeNull();
    expect(chamadas().map((c) => c.cmd)).toEqual(['plugin:dialog|save']);
    responder('"/tmp/r.html"', '"/tmp/r (2).html"');
    expect(await salvarRelatorioComo(analise, 'r.html')).toBe('/tmp/r (2).html');
    expect(chamadas()[2]).toEqual({
      chave: 'k1',
      cmd: 'salvar_relatorio',
      args: { analise, destino: '/tmp/r.html' },
    });
  });

  it('drives the window and tells the language', async () => {
    responder('null', 'null', 'null', '"de"');
    await controlarJanela('minimizar');
    await controlarJanela('maximizar');
    await controlarJanela('fechar');
    expect(await import('../src/ponte.js').then((m) => m.avisarIdioma('de'))).toBeUndefined();
    expect(chamadas().map((c) => [c.cmd, c.args])).toEqual([
      ['plugin:window|minimize', { label: 'main' }],
      ['plugin:window|toggle_maximize', { label: 'main' }],
      ['plugin:window|close', { label: 'main' }],
      ['definir_idioma', { codigo: 'de' }],
    ]);
  });
});
