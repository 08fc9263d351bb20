// The copies of history files that an update could not carry whole: "historico-copia.json", then
// "historico-copia-2.json", "historico-copia-3.json" and on, beside the history. Each is made under
// a name that nothing held, in one step that fails on any name already there (a second name for
// the file, or a whole, flushed copy of its bytes given its name at the end), and is never written
// or replaced afterwards; only the clearing removes it. Only what the program made counts as a
// copy, as far as the file system tells: a regular file (a symbolic link is never followed), not
// empty, owned by the user the program runs as and closed to everyone else, as the program makes
// its files. A folder, a link, an empty file or another's file under such a name is left alone,
// and the next name is taken. The names stop at `copias_no_maximo`: a fault met after they are
// all taken is not kept, and the update that would leave it out records nothing, so that the
// copies never grow without bound; clearing the history frees them.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>

namespace app {

inline constexpr std::size_t copias_no_maximo = 20;

// The name of the `n`-th copy, from 1.
[[nodiscard]] std::filesystem::path copia_do_historico(const std::filesystem::path& pasta,
                                                       std::size_t n = 1);

// Whether the file `info` describes (as lstat sees it) may be a copy the program made.
[[nodiscard]] bool copia_nossa(const struct stat& info);

// Keeps the bytes that `arquivo` holds now in a copy beside it, unless a copy of ours holds them
// already: the same file under a copy's name, or the latest copy of the same size, byte for byte
// (so a file that is seen again after an update failed is not copied again). 0 when the bytes are
// kept, else the errno of the failure: EEXIST when every name is taken. Only one caller at a time
// (the history's lock).
[[nodiscard]] int guardar_em_copia(const std::filesystem::path& pasta,
                                   const std::filesystem::path& arquivo);

// Removes every copy of ours beside the history, under any number; what is not ours stays. 0 on
// success (no folder included), else the errno of the first failure.
[[nodiscard]] int remover_copias(const std::filesystem::path& pasta);

}  // namespace app
