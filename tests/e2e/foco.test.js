// The keyboard focus in the real window, with the program started as a person starts it (no
// WebDriver, whose synthetic keys differ from X's: under X, Shift+Tab is ISO_Left_Tab). On every
// screen, in Portuguese and in Arabic, xdotool presses Tab and then Shift+Tab all the way round;
// after every press the window must differ from how it looks with nothing focused, and from how
// it looked after the press before, so a focus is shown at every press and it moved. The window is
// tall enough that no screen scrolls, so any difference is the focus. Run under a display:
// MK_TELA=1920x1900x24 tools/com-tela.sh node --test tests/e2e/foco.test.js
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { aguardar, dormir, janelaDe, prepararAmbiente, raiz, xdotool } from './programa.js';

const LARGURA = 1280;
const ALTURA = 1800;
// A channel that moves by more than this counts as a changed pixel (antialiasing stays below).
const LIMIAR_DO_CANAL = 24;
// The smallest focus ring, around a window button, changes some hundreds of pixels; a blinking
// caret changes some tens, and two pictures that differ by fewer than IGUAIS are the same.
const MINIMO_DE_FOCO = 150;
const IGUAIS = 60;
const MENSAGEM =
  'Correios: sua encomenda esta retida. Pague a taxa em http://correios-entrega-taxa.top/pagar';
const SECOES = { conferir: 0, jacai: 1, historico: 2, dicas: 3 };

/** The X picture helper built with the tests: one process, a picture per request. */
function abrirCaptura() {
  const binario =
    process.env.MK_CAPTURA ??
    ['dev', 'release']
      .map((p) => path.join(raiz, 'build', p, 'tests/e2e/mk-captura'))
      .find((c) => existsSync(c));
  assert.ok(binario, 'mk-captura is not built');
  const filho = spawn(binario, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  // The chunks read so far, joined only once a whole picture is there.
  let pedacos = [];
  let lidos = 0;
  const pedidos = [];
  filho.stdout.on('data', (d) => {
    pedacos.push(d);
    lidos += d.length;
    while (pedidos.length > 0 && lidos >= pedidos[0].bytes) {
      const { bytes, pronto } = pedidos.shift();
      const tudo = Buffer.concat(pedacos, lidos);
      pronto(tudo.subarray(0, bytes));
      pedacos = lidos > bytes ? [tudo.subarray(bytes)] : [];
      lidos -= bytes;
    }
  });
  return {
    foto(x, y, w, h) {
      return new Promise((pronto) => {
        pedidos.push({ bytes: w * h * 3, pronto });
        filho.stdin.write(`${x} ${y} ${w} ${h}\n`);
      });
    },
    fechar() {
      filho.stdin.end();
    },
  };
}

/** Pixels that differ between two pictures, leaving out those of `mascara`. */
function diferenca(a, b, mascara) {
  let n = 0;
  for (let p = 0, i = 0; i < a.length; p += 1, i += 3) {
    if (mascara?.[p]) continue;
    if (
      Math.abs(a[i] - b[i]) > LIMIAR_DO_CANAL ||
      Math.abs(a[i + 1] - b[i + 1]) > LIMIAR_DO_CANAL ||
      Math.abs(a[i + 2] - b[i + 2]) > LIMIAR_DO_CANAL
    ) {
      n += 1;
    }
  }
  return n;
}

let amb;
let captura;
before(async () => {
  amb = await prepararAmbiente({ driver: false });
  captura = abrirCaptura();
});
after(async () => {
  captura?.fechar();
  await amb?.fechar();
});

/** The program in a language, its window placed at the top left and made tall. */
async function abrirEm(idioma) {
  const p = await amb.iniciar({ LANGUAGE: idioma });
  xdotool('windowsize', '--sync', p.janela, String(LARGURA), String(ALTURA));
  xdotool('windowmove', '--sync', p.janela, '0', '0');
  xdotool('windowactivate', '--sync', p.janela);
  const g = xdotool('getwindowgeometry', '--shell', p.janela);
  const [x, y, w, h] = ['X', 'Y', 'WIDTH', 'HEIGHT'].map((k) =>
    Number(new RegExp(`^${k}=(\\d+)`, 'm').exec(g)[1]),
  );
  assert.deepEqual([w, h], [LARGURA, ALTURA]);
  const rtl = idioma === 'ar';
  const janela = {
    ...p,
    foto: () => captura.foto(x, y, w, h),
    /**
     * A picture once the window keeps still (moving parts left out); with `anterior`, once it has
     * also changed from that picture, or after a while when it does not change.
     */
    async fotoParada(mascara, anterior) {
      let antes = await janela.foto();
      const limite = Date.now() + 3000;
      while (anterior && diferenca(antes, anterior, mascara) < IGUAIS && Date.now() < limite) {
        await dormir(40);
        antes = await janela.foto();
      }
      for (let i = 0; i < 20; i += 1) {
        await dormir(80);
        const agora = await janela.foto();
        if (diferenca(antes, agora, mascara) < IGUAIS) return agora;
        antes = agora;
      }
      return antes;
    },
    /**
     * A press on the empty part of the rail, below its entries: nothing is focused, and the next
     * Tab goes to the rail's first entry, the next Shift+Tab to the last control before it.
     */
    soltarFoco() {
      const xNoTrilho = rtl ? x + w - 124 : x + 124;
      xdotool('mousemove', '--sync', String(xNoTrilho), String(y + Math.round(h * 0.6)));
      xdotool('click', '1');
    },
  };
  // The page is drawn when two pictures a moment apart agree and the window is no longer blank.
  await dormir(1500);
  await janela.fotoParada();
  return janela;
}

/** The pixels that change on their own (the red lamp's halo, a turning loader), widened a bit. */
async function partesQueSeMexem(janela) {
  const fotos = [];
  for (let i = 0; i < 4; i += 1) {
    fotos.push(await janela.foto());
    await dormir(350);
  }
  const mascara = new Uint8Array(LARGURA * ALTURA);
  for (let k = 1; k < fotos.length; k += 1) {
    const [a, b] = [fotos[0], fotos[k]];
    for (let p = 0; p < mascara.length; p += 1) {
      const i = p * 3;
      if (
        Math.abs(a[i] - b[i]) > LIMIAR_DO_CANAL ||
        Math.abs(a[i + 1] - b[i + 1]) > LIMIAR_DO_CANAL ||
        Math.abs(a[i + 2] - b[i + 2]) > LIMIAR_DO_CANAL
      ) {
        const [px, py] = [p % LARGURA, Math.floor(p / LARGURA)];
        for (let dy = -4; dy <= 4; dy += 1) {
          for (let dx = -4; dx <= 4; dx += 1) {
            const [qx, qy] = [px + dx, py + dy];
            if (qx >= 0 && qx < LARGURA && qy >= 0 && qy < ALTURA) mascara[qy * LARGURA + qx] = 1;
          }
        }
      }
    }
  }
  return mascara;
}

/**
 * One round of `tecla` from nothing focused: every press must show a focus and move it, until the
 * focus is back where the first press put it. Gives the number of stops.
 */
async function volta(janela, tela, tecla) {
  janela.soltarFoco();
  // What moves on its own is learnt once the focus has gone and the window stands still.
  await janela.fotoParada();
  const mascara = await partesQueSeMexem(janela);
  const mexidos = mascara.reduce((n, m) => n + m, 0);
  assert.ok(mexidos < mascara.length / 50, `${tela}: ${mexidos} pixels keep moving`);
  const nada = await janela.fotoParada(mascara);
  let primeira = null;
  let anterior = nada;
  for (let i = 1; i <= 60; i += 1) {
    xdotool('key', '--clearmodifiers', tecla);
    const foto = await janela.fotoParada(mascara, anterior);
    const onde = `${tela}, ${tecla} press ${i}`;
    const comFoco = diferenca(foto, nada, mascara);
    assert.ok(comFoco >= MINIMO_DE_FOCO, `${onde}: no focus shown (${comFoco} pixels changed)`);
    const andou = diferenca(foto, anterior, mascara);
    assert.ok(andou >= MINIMO_DE_FOCO, `${onde}: the focus did not move (${andou} pixels)`);
    if (primeira === null) primeira = foto;
    else if (diferenca(foto, primeira, mascara) < IGUAIS) return i - 1;
    anterior = foto;
  }
  throw new Error(`${tela}: ${tecla} did not come round in 60 presses`);
}

/** Both rounds of a screen; they stop at the same number of controls. */
async function voltas(janela, tela, minimo) {
  const adiante = await volta(janela, tela, 'Tab');
  const atras = await volta(janela, tela, 'shift+Tab');
  assert.equal(atras, adiante, `${tela}: Tab stops ${adiante} times, Shift+Tab ${atras}`);
  assert.ok(adiante >= minimo, `${tela}: only ${adiante} stops`);
}

/**
 * A check typed as a person types it, sent with Ctrl+Enter: the text area is the first control
 * after the rail's four entries.
 */
async function conferirMensagem(janela) {
  janela.soltarFoco();
  await dormir(200);
  for (let i = 0; i < 5; i += 1) xdotool('key', 'Tab');
  xdotool('type', '--delay', '4', MENSAGEM);
  xdotool('key', '--clearmodifiers', 'ctrl+Return');
  await dormir(1500);
  await janela.fotoParada();
}

/** The section's rail entry, reached with the keyboard and pressed with Return. */
async function irPara(janela, secao) {
  janela.soltarFoco();
  await dormir(200);
  for (let i = 0; i <= SECOES[secao]; i += 1) xdotool('key', 'Tab');
  xdotool('key', 'Return');
  await dormir(800);
  await janela.fotoParada();
}

// The title bar's five controls and the rail's four entries come before any screen's own.
const DA_MOLDURA = 9;

for (const idioma of ['pt_BR', 'ar']) {
  test(`Tab and Shift+Tab show a focus at every press on every screen (${idioma})`, async () => {
    const janela = await abrirEm(idioma);
    try {
      await voltas(janela, `${idioma} check form`, DA_MOLDURA + 2);

      await conferirMensagem(janela);
      await voltas(janela, `${idioma} result`, DA_MOLDURA + 4);

      for (const secao of ['jacai', 'historico', 'dicas']) {
        await irPara(janela, secao);
        await voltas(janela, `${idioma} ${secao}`, DA_MOLDURA + (secao === 'historico' ? 2 : 0));
      }
    } finally {
      await janela.fechar();
    }
    assert.doesNotMatch(janela.erro(), /AddressSanitizer|runtime error/);
  });
}

// Where a person clicks, in the window laid out at LARGURA pixels: the rail's entries (the same
// rows in both directions), the language picker and the check screen's "open a file" button.
const LINHAS_DO_TRILHO = [115, 188, 250, 320];
const ONDE = {
  pt_BR: { idiomas: [1030, 20], abrirArquivo: [619, 480] },
  ar: { idiomas: [222, 20], abrirArquivo: [712, 480] },
};

/** Keys pressed after a click: each must change the window by a focus shown and moved. */
async function passos(janela, onde, teclas) {
  const mascara = await partesQueSeMexem(janela);
  let anterior = await janela.fotoParada(mascara);
  const fotos = [anterior];
  for (const [i, tecla] of teclas.entries()) {
    xdotool('key', '--clearmodifiers', tecla);
    const foto = await janela.fotoParada(mascara, anterior);
    const andou = diferenca(foto, anterior, mascara);
    assert.ok(andou >= MINIMO_DE_FOCO, `${onde}, ${tecla} press ${i + 1}: nothing shown (${andou})`);
    anterior = foto;
    fotos.push(foto);
  }
  return { fotos, mascara };
}

/** The file dialog's title in a page language, as the page's catalogue words it. */
function tituloDoEscolher(idioma) {
  const catalogo = readFileSync(path.join(raiz, 'ui/locales', `${idioma}.ftl`), 'utf8');
  return /^dlg-escolher-titulo = (.*?)\r?$/m.exec(catalogo)[1];
}

/** A visible window of the program's besides its own window and dialogs: a tooltip. */
function dicaAberta(janela) {
  let achadas = '';
  try {
    achadas = xdotool('search', '--onlyvisible', '--class', 'Marlowen-korvane');
  } catch {
    return false;
  }
  return achadas
    .split('\n')
    .filter((id) => id && id !== janela.janela)
    .some((id) => !/^Marlowen Korvane$/.test(xdotool('getwindowname', id)));
}

for (const idioma of ['pt_BR', 'ar']) {
  test(`after a click, Tab and Shift+Tab still step and show a focus (${idioma})`, async () => {
    const janela = await abrirEm(idioma);
    const rtl = idioma === 'ar';
    const noTrilho = (secao) => [rtl ? LARGURA - 124 : 124, LINHAS_DO_TRILHO[SECOES[secao]]];
    const clicar = async ([x, y]) => {
      xdotool('mousemove', '--sync', String(x), String(y));
      xdotool('click', '1');
      await dormir(600);
    };
    const ida = ['shift+Tab', 'shift+Tab', 'shift+Tab', 'Tab', 'Tab', 'Tab'];
    try {
      // The entry already current, on the check screen.
      await clicar(noTrilho('conferir'));
      await passos(janela, `${idioma} check form, after clicking its entry`, ida);

      // The file dialog opened with a click and cancelled with Escape.
      await clicar(ONDE[idioma].abrirArquivo);
      const titulo = tituloDoEscolher(idioma === 'ar' ? 'ar' : 'pt-BR');
      const dialogo = await aguardar(() => janelaDe(janela.pid, `^${titulo}$`), {
        oQue: 'the file dialog',
      });
      xdotool('windowactivate', '--sync', dialogo);
      await dormir(400);
      xdotool('key', 'Escape');
      await aguardar(() => xdotool('getactivewindow') === janela.janela, {
        oQue: 'the window back in front',
      });
      await dormir(500);
      await passos(janela, `${idioma} check form, after the file dialog`, ida);

      // The language list opened with a click and closed with Escape: the picker shows its
      // ring; Shift+Tab shows it on the control before, and Tab brings it back to the picker.
      await clicar(ONDE[idioma].idiomas);
      xdotool('key', 'Escape');
      const { fotos, mascara } = await passos(janela, `${idioma} language picker`, [
        'shift+Tab',
        'Tab',
      ]);
      const voltou = diferenca(fotos[2], fotos[0], mascara);
      assert.ok(voltou < IGUAIS, `${idioma} language picker: its ring did not come back (${voltou})`);

      // Moving onto the picker and pressing at once: the list opens and no tooltip comes over it.
      for (let vez = 1; vez <= 3; vez += 1) {
        xdotool('mousemove', '--sync', String(LARGURA / 2), String(ALTURA / 2));
        await dormir(800);
        const [x, y] = ONDE[idioma].idiomas;
        xdotool('mousemove', String(x + vez), String(y), 'click', '1');
        const fim = Date.now() + 2500;
        while (Date.now() < fim) {
          assert.ok(!dicaAberta(janela), `${idioma}: a tooltip over the open list (try ${vez})`);
          await dormir(100);
        }
        xdotool('key', 'Escape');
        await dormir(300);
      }

      // A result, then the result's entry clicked.
      await conferirMensagem(janela);
      await clicar(noTrilho('conferir'));
      await passos(janela, `${idioma} result, after clicking its entry`, ida);

      // A guide and the history, each reached with a click on its entry.
      for (const secao of ['jacai', 'historico']) {
        await clicar(noTrilho(secao));
        await dormir(600);
        await passos(janela, `${idioma} ${secao}, after clicking its entry`, ida);
      }
    } finally {
      await janela.fechar();
    }
    assert.doesNotMatch(janela.erro(), /AddressSanitizer|runtime error/);
  });
}
