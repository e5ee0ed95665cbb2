// The executable run headless with the debug bridge, driven the way a tool
// (curl) drives it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "support/BridgeRequest.h"

// POSIX leaves this declaration to the program. It is passed on so that the client inherits the
// test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that cannot be opened reads as empty text, so the polling below simply tries again.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DebugBridgeRun, TheHeadlessClientAnswersOnTheBridgeAndQuitsWhenAsked) {
  // The process id keeps test runs going on at the same time out of each other's directories.
  const fs::path dir = fs::temp_directory_path() / ("nuvero-e2e-bridge-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "empty.conf") << "# none\n";
  const std::string err = (dir / "stderr.txt").string();

  std::vector<std::string> args = {NUVERO_BINARY,
                                   "--config",
                                   (dir / "empty.conf").string(),
                                   "--headless",
                                   "--data-dir",
                                   (dir / "data").string(),
                                   "-DEBUGPORT",
                                   "0",
                                   "-debugShotDir",
                                   (dir / "shots").string()};
  // The pointers lead into the strings of args, so args must stay unchanged until the spawn. The
  // list has to end with a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Sends the client's standard error, descriptor 2, to the file that is searched for the port.
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, NUVERO_BINARY, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The port the bridge took is in its start-up line.
  int port = 0;
  const std::regex opened(R"(\[debug\] cong dieu khien mo tai http://127\.0\.0\.1:(\d+))");
  // Waits up to about ten seconds, in steps of 10 ms, and stops as soon as the line appears.
  for (int i = 0; i < 1000 && port == 0; ++i) {
    std::smatch found;
    const std::string log = ReadFile(err);
    if (std::regex_search(log, found, opened))
      port = std::stoi(found[1]);
    else
      std::this_thread::sleep_for(10ms);
  }
  ASSERT_GT(port, 0) << ReadFile(err);

  auto get = [&](const std::string& target) {
    return nlohmann::json::parse(Nuvero::Tests::BodyOf(Nuvero::Tests::ExchangeOnLoopback(
        port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n")));
  };
  EXPECT_EQ(get("/ping")["ok"], true);
  EXPECT_EQ(get("/state")["screen"], "CheckVersionScreen");
  auto shot = get("/shot?file=run.png");
  EXPECT_EQ(shot["ok"], true) << shot;
  EXPECT_TRUE(fs::exists(dir / "shots" / "run.png"));
  EXPECT_EQ(get("/quit"), (nlohmann::json{{"ok", true}}));

  // The starting value of -1 does not read as a normal exit, so a client still running after the
  // wait ends up in the branch that kills it.
  int status = -1;
  for (int i = 0; i < 1000; ++i) {
    // WNOHANG makes waitpid return 0 at once while the client is running, which keeps the wait
    // limited.
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    std::this_thread::sleep_for(10ms);
  }
  if (!WIFEXITED(status)) {
    ::kill(pid, SIGKILL);
    // Collects the killed process, so it is gone before its directory is deleted.
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "the client did not quit";
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(err);
  }
  // Comes last because the failure messages above still read the error file.
  fs::remove_all(dir);
}

}  // namespace
