// The owning handles: each releases what it owns exactly once, nothing for null, and a handle
// costs one pointer. The types whose release cannot be counted from outside are held to it by
// the sanitizers of the test build (a leak or a double free fails the run).
#include "comum/gobjeto.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// The three size checks stop the build if a handle starts to store anything besides its pointer. A
// release function therefore has to be part of the type, as `marcar` is in `Dono<int, marcar>`.
static_assert(sizeof(glib::Objeto<GObject>) == sizeof(GObject*));
static_assert(sizeof(glib::Texto) == sizeof(char*));
static_assert(sizeof(glib::ListaDeTextos) == sizeof(GSList*));
// A copy would make two owners of one reference and release it twice; a second owner goes through
// `referenciar`, which takes its own.
static_assert(!std::is_copy_constructible_v<glib::Objeto<GObject>>);

void contar(gpointer contador) { ++*static_cast<int*>(contador); }

// A new object that counts into `finalizados` when it goes away.
GObject* novo_objeto(int& finalizados) {
  auto* o = static_cast<GObject*>(g_object_new(G_TYPE_OBJECT, nullptr));
  // A weak reference leaves `ref_count` alone, so a new object still reads 1. GLib calls back when
  // the object is disposed of, so the counter must outlive it. The unary plus turns the lambda
  // into the plain function pointer the C call takes.
  g_object_weak_ref(
      o, +[](gpointer contador, GObject*) { contar(contador); }, &finalizados);
  return o;
}

// The owned value is the counter itself: releasing it counts.
void marcar(int* contador) noexcept { ++*contador; }

struct Caso {
  std::string_view nome;
  // The handles have to be locals of this function: the total is compared right after it returns.
  void (*usar)(int& soltos);
  int soltos;  // released once every handle of the case is gone
};

const Caso casos[] = {
    {"adotar assume a referência de um construtor",
     [](int& s) {
       const auto o = glib::adotar(novo_objeto(s));
       EXPECT_EQ(o->ref_count, 1u);
       EXPECT_EQ(s, 0);
     },
     1},
    {"referenciar toma uma referência sua e solta só ela",
     [](int& s) {
       const auto dono = glib::adotar(novo_objeto(s));
       {
         // The count goes from 1 to 2 here and back to 1 at the inner brace, with nothing
         // finalized.
         const auto outra = glib::referenciar(dono.get());
         EXPECT_EQ(outra.get(), dono.get());
         EXPECT_EQ(dono->ref_count, 2u);
       }
       EXPECT_EQ(dono->ref_count, 1u);
       EXPECT_EQ(s, 0);
     },
     1},
    {"referenciar de nulo fica vazio",
     [](int&) { EXPECT_FALSE(glib::referenciar(static_cast<GObject*>(nullptr))); }, 0},
    {"um objeto movido é solto uma vez",
     [](int& s) {
       auto a = glib::adotar(novo_objeto(s));
       // The move leaves `a` empty, so of the two destructors only that of `b` releases.
       const auto b = std::move(a);
       EXPECT_FALSE(a);
       EXPECT_TRUE(b);
     },
     1},
    {"reset solta o anterior na hora",
     [](int& s) {
       auto a = glib::adotar(novo_objeto(s));
       // The second object exists before `reset` drops the first, so the counter reads 1 here and
       // 2 once `a` is gone.
       a.reset(novo_objeto(s));
       EXPECT_EQ(s, 1);
     },
     2},
    {"release entrega sem soltar",
     [](int& s) {
       auto a = glib::adotar(novo_objeto(s));
       // From here `entregue` carries the only reference; without `de_volta` to take it up, the
       // object would leak and the case would count 0.
       GObject* entregue = a.release();
       EXPECT_EQ(s, 0);
       const glib::Objeto<GObject> de_volta(entregue);
     },
     1},
    {"Bytes solta seus dados com a última referência",
     [](int& s) {
       static const char dados[] = "abc";
       // GBytes keeps the pointer without copying, hence the static array. `contar` receives `&s`,
       // not the data.
       const glib::Bytes b(g_bytes_new_with_free_func(dados, 3, contar, &s));
       EXPECT_EQ(g_bytes_get_size(b.get()), 3u);
       { const glib::Bytes outra(g_bytes_ref(b.get())); }
       EXPECT_EQ(s, 0);
     },
     1},
    {"Lista solta os elos, não os elementos",
     [](int& s) {
       const auto o = glib::adotar(novo_objeto(s));
       {
         // The same object sits in both links and `g_list_append` takes no reference, so a list
         // that released its elements would drop the count below the 1 expected afterwards.
         const glib::Lista lista(g_list_append(g_list_append(nullptr, o.get()), o.get()));
         EXPECT_EQ(g_list_length(lista.get()), 2u);
       }
       EXPECT_EQ(s, 0);
       EXPECT_EQ(o->ref_count, 1u);
     },
     1},
    {"Dono chama a função dada", [](int& s) { const glib::Dono<int, marcar> d(&s); }, 1},
    {"Dono vazio não chama nada", [](int&) { const glib::Dono<int, marcar> d; }, 0},
};

TEST(Gobjeto, SoltaCadaValorUmaVez) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    int soltos = 0;
    c.usar(soltos);
    EXPECT_EQ(soltos, c.soltos);
  }
}

TEST(Gobjeto, TiposQueGuardamSoltamOQueDetem) {
  GError* e = nullptr;
  const glib::Uri ruim(g_uri_parse("http://[", G_URI_FLAGS_NONE, &e));
  // Built only after the parse has filled `e`; any earlier it would hold null and the error would
  // leak.
  const glib::Erro erro(e);
  EXPECT_FALSE(ruim);
  ASSERT_TRUE(erro);
  EXPECT_EQ(erro->domain, G_URI_ERROR);

  const glib::Uri uri(g_uri_parse("https://exemplo.com.br/a", G_URI_FLAGS_NONE, nullptr));
  ASSERT_TRUE(uri);
  EXPECT_STREQ(g_uri_get_host(uri.get()), "exemplo.com.br");

  const glib::Texto texto(g_strdup_printf("%d-%s", 7, "x"));
  EXPECT_STREQ(texto.get(), "7-x");

  const glib::Data data(g_date_time_new_utc(2024, 2, 29, 12, 0, 0));
  ASSERT_TRUE(data);
  EXPECT_EQ(g_date_time_get_day_of_month(data.get()), 29);

  // Each prepend goes to the front, so "a" comes first. The strings are heap copies because this
  // list, unlike `Lista`, owns its elements.
  const glib::ListaDeTextos nomes(
      g_slist_prepend(g_slist_prepend(nullptr, g_strdup("b")), g_strdup("a")));
  ASSERT_EQ(g_slist_length(nomes.get()), 2u);
  EXPECT_STREQ(static_cast<const char*>(nomes->data), "a");
}

}  // namespace
