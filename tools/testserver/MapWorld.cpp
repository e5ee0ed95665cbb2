/*
 * Keeps one session per connection, with its map, position, picked items and fight state, and
 * turns client frames into the frames a map server would answer. Answer is the main entry: it
 * records movement, lets the map's script lines reply first, then tries the built-in answers, the
 * fights and the interactions. Changes of map or zone all end in ArriveInZone, which resets the
 * session's map state. The public methods that touch sessions take the mutex, and the private
 * helpers expect it to be held already.
 */
#include "testserver/MapWorld.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/DataWriter.h"
#include "testserver/AccountWorld.h"
#include "testserver/ClanDesk.h"
#include "testserver/MapInteractions.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

constexpr int8_t FinishStoryCommand = -123;
constexpr int8_t FinishStorySub = -123;
constexpr int8_t NextMapCommand = 127;
constexpr int8_t ResourceLoadCommand = -111;
constexpr int8_t BuildMapStep = 4;
constexpr int8_t ZoneListCommand = -6;
constexpr int8_t ChangeZoneCommand = -7;
constexpr int8_t ReturnToVillageCommand = 48;
constexpr int8_t ReviveCommand = 49;
// The hit points and MP of the sample character, full again after a revival.
constexpr int32_t RevivedPoints = 100;

// Reads two bytes, high byte first: 0x01 0x2C is 300 and 0xFF 0xFE is -2. The caller must make
// sure that at + 1 lies within the vector.
int16_t Short(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]));
}

}  // namespace

MapWorld::MapWorld(std::vector<MapScript> scripts) : scripts_(std::move(scripts)) {
  // EnterLocked and ReturnToVillage use scripts_.front() without a check, so an empty list has to
  // be refused here.
  if (scripts_.empty()) throw std::invalid_argument("a map world needs at least one map");
  // A steady clock does not jump when the system time is changed, so waiting times measured with
  // it stay correct.
  clock_ = [] {
    using namespace std::chrono;
    return static_cast<int64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
}

void MapWorld::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

void MapWorld::SetCharacterIds(CharacterIds ids) {
  std::lock_guard lock(mutex_);
  // The callback runs while the mutex is held, so it must not call Answer, PlaceOf or another
  // locking method of this object. The same goes for the clock.
  characterIds_ = std::move(ids);
}

std::vector<MapWorld::DueFrame> MapWorld::DueFrames() {
  std::lock_guard lock(mutex_);
  std::vector<DueFrame> due;
  // Read once, so that all sessions are judged at the same moment.
  const int64_t now = clock_();
  for (auto& session : sessions_) {
    const MapScript* here = Find(session.place.mapId);
    if (!here) continue;
    for (auto& frame : MapFights::DueFrames(*here, session.fights, now))
      due.push_back({session.connection, std::move(frame)});
  }
  return due;
}

MapWorld MapWorld::LoadFolder(const std::filesystem::path& folder) {
  // The mutex makes a MapWorld impossible to copy or move; returning the freshly built object
  // directly works because it is constructed in the caller's place.
  return MapWorld(ScriptsOfFolder(folder));
}

std::vector<MapScript> MapWorld::ScriptsOfFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  // A directory is listed in no fixed order, and the first script decides where characters start,
  // so the order is made explicit: b.txt, village.txt and a.txt become village.txt, a.txt and
  // b.txt.
  std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
    const bool aFirst = a.filename() == "village.txt";
    const bool bFirst = b.filename() == "village.txt";
    return aFirst != bFirst ? aFirst : a < b;
  });
  std::vector<MapScript> scripts;
  for (const auto& path : paths) scripts.push_back(MapScript::Load(path));
  return scripts;
}

// With two scripts of the same id the earlier one wins. The pointer stays valid as long as the
// world does, since scripts_ is not changed after construction; that is also why no lock is taken.
const MapScript* MapWorld::Find(int16_t mapId) const {
  for (const auto& script : scripts_) {
    if (script.mapId == mapId) return &script;
  }
  return nullptr;
}

std::vector<std::vector<int16_t>> MapWorld::WayPointRows() const {
  std::vector<std::vector<int16_t>> rows;
  for (const auto& script : scripts_) {
    for (auto& row : script.WayPointRows()) rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<MapWorld::Place> MapWorld::PlaceOf(int connection) const {
  std::lock_guard lock(mutex_);
  for (const auto& session : sessions_) {
    // Returns a copy, which the caller can use after the lock is released.
    if (session.connection == connection) return session.place;
  }
  return std::nullopt;
}

// The pointer leads into sessions_ and may dangle once a session is added, so it is good only
// under the current lock and until the next push_back.
MapWorld::Session* MapWorld::SessionOf(int connection) {
  for (auto& session : sessions_) {
    if (session.connection == connection) return &session;
  }
  return nullptr;
}

std::vector<std::vector<uint8_t>> MapWorld::Arrive(Session& session, const MapScript& script, int16_t x,
                                                   int16_t y) {
  return ArriveInZone(session, script, x, y, script.zoneId);
}

std::vector<std::vector<uint8_t>> MapWorld::ArriveInZone(Session& session, const MapScript& script, int16_t x,
                                                         int16_t y, int16_t zone) {
  session.place = {script.mapId, x, y, zone};
  // Item ids belong to one map, so the record of what was picked up starts afresh, also when only
  // the zone changes.
  session.picked.clear();
  // A new map's monsters and drops; the player's experience and silver stay.
  const MapFights::Rewards rewards = session.fights.rewards;
  session.fights = {};
  session.fights.rewards = rewards;
  auto frames = script.MapFrames();
  // Drops the build order, which the join frame takes the place of.
  frames.pop_back();
  frames.push_back(script.JoinMapFrame(x, y, zone));
  return frames;
}

std::vector<std::vector<uint8_t>> MapWorld::ReturnToVillage(Session& session, int connection) {
  const std::optional<int32_t> charId = characterIds_ ? characterIds_(connection) : std::nullopt;
  Game::DataWriter revive;
  revive.WriteInt(charId.value_or(0));
  revive.WriteInt(RevivedPoints);
  revive.WriteInt(RevivedPoints);
  std::vector<std::vector<uint8_t>> frames{ServerFrames::Plain(ReviveCommand, revive.ToByteArray())};
  // Looked up before Arrive overwrites the session's place, because the revive point belongs to
  // the map being left. If that map has none, or names a map that is not loaded, the first map's
  // spawn is used.
  const MapScript* here = Find(session.place.mapId);
  const MapScript* there = here && here->revivePoint ? Find(here->revivePoint->mapId) : nullptr;
  auto arrival = there ? Arrive(session, *there, here->revivePoint->x, here->revivePoint->y)
                       : Arrive(session, scripts_.front(), scripts_.front().spawnX, scripts_.front().spawnY);
  for (auto& frame : arrival) frames.push_back(std::move(frame));
  return frames;
}

std::vector<std::vector<uint8_t>> MapWorld::ZoneAnswers(Session& session, const MapScript& here,
                                                        const ClientFrame& frame) {
  if (frame.cmd == ZoneListCommand) return {here.ZoneListFrame(session.place.zone)};
  // A zone the map has puts the player there where they stand; any other is not answered.
  if (frame.payload.empty() || frame.payload[0] >= here.zonePlayers.size()) return {};
  return ArriveInZone(session, here, static_cast<int16_t>(session.place.x),
                      static_cast<int16_t>(session.place.y), frame.payload[0]);
}

std::vector<std::vector<uint8_t>> MapWorld::Enter(int connection) {
  std::lock_guard lock(mutex_);
  return EnterLocked(connection);
}

std::vector<std::vector<uint8_t>> MapWorld::EnterLocked(int connection) {
  Session* session = SessionOf(connection);
  // Only a new session gets the starting silver. A connection that enters again keeps its rewards,
  // which ArriveInZone carries over.
  if (!session) {
    sessions_.push_back({connection, {}, {}, {}});
    session = &sessions_.back();
    // The sample character's silver, which kills add to.
    session->fights.rewards.silver = AccountWorld::SampleMoney[0];
  }
  const MapScript& first = scripts_.front();
  return Arrive(*session, first, first.spawnX, first.spawnY);
}

std::vector<std::vector<uint8_t>> MapWorld::WorldEventAnswers(const MapScript& here,
                                                              const ClientFrame& frame) {
  std::vector<std::vector<uint8_t>> frames;
  for (const auto& event : here.worldEvents) {
    // Events with a tick of 0 or more belong to WorldEventsAt; here only those tied to a command
    // count.
    if (event.tick >= 0 || event.answersCommand != frame.cmd) continue;
    if (event.answersSub && frame.Sub() != event.answersSub) continue;
    frames.push_back(event.frame);
  }
  return frames;
}

std::vector<std::vector<uint8_t>> MapWorld::WorldEventsAt(int connection, int32_t fromTick,
                                                          int32_t toTick) const {
  std::lock_guard lock(mutex_);
  const MapScript* here = nullptr;
  for (const auto& session : sessions_) {
    if (session.connection == connection) here = Find(session.place.mapId);
  }
  std::vector<std::vector<uint8_t>> frames;
  if (!here) return frames;
  for (const auto& event : here->worldEvents) {
    // Events tied to a command have a negative tick, so a range that starts at 0 leaves them out.
    if (event.tick >= fromTick && event.tick <= toTick) frames.push_back(event.frame);
  }
  return frames;
}

std::vector<std::vector<uint8_t>> MapWorld::Answer(const ClientFrame& frame) {
  std::lock_guard lock(mutex_);
  Session* session = SessionOf(frame.connection);
  // Movement is recorded without a reply. Payloads too short for their command are ignored, and a
  // step is a signed byte, so 0xFF moves by -1.
  if (frame.kind == ClientFrameKind::Movement) {
    if (!session) return {};
    const auto& p = frame.payload;
    // [x s16][y s16] for the absolute moves, [delta s8] for the steps.
    if ((frame.cmd == 123 || frame.cmd == -84) && p.size() >= 4) {
      session->place.x = Short(p, 0);
      session->place.y = Short(p, 2);
    } else if ((frame.cmd == 125 || frame.cmd == -82) && !p.empty()) {
      session->place.x += static_cast<int8_t>(p[0]);
    } else if ((frame.cmd == 124 || frame.cmd == -83) && !p.empty()) {
      session->place.y += static_cast<int8_t>(p[0]);
    }
    return {};
  }
  // Must come before the session test, because this is the frame that creates the session.
  if (frame.cmd == FinishStoryCommand && frame.Sub() == FinishStorySub) return EnterLocked(frame.connection);
  if (!session) return {};
  const MapScript* here = Find(session->place.mapId);
  if (!here) return {};
  for (const auto* pick : MapInteractions::PicksOf(*here, frame)) {
    // A travel pick whose map is not loaded is passed over, and the frame goes on to the answers
    // below.
    const MapScript* there = pick->travelTo ? Find(*pick->travelTo) : nullptr;
    if (there) return Arrive(*session, *there, there->spawnX, there->spawnY);
  }
  auto answers = WorldEventAnswers(*here, frame);
  // The tag goes in front of the scripted messages, and only if the script answers at all and the
  // character id is known.
  if (!answers.empty() && ClanDesk::AsksForTheClan(frame.cmd, frame.payload) && characterIds_) {
    if (const auto charId = characterIds_(frame.connection))
      answers.insert(answers.begin(), ClanDesk::TagFrame(*charId));
  }
  // Scripted messages replace the built-in answers for the same command.
  if (!answers.empty()) return answers;
  if (frame.cmd == ResourceLoadCommand && frame.Sub() == BuildMapStep) return here->MapFrames();
  if (frame.cmd == ReturnToVillageCommand) return ReturnToVillage(*session, frame.connection);
  if (frame.cmd == ZoneListCommand || frame.cmd == ChangeZoneCommand)
    return ZoneAnswers(*session, *here, frame);
  if (frame.cmd != NextMapCommand) {
    const std::optional<int32_t> charId = characterIds_ ? characterIds_(frame.connection) : std::nullopt;
    auto fight = MapFights::Answer(*here, frame, session->fights, charId.value_or(0), clock_());
    // An empty result means the fights had no answer, and only then are the interactions asked.
    if (!fight.empty()) return fight;
    return MapInteractions::Answer(*here, frame, session->picked);
  }
  if (here->exits.empty()) return {};
  // The exit the player stands in, else the one whose zone's middle is nearest.
  const MapScript::Exit* chosen = nullptr;
  int64_t best = std::numeric_limits<int64_t>::max();
  for (const auto& exit : here->exits) {
    const int32_t cx = (exit.left + exit.right) / 2;
    const int32_t cy = (exit.top + exit.bottom) / 2;
    const bool inside = session->place.x >= std::min(exit.left, exit.right) &&
                        session->place.x <= std::max(exit.left, exit.right);
    const int64_t dx = session->place.x - cx;
    const int64_t dy = session->place.y - cy;
    // A player within an exit's horizontal span gets -1, which beats any squared distance; among
    // several such exits the first wins. Otherwise, from (100, 50), an exit centred on (10, 10)
    // scores 8100 + 1600 = 9700 and beats one centred on (320, 10) with 50000.
    const int64_t distance = inside ? -1 : dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      chosen = &exit;
    }
  }
  const MapScript* next = Find(chosen->nextMap);
  if (!next) return {};
  // Each coordinate falls back by itself, so an exit with only an arrival x of 50 leads to (50,
  // spawnY).
  const int16_t x = chosen->arriveX >= 0 ? chosen->arriveX : next->spawnX;
  const int16_t y = chosen->arriveY >= 0 ? chosen->arriveY : next->spawnY;
  return Arrive(*session, *next, x, y);
}

}  // namespace Nuvero::Tools
