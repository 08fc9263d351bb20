// Renders the mark and the logo from their SVG drawings with the system's Chromium:
// icons/<n>.png for the program and ui/src/visual/logo.png for the title bar.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { abrirNavegador } from '../e2e/navegador.js';

const icones = fileURLToPath(new URL('../../icons/', import.meta.url));
const visual = fileURLToPath(new URL('../src/visual/', import.meta.url));
const TAMANHOS = [16, 32, 48, 64, 128, 256, 512];

async function desenhar(pagina, svg, largura, altura, destino) {
  // Chromium cannot paint a viewport as small as an icon: draw in a large one and clip.
  await pagina.setViewportSize({ width: 640, height: 640 });
  const dados = Buffer.from(svg).toString('base64');
  await pagina.setContent(
    `<html><body style="margin:0;background:transparent">` +
      `<img src="data:image/svg+xml;base64,${dados}" width="${largura}" height="${altura}"` +
      ` style="display:block"></body></html>`,
  );
  await pagina.evaluate(() => document.querySelector('img').decode());
  await pagina.screenshot({
    path: destino,
    omitBackground: true,
    clip: { x: 0, y: 0, width: largura, height: altura },
  });
}

const { contexto, fechar } = await abrirNavegador();
try {
  const pagina = await contexto.newPage();
  const marca = await readFile(join(icones, 'marca.svg'), 'utf8');
  for (const n of TAMANHOS) await desenhar(pagina, marca, n, n, join(icones, `${n}.png`));
  const logo = await readFile(join(icones, 'logo.svg'), 'utf8');
  await desenhar(pagina, logo, 367, 294, join(visual, 'logo.png'));
} finally {
  await fechar();
}
