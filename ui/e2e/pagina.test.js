// End to end: the built page in Chromium under the program's content security policy, in
// preview mode (no shell bridge on this origin).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { parado, preparar } from './ambiente.js';
import {
  ANALISE,
  DOMINIO,
  EMAIL_ARABE,
  HISTORICO,
  LINHA_DO_REMETENTE,
  MENSAGEM,
  REMETENTE,
  TEXTO_COM_ANEXO,
  textosDoMotor,
} from './analise.js';
import { fontesIniciais } from '../src/visual/fontesIniciais.js';

let ambiente;
before(async () => {
  ambiente = await preparar();
});
after(async () => {
  await ambiente?.encerrar();
});

const secoes = ['Conferir', 'Já caí no golpe', 'Histórico', 'Como se proteger'];

const BOLETO = '34191.79001 01043.510047 91020.150008 1 12340000025990';

async function conferirMensagem(pagina, texto = MENSAGEM) {
  await pagina.locator('#entrada').fill(texto);
  await pagina.locator('#entrada').press('Control+Enter');
  await pagina.waitForSelector('.diag');
}

/** Whether `seletor` stands wholly between the scroll area's top and the footer; the scroll. */
function posicao(pagina, seletor) {
  return pagina.evaluate((s) => {
    const alvo = document.querySelector(s).getBoundingClientRect();
    const area = document.querySelector('.scroll');
    const vista = area.getBoundingClientRect();
    const rodape = document.querySelector('.foot').getBoundingClientRect();
    return {
      inteiro: alvo.top >= vista.top && alvo.bottom <= Math.min(vista.bottom, rodape.top),
      rolado: area.scrollTop,
    };
  }, seletor);
}

async function semProblemas() {
  assert.deepEqual(ambiente.problemas.splice(0), []);
}

describe('the built page', () => {
  for (const escuro of [false, true]) {
    it(`shows every section in the ${escuro ? 'dark' : 'light'} theme`, async () => {
      const pagina = await ambiente.novaPagina({ escuro });
      const classe = await pagina.evaluate(() => document.documentElement.className);
      assert.equal(classe, escuro ? 'dark' : 'light');
      for (const secao of secoes) {
        await pagina.locator('.rail .nav-b', { hasText: secao }).click();
        const atual = pagina.locator('.nav-b.on');
        assert.match(await atual.innerText(), new RegExp(secao));
        assert.equal(await pagina.locator('section.screen').count(), 1);
      }
      await pagina.close();
      await semProblemas();
    });
  }

  it('takes the dark set from the class, or from the system unless the page says light', async () => {
    const casos = [
      { escuro: true, classe: '', fundo: '10 10 15', esquema: 'dark' },
      { escuro: true, classe: 'light', fundo: '248 248 250', esquema: 'light' },
      { escuro: false, classe: 'dark', fundo: '10 10 15', esquema: 'dark' },
      { escuro: false, classe: '', fundo: '248 248 250', esquema: 'light' },
    ];
    for (const { escuro, classe, fundo, esquema } of casos) {
      const pagina = await ambiente.novaPagina({ escuro });
      const visto = await pagina.evaluate((c) => {
        document.documentElement.className = c;
        const estilo = getComputedStyle(document.documentElement);
        return [estilo.getPropertyValue('--bg').trim(), estilo.colorScheme];
      }, classe);
      assert.deepEqual(visto, [fundo, esquema], `system ${escuro ? 'dark' : 'light'}, "${classe}"`);
      await pagina.close();
    }
    await semProblemas();
  });

  it('checks a message, looks a domain up, saves, and lists it in the history', async () => {
    const pagina = await ambiente.novaPagina({ largura: 1024, altura: 560 });
    const entrada = pagina.locator('#entrada');
    assert.equal(await pagina.evaluate(() => document.activeElement?.id), 'entrada');
    await entrada.fill('Correios: pague a taxa em http://exemplo.top');
    await entrada.press('Control+Enter');
    await pagina.waitForSelector('.diag');
    assert.equal(await pagina.locator('.lamp.on.red').count(), 1);
    // The result screen enters once, and whatever moves on it stops by itself.
    const animacoes = await pagina.evaluate(() =>
      document.getAnimations().map((a) => ({
        nome: a.animationName,
        alvo: a.effect.target.className,
        vezes: a.effect.getComputedTiming().iterations,
      })),
    );
    assert.deepEqual(animacoes.filter((a) => a.vezes === Infinity), []);
    assert.deepEqual(
      animacoes.filter((a) => a.alvo.includes('screen')).map((a) => [a.nome, a.vezes]),
      [['enter', 1]],
    );
    assert.ok(animacoes.some((a) => a.nome === 'halo'), 'the red lamp pulses');
    const naTela = await pagina.evaluate(async () => {
      const daTela = () =>
        document.getAnimations().filter((a) => a.effect.target.classList.contains('screen'));
      await Promise.all(daTela().map((a) => a.finished));
      return daTela().length;
    });
    assert.equal(naTela, 0, 'the entrance has ended');
    const consultar = pagina.locator('.advice .btn');
    await consultar.click();
    await pagina.waitForSelector('.advice .btn', { state: 'detached' });
    await pagina.getByRole('button', { name: /Salvar relatório/ }).click();
    await pagina.getByText(/Relatório salvo em/).waitFor();
    await pagina.getByRole('button', { name: /^Histórico/ }).click();
    const linhas = pagina.locator('.item.clica');
    await linhas.first().waitFor();
    assert.equal(await linhas.count(), 1);
    await linhas.first().click();
    await pagina.waitForSelector('.diag');
    // The page keeps to the window's minimum size without scrolling as a whole.
    const rolagem = await pagina.evaluate(() => [
      document.documentElement.scrollWidth,
      document.documentElement.scrollHeight,
    ]);
    assert.deepEqual(rolagem, [1024, 560]);
    await pagina.close();
    await semProblemas();
  });

  it('mirrors the frame in Arabic and keeps typed links left to right', async () => {
    const pagina = await ambiente.novaPagina({ idioma: 'ar' });
    assert.equal(await pagina.evaluate(() => document.documentElement.dir), 'rtl');
    const trilho = await pagina.locator('.rail').boundingBox();
    const palco = await pagina.locator('.stage').boundingBox();
    assert.ok(trilho.x > palco.x, 'the rail stands at the right');
    const botoes = await pagina.locator('.winctl').boundingBox();
    assert.ok(botoes.x < 200, 'the window buttons stand at the left');
    await pagina.locator('#entrada').fill('https://exemplo.top/pagar');
    const direcao = await pagina
      .locator('#entrada')
      .evaluate((e) => getComputedStyle(e).unicodeBidi);
    assert.equal(direcao, 'plaintext');
    await pagina.close();
    await semProblemas();
  });

  it("keeps the check screen's glow at the window's edge when the window is wide", async () => {
    for (const idioma of ['pt-BR', 'ar']) {
      const pagina = await ambiente.novaPagina({ largura: 1920, altura: 1080, idioma });
      const [brilho, tela] = await pagina.evaluate(() =>
        ['.welcome-glow', '.screen'].map((s) => {
          const r = document.querySelector(s).getBoundingClientRect();
          return { esquerda: r.left, direita: r.right, topo: r.top };
        }),
      );
      const perto = (a, b) => assert.ok(Math.abs(a - b) < 1, `${idioma}: ${a} against ${b}`);
      if (idioma === 'ar') perto(brilho.esquerda, tela.esquerda - 120);
      else perto(brilho.direita, tela.direita + 120);
      perto(brilho.topo, tela.topo - 160);
      await pagina.close();
    }
    await semProblemas();
  });

  it('loads the faces of the first screen before drawing it, and no others', async () => {
    for (const idioma of ['pt-BR', 'ar']) {
      const pagina = await ambiente.novaPagina({ idioma });
      const carregadas = await pagina.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts]
          .filter((f) => f.status !== 'unloaded')
          .map((f) => `${f.weight} ${f.family.replaceAll('"', '')}`);
      });
      // A face the first screen needs beyond the list would arrive after it was drawn.
      const lista = fontesIniciais(idioma).map(([face]) => face);
      assert.deepEqual(carregadas.sort(), lista.sort(), idioma);
      await pagina.close();
    }
    await semProblemas();
  });

  it('runs under the policy: its fonts load, inline scripts are refused', async () => {
    const pagina = await ambiente.novaPagina();
    const fontes = await pagina.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family);
    });
    assert.ok(
      fontes.some((f) => f.includes('Inter')),
      'Inter loaded',
    );
    assert.ok(
      fontes.some((f) => f.includes('Montserrat')),
      'Montserrat loaded',
    );
    const rodou = await pagina.evaluate(async () => {
      const script = document.createElement('script');
      script.textContent = 'window.rodouInline = true';
      document.body.append(script);
      await new Promise((pronto) => setTimeout(pronto, 50));
      return window.rodouInline === true;
    });
    assert.equal(rodou, false, 'an inline script is refused');
    await pagina.close();
    const recusas = ambiente.problemas.splice(0);
    assert.ok(
      recusas.length > 0 && recusas.every((p) => /CSP|Content Security Policy/i.test(p)),
      recusas.join('\n'),
    );
  });

  it('changes language from the menu and keeps the pick', async () => {
    const pagina = await ambiente.novaPagina();
    await pagina.getByRole('combobox', { name: 'Idioma' }).click();
    await pagina.getByRole('option', { name: 'Deutsch' }).click();
    await pagina
      .getByRole('button', { name: /^Prüfen/ })
      .first()
      .waitFor();
    assert.equal(await pagina.evaluate(() => localStorage.getItem('idioma')), 'de');
    await pagina.getByRole('button', { name: 'Helles/dunkles Design' }).click();
    assert.equal(await pagina.evaluate(() => localStorage.getItem('tema')), 'escuro');
    await pagina.close();
    await semProblemas();
  });

  it('fetches only the catalogues of the language in use, and others when picked', async () => {
    const codigos = ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar'];
    const catalogo = new RegExp(`/assets/(${codigos.join('|')})-[\\w-]+\\.js$`);
    const pedidos = [];
    const anotar = (r) => {
      const m = catalogo.exec(new URL(r.url()).pathname);
      if (m) pedidos.push(m[1]);
    };
    ambiente.contexto.on('request', anotar);
    try {
      const pagina = await ambiente.novaPagina({ idioma: 'en' });
      pedidos.length = 0;
      // The page's texts and the engine's: one chunk each.
      await pagina.reload();
      await pagina.getByRole('button', { name: /^Check/ }).first().waitFor();
      assert.deepEqual(pedidos, ['en', 'en']);
      pedidos.length = 0;
      await pagina.getByRole('combobox', { name: 'Language' }).click();
      await pagina.getByRole('option', { name: 'Deutsch' }).click();
      await pagina.getByRole('button', { name: /^Prüfen/ }).first().waitFor();
      assert.deepEqual(pedidos, ['de', 'de']);
      await pagina.close();
    } finally {
      ambiente.contexto.off('request', anotar);
    }
    await semProblemas();
  });

  it('fits the language picker to its language; its list follows theme and direction', async () => {
    for (const { idioma, escuro } of [
      { idioma: 'en', escuro: false },
      { idioma: 'pt-BR', escuro: true },
      { idioma: 'ar', escuro: true },
    ]) {
      const pagina = await ambiente.novaPagina({ idioma, escuro });
      const medida = () =>
        pagina.evaluate(() => {
          const caixa = document.querySelector('.tb-lang [role=combobox]');
          const texto = document.createRange();
          texto.selectNodeContents(caixa);
          const palavras = texto.getBoundingClientRect();
          const seletor = caixa.closest('.tb-lang').getBoundingClientRect();
          return document.documentElement.dir === 'rtl'
            ? palavras.left - seletor.left
            : seletor.right - palavras.right;
        });
      // The label's padding and the value's own: nothing left over for a longer name.
      assert.ok((await medida()) <= 8.5, `${idioma}: ${await medida()} px after the name`);
      await pagina.locator('.tb-lang [role=combobox]').click();
      const lista = pagina.getByRole('listbox');
      await lista.waitFor();
      const visto = await lista.evaluate((l) => {
        const caixa = l.getBoundingClientRect();
        const opcao = l.querySelector('[aria-selected=true]');
        const texto = document.createRange();
        texto.selectNodeContents(opcao);
        const palavras = texto.getBoundingClientRect();
        const dentro = opcao.getBoundingClientRect();
        return {
          fundo: getComputedStyle(l).backgroundColor,
          inicio:
            document.documentElement.dir === 'rtl'
              ? dentro.right - palavras.right
              : palavras.left - dentro.left,
          naJanela: caixa.left >= 0 && caixa.right <= window.innerWidth,
        };
      });
      assert.equal(visto.fundo, escuro ? 'rgb(19, 19, 27)' : 'rgb(255, 255, 255)');
      assert.ok(visto.inicio <= 10.5, `${idioma}: the names start at the inline start`);
      assert.ok(visto.naJanela, `${idioma}: the list stays inside the window`);
      await pagina.keyboard.press('Escape');
      await lista.waitFor({ state: 'hidden' });
      await pagina.close();
    }
    await semProblemas();
  });

  it('reaches every control of the frame with Tab and shows where the focus is', async () => {
    const pagina = await ambiente.novaPagina();
    const vistos = new Set();
    for (let i = 0; i < 20; i += 1) {
      await pagina.keyboard.press('Tab');
      const foco = await pagina.evaluate(() => {
        const e = document.activeElement;
        if (e === document.body) return null;
        // The language picker shows the focus on its whole label.
        const estilo = getComputedStyle(e.closest('.tb-lang') ?? e);
        return {
          nome: e.getAttribute('aria-label') ?? e.textContent.trim().slice(0, 20),
          marcado: estilo.boxShadow !== 'none' || estilo.outlineStyle !== 'none',
        };
      });
      if (foco === null) continue;
      vistos.add(foco.nome);
      assert.ok(foco.marcado, `focus is visible on ${foco.nome}`);
    }
    for (const nome of ['Idioma', 'Tema claro/escuro', 'Minimizar', 'Maximizar', 'Fechar']) {
      assert.ok(vistos.has(nome), `${nome} is reachable`);
    }
    await pagina.close();
    await semProblemas();
  });
  it('brings the answer to a press into view above the footer', async () => {
    const casos = [
      {
        nome: 'a saved report',
        botao: 'Salvar relatório',
        resposta: '.advice:last-child .btn-ghost',
        texto: /Relatório salvo em/,
      },
      {
        nome: 'a saved report, moving smoothly',
        botao: 'Salvar relatório',
        resposta: '.advice:last-child .btn-ghost',
        texto: /Relatório salvo em/,
        movimento: 'no-preference',
      },
      {
        nome: 'a failed look-up',
        botao: `Consultar ${DOMINIO}`,
        resposta: '.erro-box',
        texto: /Não foi possível consultar a internet \(tempo esgotado\)/,
        nativo: { recusas: { idade_do_dominio: { erro: 'rede', mensagem: 'tempo esgotado' } } },
      },
      {
        nome: 'a failed save',
        botao: 'Salvar relatório',
        resposta: '.erro-box',
        texto: /Não foi possível salvar r\.html: sem espaço/,
        nativo: {
          respostas: { 'plugin:dialog|save': '/home/ana/r.html' },
          recusas: {
            salvar_relatorio: {
              erro: 'gravacao',
              caminho: '/home/ana/r.html',
              mensagem: 'sem espaço',
            },
          },
        },
      },
    ];
    for (const { nome, botao, resposta, texto, movimento, nativo } of casos) {
      const pagina = await ambiente.novaPagina({
        movimento,
        nativo: nativo && {
          ...nativo,
          respostas: { conferir: ANALISE, ...nativo.respostas },
        },
      });
      await conferirMensagem(pagina);
      assert.equal((await posicao(pagina, '.diag')).rolado, 0, nome);
      await pagina.getByRole('button', { name: botao }).click();
      await pagina.getByText(texto).waitFor();
      const seletor = resposta.replace(/ \.btn-ghost$/, '');
      await parado(pagina);
      const visto = await posicao(pagina, seletor);
      assert.ok(visto.inteiro && visto.rolado > 0, `${nome}: ${JSON.stringify(visto)}`);
      // Already in view: a second answer moves nothing.
      if (botao === 'Salvar relatório' && !nativo) {
        await pagina.getByRole('button', { name: botao }).click();
        await pagina.getByRole('button', { name: botao }).and(pagina.locator(':enabled')).waitFor();
        await parado(pagina);
        assert.equal((await posicao(pagina, seletor)).rolado, visto.rolado, nome);
      }
      await pagina.close();
    }
    await semProblemas();
  });

  it('keeps a result in its own language and direction under the Arabic page', async () => {
    for (const origem of ['ja', 'pt-BR']) {
      const pagina = await ambiente.novaPagina({ idioma: origem });
      await conferirMensagem(pagina);
      await pagina.locator('.tb-lang [role=combobox]').click();
      await pagina.locator('.tb-lang [role=option][lang="ar"]').click();
      await pagina.waitForFunction(() => document.documentElement.dir === 'rtl');
      await pagina.getByRole('button', { name: 'حفظ التقرير' }).click();
      await pagina.locator('.advice .btn-ghost').waitFor();
      const visto = await pagina.evaluate(() => {
        // The horizontal place of the first and the last character of a text on the screen.
        const pontas = (elemento) => {
          const texto = elemento.textContent;
          const onde = (i) => {
            const r = document.createRange();
            let resto = i;
            const caminhante = document.createTreeWalker(elemento, NodeFilter.SHOW_TEXT);
            for (let no = caminhante.nextNode(); no; no = caminhante.nextNode()) {
              if (resto < no.data.length) {
                r.setStart(no, resto);
                r.setEnd(no, resto + 1);
                return r.getBoundingClientRect().left;
              }
              resto -= no.data.length;
            }
            return NaN;
          };
          return { texto, primeiro: onde(0), ultimo: onde(texto.length - 1) };
        };
        const resumo = document.querySelector('.verdict p > bdi');
        return {
          marca: [resumo.lang, resumo.dir],
          resumo: pontas(resumo),
          titulo: pontas(document.querySelector('.item-t > b > bdi')),
          conselho: pontas(document.querySelector('.passos-ol li > bdi')),
          trecho: pontas(document.querySelector('.item-t .mono')),
          caminho: pontas(document.querySelector('.advice:last-child bdi')),
        };
      });
      assert.deepEqual(visto.marca, [origem, 'ltr']);
      // Left to right: each text starts at its left, its full stop or closing mark at its right.
      for (const parte of ['resumo', 'conselho', 'trecho', 'caminho']) {
        const { texto, primeiro, ultimo } = visto[parte];
        assert.ok(primeiro < ultimo, `${origem} ${parte}: "${texto}" ${primeiro} ${ultimo}`);
      }
      assert.match(visto.trecho.texto, /^\u201C.*\u201D$/);
      assert.match(visto.caminho.texto, /^C:\\.*\.html$/);
      await pagina.close();
    }
    await semProblemas();
  });

  it('isolates the history rows under the Arabic page', async () => {
    const pagina = await ambiente.novaPagina({ idioma: 'ar' });
    await conferirMensagem(pagina);
    await pagina.locator('.rail .nav-b').nth(2).click();
    await pagina.locator('.item.clica').first().waitFor();
    const visto = await pagina.evaluate(() => {
      const linha = document.querySelector('.item.clica');
      const primeira = linha.querySelector('.item-t > b > bdi');
      const texto = primeira.firstChild;
      const onde = (i) => {
        const r = document.createRange();
        r.setStart(texto, i);
        r.setEnd(texto, i + 1);
        return r.getBoundingClientRect().left;
      };
      return {
        isolada: getComputedStyle(primeira).unicodeBidi,
        direcao: getComputedStyle(primeira).direction,
        esquerda: onde(0) < onde(10),
        data: getComputedStyle(linha.querySelector('small bdi')).unicodeBidi,
      };
    });
    assert.deepEqual(visto, {
      isolada: 'isolate',
      direcao: 'ltr',
      esquerda: true,
      data: 'isolate',
    });
    await pagina.close();
    await semProblemas();
  });

  it('reads rows of mixed directions in order, and names direction controls', async () => {
    // Where the characters of each part land: the left and right edges of each character of the
    // first occurrence of each part in the element's text.
    const medir = (pagina, seletor, partes) =>
      pagina.evaluate(
        ([s, ps]) => {
          const raiz = document.querySelector(s);
          const texto = raiz.textContent;
          const caixa = (i) => {
            let resto = i;
            const andar = document.createTreeWalker(raiz, NodeFilter.SHOW_TEXT);
            for (let no = andar.nextNode(); no; no = andar.nextNode()) {
              if (resto < no.data.length) {
                const r = document.createRange();
                r.setStart(no, resto);
                r.setEnd(no, resto + 1);
                const c = r.getBoundingClientRect();
                return { esquerda: c.left, direita: c.right, topo: c.top };
              }
              resto -= no.data.length;
            }
            return null;
          };
          return Object.fromEntries(
            ps.map((p) => {
              const inicio = texto.indexOf(p);
              if (inicio < 0) return [p, null];
              return [p, [...Array(p.length).keys()].map((i) => caixa(inicio + i))];
            }),
          );
        },
        [seletor, partes],
      );
    // Glyphs may overlap their neighbours by a pixel or two (kerning, rounding).
    const folga = 2;
    const meio = (c) => (c.esquerda + c.direita) / 2;
    const emOrdem = (caixas, oQue) => {
      assert.ok(caixas, `${oQue}: not found`);
      for (let i = 1; i < caixas.length; i += 1) {
        const [a, b] = [caixas[i - 1], caixas[i]];
        assert.ok(Math.abs(b.topo - a.topo) < 4, `${oQue}: ${i} wraps`);
        assert.ok(meio(b) > meio(a) && b.esquerda >= a.direita - folga, `${oQue}: ${i} out of order`);
      }
    };
    const aDireita = (a, b, oQue) => {
      const menor = Math.min(...a.map((c) => c.esquerda));
      const maior = Math.max(...b.map((c) => c.direita));
      assert.ok(menor >= maior - folga, `${oQue}: ${menor} against ${maior}`);
    };
    const rotulo = LINHA_DO_REMETENTE.split(': ')[0];
    const endereco = `<${REMETENTE.endereco}>`;
    const comAnexo = 'Abra o anexo <U+202E>gnp.exe agora';

    for (const idioma of ['ar', 'pt-BR']) {
      const pagina = await ambiente.novaPagina({
        idioma,
        nativo: { respostas: { historico: HISTORICO } },
      });
      await pagina.locator('.rail .nav-b').nth(2).click();
      await pagina.locator('.item.clica').first().waitFor();
      const titulos = await pagina.locator('.item.clica .item-t b').allTextContents();
      assert.deepEqual(titulos, [LINHA_DO_REMETENTE, comAnexo]);
      // The sender line reads from its label, right to left, in any page: the label, then the
      // sender, a Latin text that reads left to right: the name, then the address with its
      // closing ">" at its own end.
      let m = await medir(pagina, '.item.clica:nth-child(1) .item-t b', [
        rotulo,
        REMETENTE.nome,
        endereco,
      ]);
      emOrdem(m[REMETENTE.nome], `${idioma} history: the name`);
      emOrdem(m[endereco], `${idioma} history: the address`);
      aDireita(m[rotulo], m[REMETENTE.nome], `${idioma} history: label, then name`);
      aDireita(m[rotulo], m[endereco], `${idioma} history: label, then address`);
      aDireita(m[endereco], m[REMETENTE.nome], `${idioma} history: name, then address`);
      // The override is named and applies to nothing.
      m = await medir(pagina, '.item.clica:nth-child(2) .item-t b', [comAnexo]);
      emOrdem(m[comAnexo], `${idioma} history: the text with an override`);

      await pagina.locator('.item.clica').first().click();
      await pagina.waitForSelector('.diag');
      const rtl = idioma === 'ar';
      for (const [i, dado] of EMAIL_ARABE.dados.entries()) {
        const valor = dado.valor.replace('\u202E', '<U+202E>');
        m = await medir(pagina, `table.smart tr:nth-child(${i + 1})`, [dado.rotulo, valor]);
        emOrdem(m[valor], `${idioma} data row ${i}: the value`);
        if (rtl) aDireita(m[dado.rotulo], m[valor], `${idioma} data row ${i}: label at the right`);
        else aDireita(m[valor], m[dado.rotulo], `${idioma} data row ${i}: label at the left`);
      }
      const trechos = await pagina.locator('.item-t .mono').allTextContents();
      assert.deepEqual(trechos, [
        '\u201C<U+202E>gnp.exe\u201D',
        `\u201C${REMETENTE.nome} ${endereco}\u201D`,
      ]);
      m = await medir(pagina, '.lista .item:nth-child(1) .mono', ['<U+202E>gnp.exe']);
      emOrdem(m['<U+202E>gnp.exe'], `${idioma} the attachment's excerpt`);
      m = await medir(pagina, '.lista .item:nth-child(2) .mono', [REMETENTE.nome, endereco]);
      emOrdem(m[endereco], `${idioma} the sender's excerpt: the address`);
      aDireita(m[endereco], m[REMETENTE.nome], `${idioma} the sender's excerpt: name, address`);
      const explicacao = await pagina.locator('.lista .item:nth-child(1) .item-t .small').textContent();
      assert.ok(explicacao.includes('<U+202E>gnp.exe'), explicacao);
      assert.doesNotMatch(await pagina.locator('.stage').textContent(), /[\u202A-\u202E]/);
      await pagina.close();
    }
    await semProblemas();
  });

  it('keeps the history and shows why when clearing it fails', async () => {
    // Another copy of the program holds the history's lock: the native side says so.
    const pagina = await ambiente.novaPagina({
      nativo: {
        respostas: { historico: HISTORICO },
        recusas: { limpar_historico: textosDoMotor('pt-BR')('msg-historico-em-uso') },
      },
    });
    await pagina.locator('.rail .nav-b').nth(2).click();
    await pagina.locator('.item.clica').first().waitFor();
    await pagina.getByRole('button', { name: 'Apagar o histórico' }).click();
    const erro = pagina.getByRole('alert');
    await erro.waitFor();
    assert.equal(
      await erro.textContent(),
      'Não foi possível apagar o histórico: outra janela do programa está usando o histórico. Feche essa janela e tente de novo.',
    );
    assert.equal(await pagina.locator('.item.clica').count(), 2);
    await parado(pagina);
    const emVista = await pagina.evaluate(() => {
      const r = document.querySelector('.erro-box').getBoundingClientRect();
      const v = document.querySelector('.scroll').getBoundingClientRect();
      return r.top >= v.top && r.bottom <= v.bottom;
    });
    assert.ok(emVista, 'the error is in view');
    await pagina.close();
    await semProblemas();
  });

  it('shows no tooltip over the open language list, in every language', async () => {
    const pagina = await ambiente.novaPagina();
    const codigos = ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar'];
    for (const codigo of codigos) {
      await pagina.locator('.tb-lang [role=combobox]').click();
      await pagina.locator(`.tb-lang [role=option][lang="${codigo}"]`).click();
      await pagina.waitForFunction((c) => document.documentElement.lang === c, codigo);
      // A tooltip is the title of the nearest element that has one, under the pointer.
      const dica = (x, y) =>
        pagina.evaluate(
          ([px, py]) => document.elementFromPoint(px, py)?.closest('[title]')?.title ?? '',
          [x, y],
        );
      const caixa = await pagina.locator('.tb-lang').boundingBox();
      assert.notEqual(await dica(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2), '');
      await pagina.locator('.tb-lang [role=combobox]').click();
      const opcoes = pagina.getByRole('option');
      for (let i = 0; i < codigos.length; i += 1) {
        const r = await opcoes.nth(i).boundingBox();
        await pagina.mouse.move(r.x + r.width / 2, r.y + r.height / 2);
        const sob = await dica(r.x + r.width / 2, r.y + r.height / 2);
        assert.equal(sob, '', `${codigo}: option ${i}`);
      }
      // And over the picker itself while its list is open.
      assert.equal(await dica(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2), '', codigo);
      await pagina.keyboard.press('Escape');
    }
    await pagina.close();
    await semProblemas();
  });

  it('stops Tab only on visible controls, each showing its focus, on every screen', async () => {
    // Every stop of one round of Tab from the focus where it is: the whole round must be visible
    // controls with a focus ring (outline or shadow, on the control or on the picker's label)
    // that they lose when the focus moves on.
    const volta = async (pagina, tela) => {
      // A screen fades in as it enters: the walk starts once it stands still.
      await pagina.evaluate(() =>
        Promise.all(
          document
            .getAnimations()
            .filter((a) => a.animationName === 'enter')
            .map((a) => a.finished.catch(() => {})),
        ),
      );
      const nomes = [];
      for (let i = 0; i < 40; i += 1) {
        await pagina.keyboard.press('Tab');
        const p = await pagina.evaluate(() => {
          const anel = (e) => {
            const s = getComputedStyle(e.closest('.tb-lang') ?? e);
            return `${s.outlineStyle} ${s.outlineWidth} ${s.outlineColor} | ${s.boxShadow}`;
          };
          const e = document.activeElement;
          const r = e.getBoundingClientRect();
          const meio = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          const antes = window.__paradaAnterior;
          window.__paradaAnterior = { e, anel: anel(e) };
          return {
            nome: `${e.tagName} ${(e.getAttribute('aria-label') ?? e.textContent).slice(0, 30)}`,
            naPagina: document.hasFocus() && e !== document.body,
            controle:
              ['BUTTON', 'TEXTAREA', 'INPUT', 'SELECT'].includes(e.tagName) ||
              ['button', 'combobox'].includes(e.getAttribute('role')),
            visivel:
              r.width > 0 &&
              r.height > 0 &&
              e.checkVisibility({ visibilityProperty: true, opacityProperty: true }) &&
              meio !== null &&
              e.contains(meio),
            escondido: e.closest('[aria-hidden="true"]') !== null,
            anel: anel(e),
            antesPerdeu: antes ? anel(antes.e) !== antes.anel : true,
          };
        });
        const onde = `${tela}: ${p.nome}`;
        assert.ok(p.naPagina, `${tela}: Tab left the page`);
        assert.ok(p.controle, `${onde} is no control`);
        assert.ok(p.visivel, `${onde} is not visible`);
        assert.ok(!p.escondido, `${onde} is hidden from readers`);
        assert.notEqual(p.anel, 'none 0px rgb(0, 0, 0) | none', `${onde} shows no focus`);
        assert.ok(p.antesPerdeu, `${tela}: the stop before ${p.nome} kept its ring`);
        if (nomes.includes(p.nome)) break;
        nomes.push(p.nome);
      }
      // Every control that can be used is on the round.
      const controles = await pagina.evaluate(
        () =>
          [
            ...document.querySelectorAll(
              'button:not(:disabled), textarea, input, [role=combobox], [role=button]',
            ),
          ].filter((e) => e.checkVisibility()).length,
      );
      assert.equal(nomes.length, controles, `${tela}: ${nomes.join(', ')}`);
      return nomes;
    };

    for (const { idioma, escuro } of [{}, { idioma: 'ar', escuro: true }]) {
      const pagina = await ambiente.novaPagina({ idioma, escuro });
      const tela = (nome) => `${idioma ?? 'pt-BR'} ${nome}`;
      await volta(pagina, tela('check form'));
      // Shift+Tab from the first control goes round to the last, and Tab back.
      const focado = () => pagina.evaluate(() => document.activeElement.className);
      await pagina.locator('.tb-lang [role=combobox]').focus();
      await pagina.keyboard.press('Shift+Tab');
      assert.equal(await focado(), 'btn btn-outline btn-lg');
      await pagina.keyboard.press('Tab');
      assert.equal(await focado(), 'tb-lang-valor');
      await pagina.locator('#entrada').fill(BOLETO);
      await pagina.locator('#valor').fill('10');
      await volta(pagina, tela('check form with an amount'));
      await conferirMensagem(pagina);
      await pagina.locator('.foot .btn-outline').click();
      await pagina.locator('.advice:last-child .btn-ghost').waitFor();
      await volta(pagina, tela('result'));
      for (const indice of [1, 2, 3]) {
        await pagina.locator('.rail .nav-b').nth(indice).click();
        await pagina.locator('section.screen .h1').waitFor();
        if (indice === 2) await pagina.locator('.item.clica').first().waitFor();
        await volta(pagina, tela(`section ${indice}`));
      }
      await pagina.close();
    }
    await semProblemas();
  });
});
