// Owning handles for GLib and GObject values, for every layer of the program (engine, shell and
// program). The one place that releases them: every other file holds these and never calls an
// unref or free function itself. Types of libraries above GLib (GDK, WebKit) use `Dono` with
// their own release function at the place that holds them.
//
// Null is a valid empty handle: nothing is released for it. Where a C function takes over what
// it is given ("transfer full"), the caller hands over with `release()`.
#pragma once

#include <glib-object.h>

#include <memory>

namespace glib {

// The deleter that calls `F`, the release function of the handle's type.
template <auto F>
struct Soltar {
  template <typename T>
  void operator()(T* p) const noexcept {
    F(p);
  }
};

// A value of type T that we own and `F` releases.
template <typename T, auto F>
using Dono = std::unique_ptr<T, Soltar<F>>;

// A GObject we own one reference to. Adopts a reference a constructor or a `*_new` returned.
template <typename T>
using Objeto = Dono<T, g_object_unref>;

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

using Erro = Dono<GError, g_error_free>;
// Memory GLib allocated and handed over, such as a string ("transfer full").
using Texto = Dono<char, g_free>;
using Bytes = Dono<GBytes, g_bytes_unref>;
using Data = Dono<GDateTime, g_date_time_unref>;
using Uri = Dono<GUri, g_uri_unref>;

// A list whose elements belong to someone else: only its links are freed.
using Lista = Dono<GList, g_list_free>;

// A byte array over bytes that someone else owns: only the array's header is freed.
inline void soltar_vista(GByteArray* a) noexcept { g_byte_array_free(a, FALSE); }
using Vista = Dono<GByteArray, soltar_vista>;

inline void soltar_lista_de_textos(GSList* lista) noexcept { g_slist_free_full(lista, g_free); }

// A list of strings that are ours too ("transfer full" of a list of filenames).
using ListaDeTextos = Dono<GSList, soltar_lista_de_textos>;

}  // namespace glib
