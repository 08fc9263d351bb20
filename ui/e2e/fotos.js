// Writes screenshots of every screen to ui/screenshots/ for people to look at: light, dark,
// Arabic, and the window at its minimum size. Besides the screens: the answer to a press (a saved
// report, a failed look-up, a failed clearing of the history) in view, results made in Japanese
// and in Portuguese under the Arabic page, the language list open, and the history row and the
// result of an e-mail checked in Arabic, whose attachment's name holds a right-to-left override.
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { parado, preparar } from './ambiente.js';
import { ANALISE, DOMINIO, HISTORICO, textosDoMotor } from './analise.js';

const pasta = fileURLToPath(new URL('../screenshots/', import.meta.url));
const variantes = [
  { nome: 'claro', escuro: false },
  { nome: 'escuro', escuro: true },
  { nome: 'arabe', escuro: false, idioma: 'ar' },
  { nome: 'arabe-escuro', escuro: true, idioma: 'ar' },
  { nome: 'minimo', escuro: false, largura: 1024, altura: 560 },
  { nome: 'minimo-escuro', escuro: true, largura: 1024, altura: 560 },
];

const LINK =
  'Correios: sua encomenda está retida. Pague a taxa em até 24h: http://correios-rastreio-entrega.top/taxa';
const BOLETO = '34191.79001 01043.510047 91020.150008 1 12340000025990';
const PIX = 'Oi mãe, troquei de número. Me faz um pix de 1.800? É urgente';

async function clicarSecao(pagina, indice) {
  await pagina.locator('.rail .nav-b').nth(indice).click();
  await pagina.waitForTimeout(450);
}

async function conferir(pagina, texto) {
  await clicarSecao(pagina, 0);
  const outra = pagina.locator('.foot .btn-primary');
  if (await outra.count()) await outra.click();
  await pagina.locator('#entrada').fill(texto);
  await pagina.locator('#entrada').press('Control+Enter');
  await pagina.waitForSelector('.diag');
  await pagina.waitForTimeout(450);
}

const ambiente = await preparar();
await mkdir(pasta, { recursive: true });
try {
  for (const v of variantes) {
    const pagina = await ambiente.novaPagina({
      escuro: v.escuro,
      idioma: v.idioma,
      largura: v.largura,
      altura: v.altura,
    });
    const foto = (nome) => pagina.screenshot({ path: `${pasta}${v.nome}-${nome}.png` });
    await pagina.waitForTimeout(450);
    await foto('1-conferir');
    await pagina.locator('#entrada').fill('   ');
    await pagina.locator('#entrada').press('Control+Enter');
    await pagina.waitForSelector('.erro-box');
    await pagina.locator('#entrada').fill(BOLETO);
    await foto('2-conferir-erro-boleto');
    await conferir(pagina, LINK);
    await pagina.locator('.advice .btn').first().click();
    await pagina.waitForSelector('.advice .btn', { state: 'detached' });
    await pagina.locator('.foot .btn-outline').click();
    await pagina.waitForSelector('.advice');
    await pagina.locator('.scroll').evaluate((e) => e.scrollTo(0, 0));
    await pagina.waitForTimeout(200);
    await foto('3-resultado-alto');
    await pagina.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await foto('4-resultado-alto-fim');
    await conferir(pagina, BOLETO);
    await foto('5-resultado-boleto');
    await conferir(pagina, PIX);
    await foto('6-resultado-numero-novo');
    await clicarSecao(pagina, 1);
    await foto('7-jacai');
    await clicarSecao(pagina, 3);
    await foto('8-dicas');
    await clicarSecao(pagina, 2);
    await pagina.waitForSelector('.item.clica');
    await foto('9-historico');
    await pagina.locator('.tb-lang [role=combobox]').click();
    await pagina.getByRole('listbox').waitFor();
    await foto('14-idiomas');
    await pagina.close();

    const opcoes = { escuro: v.escuro, idioma: v.idioma, largura: v.largura, altura: v.altura };
    const salva = await ambiente.novaPagina(opcoes);
    await conferir(salva, LINK);
    await salva.locator('.foot .btn-outline').click();
    await salva.locator('.advice .btn-ghost').waitFor();
    await parado(salva);
    await salva.screenshot({ path: `${pasta}${v.nome}-10-aviso-salvo.png` });
    await salva.close();

    // A look-up the network refused, against a stand-in for the native side.
    const semRede = await ambiente.novaPagina({
      ...opcoes,
      nativo: {
        respostas: { conferir: ANALISE },
        recusas: {
          idade_do_dominio: {
            erro: 'rede',
            mensagem: 'Operation timed out after 10000 milliseconds',
          },
        },
      },
    });
    await conferir(semRede, LINK);
    await semRede.locator('.advice .btn', { hasText: DOMINIO }).click();
    await semRede.locator('.erro-box').waitFor();
    await parado(semRede);
    await semRede.screenshot({ path: `${pasta}${v.nome}-11-erro-consulta.png` });
    await semRede.close();

    // A history of an e-mail checked in Arabic and a text with an override, against a stand-in
    // that cannot clear it (another copy of the program holds its lock); the e-mail reopened.
    const misto = await ambiente.novaPagina({
      ...opcoes,
      nativo: {
        respostas: { historico: HISTORICO },
        recusas: { limpar_historico: textosDoMotor(v.idioma ?? 'pt-BR')('msg-historico-em-uso') },
      },
    });
    await clicarSecao(misto, 2);
    await misto.waitForSelector('.item.clica');
    await misto.screenshot({ path: `${pasta}${v.nome}-15-historico-misto.png` });
    await misto.locator('.stage .acoes .btn-ghost').click();
    await misto.locator('.erro-box').waitFor();
    await parado(misto);
    await misto.screenshot({ path: `${pasta}${v.nome}-16-historico-erro-ao-apagar.png` });
    await misto.locator('.item.clica').first().click();
    await misto.waitForSelector('.diag');
    await misto.locator('table.smart').evaluate((e) => e.scrollIntoView({ block: 'start' }));
    await misto.waitForTimeout(200);
    await misto.screenshot({ path: `${pasta}${v.nome}-17-resultado-email-arabe.png` });
    await misto.close();

    // Results made in another language, then the page switched to Arabic.
    if (v.idioma === 'ar') {
      for (const [origem, nome] of [
        ['ja', '12-resultado-japones'],
        ['pt-BR', '13-resultado-portugues'],
      ]) {
        const outra = await ambiente.novaPagina({ ...opcoes, idioma: origem });
        await conferir(outra, LINK);
        await outra.locator('.tb-lang [role=combobox]').click();
        await outra.locator('.tb-lang [role=option][lang="ar"]').click();
        await outra.waitForFunction(() => document.documentElement.dir === 'rtl');
        await outra.waitForTimeout(300);
        await outra.screenshot({ path: `${pasta}${v.nome}-${nome}.png` });
        await outra.locator('.foot .btn-outline').click();
        await outra.locator('.advice .btn-ghost').waitFor();
        await parado(outra);
        await outra.screenshot({ path: `${pasta}${v.nome}-${nome}-salvo.png` });
        await outra.close();
      }
    }
  }
  console.log(`screenshots in ${pasta}`);
  if (ambiente.problemas.length) console.log(ambiente.problemas.join('\n'));
} finally {
  await ambiente.encerrar();
}
