// Owning handles for GLib and GObject values. The only place in the engine that releases one;
// every other file holds these and never calls g_object_unref or g_free itself.
#pragma once

#include <glib-object.h>

#include <memory>

namespace motor::glib {

struct LiberaObjeto {
  void operator()(gpointer objeto) const noexcept { g_object_unref(objeto); }
};

// A GObject we own one reference to. Adopts a reference a constructor or a `*_new` returned.
template <typename T>
using Objeto = std::unique_ptr<T, LiberaObjeto>;

template <typename T>
[[nodiscard]] Objeto<T> adotar(T* objeto) noexcept {
  return Objeto<T>(objeto);
}

// Takes a reference of our own to an object that another one owns ("transfer none").
template <typename T>
[[nodiscard]] Objeto<T> referenciar(T* objeto) noexcept {
  if (objeto != nullptr) g_object_ref(objeto);
  return Objeto<T>(objeto);
}

struct LiberaMemoria {
  void operator()(gpointer p) const noexcept { g_free(p); }
};

// A string GLib allocated and handed over ("transfer full").
using Texto = std::unique_ptr<char, LiberaMemoria>;

struct LiberaData {
  void operator()(GDateTime* d) const noexcept { g_date_time_unref(d); }
};

using Data = std::unique_ptr<GDateTime, LiberaData>;

struct SoltaVista {
  void operator()(GByteArray* a) const noexcept { g_byte_array_free(a, FALSE); }
};

// A byte array over bytes that someone else owns: only the array's header is freed.
using Vista = std::unique_ptr<GByteArray, SoltaVista>;

}  // namespace motor::glib
