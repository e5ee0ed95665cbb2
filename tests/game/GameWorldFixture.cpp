/*
 * Gives game screen tests a small world that runs without a server: clocks moved by hand, a few
 * data tables, an in-memory connection and a captured log. SetUp resets the singletons, fills the
 * tables, installs the connection and only then creates the screen and a living player. A test
 * feeds messages straight into the screen through Join and reads what it answered from the
 * connection's outgoing queue. TakeQueued, SentHex and Sent all empty that queue, so each batch
 * can be read just once.
 */
#include "game/GameWorldFixture.h"

#include "core/Message.h"
#include "core/Utils.h"
#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/GameSettings.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "render/FontTestSupport.h"
#include "screens/SettingsTab.h"
#include "ui/ScreenNotices.h"
#include "ui/UiContainer.h"
#include "world/PositionSender.h"

namespace Nuvero::Game::Testing {

GameWorldFixture::GameWorldFixture() = default;
GameWorldFixture::~GameWorldFixture() = default;

void GameWorldFixture::SetUp() {
  GameScreen::ResetForTests();
  GameSettings::ResetForTests();
  SettingsTab::ResetForTests();
  Character::ResetForTests();
  PositionSender::ResetForTests();
  ToastMessage::GetInstance().Clear();
  now = StartMillis;
  // The source reads `now` through this fixture, so it must be removed in TearDown before the
  // fixture goes away.
  Utils::SetClockSource({[this] { return now.load(); }, {}});
  seconds = 100.0f;
  auto& data = DataCenter::GetInstance();
  // Map downloads find nothing, without leaving the machine.
  data.dataUrl = "http://127.0.0.1:1/";
  data.dataWayPoint = {std::vector<int16_t>(14, -1)};
  data.effectTemplates = {std::make_shared<EffectTemplate>(0)};
  data.animEffectTemplates = {std::make_shared<AnimEffectTemplate>()};
  data.itemTemplates.clear();
  // Templates are stored so that the index equals the id, from 0 up to and including Weapon. The
  // four named ids get types of their own and the others share 30.
  for (int16_t id = 0; id <= Weapon; ++id) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = id == HpPotion ? 22 : id == MpPotion ? 23 : id == Food ? 24 : id == Weapon ? 1 : 30;
    data.itemTemplates.push_back(templ);
  }
  connection = std::make_shared<ServerConnection>("memory", 0);
  ASSERT_TRUE(connection->TryMarkEstablished());
  // Installed before the screen exists, so anything sent from its creation onwards lands in this
  // queue.
  Session::GetInstance().InstallConnectionForTests(connection);
  // The previous sink is kept for TearDown, as this one writes into the fixture. The lock is
  // shared with Logged, so lines may arrive while a test is searching.
  oldSink = Engine::Platform::Log::SetSink([this](Engine::Platform::LogLevel, std::string_view line) {
    std::lock_guard lock(logMutex);
    logLines.emplace_back(line);
  });
  screen = GameScreen::GetInstance();
  // A living player.
  Player()->hp = Player()->hpFull = 100;
  GameScreen::secondsSinceStart = [this] { return seconds.load(); };
  UiContainer::hideControls = false;
}

void GameWorldFixture::TearDown() {
  Engine::Platform::Log::SetSink(oldSink);
  UiContainer::hideControls = false;
  ToastMessage::GetInstance().Clear();
  GameScreen::ResetForTests();
  Character::ResetForTests();
  PositionSender::ResetForTests();
  SettingsTab::ResetForTests();
  GameSettings::ResetForTests();
  Utils::SetClockSource({});
  // Font state is touched only if the test asked for the test fonts.
  if (fontsInUse) ResetTestFonts();
}

void GameWorldFixture::UseTestFonts() {
  ResetTestFonts();
  fontsInUse = true;
  // All four faces are one fixed-width face, which makes text widths predictable. Faces and zoom
  // have to be in place before the renderers are initialised from them.
  Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace =
      std::make_shared<FixedFace>(8.0f);
  Graphics::fontAtlasZoom = 1;
  GameFont::InitRenderers();
}

void GameWorldFixture::ResetTestFonts() {
  GameFont::ResetForTests();
  Graphics::ResetFontsForTests();
  Engine::Rendering::GlyphMetricsTable::ResetForTests();
}

void GameWorldFixture::Advance(int64_t millis) {
  // Both clocks move together: 250 adds 250 to the milliseconds and 0.25 to the seconds.
  now += millis;
  seconds = seconds.load() + static_cast<float>(millis) / 1000.0f;
}

std::shared_ptr<Character> GameWorldFixture::Player() const {
  return Character::GetInstance();
}

void GameWorldFixture::UseReadyMap() {
  // The template's width and the screen's maxX are given the same 2000, and the player stands well
  // inside the map.
  UseTemplate(0, 2000);
  screen->mapID = 0;
  screen->maxX = 2000;
  screen->maxY = 1000;
  screen->isMapDataLoaded = true;
  Player()->SetXY(500, 400);
}

std::shared_ptr<MapTemplate> GameWorldFixture::UseTemplate(int16_t mapId, int16_t width,
                                                           std::u16string name) {
  auto& templates = DataCenter::GetInstance().mapTemplates;
  // Grows the table just far enough: id 3 in an empty table makes four slots, with 0 to 2 left
  // empty. The id must not be negative, since the cast would turn it into a huge index.
  if (templates.size() <= static_cast<size_t>(mapId)) templates.resize(static_cast<size_t>(mapId) + 1);
  auto templ = std::make_shared<MapTemplate>(mapId);
  templ->maxX = width;
  templ->name = std::move(name);
  templates[static_cast<size_t>(mapId)] = templ;
  return templ;
}

void GameWorldFixture::Join(const Bytes& payload) {
  // Goes directly to the handler and bypasses the connection, so only the screen's replies end up
  // in the queue.
  Message msg(-103, payload);
  screen->OnReceiveJoinMap(msg);
}

// The four leading fields in the order they are written; a test appends the rest of its payload to
// the writer returned.
DataWriter GameWorldFixture::Head(int16_t zone, int16_t map, int16_t x, int16_t y) {
  DataWriter body;
  body.WriteShort(zone);
  body.WriteShort(map);
  body.WriteShort(x);
  body.WriteShort(y);
  return body;
}

// Joins the frames in sending order without marks between them; use Sent where the borders matter.
GameWorldFixture::Bytes GameWorldFixture::TakeQueued() {
  Bytes all;
  Bytes frame;
  while (connection->TryDequeueOutgoingFrame(frame)) all.insert(all.end(), frame.begin(), frame.end());
  return all;
}

std::string GameWorldFixture::SentHex() {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string hex;
  for (const uint8_t b : TakeQueued()) {
    // The high half of the byte comes first, so 0x85 becomes "85".
    hex += Digits[b >> 4];
    hex += Digits[b & 15];
  }
  return hex;
}

std::vector<std::u16string> GameWorldFixture::Toasts() {
  std::vector<std::u16string> texts;
  for (const auto& entry : ToastMessage::GetInstance().queue) texts.push_back(entry->text);
  return texts;
}

int32_t GameWorldFixture::LastToastColor() {
  const auto& queue = ToastMessage::GetInstance().queue;
  // An empty queue also gives 0, so check Toasts first where black is a possible colour.
  return queue.empty() ? 0 : queue.back()->color;
}

// Frames with another command are dropped, not put back: asking for two commands in a row finds
// nothing the second time. Negative commands are passed as their unsigned byte.
std::vector<GameWorldFixture::Bytes> GameWorldFixture::Sent(uint8_t command) {
  std::vector<Bytes> frames;
  Bytes frame;
  while (connection->TryDequeueOutgoingFrame(frame)) {
    if (!frame.empty() && frame[0] == command) frames.push_back(frame);
  }
  return frames;
}

// Looks for a part of a line among everything logged since SetUp installed the sink.
bool GameWorldFixture::Logged(const std::string& part) {
  std::lock_guard lock(logMutex);
  for (const auto& line : logLines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Nuvero::Game::Testing
