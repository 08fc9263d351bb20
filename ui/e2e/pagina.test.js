// End to end: the built page in Chromium under the program's content security policy, in
// preview mode (no shell bridge on this origin).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { preparar } from './ambiente.js';
import { fontesIniciais } from '../src/visual/fontesIniciais.js';

let ambiente;
before(async () => {
  ambiente = await preparar();
});
after(async () => {
  await ambiente?.encerrar();
});

const secoes = ['Conferir', 'Já caí no golpe', 'Histórico', 'Como se proteger'];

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
});
