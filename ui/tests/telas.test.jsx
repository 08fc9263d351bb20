import { act, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('../src/ponte.js', () => ({
  pedirConferencia: vi.fn(),
  escolherArquivo: vi.fn(),
  pedirIdadeDoDominio: vi.fn(),
  salvarRelatorioComo: vi.fn(),
  abrirRelatorio: vi.fn(() => Promise.resolve()),
  pedirHistorico: vi.fn(),
  pedirLimparHistorico: vi.fn(),
  pedirSobre: vi.fn(() => Promise.resolve({ versao: '0.1.1' })),
  avisarIdioma: vi.fn(() => Promise.resolve()),
  controlarJanela: vi.fn(() => Promise.resolve()),
}));

const ponte = await import('../src/ponte.js');
const { LIMITE_DO_TEXTO, TelaConferir, pareceLinhaDeBoleto, textoGrandeDemais } = await import(
  '../src/telas/TelaConferir.jsx'
);
const { LIMIAR_DA_COLAGEM } = await import('../src/colagem.js');
const { TelaResultado, nomeDoRelatorio } = await import('../src/telas/TelaResultado.jsx');
const { TelaHistorico } = await import('../src/telas/TelaHistorico.jsx');
const { Aplicativo } = await import('../src/Aplicativo.jsx');
const { comoErro, textoDoErro } = await import('../src/erros.jsx');
const { nomeDoArquivo, nomeDoTipo } = await import('../src/comum.jsx');
const { aplicarIdioma, pacoteDoIdioma, textoDaTela } = await import('../src/textos.js');

afterEach(() => {
  vi.clearAllMocks();
  aplicarIdioma('pt-BR', false);
});

function adiado() {
  let resolver;
  let rejeitar;
  const promessa = new Promise((r, j) => {
    resolver = r;
    rejeitar = j;
  });
  return { promessa, resolver, rejeitar };
}

const grupos = (tamanhos, sep = ' ') => tamanhos.map((n) => '1'.repeat(n)).join(sep);

describe('pareceLinhaDeBoleto', () => {
  const casos = [
    [`\n\n${grupos([5, 5, 5, 6, 5, 6, 1, 14], '. ')}\n\n`, true],
    ['1'.repeat(44), true],
    [grupos([12, 12, 12, 12], '-'), true],
    ['1'.repeat(46), false],
    ['1'.repeat(49), false],
    [`${'1'.repeat(47)}a`, false],
    [`${'1'.repeat(47)},`, false],
    [`${'1'.repeat(47)}/`, false],
    ['34191.79001 01043.510047 ...', false],
    ['٣'.repeat(47), false],
    ['１'.repeat(47), false],
    [`${'1'.repeat(40)}\u00a0\u2003${'1'.repeat(7)}`, true],
    ['   ', false],
  ];
  it.each(casos)('%j gives %s', (texto, esperado) => {
    expect(pareceLinhaDeBoleto(texto)).toBe(esperado);
  });
});

describe('textoGrandeDemais', () => {
  // Bytes of UTF-8, as the native side counts them: one, two, three or four per character.
  const vezes = (unidade, n) => unidade.repeat(n);
  const casos = [
    ['ASCII at the bound', () => vezes('a', LIMITE_DO_TEXTO), false],
    ['ASCII one byte over', () => vezes('a', LIMITE_DO_TEXTO + 1), true],
    ['two-byte letters at the bound', () => vezes('é', LIMITE_DO_TEXTO / 2), false],
    ['two-byte letters over', () => `${vezes('é', LIMITE_DO_TEXTO / 2)}a`, true],
    ['three-byte characters under', () => vezes('€', Math.floor(LIMITE_DO_TEXTO / 3)), false],
    ['three-byte characters over', () => vezes('€', Math.floor(LIMITE_DO_TEXTO / 3) + 1), true],
    ['emoji pairs at the bound', () => vezes('😀', LIMITE_DO_TEXTO / 4), false],
    ['emoji pairs over', () => `${vezes('😀', LIMITE_DO_TEXTO / 4)}a`, true],
    ['lone surrogates over', () => vezes('\ud800', Math.floor(LIMITE_DO_TEXTO / 3) + 1), true],
    ['a short text', () => 'oi', false],
  ];
  it.each(casos)('%s', (_, texto, esperado) => {
    expect(textoGrandeDemais(texto())).toBe(esperado);
  });
});

describe('errors', () => {
  it('turns anything into a record', () => {
    expect(comoErro({ erro: 'vazio' })).toEqual({ erro: 'vazio' });
    expect(comoErro('falhou')).toEqual({ erro: 'leitura', caminho: '', mensagem: 'falhou' });
    expect(comoErro(null)).toEqual({ erro: 'leitura', caminho: '', mensagem: 'null' });
  });

  const casos = [
    [{ erro: 'vazio' }, 'Cole a mensagem, o link, a linha do boleto ou o código PIX no quadro.'],
    [
      { erro: 'nao_existe', caminho: 'C:\\a\\b.eml' },
      'Não encontramos b.eml. Ele foi movido ou apagado?',
    ],
    [
      { erro: 'nao_existe', caminho: '/a/pasta/' },
      'Não encontramos pasta. Ele foi movido ou apagado?',
    ],
    [
      { erro: 'leitura', caminho: '/x/y.pdf', mensagem: 'negado' },
      'Não foi possível ler y.pdf (negado).',
    ],
    [{ erro: 'leitura', caminho: '', mensagem: 'caiu' }, 'Não foi possível ler o arquivo (caiu).'],
    [
      { erro: 'gravacao', caminho: '/r.html', mensagem: 'cheio' },
      'Não foi possível salvar r.html: cheio.',
    ],
    [{ erro: 'formato', caminho: 'a.msg', mensagem: 'não serve' }, 'a.msg: não serve.'],
    [
      { erro: 'formato', caminho: '', mensagem: 'texto grande demais (máximo de 50 MB)' },
      'Texto colado: texto grande demais (máximo de 50 MB).',
    ],
    [
      { erro: 'rede', mensagem: 'sem rota' },
      'Não foi possível consultar a internet (sem rota). O resto da conferência continua valendo.',
    ],
    [
      { erro: 'apagar_historico', mensagem: 'sem permissão' },
      'Não foi possível apagar o histórico: sem permissão.',
    ],
    [
      { erro: 'abrir_relatorio', caminho: '/r/a.html', mensagem: 'sem programa' },
      // The path reads left to right, each of its names isolated.
      'O relatório foi salvo em \u2066/\u2068r\u2069/\u2068a.html\u2069\u2069, mas não foi possível abri-lo (sem programa). Abra o arquivo pelo navegador ou pelo gerenciador de arquivos.',
    ],
    [{ erro: 'outro' }, ''],
  ];
  it.each(casos)('words %j', (erro, texto) => {
    expect(textoDoErro(erro)).toBe(texto);
  });

  it.each([
    ['C:\\Users\\Ana\\a.eml', 'a.eml'],
    ['/home/ana/pasta//', 'pasta'],
    ['///', '///'],
    ['', ''],
    ['nome.txt', 'nome.txt'],
  ])('nomeDoArquivo(%j) is %j', (caminho, nome) => {
    expect(nomeDoArquivo(caminho)).toBe(nome);
  });
});

/** The saved path as the notice shows it: one left-to-right element holding the whole path. */
const caminhoNaTela = (caminho) =>
  waitFor(() => {
    const achado = [...document.querySelectorAll('bdi[dir=ltr]')].find(
      (b) => b.textContent === caminho,
    );
    if (!achado) throw new Error(`${caminho} is not shown`);
    return achado;
  });

function Conferir(props = {}) {
  return (
    <TelaConferir
      resultado={null}
      onResultado={vi.fn()}
      onLimpar={vi.fn()}
      onJaCai={vi.fn()}
      {...props}
    />
  );
}

const area = () => screen.getByLabelText('O que você recebeu');
const botaoConferir = () => screen.getByRole('button', { name: 'Conferir' });
const botaoArquivo = () => screen.getByRole('button', { name: 'Abrir e-mail ou boleto' });

describe('TelaConferir', () => {
  it('sends a text request exactly as typed and hands the result on', async () => {
    const analise = { tipo: 'mensagem' };
    ponte.pedirConferencia.mockResolvedValue(analise);
    const onResultado = vi.fn();
    render(<Conferir onResultado={onResultado} />);
    expect(document.activeElement).toBe(area());
    expect(botaoConferir().disabled).toBe(true);
    fireEvent.input(area(), { target: { value: '  oi mãe \n' } });
    fireEvent.click(botaoConferir());
    expect(ponte.pedirConferencia).toHaveBeenCalledWith({ tipo: 'texto', texto: '  oi mãe \n' });
    await waitFor(() => expect(onResultado).toHaveBeenCalledWith(analise));
  });

  it('sends a boleto request with the amount only when the line looks like one', async () => {
    ponte.pedirConferencia.mockResolvedValue({});
    render(<Conferir />);
    const linha = '1'.repeat(47);
    fireEvent.input(area(), { target: { value: linha } });
    fireEvent.input(screen.getByLabelText('Quanto você esperava pagar? (opcional)'), {
      target: { value: '259,90' },
    });
    expect(screen.getByPlaceholderText('259,90')).toBeTruthy();
    fireEvent.click(botaoConferir());
    expect(ponte.pedirConferencia).toHaveBeenLastCalledWith({
      tipo: 'boleto',
      linha,
      valor: 259.9,
    });
    await waitFor(() => expect(botaoConferir().disabled).toBe(false));

    fireEvent.input(area(), { target: { value: `${linha}x` } });
    expect(screen.queryByLabelText('Quanto você esperava pagar? (opcional)')).toBeNull();
    fireEvent.click(botaoConferir());
    expect(ponte.pedirConferencia).toHaveBeenLastCalledWith({ tipo: 'texto', texto: `${linha}x` });
    await waitFor(() => expect(botaoConferir().disabled).toBe(false));

    fireEvent.input(area(), { target: { value: linha } });
    expect(screen.getByDisplayValue('259,90')).toBeTruthy();
    fireEvent.input(screen.getByDisplayValue('259,90'), { target: { value: 'abc' } });
    fireEvent.click(botaoConferir());
    expect(ponte.pedirConferencia).toHaveBeenLastCalledWith({ tipo: 'boleto', linha, valor: null });
    await waitFor(() => expect(botaoConferir().disabled).toBe(false));

    fireEvent.input(screen.getByDisplayValue('abc'), { target: { value: '  ' } });
    fireEvent.click(botaoConferir());
    expect(ponte.pedirConferencia).toHaveBeenLastCalledWith({ tipo: 'texto', texto: linha });
  });

  it('sends a blank text with Ctrl+Enter and shows the refusal', async () => {
    ponte.pedirConferencia.mockRejectedValue({ erro: 'vazio' });
    render(<Conferir />);
    fireEvent.input(area(), { target: { value: ' \n ' } });
    fireEvent.keyDown(area(), { key: 'Enter', ctrlKey: true });
    expect(ponte.pedirConferencia).toHaveBeenCalledWith({ tipo: 'texto', texto: ' \n ' });
    await screen.findByText(
      'Cole a mensagem, o link, a linha do boleto ou o código PIX no quadro.',
    );
    fireEvent.keyDown(area(), { key: 'Enter', metaKey: true });
    expect(ponte.pedirConferencia).toHaveBeenCalledTimes(2);
  });

  it('shows the refusal of a pasted text too long as it shows a file refused', async () => {
    const mensagem = 'texto grande demais (máximo de 50 MB)';
    const caixa = async (texto) => (await screen.findByText(texto)).closest('.erro-box');
    // A file refused by the native side, then a pasted text: the same box, the same words.
    ponte.escolherArquivo.mockResolvedValue('/home/ana/grande.txt');
    ponte.pedirConferencia.mockRejectedValueOnce({
      erro: 'formato',
      caminho: '/home/ana/grande.txt',
      mensagem: 'arquivo grande demais (máximo de 50 MB)',
    });
    render(<Conferir />);
    fireEvent.click(botaoArquivo());
    const doArquivo = await caixa('grande.txt: arquivo grande demais (máximo de 50 MB).');
    expect(doArquivo.getAttribute('role')).toBe('alert');
    ponte.pedirConferencia.mockRejectedValueOnce({ erro: 'formato', caminho: '', mensagem });
    fireEvent.input(area(), { target: { value: 'oi' } });
    fireEvent.click(botaoConferir());
    const doTexto = await caixa(`Texto colado: ${mensagem}.`);
    expect(doTexto.getAttribute('role')).toBe('alert');
    expect(ponte.pedirConferencia).toHaveBeenCalledTimes(2);

    // Over the bound the page refuses it itself, in the same words, and sends nothing.
    fireEvent.input(area(), { target: { value: 'a'.repeat(LIMITE_DO_TEXTO + 1) } });
    fireEvent.click(botaoConferir());
    await waitFor(() => expect(botaoConferir().disabled).toBe(false));
    expect(ponte.pedirConferencia).toHaveBeenCalledTimes(2);
    expect((await caixa(`Texto colado: ${mensagem}.`)).getAttribute('role')).toBe('alert');
    // At the bound it goes to the native side as ever, once the busy state has been drawn.
    ponte.pedirConferencia.mockResolvedValueOnce({ tipo: 'mensagem' });
    fireEvent.input(area(), { target: { value: 'a'.repeat(LIMITE_DO_TEXTO) } });
    fireEvent.click(botaoConferir());
    await waitFor(() => expect(ponte.pedirConferencia).toHaveBeenCalledTimes(3));
    await waitFor(() => expect(screen.queryByRole('alert')).toBeNull());
  });

  it('holds one request at a time and words a shown error in the new language', async () => {
    const { promessa, rejeitar } = adiado();
    ponte.pedirConferencia.mockReturnValue(promessa);
    ponte.escolherArquivo.mockResolvedValue('/home/ana/golpe.eml');
    render(<Conferir />);
    fireEvent.click(botaoArquivo());
    await waitFor(() =>
      expect(ponte.pedirConferencia).toHaveBeenCalledWith({
        tipo: 'arquivo',
        caminho: '/home/ana/golpe.eml',
      }),
    );
    // Held: a second press, the shortcut or the open-file button sends nothing more.
    fireEvent.input(area(), { target: { value: 'mais' } });
    fireEvent.keyDown(area(), { key: 'Enter', ctrlKey: true });
    fireEvent.click(botaoArquivo());
    expect(ponte.escolherArquivo).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(botaoConferir().disabled).toBe(true));
    expect(botaoArquivo().disabled).toBe(true);
    expect(document.querySelector('.btn-primary svg').style.animation).toBe(
      'spin 1s linear infinite',
    );
    fireEvent.keyDown(area(), { key: 'Enter', ctrlKey: true });
    expect(ponte.pedirConferencia).toHaveBeenCalledTimes(1);
    await act(async () => rejeitar({ erro: 'nao_existe', caminho: '/home/ana/golpe.eml' }));
    await screen.findByText('Não encontramos golpe.eml. Ele foi movido ou apagado?');
    expect(botaoArquivo().disabled).toBe(false);
  });

  it('shows the busy state from the press until the reply, however fast', async () => {
    for (const falha of [false, true]) {
      const { promessa, resolver, rejeitar } = adiado();
      ponte.pedirConferencia.mockReturnValue(promessa);
      const onResultado = vi.fn();
      const { unmount } = render(<Conferir onResultado={onResultado} />);
      fireEvent.input(area(), { target: { value: 'oi' } });
      // Every change of the check button's disabled state from the press on.
      const mudancas = [];
      const observador = new MutationObserver((registros) =>
        mudancas.push(...registros.filter((r) => r.attributeName === 'disabled')),
      );
      observador.observe(botaoConferir(), { attributes: true });
      await act(async () => fireEvent.click(botaoConferir()));
      expect(botaoConferir().disabled).toBe(true);
      expect(botaoArquivo().disabled).toBe(true);
      expect(document.querySelector('.btn-primary svg').style.animation).toBe(
        'spin 1s linear infinite',
      );
      await act(async () => (falha ? rejeitar('caiu') : resolver({ tipo: 'mensagem' })));
      expect(onResultado).toHaveBeenCalledTimes(falha ? 0 : 1);
      expect(botaoConferir().disabled).toBe(false);
      observador.disconnect();
      // Once on and once off: shown at the press, gone with the reply.
      expect(mudancas.length, falha ? 'failure' : 'success').toBe(2);
      unmount();
    }
  });

  it('keeps no typed text behind a shown result', async () => {
    const linha = '1'.repeat(47);
    const { rerender } = render(<Conferir />);
    fireEvent.input(area(), { target: { value: linha } });
    fireEvent.input(screen.getByLabelText('Quanto você esperava pagar? (opcional)'), {
      target: { value: '10' },
    });
    await act(async () => rerender(<Conferir resultado={{ ...base, risco: 'alto' }} />));
    expect(document.querySelector('.diag')).toBeTruthy();
    await act(async () => rerender(<Conferir resultado={null} />));
    expect(area().value).toBe('');
    expect(screen.queryByLabelText('Quanto você esperava pagar? (opcional)')).toBeNull();
  });

  it('leaves the form alone when the open dialog is cancelled', async () => {
    ponte.pedirConferencia.mockRejectedValue('caiu');
    render(<Conferir />);
    fireEvent.input(area(), { target: { value: 'oi' } });
    fireEvent.click(botaoConferir());
    await screen.findByText('Não foi possível ler o arquivo (caiu).');
    ponte.escolherArquivo.mockResolvedValue(null);
    fireEvent.click(botaoArquivo());
    await waitFor(() => expect(ponte.escolherArquivo).toHaveBeenCalled());
    expect(ponte.pedirConferencia).toHaveBeenCalledTimes(1);
    expect(screen.getByText('Não foi possível ler o arquivo (caiu).')).toBeTruthy();
  });
});

const base = {
  tipo: 'mensagem',
  pontos: 0,
  resumo: 'O resumo.',
  sinais: [],
  dados: [],
  conselhos: ['Conselho geral.'],
  dominios: [],
  entrada: 'oi',
};

function Resultado({ a, ...props }) {
  return (
    <TelaResultado a={a} onOutra={vi.fn()} onJaCai={vi.fn()} onAtualizar={vi.fn()} {...props} />
  );
}

describe('Ctrl+Enter on the check screen', () => {
  const GRANDE = 'a'.repeat(LIMIAR_DA_COLAGEM);
  const colar = (texto) => fireEvent.paste(area(), { clipboardData: { getData: () => texto } });
  // From anywhere but the amount field it checks, and presses nothing else.
  const lugares = [
    { nome: 'the box', alvo: () => area(), impedida: false },
    { nome: "the held paste's button", alvo: () => screen.getByRole('button', { name: 'Limpar' }) },
    { nome: 'the check button', alvo: () => botaoConferir() },
    { nome: 'the open-file button', alvo: () => botaoArquivo() },
    { nome: 'the page itself', alvo: () => document.body },
  ];
  it.each(lugares)('checks from $nome', async ({ alvo, impedida = true }) => {
    ponte.pedirConferencia.mockResolvedValue({ tipo: 'mensagem' });
    render(<Conferir />);
    colar(GRANDE);
    const elemento = alvo();
    elemento.focus?.();
    expect(fireEvent.keyDown(elemento, { key: 'Enter', ctrlKey: true })).toBe(!impedida);
    await waitFor(() =>
      expect(ponte.pedirConferencia).toHaveBeenCalledWith({ tipo: 'texto', texto: GRANDE }),
    );
    expect(ponte.escolherArquivo).not.toHaveBeenCalled();
    expect(document.querySelector('.colagem')).not.toBeNull();
  });

  it('has no shortcut in the amount field', () => {
    render(<Conferir />);
    fireEvent.input(area(), { target: { value: '1'.repeat(47) } });
    const campo = screen.getByLabelText('Quanto você esperava pagar? (opcional)');
    expect(fireEvent.keyDown(campo, { key: 'Enter', ctrlKey: true })).toBe(true);
    expect(ponte.pedirConferencia).not.toHaveBeenCalled();
  });
});

describe('TelaConferir with a large paste', () => {
  const CONVERSA = '[12/03/2025 10:41] Ana: Oi mãe, troquei de número';
  const GRANDE = `${CONVERSA}\n${'a'.repeat(LIMIAR_DA_COLAGEM)}`;
  const REFUSAL = 'Texto colado: texto grande demais (máximo de 50 MB).';
  /** A paste of `texto` into the box; true when the box is left to take it. */
  const colar = (texto, alvo = area()) =>
    fireEvent.paste(alvo, {
      clipboardData: { getData: (tipo) => (tipo === 'text/plain' ? texto : '') },
    });
  const resumo = () => document.querySelector('.colagem');
  const botaoLimpar = () => screen.getByRole('button', { name: 'Limpar' });
  /** A key pressed in the box (or on `alvo`); false when the page kept it from the box. */
  const tecla = (key, extra = {}, alvo = area()) => fireEvent.keyDown(alvo, { key, ...extra });
  /** What the box does with an edit of `inputType` that leaves `valor` and the caret at `caret`. */
  const editar = (inputType, data, valor, caret) => {
    const campo = area();
    const antes = new InputEvent('beforeinput', {
      inputType,
      data,
      bubbles: true,
      cancelable: true,
    });
    if (!fireEvent(campo, antes)) return;
    campo.value = valor;
    campo.setSelectionRange(caret, caret);
    fireEvent(campo, new InputEvent('input', { inputType, data, bubbles: true }));
  };
  /** Types `texto` at the caret a character at a time, "\n" as Enter. */
  const digitar = (texto) => {
    for (const letra of texto) {
      const { selectionStart: i, selectionEnd: f, value } = area();
      if (!tecla(letra === '\n' ? 'Enter' : letra)) continue;
      const tipo = letra === '\n' ? 'insertLineBreak' : 'insertText';
      editar(tipo, letra, value.slice(0, i) + letra + value.slice(f), i + 1);
    }
  };
  /** Backspace, erased as the box would when the page leaves it to the box. */
  const apagar = () => {
    const { selectionStart: i, selectionEnd: f, value } = area();
    if (!tecla('Backspace')) return;
    const de = i === f ? Math.max(0, i - 1) : i;
    if (de < f) editar('deleteContentBackward', null, value.slice(0, de) + value.slice(f), de);
  };
  /** Ctrl+A: the page is told, the box selects its own text. */
  const selecionarTudo = () => {
    tecla('a', { ctrlKey: true });
    area().setSelectionRange(0, area().value.length);
  };
  const desfazer = () => tecla('z', { ctrlKey: true });
  const refazer = (comY = false) =>
    comY ? tecla('y', { ctrlKey: true }) : tecla('Z', { ctrlKey: true, shiftKey: true });
  /** The held text and the box's, or null for the held one when there is none. */
  const conteudo = () => ({
    inicio: resumo()?.querySelector('.colagem-inicio')?.textContent ?? null,
    campo: area().value,
  });

  it('leaves a small paste to the box', () => {
    render(<Conferir />);
    expect(colar('oi mãe')).toBe(true);
    expect(colar('a'.repeat(LIMIAR_DA_COLAGEM - 1))).toBe(true);
    expect(resumo()).toBeNull();
  });

  it('holds a large paste beside the box, says its size and checks it as any text', async () => {
    ponte.pedirConferencia.mockResolvedValue({ tipo: 'mensagem' });
    const onResultado = vi.fn();
    render(<Conferir onResultado={onResultado} />);
    expect(colar(GRANDE)).toBe(false);
    expect(area().value).toBe('');
    expect(resumo().querySelector('b').textContent).toBe('Texto colado (64 kB)');
    expect(resumo().textContent).toContain(CONVERSA);
    expect(area().getAttribute('aria-describedby')).toBe('colagem-resumo');
    expect(document.getElementById('colagem-resumo').textContent).toContain('Texto colado');
    expect(document.activeElement).toBe(area());
    expect(botaoConferir().disabled).toBe(false);

    // The busy state is there before the text is sent, and the text is sent whole.
    fireEvent.click(botaoConferir());
    expect(botaoConferir().disabled).toBe(true);
    expect(ponte.pedirConferencia).not.toHaveBeenCalled();
    await waitFor(() =>
      expect(ponte.pedirConferencia).toHaveBeenCalledWith({ tipo: 'texto', texto: GRANDE }),
    );
    await waitFor(() => expect(onResultado).toHaveBeenCalledWith({ tipo: 'mensagem' }));
  });

  it('sends the held text with Ctrl+Enter, joined to what the box held', async () => {
    ponte.pedirConferencia.mockResolvedValue({ tipo: 'mensagem' });
    render(<Conferir />);
    fireEvent.input(area(), { target: { value: 'Olha isso: ' } });
    area().setSelectionRange(11, 11);
    colar(GRANDE);
    expect(resumo().querySelector('b').textContent).toBe('Texto colado (64 kB)');
    fireEvent.keyDown(area(), { key: 'Enter', ctrlKey: true });
    await waitFor(() =>
      expect(ponte.pedirConferencia).toHaveBeenCalledWith({
        tipo: 'texto',
        texto: `Olha isso: ${GRANDE}`,
      }),
    );
  });

  const limpezas = [
    {
      nome: 'the clear button',
      limpar: () => {
        botaoLimpar().focus();
        fireEvent.click(botaoLimpar());
      },
      texto: '',
    },
    { nome: 'Backspace', limpar: () => fireEvent.keyDown(area(), { key: 'Backspace' }), texto: '' },
    { nome: 'Delete', limpar: () => fireEvent.keyDown(area(), { key: 'Delete' }), texto: '' },
  ];
  it.each(limpezas)('lets go of it on $nome, the focus in the box', ({ limpar, texto }) => {
    render(<Conferir />);
    colar(GRANDE);
    limpar();
    expect(resumo()).toBeNull();
    expect(area().value).toBe(texto);
    expect(area().getAttribute('aria-describedby')).toBeNull();
    expect(document.activeElement).toBe(area());
    expect(botaoConferir().disabled).toBe(texto === '');
  });

  /** Ctrl+Enter in the box: the text it sent. */
  const conferido = async () => {
    const antes = ponte.pedirConferencia.mock.calls.length;
    tecla('Enter', { ctrlKey: true });
    await waitFor(() => expect(ponte.pedirConferencia.mock.calls.length).toBe(antes + 1));
    await waitFor(() => expect(document.querySelector('.acoes .btn-outline').disabled).toBe(false));
    return ponte.pedirConferencia.mock.calls.at(-1)[0].texto;
  };

  it('adds what is typed after it, Enter included, and checks it with the held text', async () => {
    ponte.pedirConferencia.mockResolvedValue({ tipo: 'mensagem' });
    render(<Conferir />);
    digitar('Minha tia mandou isto: ');
    colar(GRANDE);
    expect(conteudo()).toEqual({
      inicio: expect.stringMatching(/^Minha tia mandou isto: \[12/),
      campo: '',
    });
    digitar('\nx');
    expect(resumo()).not.toBeNull();
    expect(area().value).toBe('\nx');
    expect(await conferido()).toBe(`Minha tia mandou isto: ${GRANDE}\nx`);
    // A small paste goes into the box after it too.
    expect(colar('oi')).toBe(true);
    editar('insertFromPaste', 'oi', '\nxoi', 4);
    expect(resumo()).not.toBeNull();
    expect(await conferido()).toBe(`Minha tia mandou isto: ${GRANDE}\nxoi`);
  });

  it('keeps the text after the caret in the box, after the held text', async () => {
    ponte.pedirConferencia.mockResolvedValue({ tipo: 'mensagem' });
    render(<Conferir />);
    digitar('antes depois');
    area().setSelectionRange(6, 6);
    colar(GRANDE);
    expect(area().value).toBe('depois');
    expect([area().selectionStart, area().selectionEnd]).toEqual([0, 0]);
    digitar('!');
    expect(await conferido()).toBe(`antes ${GRANDE}!depois`);
  });

  // Only Backspace right after the held text (the box's start), or Delete or Backspace in an
  // empty box, erase it; elsewhere they erase the box's own text.
  const teclasDeApagar = [
    {
      nome: 'Backspace at the start',
      campo: 'ab',
      caret: 0,
      tecla: 'Backspace',
      fica: false,
      resta: 'ab',
    },
    { nome: 'Backspace after a letter', campo: 'ab', caret: 1, tecla: 'Backspace', fica: true },
    { nome: 'Delete at the start', campo: 'ab', caret: 0, tecla: 'Delete', fica: true },
    {
      nome: 'Delete in an empty box',
      campo: '',
      caret: 0,
      tecla: 'Delete',
      fica: false,
      resta: '',
    },
  ];
  it.each(teclasDeApagar)('$nome', ({ campo, caret, tecla: key, fica, resta }) => {
    render(<Conferir />);
    colar(GRANDE);
    digitar(campo);
    area().setSelectionRange(caret, caret);
    expect(tecla(key)).toBe(fica);
    expect(resumo() !== null).toBe(fica);
    if (!fica) expect(area().value).toBe(resta);
  });

  // Ctrl+A selects the held text with the box's: what comes next replaces both.
  const depoisDeTudo = [
    { nome: 'a letter', fazer: () => digitar('x'), campo: 'x', inicio: null },
    { nome: 'Backspace', fazer: () => apagar(), campo: '', inicio: null },
    {
      nome: 'a large paste',
      fazer: () => colar(`novo ${GRANDE}`),
      campo: '',
      inicio: /^novo \[12/,
    },
    {
      nome: 'a small paste',
      fazer: () => colar('oi') && editar('insertFromPaste', 'oi', 'oi', 2),
      campo: 'oi',
      inicio: null,
    },
  ];
  it.each(depoisDeTudo)('replaces all with $nome after Ctrl+A', ({ fazer, campo, inicio }) => {
    render(<Conferir />);
    colar(GRANDE);
    digitar('abc');
    selecionarTudo();
    expect(resumo().classList.contains('selecionada')).toBe(true);
    fazer();
    expect(area().value).toBe(campo);
    if (inicio === null) expect(resumo()).toBeNull();
    else expect(conteudo().inicio).toMatch(inicio);
  });

  it('lets a key that moves the caret end the selection of it all', () => {
    render(<Conferir />);
    colar(GRANDE);
    selecionarTudo();
    tecla('ArrowLeft');
    expect(resumo().classList.contains('selecionada')).toBe(false);
    digitar('x');
    expect(conteudo()).toEqual({ inicio: expect.stringMatching(/^\[12/), campo: 'x' });
  });

  it('copies and cuts the held text with the box when all is selected', () => {
    render(<Conferir />);
    colar(GRANDE);
    digitar('fim');
    const copiado = [];
    const clipboardData = { setData: (tipo, texto) => copiado.push([tipo, texto]) };
    expect(fireEvent.copy(area(), { clipboardData })).toBe(true);
    selecionarTudo();
    expect(fireEvent.copy(area(), { clipboardData })).toBe(false);
    expect(fireEvent.cut(area(), { clipboardData })).toBe(false);
    expect(copiado).toEqual([
      ['text/plain', `${GRANDE}fim`],
      ['text/plain', `${GRANDE}fim`],
    ]);
    expect(conteudo()).toEqual({ inicio: null, campo: '' });
  });

  // Every way the held text goes can be undone, and done again.
  const remocoes = [
    { nome: 'the clear button', remover: () => fireEvent.click(botaoLimpar()), campo: 'ab' },
    {
      nome: 'Backspace at the start',
      remover: () => {
        area().setSelectionRange(0, 0);
        apagar();
      },
      campo: 'ab',
    },
    {
      nome: 'Delete in an empty box',
      antes: () => {
        apagar();
        apagar();
      },
      remover: () => tecla('Delete'),
      campo: '',
    },
    {
      nome: 'typing over it all',
      remover: () => {
        selecionarTudo();
        digitar('x');
      },
      campo: 'x',
    },
    {
      nome: 'a large paste over it all',
      remover: () => {
        selecionarTudo();
        colar(`novo ${GRANDE}`);
      },
      campo: '',
    },
    {
      nome: 'cutting it all',
      remover: () => {
        selecionarTudo();
        fireEvent.cut(area(), { clipboardData: { setData: () => {} } });
      },
      campo: '',
    },
  ];
  it.each(remocoes)('brings it back with Ctrl+Z after $nome', ({ antes, remover, campo }) => {
    render(<Conferir />);
    digitar('Minha tia: ');
    colar(GRANDE);
    digitar('ab');
    antes?.();
    const guardado = conteudo();
    remover();
    const depois = conteudo();
    expect(depois.campo).toBe(campo);
    expect(depois).not.toEqual(guardado);
    expect(desfazer()).toBe(false);
    expect(conteudo()).toEqual(guardado);
    expect(document.activeElement).toBe(area());
    expect(refazer()).toBe(false);
    expect(conteudo()).toEqual(depois);
    desfazer();
    expect(refazer(true)).toBe(false);
    expect(conteudo()).toEqual(depois);
  });

  it('undoes typing a run at a time, back to the box before the paste', () => {
    render(<Conferir />);
    digitar('Minha: ');
    // The box's own undo until a paste is held.
    expect(desfazer()).toBe(true);
    colar(GRANDE);
    digitar('abc');
    apagar();
    const comPaste = { inicio: expect.stringMatching(/^Minha: \[12/), campo: '' };
    desfazer();
    expect(conteudo()).toEqual({ ...comPaste, campo: 'abc' });
    desfazer();
    expect(conteudo()).toEqual(comPaste);
    desfazer();
    expect(conteudo()).toEqual({ inicio: null, campo: 'Minha: ' });
    expect([area().selectionStart, area().selectionEnd]).toEqual([7, 7]);
    // Nothing older: the box stays as it is.
    expect(desfazer()).toBe(false);
    expect(conteudo()).toEqual({ inicio: null, campo: 'Minha: ' });
    refazer(true);
    refazer(true);
    expect(conteudo()).toEqual({ ...comPaste, campo: 'abc' });
    // A new edit drops what could be done again.
    digitar('!');
    expect(refazer()).toBe(false);
    expect(conteudo()).toEqual({ ...comPaste, campo: 'abc!' });
  });

  /**
   * A paste the shell reads: asked of `alvo`, then offered to it, the text served at an address
   * of the shell; what each event left, once the page is done with it.
   */
  const colarPelaCasca = async (alvo, texto, bytes = new TextEncoder().encode(texto).length) => {
    const endereco = 'mk://app/__casca__/colagem/0123';
    globalThis.fetch = vi.fn(async (url) =>
      url === endereco ? new Response(texto) : new Response('', { status: 404 }),
    );
    const esperas = [];
    const evento = (nome, detail) =>
      fireEvent(alvo, new CustomEvent(nome, { bubbles: true, cancelable: true, detail }));
    const pedida = !evento('casca:colando', null);
    const tomada = !evento('casca:colar', { bytes, endereco, esperar: (p) => esperas.push(p) });
    await act(() => Promise.all(esperas));
    return { pedida, tomada };
  };

  it('takes the pastes the shell reads that land in the box, with a sign while they come', async () => {
    render(<Conferir />);
    expect(
      fireEvent(area(), new CustomEvent('casca:colando', { bubbles: true, cancelable: true })),
    ).toBe(false);
    expect((await screen.findByRole('status')).textContent).toBe('Colando o texto…');
    // The text is fetched from the address given; the sign stays until it is held.
    let servir;
    globalThis.fetch = vi.fn(() => new Promise((r) => (servir = r)));
    const esperas = [];
    const detail = {
      bytes: new TextEncoder().encode(GRANDE).length,
      endereco: 'mk://app/x',
      esperar: (p) => esperas.push(p),
    };
    expect(
      fireEvent(
        area(),
        new CustomEvent('casca:colar', { bubbles: true, cancelable: true, detail }),
      ),
    ).toBe(false);
    expect(globalThis.fetch).toHaveBeenCalledWith('mk://app/x');
    expect(screen.getByRole('status')).toBeTruthy();
    servir(new Response(GRANDE));
    await act(() => Promise.all(esperas));
    expect(screen.queryByRole('status')).toBeNull();
    expect(resumo()).not.toBeNull();

    // A small one is left to the box, where the key or the click puts it; one clicked onto the
    // summary goes in at the caret.
    expect(await colarPelaCasca(area(), 'oi')).toEqual({ pedida: true, tomada: false });
    document.execCommand = vi.fn();
    expect(await colarPelaCasca(resumo(), 'oi')).toEqual({ pedida: true, tomada: true });
    expect(document.execCommand).toHaveBeenCalledWith('insertText', false, 'oi');
    expect(document.activeElement).toBe(area());
    // A large one clicked onto the summary is held with it.
    expect(await colarPelaCasca(resumo().querySelector('b'), GRANDE)).toEqual({
      pedida: true,
      tomada: true,
    });
    expect(resumo().querySelector('b').textContent).toBe('Texto colado (128 kB)');
    // Elsewhere the page takes none; nor an empty one.
    expect(await colarPelaCasca(botaoConferir(), GRANDE)).toEqual({ pedida: false, tomada: false });
    expect(await colarPelaCasca(area(), '')).toEqual({ pedida: true, tomada: false });
  });

  it('refuses a paste the shell reads over the cap without fetching it', async () => {
    render(<Conferir />);
    expect(await colarPelaCasca(area(), '', LIMITE_DO_TEXTO + 1)).toEqual({
      pedida: true,
      tomada: true,
    });
    expect(globalThis.fetch).not.toHaveBeenCalled();
    expect((await screen.findByRole('alert')).textContent).toBe(REFUSAL);
    expect(resumo()).toBeNull();
  });

  it('holds a paste the paste event does not carry, as a middle click pastes', () => {
    render(<Conferir />);
    // X's primary selection: the paste event is empty, the insertion carries the text.
    expect(colar('')).toBe(true);
    const inserir = (data) =>
      fireEvent(
        area(),
        new InputEvent('beforeinput', {
          inputType: 'insertFromPaste',
          data,
          bubbles: true,
          cancelable: true,
        }),
      );
    expect(inserir('oi')).toBe(true);
    expect(resumo()).toBeNull();
    expect(inserir(GRANDE)).toBe(false);
    expect(resumo().querySelector('b').textContent).toBe('Texto colado (64 kB)');
    // Typing is no paste.
    expect(
      fireEvent(
        area(),
        new InputEvent('beforeinput', { inputType: 'insertText', data: 'x', cancelable: true }),
      ),
    ).toBe(true);
  });

  it('joins a second large paste to the first, at the caret', async () => {
    ponte.pedirConferencia.mockResolvedValue({ tipo: 'mensagem' });
    render(<Conferir />);
    colar(GRANDE);
    digitar('x');
    colar('b'.repeat(3 * 1024 * 1024));
    expect(resumo().querySelector('b').textContent).toBe('Texto colado (3,1 MB)');
    expect(area().value).toBe('');
    fireEvent.keyDown(area(), { key: 'Enter', ctrlKey: true });
    await waitFor(() =>
      expect(ponte.pedirConferencia).toHaveBeenCalledWith({
        tipo: 'texto',
        texto: `${GRANDE}x${'b'.repeat(3 * 1024 * 1024)}`,
      }),
    );
  });

  it('says its size in the page language, the size isolated in Arabic', () => {
    aplicarIdioma('ar', false);
    render(<Conferir />);
    colar('a'.repeat(20.34 * 1024 * 1024), document.getElementById('entrada'));
    expect(resumo().querySelector('b').textContent).toBe('نص ملصق (\u206820.3 ميغابايت\u2069)');
    expect(screen.getByRole('button', { name: 'مسح' })).toBeTruthy();
  });

  it('refuses a paste over the cap at once, leaving the box as it was', async () => {
    render(<Conferir />);
    fireEvent.input(area(), { target: { value: 'oi' } });
    expect(colar('a'.repeat(LIMITE_DO_TEXTO + 1))).toBe(false);
    expect((await screen.findByRole('alert')).textContent).toBe(REFUSAL);
    expect(area().value).toBe('oi');
    expect(resumo()).toBeNull();
    // Over a held paste as well: the held one stays.
    colar(GRANDE);
    colar('a'.repeat(LIMITE_DO_TEXTO + 1));
    expect(resumo().querySelector('b').textContent).toBe('Texto colado (64 kB)');
    expect(ponte.pedirConferencia).not.toHaveBeenCalled();
  });

  // A size refusal is of the text it was given: any change of the text takes it away.
  const mudancas = [
    { nome: 'typing', mudar: () => fireEvent.input(area(), { target: { value: 'oi' } }) },
    { nome: 'a large paste', mudar: () => colar(GRANDE) },
    {
      nome: 'clearing a held paste',
      antes: () => colar(GRANDE),
      mudar: () => fireEvent.click(botaoLimpar()),
    },
    {
      nome: 'typing after a held paste',
      antes: () => colar(GRANDE),
      mudar: () => fireEvent.input(area(), { target: { value: 'o' } }),
    },
  ];
  it.each(mudancas)('takes a size refusal away on $nome', async ({ antes, mudar }) => {
    render(<Conferir />);
    antes?.();
    colar('a'.repeat(LIMITE_DO_TEXTO + 1));
    await screen.findByRole('alert');
    mudar();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('takes the native refusal of the text away too, but keeps a file refusal', async () => {
    ponte.pedirConferencia.mockRejectedValueOnce({
      erro: 'formato',
      caminho: '',
      mensagem: 'texto grande demais (máximo de 50 MB)',
    });
    render(<Conferir />);
    fireEvent.input(area(), { target: { value: 'oi' } });
    fireEvent.click(botaoConferir());
    expect((await screen.findByRole('alert')).textContent).toBe(REFUSAL);
    fireEvent.input(area(), { target: { value: 'oi mãe' } });
    expect(screen.queryByRole('alert')).toBeNull();

    ponte.escolherArquivo.mockResolvedValue('/home/ana/grande.txt');
    ponte.pedirConferencia.mockRejectedValueOnce({
      erro: 'formato',
      caminho: '/home/ana/grande.txt',
      mensagem: 'arquivo grande demais (máximo de 50 MB)',
    });
    fireEvent.click(botaoArquivo());
    await screen.findByRole('alert');
    fireEvent.input(area(), { target: { value: 'outra' } });
    colar(GRANDE);
    expect(screen.getByRole('alert').textContent).toContain('grande.txt');
  });

  it('keeps no held paste behind a shown result', async () => {
    const { rerender } = render(<Conferir />);
    colar(GRANDE);
    await act(async () => rerender(<Conferir resultado={{ ...base, risco: 'alto' }} />));
    await act(async () => rerender(<Conferir resultado={null} />));
    expect(resumo()).toBeNull();
    expect(botaoConferir().disabled).toBe(true);
  });
});

describe('TelaResultado', () => {
  const veredictos = [
    ['sem_sinais', 'green', 'ok', 'Não achamos sinais de golpe', false],
    ['atencao', 'amber', 'warn', 'Confirme antes de agir', true],
    ['alto', 'red', 'danger', 'Isto tem cara de golpe', true],
  ];
  it.each(veredictos)(
    'shows %s with its lamp, chip, title and alert',
    (risco, cor, classe, titulo, alerta) => {
      render(<Resultado a={{ ...base, risco }} />);
      expect(document.querySelectorAll('.lamp.on')).toHaveLength(1);
      expect(document.querySelector(`.lamp.on.${cor}`)).toBeTruthy();
      expect(document.querySelector(`.chip.${classe}.verdict-chip`)).toBeTruthy();
      expect(screen.getByRole('heading', { name: titulo })).toBeTruthy();
      expect(document.querySelector('.alert') !== null).toBe(alerta);
      if (risco === 'atencao') {
        expect(document.querySelector('.alert').style.background).toContain('var(--warn-soft)');
      }
      expect(screen.queryByText('Por que')).toBeNull();
      expect(screen.getByText('O que fazer')).toBeTruthy();
      expect(document.querySelector('table')).toBeNull();
      expect(document.querySelector('.advice')).toBeNull();
    },
  );

  it('shows excerpts between quotation marks only when there is one', () => {
    const sinais = [
      { gravidade: 'grave', titulo: 'T1', explicacao: 'E1', trecho: 'pague já' },
      { gravidade: 'info', titulo: 'T2', explicacao: 'E2', trecho: null },
      { gravidade: 'bom', titulo: 'T3', explicacao: 'E3', trecho: '' },
    ];
    render(<Resultado a={{ ...base, risco: 'alto', sinais }} />);
    const trechos = document.querySelectorAll('.mono');
    expect(trechos).toHaveLength(1);
    expect(trechos[0].textContent).toBe('\u201Cpague já\u201D');
  });

  it('names the direction controls of what was checked and isolates the sender', async () => {
    const pacote = await pacoteDoIdioma('ar');
    const arabe = pacote.formatPattern(
      pacote.getMessage('sinal-anexo-compactado-explicacao').value,
      { nome: '\u202Egnp.zip' },
    );
    const sinais = [
      {
        codigo: 'anexo_compactado',
        gravidade: 'atencao',
        titulo: 'Anexo \u202Egnp.zip',
        explicacao: arabe,
        trecho: '\u202Egnp.zip',
      },
      {
        codigo: 'nome_de_marca_remetente_alheio',
        gravidade: 'grave',
        titulo: 'T',
        explicacao: 'E',
        trecho: 'مايكروسوفت <no-reply@x.top>',
      },
    ];
    const dados = [{ rotulo: 'Anexos', valor: '\u202Egnp.zip, \u2067a\u2069' }];
    render(<Resultado a={{ ...base, risco: 'alto', sinais, dados }} />);
    const trechos = [...document.querySelectorAll('.mono')].map((e) => e.textContent);
    expect(trechos).toEqual([
      '\u201C<U+202E>gnp.zip\u201D',
      '\u201Cمايكروسوفت <no-reply@x.top>\u201D',
    ]);
    expect(document.querySelector('td:last-child').textContent).toBe(
      '<U+202E>gnp.zip, <U+2067>a<U+2069>',
    );
    const anexo = document.querySelector('.item-t');
    expect(anexo.querySelector('b').textContent).toBe('Anexo <U+202E>gnp.zip');
    // The catalogue's own isolates stay and work; the override from the name is shown.
    const texto = anexo.querySelector('.small').textContent;
    expect(texto).toContain('\u2068<U+202E>gnp.zip\u2069');
    expect(texto.replace(/[\u2066-\u2069]/g, '')).not.toMatch(/[\u202A-\u202E]/);
    // The sender of the excerpt: the name decides its direction, the address is isolated.
    const remetente = document.querySelectorAll('.mono')[1].querySelector('bdi bdi');
    expect(remetente.firstChild.textContent).toBe('مايكروسوفت');
    expect(remetente.querySelector(':scope > bdi').textContent).toBe('<no-reply@x.top>');
  });

  it('offers three domains at a time and replaces the result after a look-up', async () => {
    const dominios = ['a.top', 'b.top', 'c.top', 'd.top', 'e.top'];
    const a = { ...base, risco: 'atencao', dominios };
    const nova = { ...a, risco: 'alto', resumo: 'Mais grave.' };
    const { promessa, resolver } = adiado();
    ponte.pedirIdadeDoDominio.mockReturnValue(promessa);
    const onAtualizar = vi.fn();
    const { rerender } = render(<Resultado a={a} onAtualizar={onAtualizar} />);
    const botoes = () => [...document.querySelectorAll('.advice .btn')].map((b) => b.textContent);
    expect(botoes()).toEqual(['Consultar a.top', 'Consultar b.top', 'Consultar c.top']);
    // Bare text beside the domain would be its own flex item: the gap plus the space.
    for (const b of document.querySelectorAll('.advice .btn'))
      expect([...b.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)).toEqual([]);
    fireEvent.click(screen.getByText('b.top'));
    expect(ponte.pedirIdadeDoDominio).toHaveBeenCalledWith(a, 'b.top');
    for (const b of document.querySelectorAll('.advice .btn')) expect(b.disabled).toBe(true);
    expect(screen.getByRole('button', { name: 'Salvar relatório' }).disabled).toBe(true);
    expect(screen.getByRole('button', { name: 'Conferir outra coisa' }).disabled).toBe(false);
    await act(async () => resolver(nova));
    expect(onAtualizar).toHaveBeenCalledWith(nova);
    rerender(<Resultado a={nova} onAtualizar={onAtualizar} />);
    expect(botoes()).toEqual(['Consultar a.top', 'Consultar c.top', 'Consultar d.top']);
    expect(document.querySelector('.lamp.on.red')).toBeTruthy();
  });

  it('keeps the domain after a failed look-up and shows the network error', async () => {
    ponte.pedirIdadeDoDominio.mockRejectedValue({ erro: 'rede', mensagem: 'tempo esgotado' });
    render(<Resultado a={{ ...base, risco: 'alto', dominios: ['a.top'] }} />);
    fireEvent.click(screen.getByText('a.top'));
    await screen.findByText(/tempo esgotado/);
    expect(screen.getByText('a.top')).toBeTruthy();
  });

  it('suggests a report name without direction marks in every language', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 11, 18, 15));
    const casos = [
      ['pt-BR', 'Conferência de golpe 18-12-2026.html'],
      ['pt-PT', 'Verificação de burla 18-12-2026.html'],
      ['en', 'Scam check 12-18-2026.html'],
      ['es', 'Comprobación de estafa 18-12-2026.html'],
      ['fr', "Vérification d'arnaque 18-12-2026.html"],
      ['de', 'Betrugsprüfung 18-12-2026.html'],
      ['it', 'Verifica truffa 18-12-2026.html'],
      ['ja', '詐欺チェック 2026-12-18.html'],
      ['ar', 'فحص احتيال 18-12-2026.html'],
    ];
    try {
      for (const [codigo, nome] of casos) {
        aplicarIdioma(codigo, false);
        const sugerido = nomeDoRelatorio();
        expect(sugerido, codigo).not.toMatch(/[\u200e\u200f\u061c\u202a-\u202e\u2066-\u2069]/);
        expect(sugerido, codigo).toBe(nome);
      }
    } finally {
      vi.useRealTimers();
    }
  });

  it('saves under a dated name, shows the path written and opens it', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2025, 11, 16, 15));
    expect(nomeDoRelatorio()).toBe('Conferência de golpe 16-12-2025.html');
    aplicarIdioma('de', false);
    expect(nomeDoRelatorio()).toBe('Betrugsprüfung 16-12-2025.html');
    aplicarIdioma('ja', false);
    expect(nomeDoRelatorio()).toBe('詐欺チェック 2025-12-16.html');
    aplicarIdioma('pt-BR', false);
    ponte.salvarRelatorioComo.mockResolvedValueOnce(null).mockResolvedValueOnce('/tmp/r (2).html');
    const a = { ...base, risco: 'sem_sinais' };
    render(<Resultado a={a} />);
    const salvar = screen.getByRole('button', { name: 'Salvar relatório' });
    fireEvent.click(salvar);
    await waitFor(() => expect(salvar.disabled).toBe(false));
    expect(ponte.salvarRelatorioComo).toHaveBeenCalledWith(
      a,
      'Conferência de golpe 16-12-2025.html',
    );
    expect(document.querySelector('.advice')).toBeNull();
    fireEvent.click(salvar);
    await caminhoNaTela('/tmp/r (2).html');
    fireEvent.click(screen.getByRole('button', { name: 'Abrir' }));
    expect(ponte.abrirRelatorio).toHaveBeenCalledWith('/tmp/r (2).html');
    vi.useRealTimers();
  });

  it('says the report was saved, and where, when it cannot be opened', async () => {
    ponte.salvarRelatorioComo.mockResolvedValueOnce('/home/ana/Documentos/r.html');
    ponte.abrirRelatorio.mockRejectedValueOnce(
      'No application is registered as handling this file',
    );
    render(<Resultado a={{ ...base, risco: 'sem_sinais' }} />);
    fireEvent.click(screen.getByRole('button', { name: 'Salvar relatório' }));
    await caminhoNaTela('/home/ana/Documentos/r.html');
    fireEvent.click(screen.getByRole('button', { name: 'Abrir' }));
    const caixa = await screen.findByRole('alert');
    expect(caixa.textContent.replace(/[\u2066-\u2069]/g, '')).toBe(
      'O relatório foi salvo em /home/ana/Documentos/r.html, mas não foi possível abri-lo (No application is registered as handling this file). Abra o arquivo pelo navegador ou pelo gerenciador de arquivos.',
    );
    // The notice with its open button stays, for another try.
    expect(screen.getByRole('button', { name: 'Abrir' })).toBeTruthy();
  });
});

describe('TelaResultado in another language', () => {
  // A text of the engine's catalogue of one language, as the native side would have made it.
  const doMotor = async (codigo, id) => {
    const pacote = await pacoteDoIdioma(codigo);
    return pacote.formatPattern(pacote.getMessage(id).value);
  };
  const emJapones = async () => ({
    ...base,
    risco: 'alto',
    resumo: await doMotor('ja', 'resumo-alto'),
    sinais: [
      {
        codigo: 'urgencia',
        gravidade: 'atencao',
        titulo: await doMotor('ja', 'sinal-urgencia-titulo'),
        explicacao: await doMotor('ja', 'sinal-urgencia-explicacao'),
        trecho: 'pague hoje',
      },
    ],
    dados: [{ rotulo: await doMotor('ja', 'dado-link-leva-para'), valor: 'exemplo.top' }],
    conselhos: [await doMotor('ja', 'conselho-geral')],
    dominios: ['exemplo.top'],
  });
  const marca = (elemento) =>
    elemento && [elemento.getAttribute('lang'), elemento.getAttribute('dir')];

  it('marks every text of a Japanese result with its language under the Arabic page', async () => {
    const a = await emJapones();
    aplicarIdioma('ar', false);
    render(<Resultado a={a} />);
    const com = (texto) =>
      [...document.querySelectorAll('bdi')].find((b) => b.textContent === texto);
    expect(marca(com(a.resumo))).toEqual(['ja', 'ltr']);
    expect(marca(com(a.sinais[0].titulo))).toEqual(['ja', 'ltr']);
    expect(marca(com(a.sinais[0].explicacao))).toEqual(['ja', 'ltr']);
    expect(marca(com(a.dados[0].rotulo))).toEqual(['ja', 'ltr']);
    expect(marca(com(a.conselhos[0]))).toEqual(['ja', 'ltr']);
    // A value and an excerpt read by their own letters; the excerpt's marks go with the signal.
    expect(marca(com('exemplo.top'))).toEqual(['ja', null]);
    const trecho = com('pague hoje');
    expect(marca(trecho)).toEqual([null, null]);
    expect(marca(trecho.parentElement)).toEqual(['ja', 'ltr']);
    expect(trecho.parentElement.textContent).toBe('\u201Cpague hoje\u201D');
    // The screen's own texts stay the page's.
    const titulo = screen.getByRole('heading', { name: textoDaTela('res-titulo-alto') });
    expect(titulo.closest('[lang]')).toBe(document.documentElement);
  });

  it('keeps the language of the old texts after a look-up in another language', async () => {
    const a = await emJapones();
    const nova = {
      ...a,
      resumo: await doMotor('ar', 'resumo-alto'),
      sinais: [{ ...a.sinais[0], codigo: 'dominio_novo', titulo: 'جديد' }, ...a.sinais],
    };
    ponte.pedirIdadeDoDominio.mockResolvedValue(nova);
    aplicarIdioma('ar', false);
    const onAtualizar = vi.fn();
    const { rerender } = render(<Resultado a={a} onAtualizar={onAtualizar} />);
    fireEvent.click(screen.getByText('exemplo.top', { selector: 'button bdi' }));
    await waitFor(() => expect(onAtualizar).toHaveBeenCalledWith(nova));
    rerender(<Resultado a={nova} onAtualizar={onAtualizar} />);
    const titulos = [...document.querySelectorAll('.item-t > b > bdi')].map(marca);
    expect(titulos).toEqual([
      ['ar', 'rtl'],
      ['ja', 'ltr'],
    ]);
    expect(marca(document.querySelector('.verdict p > bdi'))).toEqual(['ar', 'rtl']);
  });

  it('shows the saved path left to right and brings each save into view', async () => {
    // The scroll area ends where the footer begins; what the screen adds lands below it.
    const original = HTMLElement.prototype.getBoundingClientRect;
    const rolar = vi.fn();
    HTMLElement.prototype.scrollBy = rolar;
    HTMLElement.prototype.getBoundingClientRect = function medir() {
      if (this.classList.contains('scroll')) return { top: 40, bottom: 728, height: 688 };
      if (this.classList.contains('foot')) return { top: 728, bottom: 800, height: 72 };
      return { top: 740, bottom: 800, height: 60 };
    };
    try {
      aplicarIdioma('ar', false);
      // An Arabic desktop names its folders in Arabic, and the suggested name is Arabic.
      const salvoEm = '/home/ana/المستندات/فحص احتيال 18-12-2026.html';
      ponte.salvarRelatorioComo.mockResolvedValue(salvoEm);
      render(<Resultado a={await emJapones()} />);
      const salvar = document.querySelector('.foot .btn-outline');
      fireEvent.click(salvar);
      const caminho = await caminhoNaTela(salvoEm);
      // Left to right as a whole, each name isolated with its own direction, the separators
      // between them in the left-to-right run.
      expect(caminho.tagName).toBe('BDI');
      expect(caminho.getAttribute('dir')).toBe('ltr');
      expect(
        [...caminho.childNodes].map((n) =>
          n.nodeType === Node.TEXT_NODE
            ? n.textContent
            : [n.tagName, n.getAttribute('dir'), n.textContent],
        ),
      ).toEqual([
        '/',
        ['BDI', null, 'home'],
        '/',
        ['BDI', null, 'ana'],
        '/',
        ['BDI', null, 'المستندات'],
        '/',
        ['BDI', null, 'فحص احتيال 18-12-2026.html'],
      ]);
      expect(rolar).toHaveBeenCalledTimes(1);
      expect(rolar.mock.calls[0][0].top).toBe(800 - 728 + 16);
      // The same path again: the answer to this press is brought into view too.
      await waitFor(() => expect(salvar.disabled).toBe(false));
      fireEvent.click(salvar);
      await waitFor(() => expect(rolar).toHaveBeenCalledTimes(2));
      // So is an error.
      ponte.pedirIdadeDoDominio.mockRejectedValue({ erro: 'rede', mensagem: 'sem rede' });
      fireEvent.click(screen.getByText('exemplo.top', { selector: 'button bdi' }));
      await screen.findByRole('alert');
      expect(rolar).toHaveBeenCalledTimes(3);
    } finally {
      HTMLElement.prototype.getBoundingClientRect = original;
      delete HTMLElement.prototype.scrollBy;
    }
  });
});

describe('TelaHistorico', () => {
  const item = (entrada, risco, tipo = 'mensagem') => ({
    quando: 1765900000,
    analise: { ...base, entrada, risco, tipo },
  });

  it('lists the checks, reopens one and clears them', async () => {
    const lista = [item('linha 1\nlinha 2', 'alto'), item('\nresto', 'atencao', 'chave_pix')];
    ponte.pedirHistorico.mockResolvedValue(lista);
    ponte.pedirLimparHistorico.mockRejectedValue('não deu');
    const onAbrir = vi.fn();
    render(<TelaHistorico onAbrir={onAbrir} />);
    const linhas = await screen.findAllByRole('button', { name: /·/ });
    expect(linhas).toHaveLength(2);
    expect(linhas[0].querySelector('b').textContent).toBe('linha 1');
    expect(linhas[0].querySelector('.chip.danger')).toBeTruthy();
    const tipo = nomeDoTipo('chave_pix');
    expect(linhas[1].querySelector('b').textContent).toBe(tipo);
    expect(linhas[1].querySelector('small').textContent.startsWith(`${tipo} · `)).toBe(true);
    fireEvent.click(linhas[0]);
    expect(onAbrir).toHaveBeenCalledWith(lista[0].analise);
    ponte.pedirLimparHistorico.mockResolvedValue(undefined);
    fireEvent.click(screen.getByRole('button', { name: 'Apagar o histórico' }));
    await screen.findByText('Nenhuma conferência ainda.');
    expect(ponte.pedirLimparHistorico).toHaveBeenCalledTimes(1);
  });

  it('keeps the list and shows why when clearing fails', async () => {
    const lista = [item('linha 1', 'alto'), item('linha 2', 'sem_sinais')];
    ponte.pedirHistorico.mockResolvedValue(lista);
    const limpeza = adiado();
    ponte.pedirLimparHistorico.mockReturnValue(limpeza.promessa);
    render(<TelaHistorico onAbrir={vi.fn()} />);
    await screen.findAllByRole('button', { name: /·/ });
    const apagar = screen.getByRole('button', { name: 'Apagar o histórico' });
    apagar.focus();
    fireEvent.click(apagar);
    // Busy while it runs: the loader turns, a second press sends nothing, the focus stays.
    expect(apagar.getAttribute('aria-disabled')).toBe('true');
    expect(apagar.querySelector('svg').style.animation).toContain('spin');
    fireEvent.click(apagar);
    expect(ponte.pedirLimparHistorico).toHaveBeenCalledTimes(1);
    expect(document.activeElement).toBe(apagar);
    // Another window of the program holds the history: the native side says so in the page's
    // language, and the box says that the clearing failed, not that a file could not be read.
    const emUso = textoDaTela('msg-historico-em-uso');
    expect(emUso).toBe(
      'outra janela do programa está usando o histórico. Feche essa janela e tente de novo',
    );
    await act(async () => limpeza.rejeitar(emUso));
    const caixa = await screen.findByRole('alert');
    expect(caixa.textContent).toBe(
      'Não foi possível apagar o histórico: outra janela do programa está usando o histórico. Feche essa janela e tente de novo.',
    );
    expect(screen.getAllByRole('button', { name: /·/ })).toHaveLength(2);
    expect(screen.queryByText('Nenhuma conferência ainda.')).toBeNull();
    expect(apagar.getAttribute('aria-disabled')).toBeNull();
    // A record's own words stand as the reason; the next try clears the box as it starts.
    ponte.pedirLimparHistorico.mockRejectedValueOnce({
      erro: 'gravacao',
      caminho: '/home/ana/.config/historico.json',
      mensagem: 'disco cheio',
    });
    fireEvent.click(apagar);
    expect(screen.queryByRole('alert')).toBeNull();
    await waitFor(() =>
      expect(screen.getByRole('alert').textContent).toBe(
        'Não foi possível apagar o histórico: disco cheio.',
      ),
    );
    ponte.pedirLimparHistorico.mockResolvedValueOnce(undefined);
    fireEvent.click(apagar);
    await screen.findByText('Nenhuma conferência ainda.');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('words a failed clearing in the page language, the reason isolated', async () => {
    await pacoteDoIdioma('ar');
    aplicarIdioma('ar', false);
    ponte.pedirHistorico.mockResolvedValue([item('linha 1', 'alto')]);
    const emUso = textoDaTela('msg-historico-em-uso');
    ponte.pedirLimparHistorico.mockRejectedValueOnce(emUso);
    render(<TelaHistorico onAbrir={vi.fn()} />);
    await screen.findAllByRole('button', { name: /·/ });
    fireEvent.click(screen.getByRole('button', { name: textoDaTela('hist-apagar') }));
    const caixa = await screen.findByRole('alert');
    expect(caixa.textContent).toBe(`تعذّر مسح السجل: \u2068${emUso}\u2069.`);
    expect(caixa.textContent).not.toContain(textoDaTela('err-leitura-arquivo', { mensagem: '' }));
  });

  it('shows each row in order in any direction, direction controls by name', async () => {
    const remetente = 'Microsoft account team <no-reply@microsoft.com>';
    const lista = [
      item(`من: ${remetente}\nالموضوع: x\n\ncorpo`, 'atencao', 'email'),
      item('\u202Egnp.exe\nresto', 'alto'),
      item('De: \u202EAna <ana@x.com>', 'alto', 'email'),
    ];
    ponte.pedirHistorico.mockResolvedValue(lista);
    aplicarIdioma('ar', false);
    render(<TelaHistorico onAbrir={vi.fn()} />);
    await screen.findAllByRole('button', { name: /·/ });
    const titulos = [...document.querySelectorAll('.item-t > b')];
    expect(titulos.map((b) => b.textContent)).toEqual([
      `من: ${remetente}`,
      '<U+202E>gnp.exe',
      'De: <U+202E>Ana <ana@x.com>',
    ]);
    // The label is the text of the row's isolate, so it gives the direction; the sender and
    // within it the address are isolates of their own.
    const [email] = titulos;
    expect(email.children).toHaveLength(1);
    const linha = email.firstElementChild;
    expect(linha.tagName).toBe('BDI');
    expect(linha.firstChild.textContent).toBe('من:');
    expect(linha.querySelector(':scope > bdi').textContent).toBe(remetente);
    expect(linha.querySelector(':scope > bdi > bdi').textContent).toBe('<no-reply@microsoft.com>');
    for (const b of titulos) expect(b.textContent).not.toMatch(/[\u202A-\u202E\u2066-\u2069]/);
  });

  it('shows the empty state when the history cannot be read', async () => {
    ponte.pedirHistorico.mockRejectedValue('falhou');
    render(<TelaHistorico onAbrir={vi.fn()} />);
    await screen.findByText('Nenhuma conferência ainda.');
    expect(screen.getByText(/As últimas 50/)).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Apagar o histórico' })).toBeNull();
  });
});

describe('Aplicativo', () => {
  afterEach(() => vi.restoreAllMocks());

  let escuro;
  beforeEach(() => {
    escuro = false;
    window.matchMedia = vi.fn(() => ({ matches: escuro }));
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('pt-BR');
  });

  it('follows a dark system until the theme button is pressed', async () => {
    escuro = true;
    render(<Aplicativo />);
    expect(document.documentElement.className).toBe('dark');
    expect(localStorage.getItem('tema')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Tema claro/escuro' }));
    expect(document.documentElement.className).toBe('light');
    expect(localStorage.getItem('tema')).toBe('claro');
  });

  it('applies a stored theme and writes it back', () => {
    localStorage.setItem('tema', 'escuro');
    render(<Aplicativo />);
    expect(document.documentElement.className).toBe('dark');
    expect(localStorage.getItem('tema')).toBe('escuro');
  });

  it('tells the native side its language at start and on every pick', async () => {
    render(<Aplicativo />);
    expect(ponte.avisarIdioma).toHaveBeenLastCalledWith(document.documentElement.lang);
    fireEvent.click(screen.getByRole('combobox', { name: 'Idioma' }));
    fireEvent.click(screen.getByRole('option', { name: 'العربية' }));
    await waitFor(() => expect(ponte.avisarIdioma).toHaveBeenLastCalledWith('ar'));
    expect(document.documentElement.dir).toBe('rtl');
    expect(localStorage.getItem('idioma')).toBe('ar');
  });

  it('checks with Ctrl+Enter after a language is picked, the list left shut', async () => {
    ponte.pedirConferencia.mockResolvedValue({ ...base, risco: 'alto' });
    render(<Aplicativo />);
    fireEvent.input(area(), { target: { value: 'oi mãe' } });
    const seletor = screen.getByRole('combobox', { name: 'Idioma' });
    fireEvent.click(seletor);
    fireEvent.click(screen.getByRole('option', { name: 'English' }));
    expect(document.activeElement).toBe(seletor);
    expect(fireEvent.keyDown(seletor, { key: 'Enter', ctrlKey: true })).toBe(false);
    expect(seletor.getAttribute('aria-expanded')).toBe('false');
    expect(ponte.pedirConferencia).toHaveBeenCalledWith({ tipo: 'texto', texto: 'oi mãe' });
    // Enter alone still opens it.
    fireEvent.keyDown(seletor, { key: 'Enter' });
    expect(seletor.getAttribute('aria-expanded')).toBe('true');
  });

  it('keeps the shown result across sections and opens history entries', async () => {
    const analise = { ...base, risco: 'alto' };
    ponte.pedirConferencia.mockResolvedValue(analise);
    ponte.pedirHistorico.mockResolvedValue([{ quando: 1, analise: { ...base, risco: 'atencao' } }]);
    render(<Aplicativo />);
    fireEvent.input(area(), { target: { value: 'oi' } });
    fireEvent.click(botaoConferir());
    await screen.findByRole('heading', { name: 'Isto tem cara de golpe' });
    fireEvent.click(screen.getByRole('button', { name: /^Como se proteger/ }));
    fireEvent.click(screen.getByRole('button', { name: /^Conferir/ }));
    expect(screen.getByRole('heading', { name: 'Isto tem cara de golpe' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: /^Histórico/ }));
    fireEvent.click(await screen.findByRole('button', { name: /·/ }));
    await screen.findByRole('heading', { name: 'Confirme antes de agir' });
    expect(document.querySelector('.nav-b.on').getAttribute('aria-current')).toBe('page');
    fireEvent.click(screen.getByRole('button', { name: 'Conferir outra coisa' }));
    expect(document.activeElement).toBe(area());
    expect(area().value).toBe('');
  });

  it('draws the window buttons with names and sends their actions', () => {
    render(<Aplicativo />);
    for (const [nome, acao] of [
      ['Minimizar', 'minimizar'],
      ['Maximizar', 'maximizar'],
      ['Fechar', 'fechar'],
    ]) {
      fireEvent.click(screen.getByRole('button', { name: nome }));
      expect(ponte.controlarJanela).toHaveBeenLastCalledWith(acao);
    }
    expect(document.querySelector('header.titlebar').hasAttribute('data-arraste')).toBe(true);
    expect(document.querySelector('.winctl').hasAttribute('data-arraste')).toBe(false);
  });
});
