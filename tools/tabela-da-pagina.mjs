#!/usr/bin/env node
// Turns a built page folder into the compiled-in page-file table: every file as one brotli
// stream (22-bit window) in one binary blob, and a C++ source that refers to the blob with the
// paths sorted byte-wise, the SHA-256 CSP hashes of the scripts and the inline-content hashes of
// each HTML document. A missing folder yields an empty table so the program still builds.
//
//   node tabela-da-pagina.mjs <folder> <out.cpp> <out.bin> <namespace> <function>
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const [pasta, saidaCpp, saidaBin, espaco, funcao] = process.argv.slice(2);
if (!funcao) {
  console.error("usage: tabela-da-pagina.mjs <folder> <out.cpp> <out.bin> <namespace> <function>");
  process.exit(2);
}

// Every regular file under `raiz`, as "/" + its relative path with "/" separators.
function listar(raiz) {
  const rotas = [];
  const andar = (dir, prefixo) => {
    for (const nome of readdirSync(dir)) {
      const caminho = join(dir, nome);
      const info = statSync(caminho);
      if (info.isDirectory()) andar(caminho, `${prefixo}${nome}/`);
      else if (info.isFile()) rotas.push(`${prefixo}${nome}`);
    }
  };
  andar(raiz, "/");
  // Byte-wise order: the lookup is a binary search over UTF-8 bytes.
  return rotas.sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
}

const blob = `${espaco}_${funcao}_blob`;
const expressao = (bytes) => `'sha256-${createHash("sha256").update(bytes).digest("base64")}'`;

// Inline <script> (without src) and <style> contents of one HTML document.
function hashesEmbutidos(html) {
  const hashes = [];
  for (const m of html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi)) {
    if (!/\bsrc\s*=/i.test(m[1]) && m[2].length > 0) hashes.push(["script", expressao(m[2])]);
  }
  for (const m of html.matchAll(/<style\b[^>]*>([\s\S]*?)<\/style\s*>/gi)) {
    if (m[1].length > 0) hashes.push(["estilo", expressao(m[1])]);
  }
  return hashes;
}

const literal = (texto) => JSON.stringify(texto); // ASCII paths and base64: valid C++ too

const rotas = pasta && existsSync(pasta) ? listar(pasta) : [];
const partes = [];
const arquivos = [];
const globais = [];
const documentos = [];
let deslocamento = 0;
for (const rota of rotas) {
  const bytes = readFileSync(join(pasta, rota));
  const comprimido = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_GENERIC,
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_LGWIN]: 22,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  partes.push(comprimido);
  arquivos.push(`  {${literal(rota)}, {${blob} + ${deslocamento}, ${comprimido.length}}},`);
  deslocamento += comprimido.length;
  if (rota.endsWith(".js")) globais.push(`  {casca::Alvo::script, ${literal(expressao(bytes))}},`);
  if (rota.endsWith(".html")) documentos.push([rota, hashesEmbutidos(bytes.toString("utf8"))]);
}
writeFileSync(saidaBin, Buffer.concat(partes));

const blocos = documentos.map(([rota, hashes], i) => {
  const linhas = hashes.map(([alvo, e]) => `  {casca::Alvo::${alvo}, ${literal(e)}},`);
  return `const casca::HashCsp documento_${i}[] = {\n${linhas.join("\n")}\n  {}};\n`;
});
const lista = (nome, tipo, linhas) =>
  linhas.length === 0
    ? `const std::span<const ${tipo}> ${nome}{};\n`
    : `const ${tipo} ${nome}_dados[] = {\n${linhas.join("\n")}\n};\n` +
      `const std::span<const ${tipo}> ${nome}{${nome}_dados};\n`;

const fonte = `// Generated from ${literal(resolve(pasta ?? "."))} by tools/tabela-da-pagina.mjs: do not edit.
#include <casca/paginas.hpp>

#include <cstdint>
#include <span>

extern "C" const std::uint8_t ${espaco}_${funcao}_blob[];
__asm__(".section .rodata\\n"
        ".balign 16\\n"
        ".type ${espaco}_${funcao}_blob, @object\\n"
        "${espaco}_${funcao}_blob:\\n"
        ".incbin \\"${resolve(saidaBin)}\\"\\n"
        ".byte 0\\n"
        ".previous\\n");

namespace ${espaco} {
namespace {

${lista("arquivos", "casca::ArquivoDaPagina", arquivos)}
${lista("globais", "casca::HashCsp", globais)}
${blocos.join("")}
${lista(
  "documentos",
  "casca::DocumentoDaPagina",
  documentos.map(
    ([rota, hashes], i) => `  {${literal(rota)}, {documento_${i}, ${hashes.length}}},`,
  ),
)}
}  // namespace

casca::TabelaDaPagina ${funcao}() { return {arquivos, globais, documentos}; }

}  // namespace ${espaco}
`;
writeFileSync(saidaCpp, fonte);
console.log(`page table: ${rotas.length} files, ${deslocamento} bytes stored`);
