// The real program driven as a person would use it: checks, a domain-age lookup, files through
// the open dialog, reports, history, languages and theme across a restart, the window buttons
// and the title bar, and the language of the environment. Each journey checks what is on screen
// and what is left on disk.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { ANEXO, EMAIL_COM_ANEXO_INVERTIDO, ENDERECO, NOME, RLO } from './amostras.js';
import { Tecla } from './webdriver.js';
import { pdfComTexto } from './pdf.js';
import {
  aguardar,
  dormir,
  encerrar,
  janelaDe,
  prepararAmbiente,
  raiz,
  responderSeletor,
  xdotool,
} from './programa.js';

const MENSAGEM =
  'Oi mae, troquei de numero. Me faz um pix de 1.800 hoje? E urgente, depois te explico.';
const LINK = 'Atualize seus dados: https://itau-seguranca-atualizar.top/login';
const BOLETO = '34191.09008 00015.710296 30132.800001 9 43950000002980';

let amb;
let s;

before(async () => {
  amb = await prepararAmbiente();
  s = await amb.abrir();
  // The journeys read the Brazilian texts; the language menu is how a person gets them.
  await escolherIdioma('pt-BR');
});

after(async () => {
  await encerrar(s);
  await amb?.fechar();
});

const texto = async (sel) => (await s.buscar(sel)).texto();
const textos = (sel) =>
  s.executar(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent)`, sel);
const existe = (sel) => s.executar('return !!document.querySelector(arguments[0])', sel);
const clicarEm = async (sel) => (await s.buscar(sel)).clicar();

/** Clicks the button (or element) under `sel` whose text contains `rotulo`. */
async function clicarTexto(sel, rotulo) {
  const alvo = await aguardar(
    () =>
      s.executar(
        `return [...document.querySelectorAll(arguments[0])]
           .find((e) => e.textContent.includes(arguments[1]) && !e.disabled) ?? null`,
        sel,
        rotulo,
      ),
    { oQue: `"${rotulo}" in ${sel}` },
  );
  await alvo.clicar();
}

/** Picks a language in the title bar's menu and waits for the page to follow. */
async function escolherIdioma(codigo) {
  await (await s.buscar('.tb-lang [role=combobox]')).clicar();
  await (await s.buscar(`.tb-lang [role=option][lang="${codigo}"]`)).clicar();
  await aguardar(() => s.executar('return document.documentElement.lang === arguments[0]', codigo), {
    oQue: `the page in ${codigo}`,
  });
}

async function secao(nome) {
  const indice = { conferir: 0, jacai: 1, historico: 2, dicas: 3 }[nome];
  const botoes = await s.buscarTodos('.rail .nav-b');
  await botoes[indice].clicar();
}

/** Back to an empty check form. */
async function formularioVazio() {
  await secao('conferir');
  if (await existe('.foot .btn-primary')) await clicarEm('.foot .btn-primary');
  await aguardar(() => existe('#entrada'), { oQue: 'the check form' });
}

/** Types into the text area and presses Ctrl+Enter; waits for the result screen. */
async function conferir(conteudo) {
  await formularioVazio();
  const area = await s.buscar('#entrada');
  await area.digitar(conteudo);
  await aguardar(async () => (await area.propriedade('value')) === conteudo, {
    oQue: 'the typed text',
  });
  await s.teclas([{ down: Tecla.CONTROL }, { down: Tecla.ENTER }, { up: Tecla.ENTER }, { up: Tecla.CONTROL }]);
  await aguardar(() => existe('.verdict'), { oQue: 'the result' });
}

/** What the result screen shows. */
function resultado() {
  return s.executar(`
    const t = (e) => (e ? e.textContent.trim() : null);
    const q = (sel) => [...document.querySelectorAll(sel)];
    return {
      eyebrow: t(document.querySelector('.eyebrow')),
      chip: document.querySelector('.verdict-chip')?.className,
      titulo: t(document.querySelector('.verdict h2')),
      resumo: t(document.querySelector('.verdict p')),
      lampada: document.querySelector('.lamp.on')?.className,
      sinais: q('.lista .item').map((i) => ({
        titulo: t(i.querySelector('.item-t b')),
        trecho: t(i.querySelector('.mono')),
        gravidade: t(i.querySelector('.item-d')),
      })),
      dados: q('table.smart tr').map((r) => [t(r.cells[0]), t(r.cells[1])]),
      conselhos: q('.passos-ol li').map(t),
      alerta: !!document.querySelector('.alert'),
      consultar: q('.advice .btn').map(t),
      erro: t(document.querySelector('.erro-box')),
    };`);
}

const ORDEM_DO_RISCO = { ok: 0, warn: 1, danger: 2 };
const nivel = (chip) => ORDEM_DO_RISCO[Object.keys(ORDEM_DO_RISCO).find((k) => chip.includes(k))];

test('1. a new-number message pasted and checked with Ctrl+Enter', async () => {
  await conferir(MENSAGEM);
  const r = await resultado();
  assert.match(r.chip, /danger/);
  assert.match(r.lampada, /red/);
  assert.equal(r.titulo, 'Isto tem cara de golpe');
  assert.equal(r.eyebrow, 'Resultado da conferência · Mensagem');
  assert.ok(r.sinais.length >= 2, JSON.stringify(r.sinais));
  assert.equal(r.sinais[0].gravidade, 'Grave');
  assert.ok(r.sinais.some((x) => x.trecho && /^“.+”$/.test(x.trecho)), 'an excerpt in quotes');
  assert.ok(r.conselhos.length >= 2, 'advice');
  assert.ok(r.alerta, 'the alert for who already acted');

  const h = await aguardar(() => amb.lerHistorico(), { oQue: 'the history file' });
  assert.equal(h.length, 1);
  assert.equal(h[0].analise.risco, 'alto');
  assert.equal(h[0].analise.entrada, MENSAGEM);
  assert.equal(h[0].analise.resumo, r.resumo);
});

test('2. a look-alike bank link, then the age of its domain', async () => {
  await conferir(LINK);
  const antes = await resultado();
  const historico = readFileSync(amb.historico, 'utf8');
  assert.equal(JSON.parse(historico).length, 2);
  const dominio = 'itau-seguranca-atualizar.top';
  assert.ok(
    antes.consultar.some((c) => c.includes(dominio)),
    `a lookup offered: ${antes.consultar}`,
  );

  await clicarTexto('.advice .btn', dominio);
  const depois = await aguardar(
    async () => {
      const r = await resultado();
      return r.sinais.length > antes.sinais.length && r;
    },
    { oQue: 'the domain-age finding' },
  );
  assert.equal(depois.dados.length, antes.dados.length + 1);
  const linha = depois.dados.at(-1);
  assert.equal(linha[0], `${dominio} existe desde`);
  assert.ok(depois.sinais.some((x) => x.titulo.includes(dominio) || x.gravidade === 'Grave'));
  assert.ok(nivel(depois.chip) >= nivel(antes.chip), 'the verdict never falls');
  assert.ok(!depois.consultar.some((c) => c.includes(dominio)), 'the domain is not offered again');

  assert.deepEqual(
    amb.rdap.pedidos.map((p) => p.url),
    [`/domain/${dominio}`],
  );
  assert.equal(amb.rdap.pedidos[0].accept, 'application/rdap+json, application/json');
  assert.equal(readFileSync(amb.historico, 'utf8'), historico, 'nothing new in the history');
});

test('3. a boleto line and a different expected amount', async () => {
  await formularioVazio();
  const area = await s.buscar('#entrada');
  await area.digitar(BOLETO);
  const valor = await aguardar(() => s.buscar('#valor'), { oQue: 'the amount field' });
  await valor.digitar('100,00');
  await clicarEm('.acoes .btn-primary');
  await aguardar(() => existe('.verdict'), { oQue: 'the result' });
  const r = await resultado();
  assert.equal(r.eyebrow, 'Resultado da conferência · Boleto');
  assert.ok(
    r.sinais.some((x) => x.titulo === 'O valor não é o que você esperava'),
    JSON.stringify(r.sinais),
  );
  assert.match(r.chip, /danger/);
  assert.ok(r.dados.some(([, v]) => v.includes('29,80')), JSON.stringify(r.dados));
  const h = amb.lerHistorico();
  assert.equal(h[0].analise.tipo, 'boleto');
});

const EMAIL = [
  'From: "Banco Itau" <seguranca@itau-alerta.top>',
  'To: ana@example.com',
  'Subject: Seu cartao sera bloqueado',
  'Date: Mon, 14 Dec 2026 10:00:00 -0300',
  'Message-ID: <1@itau-alerta.top>',
  'MIME-Version: 1.0',
  'Content-Type: text/plain; charset=utf-8',
  '',
  'Prezado cliente, seu cartao sera bloqueado hoje.',
  'Clique em https://itau-alerta.top/desbloqueio e informe sua senha e o codigo do SMS.',
  '',
].join('\r\n');

/** Opens a file through the open dialog, typing its path into the GTK file chooser. */
async function abrirArquivo(caminho) {
  await formularioVazio();
  await clicarEm('.acoes .btn-outline');
  await responderSeletor(s.pid, 'Escolha o e-mail, o boleto ou a conversa', caminho);
}

test('4. an e-mail and a boleto PDF through the open dialog; a missing file', async () => {
  const eml = amb.caminho('arquivos', 'cartao bloqueado.eml');
  writeFileSync(eml, EMAIL);
  await abrirArquivo(eml);
  await aguardar(() => existe('.verdict'), { oQue: 'the e-mail result' });
  let r = await resultado();
  assert.equal(r.eyebrow, 'Resultado da conferência · E-mail');
  assert.ok(r.sinais.length > 0, 'findings for the e-mail');
  assert.equal(amb.lerHistorico()[0].analise.tipo, 'email');

  const pdf = amb.caminho('arquivos', 'boleto.pdf');
  writeFileSync(pdf, pdfComTexto(['Banco Itau S.A.', 'Linha digitavel', BOLETO, 'Valor 29,80']));
  await abrirArquivo(pdf);
  await aguardar(async () => (await resultado()).eyebrow?.endsWith('Boleto'), {
    oQue: 'the PDF result',
  });
  r = await resultado();
  assert.ok(r.dados.some(([, v]) => v.includes('29,80')), JSON.stringify(r.dados));
  const h = amb.lerHistorico();
  assert.equal(h.length, 5);
  assert.equal(h[0].analise.tipo, 'boleto');
  assert.match(h[0].analise.entrada, /34191/);

  // A link left behind by a file that was moved: the dialog accepts it, the check cannot.
  const sumido = amb.caminho('arquivos', 'sumido.eml');
  symlinkSync(amb.caminho('arquivos', 'nao-existe.eml'), sumido);
  await abrirArquivo(sumido);
  const erro = await aguardar(() => existe('.erro-box') && texto('.erro-box'), {
    oQue: 'the error box',
  });
  assert.equal(erro, 'Não encontramos sumido.eml. Ele foi movido ou apagado?');
  assert.equal(amb.lerHistorico().length, 5, 'a failed check is not recorded');
});

test('5. the report saved twice, the notice, and Open', async () => {
  await conferir(MENSAGEM);
  const destino = amb.caminho('relatorios', 'conferencia.html');
  const salvar = async () => {
    const antes = await textos('.advice');
    await clicarEm('.foot .btn-outline');
    await responderSeletor(s.pid, 'Salvar o relatório como', destino, { salvar: true });
    return aguardar(
      async () => {
        const agora = await textos('.advice');
        const nota = agora.find((t) => t.startsWith('Relatório salvo em'));
        if (nota && JSON.stringify(agora) !== JSON.stringify(antes)) return nota;
        // A name that exists is not questioned: the program never writes over it.
        let ativa = 'Marlowen Korvane';
        try {
          ativa = xdotool('getactivewindow', 'getwindowname');
        } catch {
          // no active window for a moment
        }
        assert.ok(
          ['Marlowen Korvane', 'Salvar o relatório como'].includes(ativa),
          `no other window asks anything: "${ativa}"`,
        );
        return null;
      },
      { oQue: 'the saved notice', passo: 500 },
    );
  };

  const nota1 = await salvar();
  assert.ok(existsSync(destino), 'the report is written');
  assert.ok(nota1.includes(destino), nota1);
  assert.ok(nota1.includes('. Dá para imprimir ou mandar para a família, o banco ou a delegacia.'));
  const html = readFileSync(destino, 'utf8');
  assert.match(html, /^<!DOCTYPE html>/i);
  assert.ok(html.includes('Isto tem cara de golpe') || html.includes('golpe'));

  const segundo = amb.caminho('relatorios', 'conferencia (2).html');
  const nota2 = await salvar();
  assert.ok(existsSync(segundo), 'the second save writes "(2)"');
  assert.ok(nota2.includes(segundo), nota2);
  assert.equal(readFileSync(destino, 'utf8'), html, 'the first report is untouched');

  await clicarEm('.advice .btn-ghost');
  const abertos = await aguardar(() => amb.abertos().length > 0 && amb.abertos(), {
    oQue: 'the default handler',
  });
  assert.deepEqual(
    // GIO hands a local file over as a path or as a file:// URI.
    abertos.map((u) => (u.startsWith('/') ? u : decodeURIComponent(new URL(u).pathname))),
    [segundo],
  );
});

test('6. history: newest first, reopening one, clearing', async () => {
  const guardado = amb.lerHistorico();
  await secao('historico');
  await aguardar(() => existe('.item.clica'), { oQue: 'the history rows' });
  const linhas = await textos('.item.clica .item-t b');
  assert.equal(linhas.length, guardado.length);
  assert.deepEqual(
    linhas,
    guardado.map((i) => i.analise.entrada.split('\n')[0]),
  );
  assert.equal(linhas[0], MENSAGEM, 'the newest first');
  assert.match(await texto('.lead'), /As últimas 50 ficam guardadas/);

  // Reopen the boleto typed by hand: the result screen shows it again, nothing is recorded.
  const alvo = guardado.findIndex((i) => i.analise.tipo === 'boleto');
  (await s.buscarTodos('.item.clica'))[alvo].clicar();
  await aguardar(() => existe('.verdict'), { oQue: 'the reopened result' });
  const r = await resultado();
  assert.equal(r.resumo, guardado[alvo].analise.resumo);
  assert.equal(r.eyebrow, 'Resultado da conferência · Boleto');
  assert.match(
    await s.executar('return document.querySelector(".nav-b.on").textContent'),
    /^Conferir/,
  );
  assert.deepEqual(amb.lerHistorico(), guardado);

  // Another copy of the program holds the history's lock past the 3 s wait: clearing fails,
  // the list stays and the error box says that another window has the history.
  await secao('historico');
  // The lock is held by `cat`, which ends, letting it go, when its input is closed.
  const arquivoDaTrava = path.join(path.dirname(amb.historico), 'historico.json.lock');
  const trava = spawn('flock', ['-x', arquivoDaTrava, '-c', 'echo preso; exec cat'], {
    stdio: ['pipe', 'pipe', 'ignore'],
  });
  const solta = new Promise((pronto) => trava.once('exit', pronto));
  try {
    await new Promise((pronto) => trava.stdout.once('data', pronto));
    await clicarTexto('.acoes .btn-ghost', 'Apagar o histórico');
    const erro = await aguardar(() => existe('.erro-box') && texto('.erro-box'), {
      oQue: 'the clearing error',
    });
    assert.equal(
      erro,
      'Não foi possível apagar o histórico: outra janela do programa está usando o histórico. Feche essa janela e tente de novo.',
    );
    assert.equal((await textos('.item.clica')).length, guardado.length, 'the list stays');
    assert.deepEqual(amb.lerHistorico(), guardado, 'the stored history stays');
    await aguardar(
      () =>
        s.executar(`
          const r = document.querySelector('.erro-box').getBoundingClientRect();
          const v = document.querySelector('.scroll').getBoundingClientRect();
          return r.top >= v.top && r.bottom <= v.bottom;`),
      { oQue: 'the error in view' },
    );
  } finally {
    trava.stdin.end();
    await solta;
  }

  await clicarTexto('.acoes .btn-ghost', 'Apagar o histórico');
  const vazio = await aguardar(() => existe('.stage p.muted') && texto('.stage p.muted'), {
    oQue: 'the empty history',
  });
  assert.equal(vazio, 'Nenhuma conferência ainda.');
  assert.ok(!(await existe('.item.clica')));
  const depois = amb.lerHistorico();
  assert.ok(depois === null || depois.length === 0, 'the stored history is gone');
});

test('7. Arabic and German, a check in each, and both choices kept across a restart', async () => {
  await escolherIdioma('ar');
  assert.equal(await s.executar('return document.documentElement.dir'), 'rtl');
  await conferir(MENSAGEM);
  let r = await resultado();
  assert.match(r.resumo, /[\u0600-\u06ff]/, 'the summary in Arabic');
  assert.match(r.titulo, /[\u0600-\u06ff]/);
  assert.match(amb.lerHistorico()[0].analise.resumo, /[\u0600-\u06ff]/);

  await escolherIdioma('de');
  assert.equal(await s.executar('return document.documentElement.dir'), 'ltr');
  assert.match((await resultado()).resumo, /[\u0600-\u06ff]/, 'a shown result keeps its language');
  await conferir(MENSAGEM);
  r = await resultado();
  assert.equal(
    r.resumo,
    'Starke Anzeichen für Betrug. Klicken Sie nicht, zahlen Sie nicht und geben Sie keine Codes oder Passwörter weiter.',
  );

  const tema = () => s.executar('return document.documentElement.className');
  const antes = await tema();
  await clicarEm('.tb-btn');
  await aguardar(async () => (await tema()) !== antes, { oQue: 'the other theme' });
  const escolhido = await tema();
  assert.ok(['dark', 'light'].includes(escolhido), escolhido);

  await encerrar(s);
  s = await amb.abrir();
  assert.equal(await s.executar('return document.documentElement.lang'), 'de');
  assert.equal(await s.executar('return document.documentElement.dir'), 'ltr');
  assert.equal(await tema(), escolhido);
  assert.equal(await (await s.buscar('.tb-lang [aria-selected=true]')).atributo('lang'), 'de');
  assert.equal(await texto('.nav-b.on b'), 'Prüfen');
});

/** Whether the window is mapped on screen (a minimised one is not). */
function visivel(janela) {
  try {
    return xdotool('search', '--onlyvisible', '--name', '^Marlowen Korvane$').split('\n').includes(janela);
  } catch {
    return false;
  }
}

function geometria(janela) {
  const g = Object.fromEntries(
    xdotool('getwindowgeometry', '--shell', janela)
      .split('\n')
      .map((l) => l.split('='))
      .map(([k, v]) => [k, Number(v)]),
  );
  return { x: g.X, y: g.Y, largura: g.WIDTH, altura: g.HEIGHT };
}

test('8. window buttons: minimise, maximise and restore, drag by the title bar, close', async () => {
  const janela = await aguardar(() => janelaDe(s.pid, '^Marlowen Korvane$'), {
    oQue: 'the main window',
  });
  const botoes = await s.buscarTodos('.winctl button');
  assert.equal(botoes.length, 3);
  const inicial = geometria(janela);

  await botoes[0].clicar();
  await aguardar(() => !visivel(janela), { oQue: 'the window minimised' });
  xdotool('windowactivate', janela);
  await aguardar(() => visivel(janela), { oQue: 'the window back' });

  const [telaL, telaA] = xdotool('getdisplaygeometry').split(' ').map(Number);
  await botoes[1].clicar();
  await aguardar(() => geometria(janela).largura === telaL, { oQue: 'maximised: full width' });
  assert.ok(geometria(janela).altura > inicial.altura && geometria(janela).altura <= telaA);
  await botoes[1].clicar();
  await aguardar(() => geometria(janela).largura === inicial.largura, { oQue: 'restored' });

  // Presses on the controls and the wordmark inside the title bar never move the window.
  for (const sel of ['.tb-btn', '.tb-lang [role=combobox]', '.src-chip', '.wordmark']) {
    const centro = await s.executar(
      `const r = document.querySelector(arguments[0]).getBoundingClientRect();
       return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`,
      sel,
    );
    const g = geometria(janela);
    xdotool('mousemove', String(g.x + centro.x), String(g.y + centro.y));
    await dormir(200);
    xdotool('mousedown', '1');
    await dormir(300);
    for (let i = 1; i <= 4; i++) {
      xdotool('mousemove', String(g.x + centro.x + i * 6), String(g.y + centro.y));
      await dormir(50);
    }
    await dormir(300);
    xdotool('mouseup', '1');
    await dormir(500);
    xdotool('key', 'Escape');
    await dormir(200);
    const depois = geometria(janela);
    assert.deepEqual([depois.x, depois.y], [g.x, g.y], `a press on ${sel} moved the window`);
  }

  // A free point of the title bar: the bar itself is under it, not one of its children.
  const ponto = await s.executar(`
    const bar = document.querySelector('.titlebar').getBoundingClientRect();
    const y = Math.round(bar.top + bar.height / 2);
    for (let x = Math.round(bar.left + bar.width / 2); x < bar.right; x += 4) {
      if (document.elementFromPoint(x, y)?.classList.contains('titlebar')) return { x, y };
    }
    return null;`);
  assert.ok(ponto, 'a free point on the title bar');
  const antes = geometria(janela);
  xdotool('mousemove', String(antes.x + ponto.x), String(antes.y + ponto.y));
  await dormir(200);
  xdotool('mousedown', '1');
  await dormir(400);
  for (let i = 1; i <= 10; i++) {
    xdotool('mousemove', String(antes.x + ponto.x + i * 12), String(antes.y + ponto.y + i * 6));
    await dormir(50);
  }
  await dormir(300);
  xdotool('mouseup', '1');
  const movida = await aguardar(
    () => {
      const g = geometria(janela);
      return (g.x !== antes.x || g.y !== antes.y) && g;
    },
    { oQue: 'the window moved' },
  );
  assert.ok(Math.abs(movida.x - antes.x - 120) <= 16, `moved by ${movida.x - antes.x}`);
  assert.ok(Math.abs(movida.y - antes.y - 60) <= 16, `moved by ${movida.y - antes.y}`);

  const pid = s.pid;
  await botoes[2].clicar().catch(() => {});
  const status = await aguardar(() => (amb.saida(pid) ?? undefined) !== undefined && { v: amb.saida(pid) }, {
    oQue: 'the program to end',
  });
  assert.equal(status.v, 0);
});

test('9. the page and the engine speak the language of LANG, even without that locale', async () => {
  const outro = await prepararAmbiente({
    ambiente: { LANG: 'pt_BR.UTF-8', LANGUAGE: null, MARLOWEN_KORVANE_IDIOMA: null },
  });
  let s2;
  try {
    s2 = await outro.abrir();
    assert.equal(await s2.executar('return document.documentElement.lang'), 'pt-BR');
    assert.equal(await s2.executar('return navigator.language'), 'pt-BR');
    const area = await aguardar(() => s2.buscar('#entrada'), { oQue: 'the check form' });
    await area.digitar(MENSAGEM);
    await s2.teclas([{ down: Tecla.CONTROL }, { down: Tecla.ENTER }, { up: Tecla.ENTER }, { up: Tecla.CONTROL }]);
    const resumo = await aguardar(
      () => s2.executar('return document.querySelector(".verdict p")?.textContent.trim() ?? null'),
      { oQue: 'the result' },
    );
    assert.equal(
      resumo,
      'Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas.',
    );
  } finally {
    await encerrar(s2);
    await outro.fechar();
  }
});

// Where each character of a text lands on the screen: the left and right edges of every
// character of the first occurrence of `parte` in the text of the element `seletor` (of the
// report's frame when `quadro`). Characters are UTF-16 units here; the texts measured are BMP.
const MEDIR = `
  const [seletor, partes, quadro] = arguments;
  const doc = quadro ? document.querySelector('#mk-relatorio').contentDocument : document;
  const raiz = doc.querySelector(seletor);
  if (!raiz) return null;
  const texto = raiz.textContent;
  const medidas = {};
  for (const parte of partes) {
    const inicio = texto.indexOf(parte);
    if (inicio < 0) return { faltou: parte, texto };
    const caixas = [];
    for (let i = inicio; i < inicio + parte.length; i += 1) {
      let resto = i;
      const andar = doc.createTreeWalker(raiz, NodeFilter.SHOW_TEXT);
      for (let no = andar.nextNode(); no; no = andar.nextNode()) {
        if (resto < no.data.length) {
          const r = doc.createRange();
          r.setStart(no, resto);
          r.setEnd(no, resto + 1);
          const c = r.getBoundingClientRect();
          caixas.push({ esquerda: c.left, direita: c.right, topo: c.top });
          break;
        }
        resto -= no.data.length;
      }
    }
    medidas[parte] = caixas;
  }
  return medidas;`;

/** Measures `partes` in the element `seletor`; fails when one is missing. */
async function medir(sessao, seletor, partes, { quadro = false } = {}) {
  const m = await sessao.executar(MEDIR, seletor, partes, quadro);
  assert.ok(m && !m.faltou, `${seletor}: ${JSON.stringify(m)}`);
  return m;
}

// Glyphs may overlap their neighbours by a pixel or two (kerning, rounding).
const FOLGA = 2;
const meio = (c) => (c.esquerda + c.direita) / 2;

/** The characters stand left to right in their order, on one line, each after the one before. */
function emOrdem(caixas, oQue) {
  for (let i = 1; i < caixas.length; i += 1) {
    const [a, b] = [caixas[i - 1], caixas[i]];
    assert.ok(Math.abs(b.topo - a.topo) < 4, `${oQue}: character ${i} on another line`);
    assert.ok(
      meio(b) > meio(a) && b.esquerda >= a.direita - FOLGA,
      `${oQue}: character ${i} stands before ${i - 1}: ${JSON.stringify(caixas)}`,
    );
  }
}

/** Every character of `a` stands to the right of every character of `b`. */
function aDireita(a, b, oQue) {
  const menor = Math.min(...a.map((c) => c.esquerda));
  const maior = Math.max(...b.map((c) => c.direita));
  assert.ok(menor >= maior - FOLGA, `${oQue}: ${menor} against ${maior}`);
}

test('10. an e-mail checked in Arabic, a text with an override: both read in order', async () => {
  const outro = await prepararAmbiente();
  let s2;
  try {
    s2 = await outro.abrir();
    // A dialog's title in a page language, as the page's catalogue words it.
    const textoDaTela = (codigo, id) => {
      const catalogo = readFileSync(path.join(raiz, 'ui/locales', `${codigo}.ftl`), 'utf8');
      return new RegExp(`^${id} = (.*?)\\r?$`, 'm').exec(catalogo)[1];
    };
    const existe2 = (sel) => s2.executar('return !!document.querySelector(arguments[0])', sel);
    const idioma = async (codigo) => {
      await (await s2.buscar('.tb-lang [role=combobox]')).clicar();
      await (await s2.buscar(`.tb-lang [role=option][lang="${codigo}"]`)).clicar();
      const lingua = 'return document.documentElement.lang === arguments[0]';
      await aguardar(() => s2.executar(lingua, codigo), { oQue: `the page in ${codigo}` });
    };
    const secao2 = async (indice) => (await s2.buscarTodos('.rail .nav-b'))[indice].clicar();
    const formulario = async () => {
      await secao2(0);
      if (await existe2('.foot .btn-primary')) {
        await (await s2.buscar('.foot .btn-primary')).clicar();
      }
      await aguardar(() => existe2('#entrada'), { oQue: 'the check form' });
    };
    // Saves the shown result's report through the dialog; gives its text, shown in a frame of
    // the page so that WebKit lays it out.
    const salvarRelatorio = async (nome, codigo) => {
      const destino = outro.caminho('relatorios', nome);
      await (await s2.buscar('.foot .btn-outline')).clicar();
      const titulo = textoDaTela(codigo, 'dlg-salvar-titulo');
      await responderSeletor(s2.pid, titulo, destino, { salvar: true });
      await aguardar(() => existsSync(destino), { oQue: `the report ${nome}` });
      const html = readFileSync(destino, 'utf8');
      await s2.executar(
        `document.querySelector('#mk-relatorio')?.remove();
         const f = document.createElement('iframe');
         f.id = 'mk-relatorio';
         f.style.cssText = 'position:fixed;left:0;top:0;width:1000px;height:3000px;z-index:9';
         f.srcdoc = arguments[0];
         document.body.append(f);`,
        html,
      );
      const pronto = `return !!document.querySelector('#mk-relatorio').contentDocument
                        ?.querySelector('pre')`;
      await aguardar(() => s2.executar(pronto), { oQue: 'the report laid out' });
      return html;
    };
    const semRelatorio = () => s2.executar(`document.querySelector('#mk-relatorio')?.remove()`);

    // A text holding the override, checked under the Arabic page.
    await idioma('ar');
    const TEXTO = `Abra o anexo ${ANEXO} agora`;
    await formulario();
    await s2.executar(
      `const e = document.querySelector('#entrada');
       e.value = arguments[0];
       e.dispatchEvent(new Event('input', { bubbles: true }));`,
      TEXTO,
    );
    await (await s2.buscar('#entrada')).clicar();
    await s2.teclas([
      { down: Tecla.CONTROL },
      { down: Tecla.ENTER },
      { up: Tecla.ENTER },
      { up: Tecla.CONTROL },
    ]);
    await aguardar(() => existe2('.verdict'), { oQue: 'the result of the text' });
    let html = await salvarRelatorio('texto.html', 'ar');
    assert.ok(!html.includes(RLO), 'the report applies no override');
    assert.ok(html.includes(`<bdi dir="ltr">&lt;U+202E&gt;</bdi>gnp.exe agora`), 'named');
    let m = await medir(s2, 'pre', ['<U+202E>gnp.exe agora'], { quadro: true });
    emOrdem(m['<U+202E>gnp.exe agora'], 'report of the text');
    await semRelatorio();

    // An e-mail with an attachment named with the override, checked under the Arabic page.
    const eml = outro.caminho('arquivos', 'conta.eml');
    writeFileSync(eml, EMAIL_COM_ANEXO_INVERTIDO);
    await formulario();
    await (await s2.buscar('.acoes .btn-outline')).clicar();
    await responderSeletor(s2.pid, textoDaTela('ar', 'dlg-escolher-titulo'), eml);
    await aguardar(() => existe2('.verdict'), { oQue: 'the result of the e-mail' });
    const historico = outro.lerHistorico();
    const rotulo = historico[0].analise.entrada.split(': ')[0];
    assert.match(rotulo, /^[\u0600-\u06ff]+$/, 'the e-mail was read in Arabic');
    const linhaDoRemetente = `${rotulo}: ${NOME} <${ENDERECO}>`;
    assert.equal(historico[0].analise.entrada.split('\n')[0], linhaDoRemetente);

    // The result's data rows and the attachment's excerpt, under the Arabic page and then the
    // Portuguese one (a data row: its label at the start side, its value in order).
    const dados = async (rtl) => {
      const linhas = await s2.executar(
        `return [...document.querySelectorAll('table.smart tr')].map((r) => r.cells[1].textContent)`,
      );
      for (const valor of [ENDERECO, NOME]) {
        const i = linhas.indexOf(valor);
        assert.ok(i >= 0, `a data row holds ${valor}: ${JSON.stringify(linhas)}`);
        const linha = `table.smart tr:nth-child(${i + 1})`;
        const celulas = await s2.executar(
          `const r = document.querySelector(arguments[0]);
           return [r.cells[0].textContent, r.cells[1].textContent];`,
          linha,
        );
        m = await medir(s2, linha, [celulas[0], valor]);
        emOrdem(m[valor], `data row ${valor}`);
        if (rtl) aDireita(m[celulas[0]], m[valor], `label right of ${valor}`);
        else aDireita(m[valor], m[celulas[0]], `label left of ${valor}`);
      }
      const trechos = await s2.executar(
        `return [...document.querySelectorAll('.item-t .mono')].map((e) => e.textContent)`,
      );
      const i = trechos.findIndex((t) => t.includes('<U+202E>gnp.exe'));
      assert.ok(i >= 0, `an excerpt names the override: ${JSON.stringify(trechos)}`);
      m = await medir(s2, `.lista .item:nth-child(${i + 1}) .mono`, ['<U+202E>gnp.exe']);
      emOrdem(m['<U+202E>gnp.exe'], 'the attachment excerpt');
    };
    await dados(true);

    // The sender line, wherever it is shown: its label first in its own direction (right to
    // left), then the sender, which reads left to right: the name, then the address, the ">" at
    // the address's end.
    const linhaDoEmail = async (seletor, oQue, opcoes) => {
      const partes = [rotulo, NOME, `<${ENDERECO}>`];
      const mm = await medir(s2, seletor, partes, opcoes);
      emOrdem(mm[NOME], `${oQue}: the name`);
      emOrdem(mm[`<${ENDERECO}>`], `${oQue}: the address`);
      aDireita(mm[rotulo], mm[NOME], `${oQue}: the label right of the name`);
      aDireita(mm[rotulo], mm[`<${ENDERECO}>`], `${oQue}: the label right of the address`);
      aDireita(mm[`<${ENDERECO}>`], mm[NOME], `${oQue}: the name left of the address`);
    };
    html = await salvarRelatorio('email-ar.html', 'ar');
    assert.ok(!html.includes(RLO), 'the report applies no override');
    await linhaDoEmail('pre', 'Arabic report, sender line', { quadro: true });
    for (const valor of [ENDERECO, NOME]) {
      m = await medir(s2, 'table', [valor], { quadro: true });
      emOrdem(m[valor], `Arabic report, data row ${valor}`);
    }
    await semRelatorio();

    // The history rows under the Arabic page, then under the Portuguese one.
    const linhas = async (oQue) => {
      await secao2(2);
      await aguardar(() => existe2('.item.clica'), { oQue: 'the history rows' });
      const titulos = await s2.executar(
        `return [...document.querySelectorAll('.item.clica .item-t b')].map((b) => b.textContent)`,
      );
      assert.deepEqual(titulos, [linhaDoRemetente, 'Abra o anexo <U+202E>gnp.exe agora']);
      await linhaDoEmail('.item.clica:nth-child(1) .item-t b', `${oQue} history row`);
      const linha = 'Abra o anexo <U+202E>gnp.exe agora';
      m = await medir(s2, '.item.clica:nth-child(2) .item-t b', [linha]);
      emOrdem(m[linha], `${oQue} history row of the text`);
    };
    await linhas('Arabic');
    await idioma('pt-BR');
    await linhas('Portuguese');

    // Reopened under the Portuguese page: data rows left to right, and its report.
    await (await s2.buscarTodos('.item.clica'))[0].clicar();
    await aguardar(() => existe2('.verdict'), { oQue: 'the reopened e-mail' });
    await dados(false);
    html = await salvarRelatorio('email-pt.html', 'pt-BR');
    assert.match(html, /^<!doctype html><html lang="pt-BR" dir="ltr">/);
    await linhaDoEmail('pre', 'Portuguese report, sender line', { quadro: true });
    for (const valor of [ENDERECO, NOME]) {
      m = await medir(s2, 'table', [valor], { quadro: true });
      emOrdem(m[valor], `Portuguese report, data row ${valor}`);
    }
    await semRelatorio();
  } finally {
    await encerrar(s2);
    await outro.fechar();
  }
});
