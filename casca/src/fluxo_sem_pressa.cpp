// A stream over bytes in memory that lets the window draw while the web view reads it. The view
// reads a response eight kilobytes at a time, each read's completion asking for the next, and
// hands each piece to the page's process: over a memory stream, whose reads complete at once at a
// higher priority than drawing, tens of megabytes keep both the window and the page from drawing
// until they are all through (most of a second for 50 MB). Here reads complete at idle priority,
// and after each megabyte the next waits a frame's time: 50 MB take some 0.8 s longer, drawn
// all along.
#include "fluxo_sem_pressa.hpp"

#include <algorithm>
#include <cstring>

G_DECLARE_FINAL_TYPE(CascaFluxoSemPressa, casca_fluxo_sem_pressa, CASCA, FLUXO_SEM_PRESSA,
                     GInputStream)

struct _CascaFluxoSemPressa {
  GInputStream pai;
  GBytes* bytes;
  gsize lidos;
  gsize desde_a_pausa;
};

G_DEFINE_TYPE(CascaFluxoSemPressa, casca_fluxo_sem_pressa, G_TYPE_INPUT_STREAM)

namespace {

gssize copiar(CascaFluxoSemPressa* f, void* destino, gsize quanto) {
  gsize tamanho = 0;
  const auto* dados = static_cast<const char*>(g_bytes_get_data(f->bytes, &tamanho));
  const gsize n = std::min(quanto, tamanho - f->lidos);
  if (n > 0) std::memcpy(destino, dados + f->lidos, n);
  f->lidos += n;
  return static_cast<gssize>(n);
}

gssize ler(GInputStream* s, void* destino, gsize quanto, GCancellable*, GError**) {
  return copiar(CASCA_FLUXO_SEM_PRESSA(s), destino, quanto);
}

// Bytes handed over between two pauses, and the pause: a frame's time.
constexpr gsize bytes_por_vez = 1024 * 1024;
constexpr guint pausa_ms = 16;

void ler_sem_pressa(GInputStream* s, void* destino, gsize quanto, int, GCancellable* cancelavel,
                    GAsyncReadyCallback pronto, gpointer dados) {
  auto* f = CASCA_FLUXO_SEM_PRESSA(s);
  glib::Objeto<GTask> tarefa(g_task_new(s, cancelavel, pronto, dados));
  g_task_set_priority(tarefa.get(), G_PRIORITY_DEFAULT_IDLE);
  const gssize lidos = copiar(f, destino, quanto);
  f->desde_a_pausa += static_cast<gsize>(lidos);
  if (f->desde_a_pausa < bytes_por_vez) {
    // Returned at once, the task hands its result over from an idle source of its priority.
    g_task_return_int(tarefa.get(), lidos);
    return;
  }
  f->desde_a_pausa = 0;
  g_task_set_task_data(tarefa.get(), GSIZE_TO_POINTER(lidos), nullptr);
  g_timeout_add(
      pausa_ms,
      +[](gpointer t) -> gboolean {
        const glib::Objeto<GTask> tarefa(G_TASK(t));
        const auto lidos =
            static_cast<gssize>(GPOINTER_TO_SIZE(g_task_get_task_data(tarefa.get())));
        g_task_return_int(tarefa.get(), lidos);
        return G_SOURCE_REMOVE;
      },
      tarefa.release());
}

gssize terminar_leitura(GInputStream*, GAsyncResult* resultado, GError** erro) {
  return g_task_propagate_int(G_TASK(resultado), erro);
}

void finalizar(GObject* o) {
  const glib::Bytes bytes(CASCA_FLUXO_SEM_PRESSA(o)->bytes);
  G_OBJECT_CLASS(casca_fluxo_sem_pressa_parent_class)->finalize(o);
}

}  // namespace

static void casca_fluxo_sem_pressa_class_init(CascaFluxoSemPressaClass* c) {
  G_OBJECT_CLASS(c)->finalize = finalizar;
  GInputStreamClass* fluxo = G_INPUT_STREAM_CLASS(c);
  fluxo->read_fn = ler;
  fluxo->read_async = ler_sem_pressa;
  fluxo->read_finish = terminar_leitura;
}

static void casca_fluxo_sem_pressa_init(CascaFluxoSemPressa* f) {
  f->bytes = nullptr;
  f->lidos = 0;
  f->desde_a_pausa = 0;
}

namespace casca {

glib::Objeto<GInputStream> fluxo_sem_pressa(glib::Bytes bytes) {
  auto* f =
      static_cast<CascaFluxoSemPressa*>(g_object_new(casca_fluxo_sem_pressa_get_type(), nullptr));
  f->bytes = bytes.release();
  return glib::Objeto<GInputStream>(G_INPUT_STREAM(f));
}

}  // namespace casca
