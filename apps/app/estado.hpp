// The state record that start-up builds once and the shell hands, read-only, to the commands
// that keep files: the configuration folder.
#pragma once

#include <filesystem>

namespace app {

struct Estado {
  std::filesystem::path pasta;
};

}  // namespace app
