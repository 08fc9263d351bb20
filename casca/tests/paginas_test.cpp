// The compiled-in page-file table, generated from tests/pagina at build time.
#include "casca/paginas.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tabelas_de_teste.hpp"

namespace casca {
namespace {

// Checks the page table from both sides: the generated one is compared with the files on disk and
// probed with wrong paths, and small tables made by hand bring in streams the generated one lacks.
// Lookups go through obter_arquivo, which finds a route and decompresses its Brotli data, giving
// no value on failure; listar_arquivos and hashes_do_documento read the same table. The helper
// here reads a file as raw bytes, in binary mode so that nothing is translated before the
// comparison.
std::vector<std::uint8_t> ler(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Paginas, CadaArquivoDecodificaAoOriginal) {
  const TabelaDaPagina t = casca_teste::tabela();
  std::set<std::string> vistos;
  for (const auto& e : std::filesystem::recursive_directory_iterator(CASCA_PAGINA_DE_TESTE)) {
    if (!e.is_regular_file()) continue;
    // Routes are the relative path with forward slashes after a leading one, so assets/a.css on
    // disk is looked up as "/assets/a.css".
    const std::string rota = std::string("/").append(
        std::filesystem::relative(e.path(), CASCA_PAGINA_DE_TESTE).generic_string());
    SCOPED_TRACE(rota);
    auto bytes = obter_arquivo(t, rota);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, ler(e.path()));
    vistos.insert(rota);
  }
  // Equal counts and the membership test below prove that the table holds no file absent from the
  // disk and none twice.
  EXPECT_EQ(listar_arquivos(t).size(), vistos.size());
  for (const ArquivoDaPagina& a : listar_arquivos(t)) {
    EXPECT_EQ(vistos.count(std::string(a.rota)), 1u) << a.rota;
    // Every stream declares a 22-bit window: WBITS code 0b0111 after the first bit 1.
    ASSERT_FALSE(a.dados_comprimidos.empty());
    EXPECT_EQ(a.dados_comprimidos[0] & 0x0f, 0x0b) << a.rota;
  }
}

// The lookup is an exact match of bytes: no case folding, default document, trimming, backslash
// conversion or resolving of dot segments. Each path here is a near miss that one of those would
// turn into a hit.
TEST(Paginas, CaminhosQueNaoSaoArquivos) {
  const TabelaDaPagina t = casca_teste::tabela();
  for (const char* rota :
       {"index.html", "/INDEX.HTML", "/Index.html", "/", "/assets/", "/assets", "", "\\index.html",
        "/assets\\estilo-Teste123.css", "/index.html ", "/index.htm", "/index.html/",
        "//index.html", "/./index.html", "/assets/../index.html", "/nada.js"}) {
    SCOPED_TRACE(rota);
    EXPECT_FALSE(obter_arquivo(t, rota).has_value());
  }
}

TEST(Paginas, UmByteDiferenteNaoAcha) {
  const TabelaDaPagina t = casca_teste::tabela();
  for (const ArquivoDaPagina& a : listar_arquivos(t)) {
    for (std::size_t i = 0; i < a.rota.size(); ++i) {
      std::string outra(a.rota);
      // Flipping this bit changes the case of a letter, as "/index.html" becomes "/Index.html" at
      // position 1, and turns other characters into different bytes.
      outra[i] = static_cast<char>(outra[i] ^ 0x20);
      if (obter_arquivo(t, outra)) {
        bool existe = false;
        // A changed path may be found only if it is itself a listed route.
        for (const ArquivoDaPagina& b : listar_arquivos(t)) existe = existe || b.rota == outra;
        EXPECT_TRUE(existe) << outra;
      }
    }
  }
}

TEST(Paginas, HashesDosScripts) {
  const TabelaDaPagina t = casca_teste::tabela();
  // One global hash per ".js" file: the test pages have three.
  ASSERT_EQ(t.hashes_globais.size(), 3u);
  for (const HashCsp& h : t.hashes_globais) {
    EXPECT_EQ(h.alvo, Alvo::script);
    // 8 characters of prefix, 44 of base64 for the 32 bytes of the digest, and the closing quote
    // make 53. Base64 of 32 bytes ends in one "=", hence the last two characters checked below.
    EXPECT_EQ(h.expressao.size(), 53u);
    EXPECT_EQ(h.expressao.substr(0, 8), "'sha256-");
    EXPECT_EQ(h.expressao.substr(51), "='");
  }
  // index.html has no inline content: the global hashes alone; so has an unknown path.
  EXPECT_EQ(hashes_do_documento(t, "/index.html").size(), 3u);
  EXPECT_EQ(hashes_do_documento(t, "/assets/estilo-Teste123.css").size(), 3u);
  // inline.html: one inline script and one inline style, after the global ones.
  const auto h = hashes_do_documento(t, "/inline.html");
  // Stops the test here if the count is wrong, since h[3] and h[4] are read next.
  ASSERT_EQ(h.size(), 5u);
  EXPECT_EQ(h[3].alvo, Alvo::script);
  // SHA-256 of "window.rodou = true;", base64.
  EXPECT_EQ(h[3].expressao, "'sha256-Wp1Vff/vmyW/fMO5QKacBcJ2selU9UlLGWsWrger2do='");
  EXPECT_EQ(h[4].alvo, Alvo::estilo);
}

TEST(Paginas, TabelaVazia) {
  const TabelaDaPagina t = casca_teste::tabela_vazia();
  EXPECT_TRUE(listar_arquivos(t).empty());
  EXPECT_TRUE(hashes_do_documento(t, "/index.html").empty());
  EXPECT_FALSE(obter_arquivo(t, "/index.html").has_value());
}

// A file far larger than the decoder's window comes out whole, in many pieces.
TEST(Paginas, ArquivoMaiorQueAJanelaDecodificaInteiro) {
  // 3 MiB, against a window of about 1 KiB set by the smallest window bits.
  std::vector<std::uint8_t> original(3u << 20);
  std::uint32_t x = 12345;
  for (auto& b : original) {
    // A fixed seed and unsigned wraparound give the same text on every run; drawing from eight
    // letters keeps it compressible without being one long repeat.
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>("abcdefgh"[(x >> 16) % 8]);
  }
  std::vector<std::uint8_t> comprimido(BrotliEncoderMaxCompressedSize(original.size()));
  // In and out: the room available before the call, the bytes written after it. The buffer is cut
  // to that size before the table entry is made, so the entry covers the stream alone.
  std::size_t tamanho = comprimido.size();
  ASSERT_TRUE(BrotliEncoderCompress(1, BROTLI_MIN_WINDOW_BITS, BROTLI_MODE_GENERIC, original.size(),
                                    original.data(), &tamanho, comprimido.data()));
  comprimido.resize(tamanho);
  const ArquivoDaPagina arquivos[] = {{"/grande.txt", comprimido}};
  const TabelaDaPagina t{arquivos, {}, {}};
  const auto bytes = obter_arquivo(t, "/grande.txt");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(*bytes == original);
}

// Both routes are in the table, so the missing value comes from the decoding: a damaged stream
// gives nothing, not the part decoded so far.
TEST(Paginas, FluxoDanificadoNaoDecodifica) {
  static const std::uint8_t truncado[] = {0x8b, 0x02, 0x80};  // a stream cut short
  static const std::uint8_t lixo[] = {0xff, 0xff, 0xff, 0xff, 0xff};
  static const ArquivoDaPagina arquivos[] = {{"/a", truncado}, {"/b", lixo}};
  const TabelaDaPagina t{arquivos, {}, {}};
  EXPECT_FALSE(obter_arquivo(t, "/a").has_value());
  EXPECT_FALSE(obter_arquivo(t, "/b").has_value());
}

}  // namespace
}  // namespace casca
