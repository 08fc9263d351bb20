// Screenshots of every screen of the real program in light, dark and Arabic, for people to
// look at: the check form, a paste held beside its box, a result, the two guides and the history;
// and the answer to a press (a saved report, a failed look-up, a clearing of the history that
// failed) in view, the language list open under the pointer, and, in Arabic, results made in
// Japanese and in Portuguese, and an e-mail whose attachment's name holds a right-to-left
// override: its result, its history row and its saved report. Run under a display:
// tools/capturas.sh [folder].
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { execFileSync, spawn } from 'node:child_process';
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
import { EMAIL_COM_ANEXO_INVERTIDO } from './amostras.js';

const pasta = path.resolve(process.argv[2] ?? path.join(raiz, 'build/capturas'));
const MENSAGEM =
  'Correios: sua encomenda esta retida. Pague a taxa de R$ 12,90 em ate 24h: https://correios-rastreio-taxa.top/pagar';
// Its domain's age cannot be looked up: the service answers 503.
const FORA_DO_AR = 'receita-restituicao-lote.top';
const MENSAGEM_SEM_IDADE = `Receita Federal: sua restituicao foi liberada. Confirme seus dados hoje em https://${FORA_DO_AR}/cpf`;

/** A dialog's title in one page language, as the page's catalogue words it. */
function tituloDoDialogo(idioma, id = 'dlg-salvar-titulo') {
  const catalogo = readFileSync(path.join(raiz, 'ui/locales', `${idioma}.ftl`), 'utf8');
  return new RegExp(`^${id} = (.*?)\\r?$`, 'm').exec(catalogo)[1];
}
const tituloDoSalvar = (idioma) => tituloDoDialogo(idioma);

const variantes = [
  { nome: 'claro', idioma: 'pt-BR', tema: 'light' },
  { nome: 'escuro', idioma: 'pt-BR', tema: 'dark' },
  { nome: 'arabe', idioma: 'ar', tema: 'light' },
];

async function main() {
  mkdirSync(pasta, { recursive: true });
  const amb = await prepararAmbiente({ idadeDoDominio: 3, foraDoAr: [FORA_DO_AR] });
  // Reports go to the Documents folder, called as on a Portuguese desktop.
  mkdirSync(amb.caminho('Documentos'));
  writeFileSync(
    amb.caminho('config', 'user-dirs.dirs'),
    'XDG_DOCUMENTS_DIR="$HOME/Documentos"\n',
  );
  let s;
  try {
    s = await amb.abrir();
    const existe = (sel) => s.executar('return !!document.querySelector(arguments[0])', sel);
    // Clicks and typing by script: after the driver's own input events its snapshots of this
    // view never complete (the journeys drive the real input).
    const clicar = (sel) =>
      aguardar(() => s.executar('const e = document.querySelector(arguments[0]); e?.click(); return !!e', sel), {
        oQue: sel,
      });
    const secao = (i) => s.executar('document.querySelectorAll(".rail .nav-b")[arguments[0]].click()', i);
    const foto = async (nome, { manterFoco = false } = {}) => {
      // Let the fonts settle and transitions end before the picture.
      await aguardar(() => s.executar('return document.fonts.status === "loaded"'));
      // With a blinking caret in the page the driver's snapshot never completes.
      if (!manterFoco) await s.executar('document.activeElement?.blur()');
      await dormir(400);
      const arquivo = path.join(pasta, `${nome}.png`);
      // The window's place on the screen as X has it (ImageMagick's import), tooltips and all:
      // the driver's own snapshot of this view stalls once the page has redrawn.
      const janela = await aguardar(() => janelaDe(s.pid, '^Marlowen Korvane$'));
      const geometria = xdotool('getwindowgeometry', '--shell', janela);
      const [x, y, w, h] = ['X', 'Y', 'WIDTH', 'HEIGHT'].map((k) =>
        Number(new RegExp(`^${k}=(\\d+)`, 'm').exec(geometria)[1]),
      );
      const recorte = `${w}x${h}+${x}+${y}`;
      execFileSync('import', ['-window', 'root', '-crop', recorte, '+repage', arquivo]);
      console.log(arquivo);
    };
    const escolherIdioma = async (idioma) => {
      await clicar('.tb-lang [role=combobox]');
      await clicar(`.tb-lang [role=option][lang="${idioma}"]`);
      const lingua = 'return document.documentElement.lang === arguments[0]';
      await aguardar(() => s.executar(lingua, idioma));
    };
    const conferir = async (texto) => {
      await secao(0);
      if (await existe('.foot .btn-primary')) await clicar('.foot .btn-primary');
      await aguardar(() => existe('#entrada'));
      await s.executar(
        `const area = document.querySelector('#entrada');
         area.value = arguments[0];
         area.dispatchEvent(new Event('input', { bubbles: true }));`,
        texto,
      );
      await clicar('.acoes .btn-primary');
      await aguardar(() => existe('.verdict'), { oQue: 'the result' });
    };
    // Until the scroll area has kept still a while: a smooth scroll has ended.
    const parado = async () => {
      let antes = -1;
      await aguardar(
        async () => {
          const agora = await s.executar('return document.querySelector(".scroll").scrollTop');
          const quieto = agora === antes;
          antes = agora;
          return quieto;
        },
        { passo: 300, oQue: 'the scroll to end' },
      );
    };
    // The save dialog answered with the name it suggests, in the Documents folder.
    const caminhoSalvo = () =>
      s.executar('return document.querySelector(\'.advice bdi[dir="ltr"]\')?.textContent ?? ""');
    const salvar = async (idioma) => {
      const antes = await caminhoSalvo();
      await clicar('.foot .btn-outline');
      const dialogo = await aguardar(() => janelaDe(s.pid, tituloDoSalvar(idioma)), {
        oQue: 'the save dialog',
      });
      xdotool('windowactivate', '--sync', dialogo);
      await dormir(500);
      xdotool('key', 'Return');
      await aguardar(async () => (await caminhoSalvo()) !== antes, { oQue: 'the saved notice' });
      await parado();
    };

    for (const v of variantes) {
      console.error(`${v.nome}: language and theme`);
      await escolherIdioma(v.idioma);
      if (!(await s.executar('return document.documentElement.classList.contains(arguments[0])', v.tema))) {
        await clicar('.tb-btn');
        await aguardar(() => s.executar('return document.documentElement.classList.contains(arguments[0])', v.tema));
      }

      await secao(0);
      if (await existe('.foot .btn-primary')) await clicar('.foot .btn-primary');
      await aguardar(() => existe('#entrada'));
      console.error(`${v.nome}: screens`);
      await foto(`${v.nome}-conferir`);

      // A paste too large for the box, held beside it; the box keeps the focus.
      await s.executar(
        `const area = document.querySelector('#entrada');
         area.focus();
         const dados = new DataTransfer();
         dados.setData('text/plain', arguments[0].repeat(2000));
         area.dispatchEvent(
           new ClipboardEvent('paste', { clipboardData: dados, bubbles: true, cancelable: true }),
         );`,
        `[12/03/2025 10:41] Ana: ${MENSAGEM}\n[12/03/2025 10:42] Mãe: Vou ver com seu pai.\n`,
      );
      await aguardar(() => existe('.colagem'), { oQue: 'the held paste' });
      await foto(`${v.nome}-colagem`, { manterFoco: true });
      await clicar('.colagem .btn');

      await s.executar(
        `const area = document.querySelector('#entrada');
         area.value = arguments[0];
         area.dispatchEvent(new Event('input', { bubbles: true }));`,
        MENSAGEM,
      );
      await clicar('.acoes .btn-primary');
      await aguardar(() => existe('.verdict'), { oQue: 'the result' });
      await clicar('.advice .btn');
      await aguardar(() => s.executar('return document.querySelectorAll("table.smart tr").length > 1'), {
        oQue: 'the domain age',
      });
      await foto(`${v.nome}-resultado`);
      await salvar(v.idioma);
      await foto(`${v.nome}-resultado-salvo`);

      await conferir(MENSAGEM_SEM_IDADE);
      await clicar('.advice .btn');
      await aguardar(() => existe('.erro-box'), { oQue: 'the look-up error' });
      await parado();
      await foto(`${v.nome}-erro-consulta`);

      // The list opened from the keyboard, then the pointer brought over it from outside the
      // window: the picker's tooltip would show over the options.
      const janela = await aguardar(() => janelaDe(s.pid, '^Marlowen Korvane$'));
      xdotool('windowactivate', '--sync', janela);
      xdotool('mousemove', '0', '0');
      await s.executar('document.querySelector(".tb-lang [role=combobox]").focus()');
      xdotool('key', 'Down');
      await aguardar(() => existe('.tb-lang-lista:not([hidden])'), { oQue: 'the language list' });
      const [ox, oy] = await s.executar(
        `const r = document.querySelector('.tb-lang-lista li').getBoundingClientRect();
         return [r.left + r.width / 2, r.top + r.height / 2];`,
      );
      const onde = xdotool('getwindowgeometry', '--shell', janela);
      const [jx, jy] = ['X', 'Y'].map((k) => Number(new RegExp(`^${k}=(\\d+)`, 'm').exec(onde)[1]));
      xdotool('mousemove', String(Math.round(jx + ox)), String(Math.round(jy + oy)));
      await dormir(2000);
      await foto(`${v.nome}-idiomas`, { manterFoco: true });
      xdotool('key', 'Escape');
      xdotool('mousemove', '0', '0');

      // The pointer brought onto the picker and pressed at once, as a person clicks: the list
      // opens under the pointer, and no tooltip comes over it a moment later.
      await dormir(600);
      const [px, py] = await s.executar(
        `const r = document.querySelector('.tb-lang [role=combobox]').getBoundingClientRect();
         return [r.left + r.width / 2, r.top + r.height / 2];`,
      );
      xdotool('mousemove', String(Math.round(jx + px)), String(Math.round(jy + py)), 'click', '1');
      await aguardar(() => existe('.tb-lang-lista:not([hidden])'), { oQue: 'the list, clicked' });
      await dormir(2000);
      await foto(`${v.nome}-idiomas-clique`, { manterFoco: true });
      xdotool('key', 'Escape');
      xdotool('mousemove', '0', '0');

      // In Arabic, an e-mail read in Arabic: its data rows and excerpts, then its saved report
      // shown in a frame of the page (the report is a page of its own).
      if (v.idioma === 'ar') {
        console.error(`${v.nome}: an e-mail with an override`);
        const eml = amb.caminho('arquivos', 'fatura.eml');
        writeFileSync(eml, EMAIL_COM_ANEXO_INVERTIDO);
        await secao(0);
        if (await existe('.foot .btn-primary')) await clicar('.foot .btn-primary');
        await aguardar(() => existe('#entrada'));
        await clicar('.acoes .btn-outline');
        await responderSeletor(s.pid, tituloDoDialogo('ar', 'dlg-escolher-titulo'), eml);
        await aguardar(() => existe('.verdict'), { oQue: 'the e-mail result' });
        await s.executar(
          'document.querySelector("table.smart").scrollIntoView({ block: "start" })',
        );
        await parado();
        await foto(`${v.nome}-resultado-email`);
        const antes = await caminhoSalvo();
        await salvar(v.idioma);
        const relatorio = await caminhoSalvo();
        if (relatorio !== antes && existsSync(relatorio)) {
          await s.executar(
            `const f = document.createElement('iframe');
             f.id = 'mk-relatorio';
             f.style.cssText =
               'position:fixed;inset:0;width:100%;height:100%;border:0;background:#fff;z-index:9';
             f.srcdoc = arguments[0];
             document.body.append(f);`,
            readFileSync(relatorio, 'utf8'),
          );
          await aguardar(() =>
            s.executar('return !!document.querySelector("#mk-relatorio").contentDocument?.querySelector("pre")'),
          );
          await s.executar(
            'document.querySelector("#mk-relatorio").contentDocument.querySelector("h2").scrollIntoView()',
          );
          await foto(`${v.nome}-relatorio-email`);
          await s.executar('document.querySelector("#mk-relatorio").remove()');
        }
      }

      await secao(1);
      await aguardar(() => existe('.lista'));
      await foto(`${v.nome}-jacai`);
      await secao(2);
      await aguardar(() => existe('.item.clica'));
      await foto(`${v.nome}-historico`);

      // Another copy of the program holds the history's lock past the wait: clearing fails.
      // `cat` holds the lock until its input is closed.
      const trava = spawn('flock', ['-x', `${amb.historico}.lock`, '-c', 'echo preso; exec cat'], {
        stdio: ['pipe', 'pipe', 'ignore'],
      });
      const solta = new Promise((pronto) => trava.once('exit', pronto));
      try {
        await new Promise((pronto) => trava.stdout.once('data', pronto));
        await clicar('.stage .acoes .btn-ghost');
        await aguardar(() => existe('.erro-box'), { oQue: 'the clearing error' });
        await parado();
        await foto(`${v.nome}-historico-erro-ao-apagar`);
      } finally {
        trava.stdin.end();
        await solta;
      }
      await secao(3);
      await aguardar(() => existe('.lista'));
      await foto(`${v.nome}-dicas`);

      // Results made in Japanese and in Portuguese, shown under the Arabic page.
      if (v.idioma === 'ar') {
        for (const [origem, nome] of [
          ['ja', 'japones'],
          ['pt-BR', 'portugues'],
        ]) {
          console.error(`${v.nome}: a result in ${origem}`);
          await escolherIdioma(origem);
          await conferir(MENSAGEM);
          await escolherIdioma('ar');
          await foto(`${v.nome}-resultado-${nome}`);
          await salvar('ar');
          await foto(`${v.nome}-resultado-${nome}-salvo`);
        }
      }
    }
  } catch (e) {
    const linhas = amb.erroDoPrograma().split('\n').filter((l) => l && !/dconf/.test(l));
    console.error(linhas.slice(-30).join('\n'));
    throw e;
  } finally {
    await encerrar(s);
    await amb.fechar();
  }
}

await main();
