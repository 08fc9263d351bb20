// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time, the reply
// chosen by a function of the request path. A reply marked `calado` is never answered (the
// connection stays open until the server stops), to exercise client time limits.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace motor::teste {

// Answers HTTP requests on a loopback port with canned replies, so that tests can drive a real
// client. The constructor opens the socket, learns its port and starts the thread; servir then
// reads a request, records it, asks the route function for a reply and sends it. The test thread
// and the server thread share the recorded requests, under a mutex, and an atomic stop flag. The
// destructor joins the thread before it closes any socket.
struct RespostaHttp {
  RespostaHttp(int s, std::string c, std::string extras = {})
      : status(s), corpo(std::move(c)), cabecalhos_extras(std::move(extras)) {}
  // The status 0 never reaches a client, because servir tests the mark before it builds a reply.
  static RespostaHttp silencio() {
    RespostaHttp r(0, {});
    r.calado = true;
    return r;
  }

  int status;
  std::string corpo;
  std::string cabecalhos_extras;  // each line ending in "\r\n"
  bool calado = false;
};

class ServidorHttp {
 public:
  using Rota = std::function<RespostaHttp(const std::string& caminho)>;

  // The route function runs on the server thread, so what it captures must outlive the server and
  // be synchronized if the test also touches it.
  explicit ServidorHttp(Rota rota) : rota_(std::move(rota)) {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    // The port stays zero, which lets the system pick a free one; getsockname reads it back below.
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    ::listen(escuta_, 16);
    socklen_t tamanho = sizeof endereco;
    ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    porta_ = ntohs(endereco.sin_port);
    fio_ = std::thread([this] { servir(); });
  }

  ~ServidorHttp() {
    parar_ = true;
    // Until the join returns the thread may still add to calados_, which has no lock, so the
    // sockets are closed only afterwards.
    fio_.join();
    for (int s : calados_) ::close(s);
    ::close(escuta_);
  }

  ServidorHttp(const ServidorHttp&) = delete;
  ServidorHttp& operator=(const ServidorHttp&) = delete;

  [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(porta_); }
  [[nodiscard]] std::vector<std::string> pedidos() const {
    // A request is recorded before its reply is chosen, so a client that has its reply will find
    // its request here.
    std::lock_guard trava(mutex_);
    return pedidos_;
  }

 private:
  void servir() {
    while (!parar_) {
      pollfd p{escuta_, POLLIN, 0};
      // The 50 ms limit lets an idle loop notice the stop flag.
      if (::poll(&p, 1, 50) <= 0) continue;
      const int s = ::accept(escuta_, nullptr, nullptr);
      if (s < 0) continue;
      std::string pedido;
      char buf[4096];
      while (pedido.find("\r\n\r\n") == std::string::npos) {
        pollfd q{s, POLLIN, 0};
        // A client that goes quiet ends the read after 2 seconds; what had arrived is still
        // recorded and routed.
        if (::poll(&q, 1, 2000) <= 0) break;
        const auto n = ::recv(s, buf, sizeof buf, 0);
        if (n <= 0) break;
        pedido.append(buf, static_cast<std::size_t>(n));
      }
      {
        std::lock_guard trava(mutex_);
        pedidos_.push_back(pedido);
      }
      // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4:
      // "/a".
      const auto inicio = pedido.find(' ');
      const auto fim = pedido.find(' ', inicio + 1);
      const std::string caminho =
          inicio == std::string::npos ? "" : pedido.substr(inicio + 1, fim - inicio - 1);
      const RespostaHttp r = rota_(caminho);
      if (r.calado) {
        calados_.push_back(s);
        continue;
      }
      std::string texto = "HTTP/1.1 " + std::to_string(r.status) +
                          " X\r\nContent-Length: " + std::to_string(r.corpo.size()) +
                          "\r\nConnection: close\r\n" + r.cabecalhos_extras + "\r\n" + r.corpo;
      std::size_t enviado = 0;
      while (enviado < texto.size()) {
        // send may take only part of the text, hence the loop; MSG_NOSIGNAL turns a closed
        // connection into an error instead of a signal that would end the test process.
        const auto n = ::send(s, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
        if (n <= 0) break;
        enviado += static_cast<std::size_t>(n);
      }
      ::close(s);
    }
  }

  Rota rota_;
  int escuta_ = -1;
  int porta_ = 0;
  std::atomic<bool> parar_{false};
  std::vector<int> calados_;
  mutable std::mutex mutex_;
  std::vector<std::string> pedidos_;
  std::thread fio_;
};

}  // namespace motor::teste
