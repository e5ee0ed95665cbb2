/*
 * Starts the opener as a child process and leaves waiting for it to a detached thread, so the
 * caller is not held up.
 */
#include "platform/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace Nuvero::Engine::Platform {

bool SystemBrowser::Open(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns its error code instead of setting errno; success says nothing of whether a page
  // appeared.
  const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning(std::string("[Nuvero] Cannot start xdg-open: ") + std::strerror(error));
    return false;
  }
  // Reaped in the background so that no finished opener lingers.
  std::thread([pid] {
    int status = 0;
    // A signal may interrupt the wait, which is then repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace Nuvero::Engine::Platform
