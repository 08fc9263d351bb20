// A fresh temporary folder per test, removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app::teste {

// Owns one folder on disk for as long as the object lives.
class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "mk-app-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer, which then holds the
    // real path.
    if (!::mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
    caminho_ = modelo;
  }
  // A copy would delete the same folder a second time, perhaps while the other object still used
  // it.
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  ~PastaTemporaria() {
    std::error_code ignorado;
    // A test may have taken permissions off the folder; without them its entries could not be
    // removed. Errors go to `ignorado` so that the destructor does not throw.
    std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignorado);
    std::filesystem::remove_all(caminho_, ignorado);
  }
  [[nodiscard]] const std::filesystem::path& caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
};

inline void escrever(const std::filesystem::path& caminho, std::string_view bytes) {
  std::ofstream(caminho, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// A file that cannot be opened reads as an empty string.
inline std::string ler(const std::filesystem::path& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  std::ostringstream bytes;
  bytes << entrada.rdbuf();  // in blocks: tests read files of many megabytes
  return std::move(bytes).str();
}

}  // namespace app::teste
