// A tiny static server for the built page on 127.0.0.1, sending the program's content security
// policy with every file, as the shell does.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

export const POLITICA =
  "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
};

export function servir(pasta) {
  const servidor = createServer(async (pedido, resposta) => {
    const caminho = decodeURIComponent(new URL(pedido.url, 'http://x').pathname);
    const relativo = normalize(caminho === '/' ? '/index.html' : caminho);
    if (relativo.includes('..')) {
      resposta.writeHead(400).end();
      return;
    }
    try {
      const dados = await readFile(join(pasta, relativo));
      resposta.writeHead(200, {
        'Content-Type': TIPOS[extname(relativo)] ?? 'application/octet-stream',
        'Content-Security-Policy': POLITICA,
      });
      resposta.end(dados);
    } catch {
      resposta.writeHead(404, { 'Content-Security-Policy': POLITICA }).end();
    }
  });
  return new Promise((pronto) => {
    servidor.listen(0, '127.0.0.1', () => {
      const { port } = servidor.address();
      pronto({ endereco: `http://127.0.0.1:${port}`, fechar: () => servidor.close() });
    });
  });
}
