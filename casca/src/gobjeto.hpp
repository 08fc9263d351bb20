// Owning handles for the GLib types the shell holds: GObjects, GErrors, GBytes, g_free memory.
#pragma once

#include <glib-object.h>

#include <memory>

namespace casca {

struct SoltarObjeto {
  void operator()(gpointer o) const noexcept { g_object_unref(o); }
};
template <typename T>
using Objeto = std::unique_ptr<T, SoltarObjeto>;

struct SoltarErro {
  void operator()(GError* e) const noexcept { g_error_free(e); }
};
using Erro = std::unique_ptr<GError, SoltarErro>;

struct SoltarBytes {
  void operator()(GBytes* b) const noexcept { g_bytes_unref(b); }
};
using Bytes = std::unique_ptr<GBytes, SoltarBytes>;

struct SoltarMemoria {
  void operator()(gpointer p) const noexcept { g_free(p); }
};
using Texto = std::unique_ptr<char, SoltarMemoria>;

}  // namespace casca
