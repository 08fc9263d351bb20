// Screenshots of every screen of the real program in light, dark and Arabic, for people to
// look at: the check form, a result, the two guides and the history. Run under a display:
// tools/capturas.sh [folder].
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { aguardar, dormir, encerrar, janelaDe, prepararAmbiente, raiz } from './programa.js';

const pasta = path.resolve(process.argv[2] ?? path.join(raiz, 'build/capturas'));
const MENSAGEM =
  'Correios: sua encomenda esta retida. Pague a taxa de R$ 12,90 em ate 24h: https://correios-rastreio-taxa.top/pagar';

const variantes = [
  { nome: 'claro', idioma: 'pt-BR', tema: 'light' },
  { nome: 'escuro', idioma: 'pt-BR', tema: 'dark' },
  { nome: 'arabe', idioma: 'ar', tema: 'light' },
];

async function main() {
  mkdirSync(pasta, { recursive: true });
  const amb = await prepararAmbiente({ idadeDoDominio: 3 });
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
    const foto = async (nome) => {
      // Let the fonts settle and transitions end before the picture.
      await aguardar(() => s.executar('return document.fonts.status === "loaded"'));
      // With a blinking caret in the page the driver's snapshot never completes.
      await s.executar('document.activeElement?.blur()');
      await dormir(400);
      const arquivo = path.join(pasta, `${nome}.png`);
      // The window as X has it (ImageMagick's import): the driver's own snapshot of this view
      // stalls once the page has redrawn.
      const janela = await aguardar(() => janelaDe(s.pid, '^Marlowen Korvane$'));
      execFileSync('import', ['-window', janela, arquivo]);
      console.log(arquivo);
    };

    for (const v of variantes) {
      console.error(`${v.nome}: language and theme`);
      await clicar('.tb-lang [role=combobox]');
      await clicar(`.tb-lang [role=option][lang="${v.idioma}"]`);
      await aguardar(() => s.executar('return document.documentElement.lang === arguments[0]', v.idioma));
      if (!(await s.executar('return document.documentElement.classList.contains(arguments[0])', v.tema))) {
        await clicar('.tb-btn');
        await aguardar(() => s.executar('return document.documentElement.classList.contains(arguments[0])', v.tema));
      }

      await secao(0);
      if (await existe('.foot .btn-primary')) await clicar('.foot .btn-primary');
      await aguardar(() => existe('#entrada'));
      console.error(`${v.nome}: screens`);
      await foto(`${v.nome}-conferir`);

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

      await secao(1);
      await aguardar(() => existe('.lista'));
      await foto(`${v.nome}-jacai`);
      await secao(2);
      await aguardar(() => existe('.item.clica'));
      await foto(`${v.nome}-historico`);
      await secao(3);
      await aguardar(() => existe('.lista'));
      await foto(`${v.nome}-dicas`);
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
