// Large buffers (a whole file, its normalised text) are touched once, front to back, right after
// they are allocated. With 4 KiB pages that is one page fault per 4 KiB, and on a loaded machine
// those faults cost more than the work done on the bytes; transparent huge pages cut them 512-fold.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace motor {

// Below this, buffers come from the heap and are reused, so their pages are already there.
inline constexpr std::size_t tamanho_de_buffer_grande = std::size_t{4} << 20;

// Asks for huge pages over the whole 2 MiB-aligned part of [inicio, inicio + tamanho). Only a
// hint: where the system has them off or refuses, nothing changes.
inline void pedir_paginas_grandes(void* inicio, std::size_t tamanho) noexcept {
  constexpr std::uintptr_t pagina_grande = std::uintptr_t{2} << 20;
  if (tamanho < tamanho_de_buffer_grande) return;
  const auto comeco = reinterpret_cast<std::uintptr_t>(inicio);
  const std::uintptr_t de = (comeco + pagina_grande - 1) & ~(pagina_grande - 1);
  const std::uintptr_t ate = (comeco + tamanho) & ~(pagina_grande - 1);
  if (ate <= de) return;
  (void)::madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);
}

}  // namespace motor
