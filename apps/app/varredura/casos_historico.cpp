// Sweep cases of the history: one entry at its worst, a full file of the largest entries the
// program stores, a check made with it, and old files written before entries were bounded
// (findings and rows full of control characters, six bytes each as written, or a link's user
// part of megabytes), listed and updated; and files that cannot be taken whole (entries another
// version could write, by the million or each found out only at its end; hundreds of millions of
// tiny values; a file that is nearly a list), listed, and updated after their bytes are kept in
// a copy; another version's entries at the largest size an update carries, and just over it; and
// a copy checked byte for byte against the latest copy of its size before another is made.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "caso.hpp"
#include "copias_do_historico.hpp"
#include "corte_do_historico.hpp"
#include "json.hpp"
#include "motor/analise.hpp"

namespace varredura {
namespace {

// One entry as the program writes it.
std::string entrada_json(long long quando, const motor::Analise& analise) {
  return R"({"quando":)" + std::to_string(quando) + R"(,"analise":)" +
         app::analise_para_json(analise) + "}";
}

motor::Analise resultado(motor::Tipo tipo, motor::Risco risco, std::uint32_t pontos) {
  motor::Analise a;
  a.tipo = tipo;
  a.risco = risco;
  a.pontos = pontos;
  a.resumo = "Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas.";
  return a;
}

motor::Sinal grave(std::string codigo, std::string titulo, std::string explicacao,
                   std::string trecho) {
  return {std::move(codigo), motor::Gravidade::grave, std::move(titulo), std::move(explicacao),
          std::move(trecho)};
}

// What the program kept, before entries were bounded, of an e-mail with `anexos` attachments
// whose names are `tamanho` control characters: every name in the attachments row and, with
// `perigosos` (names ending ".exe"), a finding per name holding it in its explanation and its
// first 160 characters as its excerpt. 2.6 MB without findings, 6.2 MB with them, at 950 names
// of 450 characters, as near the e-mail caps as the parts and header bounds allow.
std::string entrada_de_anexos(long long quando, std::size_t anexos, std::size_t tamanho,
                              bool perigosos) {
  auto a = perigosos ? resultado(motor::Tipo::email, motor::Risco::alto, 40)
                     : resultado(motor::Tipo::email, motor::Risco::sem_sinais, 0);
  std::string nomes;
  for (std::size_t i = 0; i < anexos; ++i) {
    std::string nome = std::to_string(i);
    nome.append(tamanho > nome.size() ? tamanho - nome.size() : 0, '\x01');
    if (perigosos) {
      nome += ".exe";
      a.sinais.push_back(
          grave("anexo_perigoso", "Anexo .exe",
                "Arquivos .exe executam programas ou abrem páginas falsas de login. O anexo \"" +
                    nome + "\" pode instalar um vírus ou roubar suas senhas.",
                nome.substr(0, 159) + "\u2026"));
    }
    if (i > 0) nomes += ", ";
    nomes += nome;
  }
  a.dados = {{"Remetente de verdade", "a@b.com"}, {"Assunto", "x"}, {"Anexos", nomes}};
  a.conselhos = {"Não abra anexos de e-mails suspeitos.",
                 "Na dúvida, não responda pelo mesmo canal."};
  a.dominios = {"b.com"};
  a.entrada = "De:  <a@b.com>\nAssunto: x";
  return entrada_json(quando, a);
}

// What the program kept, before entries were bounded, of a link whose user part is `tamanho`
// bytes: the whole link in a data row.
std::string entrada_de_usuario(long long quando, std::size_t tamanho) {
  const std::string link = "https://" + std::string(tamanho, 'a') + "@bit.ly/x";
  auto a = resultado(motor::Tipo::link, motor::Risco::alto, 55);
  a.sinais = {grave("arroba_no_link", "Endereço com @ antes do site",
                    "O que vem antes do @ é só um nome de usuário: o site de verdade é bit.ly.",
                    link.substr(0, 159) + "\u2026")};
  a.dados = {{"Endereço", link}, {"Site de verdade", "bit.ly"}};
  a.conselhos = {"Não entre em links recebidos por mensagem."};
  a.dominios = {"bit.ly"};
  a.entrada = link.substr(0, 3999) + "\u2026";
  return entrada_json(quando, a);
}

std::string lista_json(const std::vector<std::string>& entradas) {
  std::string s = "[";
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    if (i > 0) s += ',';
    s += entradas[i];
  }
  return s + "]";
}

// A history of `n` copies of one entry (told apart by their moments).
template <class Entrada>
std::string historico_de(std::size_t n, Entrada entrada) {
  std::vector<std::string> entradas;
  for (std::size_t i = 0; i < n; ++i) entradas.push_back(entrada(1'800'000'000LL - i));
  return lista_json(entradas);
}

// Every text and list of an entry far past any room the program keeps: the program's own cut
// of it is the largest entry it stores.
std::string entrada_transbordante(long long quando) {
  const std::string controles(1000, '\x01');
  auto a = resultado(motor::Tipo::chave_pix, motor::Risco::sem_sinais, 4294967295u);
  for (int i = 0; i < 20; ++i) {
    // Codes told apart by their first bytes, so the room for new codes is filled too.
    const std::string n = std::to_string(i);
    a.sinais.push_back(grave(n + controles, controles, controles, n + controles));
  }
  a.dados.assign(10, {controles, controles});
  a.conselhos.assign(15, controles);
  a.dominios.assign(10, controles);
  a.entrada = std::string(3000, '\x01');
  return entrada_json(quando, a);
}

// Runs the program itself over `chamadas` in the configuration folder `pasta`, as the sweep
// runs it; its replies are dropped.
void rodar_o_programa(const std::filesystem::path& pasta,
                      const std::vector<std::string>& chamadas) {
  std::string tudo;
  for (const auto& c : chamadas) tudo.append(c).push_back('\n');
  const auto entrada = gravar(pasta / "preparo.jsonl", tudo);
  const std::string comando = "env -u APPDATA XDG_CONFIG_HOME='" + pasta.string() + "' HOME='" +
                              pasta.string() + "' MARLOWEN_KORVANE_IDIOMA=pt-BR '" + MK_COMANDOS +
                              "' < '" + entrada.string() + "' > /dev/null 2>&1";
  if (std::system(comando.c_str()) != 0) {
    std::fprintf(stderr, "mk-varredura: the program failed while preparing a history\n");
    std::exit(2);
  }
}

// A full history of the largest entries the program stores: oversized entries cut by the
// program's own update, then the largest of them fifty times over.
void historico_no_limite(const std::filesystem::path& pasta, double escala) {
  const std::size_t n = medida(50, escala, 2);
  gravar(arquivo_do_historico(pasta), historico_de(n, entrada_transbordante));
  rodar_o_programa(pasta, {chamada_conferir_texto("oi")});
  std::ifstream lido(arquivo_do_historico(pasta), std::ios::binary);
  std::stringstream bytes;
  bytes << lido.rdbuf();
  const auto historico = nlohmann::ordered_json::parse(bytes.str());
  const std::string maior = historico.at(1).dump();  // [0] is the short check's
  gravar(arquivo_do_historico(pasta), historico_de(n, [&maior](long long) { return maior; }));
}

// `entrada` with a key given twice at the end of its result: found out only once the whole entry
// was read.
std::string com_chave_repetida_no_fim(std::string entrada) {
  return entrada.insert(entrada.size() - 2, R"(,"pontos":1)");
}

// One short entry as the program writes it.
std::string entrada_curta(long long quando) {
  return entrada_json(quando, resultado(motor::Tipo::link, motor::Risco::alto, 55));
}

// `quantos` copies of `elemento` in a list, after one entry the program can read.
std::string lista_de_ruins(std::size_t quantos, std::string_view elemento) {
  std::string s = "[" + entrada_curta(1'800'000'000LL);
  s.reserve(s.size() + quantos * (elemento.size() + 1) + 1);
  for (std::size_t i = 0; i < quantos; ++i) s.append(",").append(elemento);
  return s + "]";
}

// An old entry whose kind no version of ours has: found out at its first key.
std::string de_tipo_desconhecido(std::string entrada) {
  const std::string_view de = R"("tipo":"email")";
  return entrada.replace(entrada.find(de), de.size(), R"("tipo":"qr_code")");
}

constexpr std::size_t trezentos_mb = std::size_t{300} << 20;

// An entry of another version of exactly `tamanho` bytes (a kind and a key this one does not
// have), padded in its note.
std::string de_outra_versao(long long quando, std::size_t tamanho) {
  std::string s = R"({"quando":)" + std::to_string(quando) +
                  R"(,"analise":{"tipo":"qr_code","risco":"alto"},"nota":")";
  s.append(tamanho > s.size() + 2 ? tamanho - s.size() - 2 : 0, 'a');
  return s + "\"}";
}

// A history of `n` entries of another version of `tamanho` bytes each.
std::string lista_de_outra_versao(std::size_t n, std::size_t tamanho) {
  std::string s = "[";
  s.reserve(n * (tamanho + 1) + 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) s += ',';
    s += de_outra_versao(1'800'000'000LL - static_cast<long long>(i), tamanho);
  }
  return s + "]";
}

// A file of the program's own making, as its copies are: closed to everyone else.
void como_nosso(const std::filesystem::path& caminho) {
  std::filesystem::permissions(
      caminho, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A damaged history of `tamanho` bytes (a list of our entries cut short), and a copy of ours of
// the same size that holds it whole or differs only in its last byte, after 18 small copies, so
// that the new copy, when one is needed, takes the last name.
void copias_a_comparar(const std::filesystem::path& pasta, std::size_t tamanho, bool igual) {
  std::string s = historico_de(50, entrada_curta);
  while (s.size() < tamanho) s += s;
  s.resize(tamanho);
  const auto historico = gravar(arquivo_do_historico(pasta), s);
  const auto dir = historico.parent_path();
  for (std::size_t n = 1; n < app::copias_no_maximo - 1; ++n) {
    como_nosso(gravar(app::copia_do_historico(dir, n), std::string("[").append(std::to_string(n))));
  }
  if (!igual) s.back() = s.back() == 'x' ? 'y' : 'x';
  como_nosso(gravar(app::copia_do_historico(dir, app::copias_no_maximo - 1), s));
}

}  // namespace

std::vector<Caso> casos_de_historico() {
  const std::string curto = chamada_conferir_texto("Oi, tudo bem? Me liga quando puder.");
  std::vector<Caso> casos = {
      {"histórico: uma entrada", "antiga de 6,2 MB (950 anexos .exe de controle), listada",
       [](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta),
                lista_json({entrada_de_anexos(1, medida(950, escala), 450, true)}));
         return std::vector{chamada("historico", "{}")};
       }},
      {"histórico: arquivo cheio", "50 entradas do maior tamanho guardado, listadas",
       [](const std::filesystem::path& pasta, double escala) {
         historico_no_limite(pasta, escala);
         return std::vector{chamada("historico", "{}")};
       }},
      {"histórico: arquivo cheio", "50 entradas do maior tamanho guardado, uma conferência",
       [curto](const std::filesystem::path& pasta, double escala) {
         historico_no_limite(pasta, escala);
         return std::vector{curto};
       }},
      {"histórico: arquivo antigo", "129 MB: 50 × 950 anexos de nomes de controle, listado",
       [](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(50, [escala](long long q) {
                  return entrada_de_anexos(q, medida(950, escala), 450, false);
                }));
         return std::vector{chamada("historico", "{}")};
       }},
      {"histórico: arquivo antigo", "309 MB: 50 × 950 anexos .exe de nomes de controle, listado",
       [](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(50, [escala](long long q) {
                  return entrada_de_anexos(q, medida(950, escala), 450, true);
                }));
         return std::vector{chamada("historico", "{}")};
       }},
      {"histórico: arquivo antigo", "309 MB: o mesmo, 6 conferências seguidas",
       [curto](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(50, [escala](long long q) {
                  return entrada_de_anexos(q, medida(950, escala), 450, true);
                }));
         return std::vector<std::string>(6, curto);
       }},
      {"histórico: outra versão", "309 MB: 50 × 950 anexos .exe, chave repetida no fim, listado",
       [](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(50, [escala](long long q) {
                  return com_chave_repetida_no_fim(
                      entrada_de_anexos(q, medida(950, escala), 450, true));
                }));
         return std::vector{chamada("historico", "{}")};
       }},
      {"histórico: outra versão", "309 MB: o mesmo, 6 conferências (a 1ª guarda a cópia)",
       [curto](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(50, [escala](long long q) {
                  return com_chave_repetida_no_fim(
                      entrada_de_anexos(q, medida(950, escala), 450, true));
                }));
         return std::vector<std::string>(6, curto);
       }},
      {"histórico: outra versão", "309 MB: 50 × 950 anexos .exe de tipo desconhecido, listado",
       [](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(50, [escala](long long q) {
                  return de_tipo_desconhecido(entrada_de_anexos(q, medida(950, escala), 450, true));
                }));
         return std::vector{chamada("historico", "{}")};
       }},
      {"histórico: arquivo antigo", "80 MB: 4 entradas de link com usuário de 20 MB, listado",
       [](const std::filesystem::path& pasta, double escala) {
         gravar(arquivo_do_historico(pasta), historico_de(4, [escala](long long q) {
                  return entrada_de_usuario(q, medida(std::size_t{20} << 20, escala, 200));
                }));
         return std::vector{chamada("historico", "{}")};
       }},
  };

  // Another version's entries: at the largest size carried, written again by a check; just over
  // it, 300 MB of them, kept in a copy first.
  casos.push_back({"histórico: outra versão", "50 entradas de 62 KB (o maior carregado), listadas",
                   [](const std::filesystem::path& pasta, double escala) {
                     gravar(
                         arquivo_do_historico(pasta),
                         lista_de_outra_versao(50, medida(app::maior_item_guardado, escala, 100)));
                     return std::vector{chamada("historico", "{}")};
                   }});
  casos.push_back({"histórico: outra versão", "50 entradas de 62 KB, carregadas por 6 conferências",
                   [curto](const std::filesystem::path& pasta, double escala) {
                     gravar(
                         arquivo_do_historico(pasta),
                         lista_de_outra_versao(50, medida(app::maior_item_guardado, escala, 100)));
                     return std::vector<std::string>(6, curto);
                   }});
  casos.push_back(
      {"histórico: outra versão", "300 MB de entradas 1 byte acima do carregado, uma conferência",
       [curto](const std::filesystem::path& pasta, double escala) {
         const std::size_t tamanho = medida(app::maior_item_guardado + 1, escala, 100);
         gravar(arquivo_do_historico(pasta),
                lista_de_outra_versao(medida(trezentos_mb, escala, 100) / tamanho, tamanho));
         return std::vector{curto};
       }});
  // The copies: the latest of the file's size compared byte for byte, then a new one made, or not.
  casos.push_back({"histórico: cópias",
                   "300 MB, a última cópia difere no último byte, uma conferência",
                   [curto](const std::filesystem::path& pasta, double escala) {
                     copias_a_comparar(pasta, medida(trezentos_mb, escala, 1000), false);
                     return std::vector{curto};
                   }});
  casos.push_back({"histórico: cópias", "300 MB, a última cópia igual, uma conferência",
                   [curto](const std::filesystem::path& pasta, double escala) {
                     copias_a_comparar(pasta, medida(trezentos_mb, escala, 1000), true);
                     return std::vector{curto};
                   }});

  // Files that cannot be taken whole, each listed and, in a process of its own, checked (the
  // update reads the file again and keeps its copy).
  struct Arquivo {
    std::string dimensao, nome;
    std::function<std::string(double escala)> bytes;
  };
  const Arquivo arquivos[] = {
      {"histórico: outra versão", "1 milhão de entradas de tipo desconhecido",
       [](double escala) {
         return lista_de_ruins(medida(1'000'000, escala, 100),
                               R"({"quando":1,"analise":{"tipo":"qr_code"}})");
       }},
      {"histórico: outra versão", "1 milhão de entradas com pontos 1.0",
       [](double escala) {
         std::string ruim = entrada_curta(5);
         ruim.replace(ruim.find(R"("pontos":55)"), 11, R"("pontos":1.0)");
         return lista_de_ruins(medida(1'000'000, escala, 100), ruim);
       }},
      {"histórico: outra versão", "300 MB de elementos 1 (não objetos)",
       [](double escala) { return lista_de_ruins(medida(trezentos_mb / 2, escala, 100), "1"); }},
      {"histórico: outra versão", "300 MB de objetos vazios {}",
       [](double escala) { return lista_de_ruins(medida(trezentos_mb / 3, escala, 100), "{}"); }},
      {"histórico: outra versão", R"(uma entrada {"x":[1,1,...]} de 300 MB)",
       [](double escala) {
         const std::size_t n = medida(trezentos_mb / 2, escala, 100);
         std::string s = "[" + entrada_curta(1'800'000'000LL) + R"(,{"x":[)";
         s.reserve(s.size() + 2 * n + 3);
         for (std::size_t i = 0; i < n; ++i) s.append("1,");
         s.back() = ']';
         return s + "}]";
       }},
      {"histórico: quase uma lista", "marca, 50 entradas e 300 MB de NULs",
       [](double escala) {
         std::string s = "\xEF\xBB\xBF" + historico_de(50, entrada_curta);
         s.resize(s.size() + medida(trezentos_mb, escala, 4096), '\0');
         return s;
       }},
      {"histórico: quase uma lista", "309 MB de anexos .exe cortado na última",
       [](double escala) {
         std::string s = historico_de(50, [escala](long long q) {
           return entrada_de_anexos(q, medida(950, escala), 450, true);
         });
         s.resize(s.size() - s.size() / 100);
         return s;
       }},
      {"histórico: quase uma lista", "1 entrada e 100 M de [ sem fim",
       [](double escala) {
         std::string s = "[" + entrada_curta(1) + ",";
         s.append(medida(100'000'000, escala, 1000), '[');
         return s;
       }},
  };
  for (const auto& a : arquivos) {
    casos.push_back(
        {a.dimensao, a.nome + ", listado", [a](const std::filesystem::path& pasta, double escala) {
           gravar(arquivo_do_historico(pasta), a.bytes(escala));
           return std::vector{chamada("historico", "{}")};
         }});
    casos.push_back({a.dimensao, a.nome + ", uma conferência",
                     [a, curto](const std::filesystem::path& pasta, double escala) {
                       gravar(arquivo_do_historico(pasta), a.bytes(escala));
                       return std::vector{curto};
                     }});
  }
  return casos;
}

}  // namespace varredura
