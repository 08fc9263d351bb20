// Pictures of a part of the X screen for the end-to-end tests, fast enough to take one after every
// key press: reads "x y width height" lines on standard input and answers each with width × height
// × 3 bytes of RGB, row by row. One process serves a whole test; a bad line ends it with status 2.
// The picture comes through shared memory when the server offers it (a local Xvfb does), which is
// ten times faster than through the socket.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The shift that brings a colour mask's lowest bit to bit 0.
int deslocamento(unsigned long mascara) {
  int d = 0;
  while (mascara != 0 && (mascara & 1) == 0) {
    mascara >>= 1;
    ++d;
  }
  return d;
}

struct DestruirImagem {
  void operator()(XImage* i) const { XDestroyImage(i); }  // a macro
};
using Imagem = std::unique_ptr<XImage, DestruirImagem>;

// A shared-memory picture of one size, kept while the requests keep that size.
class Compartilhada {
 public:
  Compartilhada(Display* tela, int largura, int altura) : tela_(tela) {
    const int ecra = DefaultScreen(tela);
    imagem_.reset(XShmCreateImage(tela, DefaultVisual(tela, ecra), DefaultDepth(tela, ecra),
                                  ZPixmap, nullptr, &segmento_, static_cast<unsigned>(largura),
                                  static_cast<unsigned>(altura)));
    if (!imagem_) return;
    segmento_.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(imagem_->bytes_per_line) * imagem_->height,
               IPC_CREAT | 0600);
    if (segmento_.shmid < 0) return;
    segmento_.shmaddr = imagem_->data = static_cast<char*>(shmat(segmento_.shmid, nullptr, 0));
    segmento_.readOnly = False;
    // Marked for removal at once: it goes when both sides have let go, however this ends.
    shmctl(segmento_.shmid, IPC_RMID, nullptr);
    ligada_ = segmento_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(tela, &segmento_);
    XSync(tela, False);
  }
  Compartilhada(const Compartilhada&) = delete;
  Compartilhada& operator=(const Compartilhada&) = delete;
  ~Compartilhada() {
    if (ligada_) XShmDetach(tela_, &segmento_);
    if (segmento_.shmaddr != nullptr && segmento_.shmaddr != reinterpret_cast<char*>(-1)) {
      shmdt(segmento_.shmaddr);
    }
    if (imagem_) imagem_->data = nullptr;  // not XDestroyImage's to free
  }

  [[nodiscard]] bool serve(int largura, int altura) const {
    return ligada_ && imagem_->width == largura && imagem_->height == altura;
  }
  XImage* tirar(int x, int y) {
    return XShmGetImage(tela_, DefaultRootWindow(tela_), imagem_.get(), x, y, AllPlanes)
               ? imagem_.get()
               : nullptr;
  }

 private:
  Display* tela_;
  XShmSegmentInfo segmento_{};
  Imagem imagem_;
  bool ligada_ = false;
};

}  // namespace

int main() {
  const std::unique_ptr<Display, int (*)(Display*)> tela(XOpenDisplay(nullptr), XCloseDisplay);
  if (!tela) {
    std::fputs("captura: cannot open the display\n", stderr);
    return 1;
  }
  const bool com_memoria = XShmQueryExtension(tela.get());
  std::unique_ptr<Compartilhada> compartilhada;
  int x = 0, y = 0, largura = 0, altura = 0;
  std::vector<unsigned char> rgb;
  while (std::scanf("%d %d %d %d", &x, &y, &largura, &altura) == 4) {
    if (largura <= 0 || altura <= 0) return 2;
    if (com_memoria && (!compartilhada || !compartilhada->serve(largura, altura))) {
      compartilhada = std::make_unique<Compartilhada>(tela.get(), largura, altura);
    }
    Imagem pelo_socket;
    XImage* imagem = compartilhada && compartilhada->serve(largura, altura)
                         ? compartilhada->tirar(x, y)
                         : nullptr;
    if (imagem == nullptr) {
      pelo_socket.reset(XGetImage(tela.get(), DefaultRootWindow(tela.get()), x, y,
                                  static_cast<unsigned>(largura), static_cast<unsigned>(altura),
                                  AllPlanes, ZPixmap));
      imagem = pelo_socket.get();
    }
    if (imagem == nullptr) return 2;
    const int dv = deslocamento(imagem->red_mask);
    const int dg = deslocamento(imagem->green_mask);
    const int da = deslocamento(imagem->blue_mask);
    rgb.resize(static_cast<std::size_t>(largura) * static_cast<std::size_t>(altura) * 3);
    // Pixels of 32 bits (what Xvfb's 24-bit screens give) are read in place; others one by one.
    const bool direto = imagem->bits_per_pixel == 32;
    std::size_t i = 0;
    for (int linha = 0; linha < altura; ++linha) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(imagem->data) +
                          static_cast<std::size_t>(linha) * imagem->bytes_per_line;
      for (int coluna = 0; coluna < largura; ++coluna) {
        unsigned long p = 0;
        if (direto) {
          const unsigned char* b = bytes + static_cast<std::size_t>(coluna) * 4;
          p = imagem->byte_order == LSBFirst
                  ? b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<unsigned long>(b[3]) << 24)
                  : b[3] | (b[2] << 8) | (b[1] << 16) | (static_cast<unsigned long>(b[0]) << 24);
        } else {
          p = XGetPixel(imagem, coluna, linha);
        }
        rgb[i++] = static_cast<unsigned char>((p & imagem->red_mask) >> dv);
        rgb[i++] = static_cast<unsigned char>((p & imagem->green_mask) >> dg);
        rgb[i++] = static_cast<unsigned char>((p & imagem->blue_mask) >> da);
      }
    }
    if (std::fwrite(rgb.data(), 1, rgb.size(), stdout) != rgb.size() || std::fflush(stdout) != 0) {
      return 1;
    }
  }
  return 0;
}
