// Writing files so that what reaches the disk is whole: every byte written (interrupted writes
// retried), the data flushed to the disk, and only then the file left in place. Two ways to
// place it: a new file that stays where it was created (a report), or a temporary file renamed
// over the old one (the history), so that a reader sees the old content or the new, never a part.
// And a copy of a file kept under a name of its own, never replaced once it is there.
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

// Makes `copia` hold the bytes that `origem` holds now, unless something of that name exists
// already: then it is left as it is. A second name for the same file where the file system
// allows it (nothing is copied, and nothing changes it later: the writers here never write a file
// in place, they replace it); else `copiar_bytes`. 0 when `copia` is there at the end, else the
// errno of the failure. Only one writer of `copia` at a time.
[[nodiscard]] int guardar_copia(const std::filesystem::path& origem,
                                const std::filesystem::path& copia);

// The bytes of the regular file `origem` copied into a temporary file beside `copia` (as
// `substituir` names it), flushed, and only then given the name `copia`, unless something of
// that name appeared meanwhile. 0 when `copia` is there at the end, else the errno of the
// failure; a temporary file that could not be written whole is removed.
[[nodiscard]] int copiar_bytes(const std::filesystem::path& origem,
                               const std::filesystem::path& copia);

// Removes the temporary files that interrupted writes left beside `destino` ("<destino>.tmp"
// and "<destino>.tmp.*"). Safe only while no other writer of `destino` is at work.
void remover_temporarios(const std::filesystem::path& destino);

}  // namespace app
