// Another player's profile, opened in a character window, and the animation data of wings, eye
// ornaments, halos and the pet shown in the window.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Party.h"
#include "data/Skill.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameScreen.h"
#include "render/IconManager.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// One block of five 32-bit values: start frame, end frame, ticks per frame, dx, dy.
constexpr int32_t AnimationBlockBytes = 5 * 4;
// The halo blocks are read all together or not at all, so this is the size of the full set at 20
// bytes a block.
constexpr int32_t HaloPartBytes = Character::HaoQuangSlotCount * AnimationBlockBytes;
// The widest frame range worth asking icons for; a wider one is a bad value, not a picture.
constexpr int32_t MaxRequestedFrames = 256;
// Clone-skill level and max level, its exp, and the two mid limits.
constexpr int32_t CloneSkillPartBytes = 1 + 1 + 4 + 1 + 1;
// Also the length of the icon array in ReadItemPet, so a larger count from the message must be
// refused.
constexpr int32_t MaxPetSkillIcons = 4;

// Throws for an unknown id instead of returning null, so callers use the result unchecked. The
// handlers below do not catch it; it goes on to whoever called them.
std::shared_ptr<Character> CharacterOf(const GameScreen& game, int32_t id) {
  auto character = game.GetCharById(id);
  if (!character) throw InvalidDataException("no character with id " + std::to_string(id));
  return character;
}

// Null when the top window is of another kind or there is none.
CharacterWindow* TopCharacterWindow(const GameScreen& game) {
  return dynamic_cast<CharacterWindow*>(game.GetTopWindow());
}

// Runs one optional part of the profile; a part that fails or runs past the message's end is
// dropped and the next part still runs.
template <typename Part>
void OptionalPart(Message& msg, const char* what, Part part) {
  try {
    // Nothing is rolled back: fields stored before an exception, or read past the end, keep what
    // they were given. A part that must not be left half filled has to read into a local first, as
    // the pet part does.
    part();
    if (msg.RanPastEnd()) Utils::Println(std::string("[Nuvero-Character] hồ sơ: ") + what + " bị cắt ngắn");
  } catch (const std::exception& error) {
    Utils::Println(std::string("[Nuvero-Character] hồ sơ: bỏ qua ") + what + ": " + error.what());
  }
}

// One animation block into its five fields; the icons of its frames are requested.
void ReadAnimationBlock(Message& msg, int32_t& start, int32_t& end, int32_t& ticks, int32_t& dx,
                        int32_t& dy) {
  // The order of the pointers is the order of the values in the message; changing it would mix up
  // the fields without any error.
  for (int32_t* field : {&start, &end, &ticks, &dx, &dy}) *field = msg.ReadInt();
  ItemMessageHandlers::RequestFrameIcons(start, end);
}

}  // namespace

void ItemMessageHandlers::RequestFrameIcons(int32_t start, int32_t end) {
  // The order of the tests matters: once start is not negative and end is not below it, the
  // subtraction cannot overflow. The limit is on the difference, so 100..356 passes and asks for
  // 257 icons, while 100..357 is refused.
  if (start < 0 || end < start || end - start > MaxRequestedFrames) {
    Utils::Println("[Nuvero-Character] khung hình " + std::to_string(start) + ".." + std::to_string(end) +
                   " không hợp lệ: không tải biểu tượng");
    return;
  }
  for (int32_t frame = start; frame <= end; ++frame) {
    // When the `requestCharIcon` hook is set it replaces the icon manager for every frame.
    if (requestCharIcon)
      requestCharIcon(frame);
    else
      IconManager::ReqestIconChar(frame);
  }
}

// Does not check that a whole block is left; the profile handler does so before calling.
void ItemMessageHandlers::ReadInfoWing(Message& msg, Character& character) {
  ReadAnimationBlock(msg, character.frameCanhStart, character.frameCanhEnd, character.tickCanh,
                     character.dxCanh, character.dyCanh);
}

void ItemMessageHandlers::ReadInfoMat(Message& msg, Character& character) {
  ReadAnimationBlock(msg, character.frameMatStart, character.frameMatEnd, character.tickMat, character.dxMat,
                     character.dyMat);
  // Halos are optional after the eye block. With fewer bytes than the full set, the character's
  // present halo fields and cells stay as they are.
  if (msg.Available() < HaloPartBytes) return;
  auto& cells = character.arrItemHoaQuang;
  // Only grows the list, so cells beyond the halo slots are kept and index j below is in range.
  if (cells.size() < Character::HaoQuangSlotCount) cells.resize(Character::HaoQuangSlotCount);
  for (size_t j = 0; j < Character::HaoQuangSlotCount; ++j) {
    const int32_t start = character.frameHaoQuangStart[j] = msg.ReadInt();
    const int32_t end = character.frameHaoQuangEnd[j] = msg.ReadInt();
    character.tickHaoQuang[j] = msg.ReadInt();
    character.dxHaoQuang[j] = msg.ReadInt();
    character.dyHaoQuang[j] = msg.ReadInt();
    // Tested after all five values are read, so the next block starts at the right byte. An
    // unusable range, such as start -1, empties the cell, though the numbers stay in the frame
    // arrays.
    if (start < 0 || end < start) {
      cells[j] = nullptr;
      continue;
    }
    // The halo is drawn only over an item in its cell: a blank one stands in until the real one comes.
    if (!cells[j]) cells[j] = std::make_shared<Item>();
    RequestFrameIcons(start, end);
  }
}

void ItemMessageHandlers::ReadInfoCanh(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // The id comes before the block, and an unknown one throws before any animation field is
  // touched.
  const auto character = CharacterOf(*game, msg.ReadInt());
  ReadInfoWing(msg, *character);
}

void ItemMessageHandlers::ReadInfoMat(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const auto character = CharacterOf(*game, msg.ReadInt());
  ReadInfoMat(msg, *character);
}

void ItemMessageHandlers::ReadItemPet(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const int32_t id = msg.ReadInt();
  const int32_t exp = msg.ReadInt();
  const int32_t expMax = msg.ReadInt();
  const int32_t first = msg.ReadInt();
  const int32_t last = msg.ReadInt();
  const int32_t ticks = msg.ReadInt();
  // Looked up once and used for both halves of the message: exp and frames here, skill icons and
  // offsets after the pet items. Without such a window the message is still read to the end,
  // because the items belong to the character.
  auto* window = TopCharacterWindow(*game);
  if (window != nullptr) {
    window->exp = exp;
    window->expMax = expMax;
    window->frameStart = first;
    window->frameEnd = last;
    window->tickSpeed = ticks;
  }
  const auto character = CharacterOf(*game, id);
  Character::ReadItemPet(msg, character->arrItemPet);
  const int32_t count = msg.ReadByte();
  // Checked before the loop, since the count indexes a four-slot array. With a count of 2, slots 2
  // and 3 stay 0.
  if (count < 0 || count > MaxPetSkillIcons)
    throw InvalidDataException("pet skill icon count " + std::to_string(count));
  std::array<int32_t, MaxPetSkillIcons> icons{};
  for (int32_t i = 0; i < count; ++i) icons[static_cast<size_t>(i)] = msg.ReadShort();
  const int16_t dx = msg.ReadShort();
  const int16_t dy = msg.ReadShort();
  if (msg.RanPastEnd()) Utils::Println("[Nuvero-Character] thú cưỡi bị cắt ngắn: phần thiếu là 0");
  if (window == nullptr) {
    RequestFrameIcons(first, last);
    return;
  }
  window->skillIcon = icons;
  window->dxPet = dx;
  window->dyPet = dy;
  RequestFrameIcons(window->frameStart, window->frameEnd);
}

// Builds a separate character from the message and opens a window on it. The first block is
// required: an exception there is logged and no window opens. The parts after it are optional, so
// older fields still show when one of them fails. Parts follow each other without markers, so the
// order of reads must stay that of the message.
void ItemMessageHandlers::OnReceiveViewedCharInfo(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  auto viewed = std::make_shared<Character>();
  Character& c = *viewed;
  std::vector<std::shared_ptr<Skill>> skills;
  try {
    c.name = msg.ReadUTF();
    c.exp = msg.ReadLong();
    c.idChar = msg.ReadByte();
    c.idhe = msg.ReadByte();
    c.idClass = msg.ReadByte();
    c.gioiTinh = msg.ReadByte();
    c.sachChienDau = msg.ReadByte();
    Character::ReadItemBody(msg, c.arrItemBody, nullptr);
    Character::ReadItemBody(msg, c.arrItemBody2, &c);
    const int32_t count = msg.ReadShort();
    // Each skill takes two bytes, so a count of 50 with 80 bytes left is refused. This runs before
    // the reserve, which would otherwise trust a negative or huge count; the 64-bit product cannot
    // overflow.
    if (count < 0 || msg.RanPastEnd() || static_cast<int64_t>(count) * 2 > msg.Available())
      throw InvalidDataException("skill count " + std::to_string(count) + " above the bytes left");
    const auto& table = DataCenter::GetInstance().skills;
    skills.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      const int16_t index = msg.ReadShort();
      if (index < 0 || static_cast<size_t>(index) >= table.size() || !table[static_cast<size_t>(index)])
        throw InvalidDataException("skill index " + std::to_string(index) + " outside the table");
      skills.push_back(table[static_cast<size_t>(index)]->CloneSkill());
    }
    const std::u16string clanName = msg.ReadUTF();
    // Leader name and role are in the message only when the clan name is not empty. Reading them
    // regardless would shift every later field.
    if (!clanName.empty()) {
      auto tag = std::make_shared<ClanTag>();
      tag->clanName = clanName;
      tag->leaderName = msg.ReadUTF();
      tag->role = msg.ReadByte();
      c.clanInfo = std::move(tag);
    }
    c.ReadDanhHieu(msg);
    // Stored one higher than sent: 0 becomes 1 and 2 becomes 3.
    c.selectDanhHieu = msg.ReadByte() + 1;
    c.selectCaiTrang = CharacterWindow::HideServerValueToMask(msg.ReadShort());
    // A short message is only logged here, so the window can still open with what arrived.
    if (msg.RanPastEnd()) Utils::Println("[Nuvero-Character] hồ sơ bị cắt ngắn: phần thiếu là 0");
    c.ReadSkillClan(msg);
  } catch (const std::exception& error) {
    Utils::Println(error, "ItemMessageHandlers.OnReceiveViewedCharInfo");
    return;
  }
  // This part has a fixed size of 8 bytes, so it is tried only when all of it is there; parts of
  // varying length below ask only for more than 0.
  if (msg.Available() >= CloneSkillPartBytes) {
    OptionalPart(msg, "phân thân", [&] {
      c.phanThanSkillLevel = msg.ReadByte();
      c.phanThanSkillMaxLevel = msg.ReadByte();
      c.phanThanSkillExp = msg.ReadInt();
      c.potentialBookMidLimit = msg.ReadByte();
      c.skillBookMidLimit = msg.ReadByte();
    });
  }
  if (msg.Available() > 0) {
    OptionalPart(msg, "thú cưỡi", [&] {
      // Read into a list of the same length and moved over only on success, so an exception leaves
      // the character's own pet list unchanged.
      std::vector<std::shared_ptr<Item>> pets(c.arrItemPet.size());
      Character::ReadItemPet(msg, pets);
      c.arrItemPet = std::move(pets);
    });
  }
  if (msg.Available() >= AnimationBlockBytes) OptionalPart(msg, "cánh", [&] { ReadInfoWing(msg, c); });
  // Needs only the eye block; ReadInfoMat itself checks whether the halos follow.
  if (msg.Available() >= AnimationBlockBytes) OptionalPart(msg, "mắt", [&] { ReadInfoMat(msg, c); });
  if (msg.Available() > 0) OptionalPart(msg, "nội tại", [&] { c.ReadNoiTai(msg); });
  std::shared_ptr<TabTroThu> disciple;
  // Read only when the hook is set. A failure gives the window a null disciple and does not stop
  // it from opening.
  if (msg.Available() > 0 && viewedDisciple) {
    try {
      disciple = viewedDisciple(msg, c);
    } catch (const std::exception& error) {
      Utils::Println(error, "TabTroThu.DocXem");
      disciple = nullptr;
    }
  }
  // Runs after the last part has been read, so it works on the complete character.
  c.Update();
  // Stable, so skills the comparator ranks equal keep the order of the message.
  std::stable_sort(skills.begin(), skills.end(), Skill::levelComparator);
  // `skills` is moved into the window and must not be used after this line.
  auto window = std::make_shared<CharacterWindow>(game.get(), viewed, std::move(skills), disciple);
  window->Init();
  game->OpenWindow(window);
}

}  // namespace Nuvero::Game
