// The history file: the last 50 results, newest first, in "historico.json" in the
// configuration folder. The file is always replaced whole (a temporary file of the writer's own,
// fsync, rename), and a lock held from the read to the rename serialises every update and the
// clearing, between threads and between processes (a lock file, "historico.json.lock", beside
// the history), so overlapping checks lose nothing, even those of two copies of the program, a
// reader never sees a partial file, and a clearing is never undone by an update that read the
// file before it. The lock is waited for a bounded time only: a process that holds it and hangs
// costs an entry or a failed clearing, never a caller that waits for ever. Reading takes no
// lock at all. Each entry is kept bounded (`cortar_para_o_historico`): a new one is cut before
// it is stored, and an old file of oversized entries is read in pieces and cut as it is read, so
// it is listed in little memory and made small by the next update. What another version wrote
// (an entry of a kind this one does not know, a key it does not have) is carried by every update
// as it stands, and ages out with the others; the listing skips what it cannot read. What an
// update cannot carry (a fault, NULs, a cut end, an entry larger than any this version stores) is
// first kept in a copy of the file, one for each such file (`copias_do_historico.hpp`), and the
// update records nothing when the copy cannot be made.
#pragma once

#include <chrono>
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

// How long an update or a clearing waits for the lock. Another update holds it for a few
// milliseconds, a second or two when its fsync meets a busy disk; a check's reply waits for its
// update, so a holder that hangs must not cost it much more than that.
inline constexpr std::chrono::milliseconds espera_pela_trava{3000};

[[nodiscard]] std::filesystem::path arquivo_do_historico(const std::filesystem::path& pasta);

// The stored list in file order, each entry as the history keeps it: every entry that can be
// read (`ler_historico_de_json`); empty when the file is missing or unreadable.
[[nodiscard]] std::vector<Item> ler_historico(const std::filesystem::path& pasta);

// Puts `analise`, cut as the history keeps it, at the head of the history with the current
// time, before the first 49 elements of the list as an update carries them; the caller goes on
// whatever happens. When the update would leave out something besides the elements past the
// 49th, the file's bytes are first kept in a copy, unless a copy of ours holds them already.
// Nothing is recorded, and the file is left as it is, when the lock is still held by another
// after the wait, when an existing file cannot be read at this moment, or when the copy cannot be
// made: replacing the file would then lose what it holds.
void gravar_historico(const std::filesystem::path& pasta, motor::Analise analise);

// As `gravar_historico`, with the time (Unix seconds) and the wait for the lock given: 0 when the
// entry was recorded, else the errno of what stopped it (EWOULDBLOCK: the lock; the copy's
// failure, EEXIST when every copy's name is taken; the temporary file's or the rename's).
int gravar_historico(const std::filesystem::path& pasta, motor::Analise analise,
                     std::int64_t quando, std::chrono::milliseconds espera = espera_pela_trava);

// Removes the history file and every copy of ours: nullopt on success (missing files or folder
// included), else the system's text of the failure; when the lock is still held by another after
// `espera`, the message `msg-historico-em-uso` in the current language.
[[nodiscard]] std::optional<std::string> limpar_historico(
    const std::filesystem::path& pasta, std::chrono::milliseconds espera = espera_pela_trava);

}  // namespace app
