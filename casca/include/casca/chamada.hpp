// One call from the page to a native command, as the shell hands it to a command handler:
// the command's name, its JSON arguments, the label of the calling window and the reply
// channel through which exactly one reply or one error goes back to the page. A call whose
// message held strings longer than the program's limit arrives with them empty, and says so.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace casca {

// The records a program registers with the shell, one per type, read-only from then on.
class Gerenciados {
 public:
  template <typename T>
  void guardar(T valor) {
    registros_[std::type_index(typeid(T))] = std::make_shared<const T>(std::move(valor));
  }
  template <typename T>
  [[nodiscard]] const T* obter() const {
    auto it = registros_.find(std::type_index(typeid(T)));
    return it == registros_.end() ? nullptr : static_cast<const T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<const void>> registros_;
};

class Chamada {
 public:
  // Receives the reply: `ok` true for a reply value, false for an error value; `json` is the
  // value's JSON text. The shell's channel may be called from any thread.
  using Canal = std::function<void(bool ok, std::string json)>;

  Chamada(std::string comando, nlohmann::json argumentos, std::string janela, Canal canal,
          std::shared_ptr<const Gerenciados> gerenciados = {}, std::size_t textos_cortados = 0)
      : comando_(std::move(comando)),
        argumentos_(std::move(argumentos)),
        janela_(std::move(janela)),
        canal_(std::make_shared<Estado>(std::move(canal))),
        gerenciados_(std::move(gerenciados)),
        textos_cortados_(textos_cortados) {}

  Chamada(Chamada&&) noexcept = default;
  Chamada& operator=(Chamada&&) noexcept = default;
  Chamada(const Chamada&) = delete;
  Chamada& operator=(const Chamada&) = delete;

  [[nodiscard]] const std::string& comando() const noexcept { return comando_; }
  [[nodiscard]] const nlohmann::json& argumentos() const noexcept { return argumentos_; }
  // For a handler that takes a large value out of its arguments rather than copy it.
  [[nodiscard]] nlohmann::json& argumentos() noexcept { return argumentos_; }
  [[nodiscard]] const std::string& janela() const noexcept { return janela_; }
  // The strings of the call longer than the limit the program set, read as empty: a handler
  // refuses a call that has any rather than run it on what is left.
  [[nodiscard]] std::size_t textos_cortados() const noexcept { return textos_cortados_; }
  // The record of type T that the program registered with the shell, or null.
  template <typename T>
  [[nodiscard]] const T* estado() const {
    return gerenciados_ ? gerenciados_->obter<T>() : nullptr;
  }
  // Whether a reply or an error has gone out.
  [[nodiscard]] bool respondida() const noexcept { return canal_ && canal_->respondida.load(); }

  // Sends the reply value (JSON text). Only the first reply or error of a call is delivered.
  void responder(std::string json) const { entregar(true, std::move(json)); }
  // Sends an error value (JSON text).
  void recusar(std::string json) const { entregar(false, std::move(json)); }
  // Sends a plain text as the error value (a JSON string).
  void recusar_texto(std::string_view texto) const {
    recusar(nlohmann::json(std::string(texto))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }

  // The shell's refusal of an argument that is missing or has the wrong form; names the
  // argument and the command.
  void recusar_argumento(std::string_view nome, std::string_view motivo) const {
    std::string texto = "invalid args `";
    texto.append(nome).append("` for command `").append(comando_).append("`: ").append(motivo);
    recusar_texto(texto);
  }

 private:
  struct Estado {
    explicit Estado(Canal c) : canal(std::move(c)) {}
    Canal canal;
    std::atomic<bool> respondida{false};
  };

  void entregar(bool ok, std::string json) const {
    if (!canal_ || canal_->respondida.exchange(true)) return;
    if (canal_->canal) canal_->canal(ok, std::move(json));
  }

  std::string comando_;
  nlohmann::json argumentos_;
  std::string janela_;
  std::shared_ptr<Estado> canal_;
  std::shared_ptr<const Gerenciados> gerenciados_;
  std::size_t textos_cortados_ = 0;
};

// The program's one handler of its own commands: true when it took the call over (answered
// it, or started a task that will), false when the name is not one of its commands.
using Manipulador = std::function<bool(Chamada&)>;

}  // namespace casca
