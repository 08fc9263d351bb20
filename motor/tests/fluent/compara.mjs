// Formats every message of the nine engine catalogues with @fluent/bundle (the page's Fluent
// runtime) and compares with what our formatter printed. Exit 77 (skip) when the package cannot
// be found: it comes with the page's npm packages.
// Usage: node compara.mjs <formatar_todos> <locales dir> <ui/package.json>
// MK_FLUENT_BUNDLE_FROM may name another package.json (or folder) to resolve the package from.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [executavel, pastaLocales, pacoteUi] = process.argv.slice(2);

async function carregarFluent() {
  let origem = process.env.MK_FLUENT_BUNDLE_FROM || pacoteUi;
  if (origem && !origem.endsWith(".json")) origem = path.join(origem, "package.json");
  try {
    const require = createRequire(path.resolve(origem));
    const modulo = await import(pathToFileURL(require.resolve("@fluent/bundle")).href);
    return modulo.FluentBundle ? modulo : modulo.default;
  } catch {
    return null;
  }
}

const fluent = await carregarFluent();
if (!fluent) {
  console.log("@fluent/bundle not found: skipped");
  process.exit(77);
}
const { FluentBundle, FluentResource, FluentNumber } = fluent;

// Our formatter writes numbers in plain decimal form; only the plural choice is compared.
class NumeroSimples extends FluentNumber {
  toString() {
    return String(this.value);
  }
}

const linhas = execFileSync(executavel, { encoding: "utf8", maxBuffer: 64 << 20 })
  .split("\n")
  .filter(Boolean)
  .map((l) => JSON.parse(l));

const pacotes = new Map();
const ids = new Map();
for (const codigo of ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"]) {
  const texto = readFileSync(path.join(pastaLocales, `${codigo}.ftl`), "utf8");
  const pacote = new FluentBundle(codigo, { useIsolating: false });
  const erros = pacote.addResource(new FluentResource(texto));
  if (erros.length) throw new Error(`${codigo}: ${erros.join("; ")}`);
  pacotes.set(codigo, pacote);
  ids.set(codigo, new FluentResource(texto).body.map((m) => m.id));
}

let falhas = 0;
const vistos = new Map();
for (const { idioma, id, args, texto } of linhas) {
  const pacote = pacotes.get(idioma);
  const mensagem = pacote.getMessage(id);
  const argumentos = {};
  for (const [nome, valor] of Object.entries(args))
    argumentos[nome] = typeof valor === "number" ? new NumeroSimples(valor) : valor;
  const erros = [];
  const esperado = mensagem?.value ? pacote.formatPattern(mensagem.value, argumentos, erros) : null;
  if (esperado !== texto || erros.length) {
    falhas++;
    console.error(`${idioma} ${id} ${JSON.stringify(args)}\n  ours:   ${texto}\n  bundle: ${esperado}`);
  }
  vistos.set(idioma, (vistos.get(idioma) ?? new Set()).add(id));
}
for (const [codigo, lista] of ids) {
  const faltam = lista.filter((id) => !vistos.get(codigo)?.has(id));
  if (faltam.length) {
    falhas++;
    console.error(`${codigo}: ${faltam.length} messages not printed, the first ${faltam[0]}`);
  }
}
console.log(`${linhas.length} formatted messages compared, ${falhas} differences`);
process.exit(falhas ? 1 : 0);
