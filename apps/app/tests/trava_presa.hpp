// The history's lock file held the way another copy of the program holds it: an exclusive flock
// through an open file description of its own, which conflicts with every other open of the
// file, in this process or another. A holder that waited for ever would hang the test, so the
// lock lets go by itself after a while at the latest.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace app::teste {

class TravaPresa {
 public:
  explicit TravaPresa(const std::filesystem::path& pasta,
                      std::chrono::milliseconds maximo = std::chrono::seconds(20)) {
    std::filesystem::create_directories(pasta);
    fd_ = ::open((pasta / "historico.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (fd_ >= 0) ::close(fd_);
      throw std::runtime_error("could not take the history's lock");
    }
    vigia_ = std::thread([this, maximo] {
      std::unique_lock trava(trava_);
      mudou_.wait_for(trava, maximo, [this] { return soltar_; });
      ::close(fd_);
      livre_ = true;
      mudou_.notify_all();
    });
  }
  TravaPresa(const TravaPresa&) = delete;
  TravaPresa& operator=(const TravaPresa&) = delete;
  ~TravaPresa() {
    soltar();
    vigia_.join();
  }

  // Lets the lock go now, from any thread; returns when it is free.
  void soltar() {
    std::unique_lock trava(trava_);
    soltar_ = true;
    mudou_.notify_all();
    mudou_.wait(trava, [this] { return livre_; });
  }

 private:
  int fd_ = -1;
  std::mutex trava_;
  std::condition_variable mudou_;
  bool soltar_ = false;
  bool livre_ = false;
  std::thread vigia_;
};

// Lets the lock go after `depois`, from a thread of its own.
class SoltarDepois {
 public:
  SoltarDepois(TravaPresa& trava, std::chrono::milliseconds depois)
      : fio_([&trava, depois] {
          std::this_thread::sleep_for(depois);
          trava.soltar();
        }) {}
  ~SoltarDepois() { fio_.join(); }

 private:
  std::thread fio_;
};

}  // namespace app::teste
