// The whole headless client with the bridge on a free port and the local test
// server behind it, driven the way a tool drives it: HTTP requests on their own
// threads while the frames go on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/ClientFixture.h"
#include "app/LoginFlowFixture.h"
#include "automation/DebugBridge.h"
#include "automation/DebugLog.h"
#include "core/DataReader.h"
#include "data/Server.h"
#include "net/Session.h"
#include "platform/PlatformTexture.h"
#include "render/Graphics.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "support/BridgeClient.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Testing {
namespace {

namespace fs = std::filesystem;
using Game::Debugging::DebugBridge;
using nlohmann::json;
using namespace std::chrono_literals;

using Tests::BridgeGet;
using Tests::BridgeRequest;

// A window with what a login form has: a button, a user box, a password box.
class FormWindow : public Game::UiWindow {
 public:
  // The order of creation matters: /settext finds the boxes by it, 0 for the user and 1 for the
  // password, and /state lists the parts in it. The button's 501 is the id that /click reports and
  // OnClick logs.
  explicit FormWindow(Game::MainScreen* screen) : UiWindow(screen) {
    SetWindowSize(300, 200);
    user = AddTextBox(20, 40, 120, u"Tài khoản", this, 0);
    password = AddTextBox(20, 80, 120, u"Mật khẩu", this, 1);
    login = AddCenterButton(u"Đăng nhập", 501);
  }
  void OnClick(const Game::TouchRegion& region, int32_t, int32_t) override {
    log.push_back("click " + std::to_string(region.actionId));
  }
  // Returning true marks the key as handled here. The frame is noted next to the log entry so that
  // a test can measure how long the key was held.
  bool OnKeyPressed(int32_t code) override {
    log.push_back("key+ " + std::to_string(code));
    keyFrames.push_back(DebugBridge::frame.load());
    return true;
  }
  bool OnKeyReleased(int32_t code) override {
    log.push_back("key- " + std::to_string(code));
    keyFrames.push_back(DebugBridge::frame.load());
    return true;
  }
  // The bridge's frame count at each key event.
  std::vector<int64_t> keyFrames;
  std::shared_ptr<Game::TextBox> user;
  std::shared_ptr<Game::TextBox> password;
  std::shared_ptr<Game::Button> login;
  std::vector<std::string> log;
};

// A window filled with one colour.
class FilledWindow : public Game::UiWindow {
 public:
  explicit FilledWindow(Game::MainScreen* screen) : UiWindow(screen) { SetWindowSize(200, 100); }
  // The fill covers the whole window, so a pixel well inside it must come out of a screenshot with
  // exactly this colour.
  void Paint(Game::Graphics& g) override {
    g.SetColor(0x2060A0);
    g.FillRect(0, 0, width, height);
  }
};

class DebugBridgeClientTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    DebugBridge::ResetForTests();
    Game::Session::ResetForTests();
    // The process id keeps test programs running at the same time out of each other's folder.
    // Anything left by an earlier process with the same id is removed first.
    shots = fs::temp_directory_path() / ("nuvero-bridge-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    // Port 0 lets the system pick a free one. The arguments have to be set before the client
    // starts, and afterwards the port field holds the number really in use.
    DebugBridge::SetCommandLine({"nuvero", "-debugPort", "0", "-debugShotDir", shots.string()});
    host.Start(*root);
    ASSERT_TRUE(Main::IsStarted());
    ASSERT_TRUE(DebugBridge::enabled);
    ASSERT_GT(DebugBridge::port, 0);
  }
  void TearDown() override {
    DebugBridge::ResetForTests();
    Game::Session::ResetForTests();
    fs::remove_all(shots);
    ClientTest::TearDown();
  }

  std::string Request(const std::string& request) {
    // Frame is passed as a callback so that this thread goes on running frames while the request
    // is under way. Routes that wait for a tick could not finish without it.
    return BridgeRequest([this] { Frame(); }, request);
  }
  json Get(const std::string& target) {
    return BridgeGet([this] { Frame(); }, target);
  }
  std::shared_ptr<FormWindow> OpenForm() {
    auto screen = Game::DataCenter::GetInstance().currentScreen;
    auto form = std::make_shared<FormWindow>(screen.get());
    screen->OpenWindow(form);
    Frame();  // regions are rebuilt on the tick
    return form;
  }

  fs::path shots;
};

TEST_F(DebugBridgeClientTest, PingStateAndTheInputRoutesDriveTheTopWindow) {
  // Position 1 is right behind the opening brace, so the returned text begins with the JSON body
  // and has no HTTP headers before it.
  EXPECT_EQ(Request("GET /ping HTTP/1.1\r\n\r\n").find(R"("ok":true)"), 1u);
  Frame();
  auto ping = Get("/ping");
  EXPECT_EQ(ping["ready"], true);
  EXPECT_GT(ping["frame"].get<int64_t>(), 0);

  auto state = Get("/state");
  EXPECT_EQ(state["screen"], "CheckVersionScreen");
  EXPECT_EQ(state["activeWindow"], "CheckVersionScreen");
  // The screen counts as a window itself, so an opened form becomes the second entry, at index 1.
  ASSERT_EQ(state["windows"].size(), 1u);

  auto form = OpenForm();
  state = Get("/state");
  EXPECT_EQ(state["activeWindow"], "FormWindow");
  ASSERT_EQ(state["windows"].size(), 2u);
  std::vector<std::string> parts;
  for (const auto& part : state["windows"][1]["parts"]) parts.push_back(part["type"]);
  EXPECT_EQ(parts,
            (std::vector<std::string>{"Button", "TextBox", "TextBox", "Button"}));  // close button first

  // The label reads "Đăng nhập", so the search ignores case for accented letters too, after
  // decoding the percent escapes and turning plus signs into spaces.
  auto click = Get("/click?text=%C4%90%C4%82NG+nh%E1%BA%ADp");  // "ĐĂNG nhập"
  EXPECT_EQ(click["ok"], true) << click;
  EXPECT_EQ(click["id"], 501);
  EXPECT_EQ(click["owner"], "Button");
  EXPECT_EQ(form->log, std::vector<std::string>{"click 501"});
  EXPECT_EQ(Get("/click?text=nothing")["error"], "khong tim thay muc tieu");

  // The same point as a raw pixel position (screen zoom 2), held for 0 ms.
  const int x = click["x"], y = click["y"];
  // The extra pixel shows that raw positions are divided by the zoom and rounded down: an x of 150
  // is sent as 301 and reported as 150 again.
  auto tap = Get("/tap?x=" + std::to_string(x * 2 + 1) + "&y=" + std::to_string(y * 2) + "&raw=1&hold=0");
  EXPECT_EQ(tap, (json{{"ok", true}, {"x", x}, {"y", y}}));
  EXPECT_EQ(form->log, (std::vector<std::string>{"click 501", "click 501"}));

  // The index counts text boxes only; the close button, though first among the parts, is not
  // counted.
  EXPECT_EQ(Get("/settext?index=0&value=an+t%C3%A2m"), (json{{"ok", true}, {"value", "an tâm"}}));
  EXPECT_EQ(form->user->text, u"an tâm");
  // The box receives the real text while the answer carries one star for each character, six for
  // this word.
  EXPECT_EQ(Get("/settext?index=1&value=secret"), (json{{"ok", true}, {"value", "******"}}));
  EXPECT_EQ(form->password->text, u"secret");
  EXPECT_EQ(Get("/settext?index=2&value=x")["error"], "khong co o nhap thu 2");
  state = Get("/state");
  EXPECT_EQ(state.dump().find("secret"), std::string::npos);
  EXPECT_NE(state.dump().find("[input] ******"), std::string::npos);
  // A missing value is taken as an empty text, not refused as an error.
  EXPECT_EQ(Get("/settext?index=0"), (json{{"ok", true}, {"value", ""}}));

  form->log.clear();
  EXPECT_EQ(Get("/key?code=97"), (json{{"ok", true}}));
  EXPECT_EQ(form->log, (std::vector<std::string>{"key+ 97", "key- 97"}));
  // Held over two ticks at least, however long the frames take.
  form->log.clear();
  form->keyFrames.clear();
  // Each frame here lasts at least the whole hold time, so time alone would allow the release
  // after a single frame. The frame count is what must still keep the key down.
  EXPECT_EQ(BridgeGet(
                [this] {
                  Frame();
                  std::this_thread::sleep_for(std::chrono::milliseconds(DebugBridge::KeyHoldMilliseconds));
                },
                "/key?code=97"),
            (json{{"ok", true}}));
  ASSERT_EQ(form->keyFrames.size(), 2u);
  EXPECT_GE(form->keyFrames[1] - form->keyFrames[0], DebugBridge::KeyHoldFrames);
}

TEST_F(DebugBridgeClientTest, RawSendsReachTheServerAndThePacketLogShowsBothWays) {
  Tools::TestServer server;
  server.AddConnectReply(Tools::ServerFrames::Plain(-29, {1, 2}));
  Game::Session::GetInstance().Connect("127.0.0.1", server.Port());
  ASSERT_TRUE(server.WaitForFrames(2));  // the handshake and the client information
  // The wait is bounded: if the connection never comes up, the loop runs out after 2000 rounds and
  // the assertion below fails instead of the test hanging.
  for (int i = 0; i < 2000 && !Game::Session::GetInstance().IsConnected(); ++i) {
    Frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(Game::Session::GetInstance().IsConnected());
  // The server's greeting is dispatched on a tick.
  auto received = [] {
    // The log writes two spaces after IN, which keeps the command in the same column as after OUT;
    // the ending must match that.
    for (const auto& line : Game::Debugging::DebugLog::PacketLines())
      if (line.ends_with(" IN  cmd=-29")) return true;
    return false;
  };
  for (int i = 0; i < 2000 && !received(); ++i) {
    Frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(received());

  // The command may be given as an unsigned byte: 133 goes out as 133 - 256 = -123. Colons and
  // spaces between the hex digits are skipped, and both letter cases are read.
  EXPECT_EQ(Get("/send?cmd=133&hex=0a:0B+ff"), (json{{"ok", true}}));
  ASSERT_TRUE(server.WaitForFrames(3));
  // Frames 0 and 1 are the two sent while connecting, so the raw one is the third.
  const auto sent = server.Frames()[2];
  EXPECT_EQ(sent.cmd, -123);
  EXPECT_EQ(sent.payload, (std::vector<uint8_t>{0x0A, 0x0B, 0xFF}));

  // With n=0 the early packets are still in the answer, so zero does not ask for an empty list.
  auto log = Get("/log?n=0");
  std::vector<std::string> packets;
  // Cuts off the changing start of each line but keeps the space before the direction. The note
  // below is cut one character later and so loses that space.
  for (const auto& line : log["packets"]) packets.push_back(line.get<std::string>().substr(12));
  EXPECT_NE(std::find(packets.begin(), packets.end(), " OUT cmd=-113"), packets.end());
  EXPECT_NE(std::find(packets.begin(), packets.end(), " IN  cmd=-29"), packets.end());
  EXPECT_EQ(packets.back(), " OUT cmd=-123");
  ASSERT_EQ(log["notes"].size(), 1u);
  // The note keeps the hex text as it was after URL decoding: the plus has become a space, while
  // the colon and the mixed case remain.
  EXPECT_EQ(log["notes"][0].get<std::string>().substr(13), "gui tay cmd=133 hex=0a:0B ff");

  EXPECT_EQ(Get("/clearlog"), (json{{"ok", true}}));
  EXPECT_EQ(Get("/log"),
            (json{{"packets", json::array()}, {"errors", json::array()}, {"notes", json::array()}}));
}

TEST_F(DebugBridgeClientTest, AShotWritesAPngOfTheRenderedScreenInsideTheFolder) {
  auto screen = Game::DataCenter::GetInstance().currentScreen;
  screen->OpenWindow(std::make_shared<FilledWindow>(screen.get()));
  auto shot = Get("/shot?file=first.png");
  ASSERT_EQ(shot["ok"], true) << shot;
  const fs::path file = shots / "first.png";
  // The expected path is resolved the same way as the reported one, since the system's temporary
  // folder can lie behind a symbolic link.
  EXPECT_EQ(shot["file"], fs::weakly_canonical(file).string());
  EXPECT_EQ(shot["width"], 1280);
  EXPECT_EQ(shot["height"], 720);
  EXPECT_EQ(shot["zoomLevelScreen"], 2);
  std::ifstream in(file, std::ios::binary);
  std::vector<char> head(8);
  in.read(head.data(), 8);
  // These eight bytes are the PNG signature; they tell a real PNG from a file that merely has the
  // extension.
  EXPECT_EQ(std::string(head.begin(), head.end()), "\x89PNG\r\n\x1a\n");
  // The picture is the painted frame: the middle of a filled window.
  std::ifstream bytes(file, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(bytes)), std::istreambuf_iterator<char>());
  auto picture = Engine::Platform::PlatformTexture::Decode(png.data(), png.size());
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 1280);
  // Four bytes per pixel, rows from the top: (360 * 1280 + 640) * 4 = 1845760 is the red byte of
  // the centre pixel.
  const size_t middle = (static_cast<size_t>(360) * 1280 + 640) * 4;
  EXPECT_EQ(std::vector<uint8_t>(&picture->Pixels()[middle], &picture->Pixels()[middle + 4]),
            (std::vector<uint8_t>{0x20, 0x60, 0xA0, 0xFF}));

  auto unnamed = Get("/shot");
  ASSERT_EQ(unnamed["ok"], true);
  // Finding the prefix at position 0 means that the generated name starts with it.
  EXPECT_EQ(fs::path(unnamed["file"].get<std::string>()).filename().string().rfind("shot-", 0), 0u);
  EXPECT_TRUE(fs::exists(unnamed["file"].get<std::string>()));

  // %2F decodes to a slash, so the name points one level above the shot folder. The request is
  // refused, and the next check makes sure that no file was written there either.
  EXPECT_EQ(Get("/shot?file=..%2Fout.png")["ok"], false);
  EXPECT_FALSE(fs::exists(shots.parent_path() / "out.png"));
}

TEST_F(DebugBridgeClientTest, WebPageRequestsAreRefusedAndQuitComesAfterTheAnswer) {
  Game::Debugging::DebugLog::Note("kept");
  const std::string refused = R"({"ok":false,"error":"tu choi yeu cau tu trang web"})";
  // An Origin header is enough for a refusal even when the host is local; the request after it has
  // no Origin and is refused for its foreign host.
  EXPECT_EQ(Request("GET /clearlog HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://example.com\r\n\r\n"),
            refused);
  EXPECT_EQ(Request("GET /clearlog HTTP/1.1\r\nHost: evil.example\r\n\r\n"), refused);
  // The note is still there, so neither refused request got as far as clearing the log.
  EXPECT_EQ(Game::Debugging::DebugLog::NoteLines().size(), 1u);
  EXPECT_EQ(Request("BREW\r\n\r\n"), R"({"ok":false,"error":"request sai dinh dang"})");
  EXPECT_EQ(Request(""), R"({"ok":false,"error":"request rong"})");
  EXPECT_EQ(Get("/nope?x=1")["error"], "khong biet lenh /nope");

  EXPECT_EQ(Get("/quit"), (json{{"ok", true}}));
  // The answer has already arrived and the quit is still pending. It is raised during one of the
  // later frames, so the caller gets its reply before the client goes away.
  EXPECT_FALSE(host.QuitRequested());
  for (int i = 0; i < 5000 && !host.QuitRequested(); ++i) {
    Frame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(host.QuitRequested());
}

}  // namespace
}  // namespace Nuvero::Testing

namespace Nuvero::Testing {
namespace {

// The login road's client with the bridge.
class DebugBridgeLoginTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    // Remembered now because the start-up screen replaces the current server with its own choice;
    // the test puts this one back just before logging in.
    local = DataCenter::GetInstance().currentServer;
  }
  // Every answer is kept, to look for the password in all of them.
  json Keep(json answer) {
    // The answer is handed back after being recorded, so a call can be wrapped in Keep inside an
    // expectation.
    answers += answer.dump();
    return answer;
  }
  std::shared_ptr<Game::Server> local;
  std::string answers;
};

TEST_F(DebugBridgeLoginTest, TheLoginRoadDrivenThroughTheBridgeNeverShowsThePassword) {
  // The start-up screen hands over to the login screen after a dozen frames.
  EXPECT_EQ(Keep(GetInOneFrame("/state"))["screen"], "CheckVersionScreen");
  auto login = ShowLogin();
  Frame();
  auto state = Keep(Get("/state"));
  EXPECT_EQ(state["screen"], "LoginPCScreen");
  EXPECT_EQ(state["activeWindow"], "LoginPCScreen");

  EXPECT_EQ(Keep(Get("/settext?index=0&value=b%C3%A9+hoa")), (json{{"ok", true}, {"value", "bé hoa"}}));
  EXPECT_EQ(login->usernameTextBox->text, u"bé hoa");
  EXPECT_EQ(Keep(Get("/settext?index=1&value=kin9Sekret")), (json{{"ok", true}, {"value", "**********"}}));
  EXPECT_EQ(login->passwordTextBox->text, u"kin9Sekret");
  state = Keep(Get("/state"));
  EXPECT_NE(state.dump().find("[input] bé hoa"), std::string::npos) << state;
  EXPECT_NE(state.dump().find("[input] **********"), std::string::npos) << state;

  // Chosen only now: the start-up screen's server list chooses its own first.
  DataCenter::GetInstance().SetServer(local);
  // The position comes from the bridge's own state, looked up by action id, so the tap uses only
  // what a tool outside the client could know.
  const auto button = RegionOf(state, Game::LoginPCScreen::EnterGameAction);
  ASSERT_TRUE(button.has_value()) << state;
  EXPECT_EQ(Keep(Get("/tap?x=" + std::to_string(button->first) + "&y=" + std::to_string(button->second))),
            (json{{"ok", true}, {"x", button->first}, {"y", button->second}}));
  ASSERT_TRUE(FrameUntil([&] { return !FramesOf(-123, -127).empty(); }));
  const auto logins = FramesOf(-123, -127);
  // One tap must send exactly one login request.
  ASSERT_EQ(logins.size(), 1u);
  // The first payload byte is skipped, so that the reader starts at the user name, followed by the
  // password.
  Game::DataReader body(std::vector<uint8_t>(logins[0].payload.begin() + 1, logins[0].payload.end()));
  EXPECT_EQ(body.ReadUTF(), u"bé hoa");
  // The server gets the password unchanged: the stars exist only in what the bridge shows.
  EXPECT_EQ(body.ReadUTF(), u"kin9Sekret");
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; }));
  // A new account: the selection screen with no character, as the bridge sees it.
  state = Keep(Get("/state"));
  EXPECT_EQ(state["screen"], "SelectCharScreen") << state;

  // Read last, so that the log lines of the whole login are among the answers searched for the
  // password.
  Keep(Get("/log"));
  EXPECT_EQ(answers.find("kin9Sekret"), std::string::npos) << answers;
}

}  // namespace
}  // namespace Nuvero::Testing
