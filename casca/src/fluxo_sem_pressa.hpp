// A stream over bytes in memory that lets the window draw between its reads (see the source).
#pragma once

#include <gio/gio.h>

#include "comum/gobjeto.hpp"

namespace casca {

// Reads `bytes`; asynchronous reads complete at idle priority.
[[nodiscard]] glib::Objeto<GInputStream> fluxo_sem_pressa(glib::Bytes bytes);

}  // namespace casca
