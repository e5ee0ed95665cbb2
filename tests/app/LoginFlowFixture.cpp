/*
 * Runs the whole client inside the test process against a local server whose answers come from the
 * sample accounts. SetUp clears process-wide state, connects the accounts to the server and starts
 * the client; tests then call screen actions or tap, and run frames until the expected screen is
 * current. The entry helpers chain these steps from the login to the game screen and report a step
 * that never came as null or false. What the client sent is read back from the server's recorded
 * frames. RestartClient replaces the client but keeps the server, the accounts and the data
 * folder.
 */
#include "app/LoginFlowFixture.h"

#include <cstdlib>

#include "app/GameCanvas.h"
#include "app/ProcessState.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/WebGLBridge.h"
#include "data/SealedSecret.h"
#include "data/Server.h"
#include "data/Skill.h"
#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "net/Session.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "screens/StoryScreen.h"

namespace Nuvero::Testing {

LoginFlowFixture::LoginFlowFixture() = default;
LoginFlowFixture::~LoginFlowFixture() = default;

// The base set-up comes first, because StartClient dereferences root, which is not created here.
// The responder is in place before the client starts, so the first frame it sends can be answered.
void LoginFlowFixture::SetUp() {
  ClientTest::SetUp();
  Game::Session::ResetForTests();
  DataCenter::autoLoginState = 0;
  Game::SealedSecret::ResetForTests();
  Game::SelectCharScreen::ResetForTests();
  Game::LoginPCScreen::ResetForTests();
  *Game::Character::GetInstance() = Game::Character();
  // The sample bag's items need the game data's item templates, which most of these
  // clients never load; a test that loads them turns it on.
  accounts.SetSampleBag(false);
  server.AddResponder([this](const ClientFrame& frame) { return accounts.Answer(frame); });
  StartClient();
}

// Can run more than once per test: SetUp and RestartClient both end up here, so it relies on root
// being a fresh client.
void LoginFlowFixture::StartClient() {
  host.Start(*root);
  auto& data = DataCenter::GetInstance();
  // Only the skill table is filled in here; the flag lets the client go on without the rest of the
  // game data.
  data.isGameDataLoaded = true;
  UseSampleSkills();
  auto entry = std::make_shared<Game::Server>();
  entry->ip = "127.0.0.1";
  entry->port = server.Port();
  entry->name = u"Local";
  data.SetServer(entry);
  // The first frame sets up the font renderers the screens measure with.
  Frame();
  LetInTheStartUpServerList();
  // The list let in above made its own server current, so the local entry is chosen again. The
  // first choice covers just the frames in between.
  data.SetServer(entry);
}

// Returns without waiting if the start-up screen is not current or its check is still pending
// after ten frames. A missed deadline fails the test, but ASSERT leaves just this method, so
// StartClient still goes on to choose the local entry.
void LoginFlowFixture::LetInTheStartUpServerList() {
  auto start = Current<Game::CheckVersionScreen>();
  // The check starts with the screen's first steps, before any loading bar moves.
  for (int i = 0; start && start->checkPending && i < 10; ++i) Frame();
  if (!start || start->checkPending) return;
  // What the threads hand the main thread runs between frames: the start-up screen's loading
  // bar stays where it is however long they take (the browser path's routines run with the
  // frames). A failed check opens its notice over the screen instead.
  auto& data = DataCenter::GetInstance();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The second condition ends the wait when a notice lies over the start-up screen, since the list
  // may then not come at all.
  while (data.arrayServers.empty() && start->GetTopWindow() == start.get()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the start-up server list never came";
    if (Engine::Platform::WebGLBridge::IsWebGLRuntime) {
      Frame();
    } else {
      Engine::Platform::MainThread::ExecutePending();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The order matters: the session, the host and the old client end before the process state they
// use is reset, and the path overrides are set again before GamePaths is initialized and the new
// client built.
void LoginFlowFixture::RestartClient() {
  using Engine::Platform::GamePaths;
  Game::Session::GetInstance().Close();
  host.End();
  root.reset();
  Game::ProcessState::Reset();
  PrepareClientProcess();
  Engine::Platform::MainThread::InitializeOnLoad();
  GamePaths::SetRootOverride(folder->Path().string());
  // paintsSampleWorld belongs to the fixture and so survives the restart. It picks the packaged
  // assets here and has the world painted again at the end.
  GamePaths::SetAssetsRootOverride(paintsSampleWorld ? std::string(NUVERO_ASSETS_DIR)
                                                     : (folder->Path() / "assets").string());
  GamePaths::Initialize();
  Game::Session::ResetForTests();
  *Game::Character::GetInstance() = Game::Character();
  root = std::make_unique<Main>(host);
  StartClient();
  if (paintsSampleWorld) PaintSampleWorld();
}

// Both sides must be idle: the server has answered everything it read, and the client has nothing
// of its own under way.
bool LoginFlowFixture::NetworkQuiet() const {
  return server.AnsweredEverythingRead() && ClientNetworkQuiet();
}

// The session closes before the server stops, so the client ends the connection itself. The
// picture and font resets wait until the base class has taken the client down.
void LoginFlowFixture::TearDown() {
  Game::Session::GetInstance().Close();
  server.Stop();
  *Game::Character::GetInstance() = Game::Character();
  Game::LoginPCScreen::ResetForTests();
  ClientTest::TearDown();
  if (paintsSampleWorld) {
    // Loaded pictures and their loader threads must not outlive the data folder.
    Game::SizedEntity::ResetImageLoaderForTests();
    Game::IconManager::ResetForTests();
    Game::GameFont::ResetForTests();
    Game::Graphics::ResetFontsForTests();
    Engine::Platform::GamePaths::SetAssetsRootOverride("");
  }
}

// The table is indexed by skill id, so ids must not be negative. With an empty table, id 4 grows
// it to five entries and leaves 0 to 3 null until their own skills come; a repeated id replaces
// the earlier skill.
void LoginFlowFixture::UseSampleSkills() {
  auto& data = DataCenter::GetInstance();
  const auto world = Tools::SampleWorld::Small();
  data.skills.clear();
  for (const auto& s : world.skills) {
    auto skill = std::make_shared<Game::Skill>();
    skill->id = s.id;
    skill->idTemplate = s.idTemplate;
    skill->level = s.level;
    skill->coolDown = s.coolDown;
    if (data.skills.size() <= static_cast<size_t>(s.id)) data.skills.resize(static_cast<size_t>(s.id) + 1);
    data.skills[static_cast<size_t>(s.id)] = std::move(skill);
  }
}

void LoginFlowFixture::PaintSampleWorld() {
  // Set before the ASSERT below, so that TearDown undoes the assets override even if reading the
  // data fails.
  paintsSampleWorld = true;
  Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  auto& data = DataCenter::GetInstance();
  ASSERT_TRUE(data.ReadArrDataGame(Tools::GameDataWriter::Write(Tools::SampleWorld::Small())));
  // Set after the data is read, so that the read cannot put another url in its place.
  data.dataUrl = "http://127.0.0.1:1/";
  Game::Graphics::CreateFont();
  Game::GameFont::InitRenderers();
}

std::shared_ptr<LoginPCScreen> LoginFlowFixture::ShowLogin() {
  auto login = LoginPCScreen::CreateScreen();
  DataCenter::GetInstance().SetScreen(login);
  return login;
}

// Gives copies in the order the server holds its frames, empty if none match.
std::vector<ClientFrame> LoginFlowFixture::FramesOf(int8_t cmd, int8_t sub) const {
  std::vector<ClientFrame> out;
  for (const auto& frame : server.Frames())
    if (frame.cmd == cmd && frame.Sub() == sub) out.push_back(frame);
  return out;
}

// Does nothing unless the environment names a folder for the pictures.
void LoginFlowFixture::Screenshot(const char* name) {
  if (const char* dir = std::getenv("NUVERO_SCREENSHOT_DIR"))
    host.SaveScreenshot(std::string(dir) + "/" + name);
}

// Press and release arrive with no frame between them. A caller that counts frames uses this;
// TapCenter also runs the frame that handles the tap.
void LoginFlowFixture::Tap() {
  auto& input = *Main::ActiveCanvas()->input;
  input.PointerPressed({640, 360});
  input.PointerReleased({640, 360});
}

void LoginFlowFixture::TapCenter() {
  Tap();
  Frame();
}

// The same action is sent twice on purpose: the first opens the creation form, the second submits
// the look and name filled in between.
bool LoginFlowFixture::EnterWithNewCharacter() {
  auto select = LogInAsDemo();
  if (!select) return false;
  select->OnAction(Game::SelectCharScreen::CreateAction, {}, nullptr);
  select->SelectLook(1);
  select->nameTextBox->SetText(u"Sakura");
  select->OnAction(Game::SelectCharScreen::CreateAction, {}, nullptr);
  return ReadStoryIntoGame();
}

// No slot is picked first, so the character already in front is the one that enters.
bool LoginFlowFixture::EnterWithReturningCharacter() {
  auto select = LogInAsDemo();
  if (!select) return false;
  select->OnAction(Game::SelectCharScreen::EnterAction, {}, nullptr);
  return ReadStoryIntoGame();
}

std::shared_ptr<Game::SelectCharScreen> LoginFlowFixture::LogInAsDemo() {
  auto login = ShowLogin();
  login->usernameTextBox->SetText(u"demo");
  login->passwordTextBox->SetText(u"demo");
  login->OnAction(LoginPCScreen::EnterGameAction, {}, nullptr);
  if (!FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; })) return nullptr;
  return Current<Game::SelectCharScreen>();
}

// Gives up after 100 taps if the story does not end; once it has closed, the game screen gets 50
// more frames to become current.
bool LoginFlowFixture::ReadStoryIntoGame() {
  if (!FrameUntil([&] { return Current<Game::StoryScreen>() != nullptr; })) return false;
  // Taps before the bars have slid in do nothing; a page still typing takes one tap to show whole.
  for (int i = 0; i < 100 && Current<Game::StoryScreen>() != nullptr; ++i) {
    Tap();
    Frame();
  }
  return FrameUntil(
      [&] { return DataCenter::GetInstance().currentScreen == Game::GameScreen::GetInstance(); }, 50);
}

}  // namespace Nuvero::Testing
