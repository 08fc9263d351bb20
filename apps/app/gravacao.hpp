// Writing files so that what reaches the disk is whole: every byte written (interrupted writes
// retried), the data flushed to the disk, and only then the file left in place. Two ways to
// place it: a new file that stays where it was created (a report), or a temporary file renamed
// over the old one (the history), so that a reader sees the old content or the new, never a part.
// And the bytes of a file copied whole into a temporary file, for a copy to be named by its caller.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// Writes all of `bytes` to `fd`, then flushes them to the disk. 0 on success, else the errno of
// the failure; a write that accepts nothing is EIO (it would never end).
[[nodiscard]] int escrever_e_sincronizar(int fd, std::string_view bytes);

// Creates `caminho` as a new file (an existing name fails with EEXIST and is left untouched),
// writes and flushes `bytes` and closes it. 0 on success, else the errno of the failure; a file
// that failed while being written stays with what was written so far.
[[nodiscard]] int gravar_novo(const std::string& caminho, std::string_view bytes);

// Writes `bytes` to a temporary file of its own beside `destino` ("<destino>.tmp." and a unique
// suffix, so no other writer shares it), flushes it and renames it over `destino`. 0 on
// success, else the errno of the failure. A temporary file that could not be written whole is
// removed; one that could not be renamed stays.
[[nodiscard]] int substituir(const std::filesystem::path& destino, std::string_view bytes);

// Copies the bytes of the regular file open at `origem` (from its start, whatever its offset)
// into a new temporary file beside `destino`, named as `substituir` names its own, and flushes
// them. 0 on success, with the file's name in `temporario`; else the errno of the failure, and
// the temporary file is removed.
[[nodiscard]] int copiar_para_temporario(int origem, const std::filesystem::path& destino,
                                         std::string& temporario);

// Removes the temporary files that interrupted writes left beside `destino` ("<destino>.tmp"
// and "<destino>.tmp.*"). Safe only while no other writer of `destino` is at work.
void remover_temporarios(const std::filesystem::path& destino);

}  // namespace app
