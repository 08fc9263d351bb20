// The history file: the last 50 results, newest first, in "historico.json" in the
// configuration folder. The file is always replaced whole (a temporary file of the writer's own,
// fsync, rename), and a lock held from the read to the rename serialises every update and the
// clearing, between threads and between processes (a lock file, "historico.json.lock", beside
// the history), so overlapping checks lose nothing, even those of two copies of the program, a
// reader never sees a partial file, and a clearing is never undone by an update that read the
// file before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "json.hpp"
#include "motor/analise.hpp"

namespace app {

inline constexpr std::size_t limite_do_historico = 50;

[[nodiscard]] std::filesystem::path arquivo_do_historico(const std::filesystem::path& pasta);

// The stored list in file order; empty when the file is missing, unreadable or damaged.
[[nodiscard]] std::vector<Item> ler_historico(const std::filesystem::path& pasta);

// Puts `analise` at the head of the history with the current time; never fails. An existing
// history file that cannot be read at this moment is left alone: nothing is recorded.
void gravar_historico(const std::filesystem::path& pasta, motor::Analise analise);

// As `gravar_historico`, with the time given (Unix seconds).
void gravar_historico(const std::filesystem::path& pasta, motor::Analise analise,
                      std::int64_t quando);

// Removes the history file: nullopt on success (a missing file or folder included), else the
// system's text of the failure.
[[nodiscard]] std::optional<std::string> limpar_historico(const std::filesystem::path& pasta);

}  // namespace app
