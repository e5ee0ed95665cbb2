// Runs the built executable the way tools do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/OffscreenRenderer.h"
#include "platform/PlatformTexture.h"

namespace {

namespace fs = std::filesystem;

struct ClientRun {
  int exitCode = -1;
  std::string errors;  // standard error
};

ClientRun RunClient(const std::string& args, const fs::path& dir) {
  const fs::path err = dir / "stderr.txt";
  // An empty config so that no setting of the machine running the test leaks in.
  std::ofstream(dir / "empty.conf") << "# none\n";
  // Given first, so that a --config of the test's own arguments wins.
  const std::string cmd = std::string("'") + NUVERO_BINARY + "' --config '" + (dir / "empty.conf").string() +
                          "' " + args + " 2>'" + err.string() + "'";
  int status = std::system(cmd.c_str());
  ClientRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  return run;
}

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("nuvero-e2e-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

std::vector<unsigned char> PngHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  if (!in) head.clear();
  return head;
}

TEST_F(HeadlessRun, RunsTicksAndWritesAScreenshotOfTheScreenSize) {
  const fs::path shot = dir / "out.png";
  ClientRun run = RunClient("--headless --ticks 120 --data-dir '" + (dir / "data").string() +
                                "' --screenshot '" + shot.string() + "'",
                            dir);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("[error]"), std::string::npos) << run.errors;
  // PNG signature and IHDR of 1280 x 720.
  const std::vector<unsigned char> expected = {0x89, 'P', 'N',  'G',  0x0D, 0x0A, 0x1A, 0x0A,
                                               0,    0,   0,    0x0D, 'I',  'H',  'D',  'R',
                                               0,    0,   0x05, 0x00, 0x00, 0,    0x02, 0xD0};
  EXPECT_EQ(PngHeader(shot), expected);
  // The first screen starts the packaged tune of the screens before the game; the
  // headless device logs it with its decoded length.
  EXPECT_NE(run.errors.find("[info] Audio played: NuveroAudio/music/0, "), std::string::npos) << run.errors;

  // The greeting scrolls in from the right, 2 game units (4 pixels) a frame:
  // after 120 frames it starts at x = 480 - 240 units, 8 units above the bottom.
  // It also restarts during the first second of every minute of the device's
  // clock; a run that met that second is run once more.
  auto lit = [](const fs::path& file, int x0, int y0, int x1, int y1) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = Nuvero::Engine::Platform::PlatformTexture::Decode(png.data(), png.size());
    if (!picture) return -1;
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        count += picture->Pixels()[(static_cast<size_t>(y) * picture->Width() + x) * 4] > 128;
    return count;
  };
  if (lit(shot, 640, 670, 1280, 720) <= 200) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run = RunClient("--headless --ticks 120 --data-dir '" + (dir / "data").string() + "' --screenshot '" +
                        shot.string() + "'",
                    dir);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }
  EXPECT_GT(lit(shot, 640, 670, 1280, 720), 200) << "the greeting along the bottom";
  EXPECT_EQ(lit(shot, 0, 670, 630, 720), 0) << "nothing left of where it has scrolled to";
  // Above the hills the first screen shows the login background's warm sky.
  EXPECT_GT(lit(shot, 0, 0, 1280, 640), 0) << "the login background";
}

TEST_F(HeadlessRun, HonoursTheScreenSize) {
  const fs::path shot = dir / "small.png";
  ClientRun run = RunClient("--headless --ticks 3 --screen 640x360 --data-dir '" + (dir / "data").string() +
                                "' --screenshot '" + shot.string() + "'",
                            dir);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  auto head = PngHeader(shot);
  ASSERT_EQ(head.size(), 24u);
  EXPECT_EQ((std::vector<unsigned char>(head.begin() + 16, head.end())),
            (std::vector<unsigned char>{0, 0, 0x02, 0x80, 0, 0, 0x01, 0x68}));
}

TEST_F(HeadlessRun, FirstScreenPaintsTheLoginBackground) {
  const fs::path shot = dir / "login.png";
  ClientRun run = RunClient("--headless --ticks 10 --data-dir '" + (dir / "data").string() +
                                "' --screenshot '" + shot.string() + "'",
                            dir);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(Nuvero::Engine::Platform::OffscreenRenderer::LoadPng(shot.string(), width, height, rgba));
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(height, 720);
  auto pixel = [&](int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; };
  // A dark blue sky at the top, a warm glow above the hills, dark hills below.
  const uint8_t* sky = pixel(640, 8);
  EXPECT_GT(sky[2], sky[0] + 20);
  EXPECT_LT(sky[0], 80);
  const uint8_t* glow = pixel(80, 380);
  EXPECT_GT(glow[0], glow[2] + 40);
  EXPECT_GT(glow[0], 150);
  const uint8_t* hill = pixel(640, 712);
  EXPECT_LT(hill[0], 70);
  EXPECT_LT(hill[1], 70);
  EXPECT_LT(hill[2], 80);
}

TEST_F(HeadlessRun, RefusesBadOptions) {
  for (const char* args :
       {"--ticks", "--ticks 0", "--screen 12", "--bogus", "--config /nonexistent/x.conf"}) {
    EXPECT_EQ(RunClient(std::string("--headless ") + args, dir).exitCode, 2) << args;
  }
}

// Each bad option or config file: exit status 2 and one clear line, before anything runs.
TEST_F(HeadlessRun, RefusesBadOptionValuesAndConfigFilesWithOneLine) {
  fs::create_directories(dir / "folder.conf");
  {
    std::ofstream big(dir / "big.conf");
    big << std::string((1 << 20) + 1, '#');
  }
  ASSERT_EQ(::mkfifo((dir / "fifo.conf").c_str(), 0600), 0);
  const std::string quoted = "'" + dir.string() + "/";
  for (const std::string& args :
       {std::string("--config /dev/zero"), "--config " + quoted + "folder.conf'",
        "--config " + quoted + "fifo.conf'", "--config " + quoted + "big.conf'", std::string("--config ''"),
        std::string("--data-dir ''"), std::string("--screen 16384x16384"), std::string("--screen 7681x4320"),
        std::string("--screen 159x120"), std::string("--screen 160x119")}) {
    const ClientRun run = RunClient("--headless --ticks 1 " + args, dir);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_TRUE(run.errors.starts_with("nuvero: ")) << args << ": " << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << args << ": " << run.errors;
  }
  // The bounds themselves are fine.
  for (const char* size : {"160x120", "7680x4320"}) {
    EXPECT_EQ(RunClient("--headless --ticks 1 --screen " + std::string(size) + " --data-dir '" +
                            (dir / "data").string() + "'",
                        dir)
                  .exitCode,
              0)
        << size;
  }
}

TEST_F(HeadlessRun, StartUpRemovesTemporaryFilesOfDeadWritersAndACleanExitLogsNoWarning) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const fs::path records = dir / "data" / "data" / "quillorbe" / "1";
  fs::create_directories(records);
  const fs::path stale = records / ("arr_server.qorvex.nvtmp-" + std::to_string(child) + "-0");
  std::ofstream(stale) << "half a record";
  std::ofstream(records / "arr_server.qorvex") << "whole";
  const ClientRun run = RunClient("--headless --ticks 1 --data-dir '" + (dir / "data").string() + "'", dir);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(fs::exists(stale));
  // A clean exit says so at info level, with no stack trace.
  EXPECT_NE(run.errors.find("[info] [Nuvero-Session] Close"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("StackTrace"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("[warning]"), std::string::npos) << run.errors;
  EXPECT_TRUE(fs::exists(records / "arr_server.qorvex"));
}

}  // namespace
