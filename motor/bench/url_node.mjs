// Node's built-in URL class over the same links as link_bench.cpp, for a side-by-side figure.
// Usage: node motor/bench/url_node.mjs   (Node 18 or later)
import { readFileSync } from 'node:fs';

const links = readFileSync(new URL('./links.txt', import.meta.url), 'utf8')
  .split('\n')
  .filter((l) => l.length > 0)
  .map((l) => (l.includes('://') ? l : `http://${l}`));

function rodada() {
  let n = 0;
  for (const link of links) {
    try {
      n += new URL(link).href.length;
    } catch {
      n += 1;
    }
  }
  return n;
}

// Warm up the JIT, then time whole rounds for about two seconds.
for (let i = 0; i < 20000; i++) rodada();
let rodadas = 0;
let soma = 0;
const inicio = process.hrtime.bigint();
let decorrido = 0n;
while (decorrido < 2_000_000_000n) {
  for (let i = 0; i < 1000; i++) soma += rodada();
  rodadas += 1000;
  decorrido = process.hrtime.bigint() - inicio;
}
const nsPorUrl = Number(decorrido) / (rodadas * links.length);
console.log(`node ${process.version} URL: ${nsPorUrl.toFixed(1)} ns per URL, ` +
  `${(1e9 / nsPorUrl / 1e6).toFixed(2)} M URLs/s over ${links.length} links (checksum ${soma % 997})`);
