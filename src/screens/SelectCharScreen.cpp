#include "screens/SelectCharScreen.h"

#include <algorithm>
#include <exception>
#include <random>

#include "audio/SoundManager.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "screens/Server.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

std::vector<std::shared_ptr<CharSlot>> SelectCharScreen::charSlots = {std::make_shared<CharSlot>(nullptr),
                                                                      std::make_shared<CharSlot>(nullptr),
                                                                      std::make_shared<CharSlot>(nullptr)};

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t StripWidth = 348;
constexpr int32_t StripHeight = 80;

int32_t RandomBelow(int32_t bound) {
  static std::minstd_rand generator{std::random_device{}()};
  return bound <= 0 ? 0 : static_cast<int32_t>(generator() % static_cast<uint32_t>(bound));
}

// The trimmed name with every double space made single.
std::u16string CleanName(const std::u16string& text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return u"";
  std::u16string name = text.substr(first, text.find_last_not_of(u' ') - first + 1);
  for (auto at = name.find(u"  "); at != std::u16string::npos; at = name.find(u"  "))
    name.replace(at, 2, u" ");
  return name;
}

// The server code of a server of kind 5: its trimmed decimal text.
bool ParseCode(const std::u16string& text, int32_t& code) {
  try {
    code = std::stoi(TextUtils::ToUtf8(text));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void SelectCharScreen::ResetForTests() {
  charSlots = {std::make_shared<CharSlot>(nullptr), std::make_shared<CharSlot>(nullptr),
               std::make_shared<CharSlot>(nullptr)};
}

void SelectCharScreen::Init() {
  slotAwaitingGameData = NoSlotAwaitingGameData;
  PreGameScreen::Init();
  try {
    SetCreateMode(false);
    leftArrowButton = AddButton(StripX() - 2, StripY() - 27, u"", this, CarouselLeftAction, 59);
    rightArrowButton =
        AddButton(StripX() + StripWidth - 22, StripY() - 27, u"", this, CarouselRightAction, 59);
  } catch (const std::exception&) {
    // The screen stays usable without its arrows.
  }
}

int32_t SelectCharScreen::StripX() const {
  return (DataCenter::GetInstance().widthScreen - StripWidth) / 2;
}

int32_t SelectCharScreen::StripY() const {
  return DataCenter::GetInstance().heightScreen - StripHeight - 40;
}

void SelectCharScreen::Read(Message& msg) {
  const int8_t count = msg.ReadByte();
  charEntries.clear();
  charSlots.clear();
  for (int i = 0; i < std::max<int>(VisiblePositions, count); ++i)
    charSlots.push_back(std::make_shared<CharSlot>(this));
  try {
    for (int i = 0; i < count; ++i) {
      auto slot = std::make_shared<CharSlot>(this);
      slot->character = std::make_shared<Character>(msg.ReadInt());
      slot->character->Read(msg);
      slot->character->hp = 1;
      slot->character->hpFull = 1;
      slot->character->status = 0;
      slot->hasAppeared = false;
      charSlots[static_cast<size_t>(i)] = slot;
      charEntries.push_back(slot);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "SelectCharScreen.Read");
  }
  selectedSlot = 0;
}

void SelectCharScreen::SetCreateMode(bool createMode) {
  isCreateMode = createMode;
  const auto& data = DataCenter::GetInstance();
  const int32_t width = data.widthScreen;
  const int32_t height = data.heightScreen;
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  if (!createButton) {
    createButton = AddButton(0, 0, Caption::createNew, this, CreateAction, 15);
    backButton = AddButton(0, 0, Caption::back, this, BackAction, 15);
    enterGameButton = AddButton(0, 0, Caption::enterGame, this, EnterAction, 15);
  }
  if (createMode) {
    selectedClassId = RandomBelow(5);
    if (!nameTextBox) {
      nameTextBox = AddTextBox(width / 2 - 50, height - 29, 100, Caption::characterName, this, 0);
      nameTextBox->maxLength = MaxNameLength;
    }
    createButton->SetXY(width - 57, height - 26);
    backButton->SetXY(inset + 9, height - 26);
    SelectLook(RandomBelow(LookCount));
  } else {
    selectedSlot = 0;
    const int32_t margin = width <= 349 ? 5 : inset + 20;
    createButton->SetXY(margin, height - 23);
    backButton->SetXY(margin + 82, height - 23);
    enterGameButton->SetXY(width / 2 - enterGameButton->width / 2, height - 25);
    if (nameTextBox) {
      RemoveControl(nameTextBox);
      nameTextBox.reset();
    }
    for (auto& slot : charSlots) slot->hasAppeared = false;
  }
  UpdateVisibility();
}

void SelectCharScreen::SelectLook(int32_t look) {
  selectedLook = look;
  const size_t classIndex = static_cast<size_t>(look < 5 ? look : look - 5);
  descriptionLines.clear();
  if (classIndex < Caption::classDescriptions.size()) {
    const auto& text = Caption::classDescriptions[classIndex];
    size_t start = 0;
    while (start <= text.size()) {
      const auto end = text.find(u'\n', start);
      descriptionLines.push_back(
          text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
      if (end == std::u16string::npos) break;
      start = end + 1;
    }
  }
}

std::shared_ptr<CharSlot> SelectCharScreen::SlotEntry(int32_t position) const {
  const int32_t count = static_cast<int32_t>(charEntries.size());
  if (position < 0 || position >= count) return nullptr;
  int32_t index = position + carouselOffset;
  if (index >= count) index -= count;
  return index >= 0 && index < count ? charEntries[static_cast<size_t>(index)] : nullptr;
}

int32_t SelectCharScreen::SlotCenterX(int32_t position) const {
  return position < 2 ? ItemSize / 2 + ItemSize * (position + 1) : ItemSize / 2;
}

void SelectCharScreen::SendSelectChar(int32_t slotIndex) {
  auto& data = DataCenter::GetInstance();
  if (!DataCenter::IsDataReady()) {
    slotAwaitingGameData = slotIndex;
    return;
  }
  try {
    slotAwaitingGameData = NoSlotAwaitingGameData;
    if (data.reloadAfterCacheClear) {
      data.reloadAfterCacheClear = false;
      SizedEntity::StartFullImageDownload();
    }
    const auto& server = data.currentServer;
    int32_t serverCode = 0;
    if (server && server->typeServer == 5 && server->arrayData.size() > 1 &&
        ParseCode(server->arrayData[1], serverCode)) {
      GameService::SelectCharacter(slotIndex, serverCode);
    } else {
      GameService::SelectCharacter(slotIndex);
    }
    ShowLoading();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SelectCharScreen::SendCreateChar() {
  try {
    const std::u16string name = CleanName(nameTextBox ? nameTextBox->GetText() : u"");
    if (nameTextBox) nameTextBox->SetText(name);
    GameService::CreateCharacter(selectedLook, name);
    ShowLoading();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SelectCharScreen::EnterSelectedCharacterOrCreate() {
  if (isCreateMode) {
    if (!nameTextBox || !CleanName(nameTextBox->GetText()).empty()) SendCreateChar();
    return;
  }
  if (charEntries.empty()) {
    SetCreateMode(true);
    return;
  }
  const auto middle = SlotEntry(0);
  int32_t index = 0;
  for (size_t i = 0; i < charEntries.size(); ++i) {
    if (charEntries[i] == middle) index = static_cast<int32_t>(i);
  }
  SendSelectChar(index);
}

void SelectCharScreen::TickAutoSelect() {
  if (DataCenter::autoLoginState <= 0) return;
  const int64_t now = Utils::Time();
  if (autoSelectStarted && now - lastAutoSelectTime < AutoSelectIntervalMillis) return;
  autoSelectStarted = true;
  lastAutoSelectTime = now;
  try {
    const auto wanted = TextUtils::ToLower(Character::GetInstance()->name);
    if (wanted.empty()) {
      if (charEntries.empty()) return;
      DataCenter::autoLoginState = 2;
      SendSelectChar(0);
      return;
    }
    for (size_t i = 0; i < charEntries.size(); ++i) {
      if (TextUtils::ToLower(charEntries[i]->character->name) == wanted) {
        DataCenter::autoLoginState = 2;
        SendSelectChar(static_cast<int32_t>(i));
        return;
      }
    }
  } catch (const std::exception&) {
  }
}

void SelectCharScreen::UpdateVisibility() {
  const bool manyCharacters = charEntries.size() > VisiblePositions;
  if (leftArrowButton) leftArrowButton->SetHidden(isCreateMode || !manyCharacters);
  if (rightArrowButton) rightArrowButton->SetHidden(isCreateMode || !manyCharacters);
  createButton->SetHidden(!isCreateMode);
  backButton->SetHidden(!isCreateMode);
  enterGameButton->SetHidden(isCreateMode || charEntries.empty());
}

void SelectCharScreen::Update() {
  PreGameScreen::Update();
  if (slotAwaitingGameData != NoSlotAwaitingGameData && DataCenter::IsDataReady())
    SendSelectChar(slotAwaitingGameData);
  TickAutoSelect();
  UpdateVisibility();
}

void SelectCharScreen::PaintSlot(Graphics& g, int32_t position) {
  const int32_t centerX = StripX() + SlotCenterX(position);
  const int32_t baseY = StripY() + 60;
  const auto entry = SlotEntry(position);
  if (!entry || !entry->character) {
    GameFont::DrawString(GameFont::large, g, Caption::createCharacter, centerX, baseY - 10,
                         Graphics::AlignCenter, White, Black);
    return;
  }
  // The figure joins with the character's part layers; until then its place is marked.
  g.SetColor(0x3A2A1A);
  g.FillRect(centerX - 12, baseY - 44, 24, 44);
  const auto& character = *entry->character;
  GameFont::DrawString(GameFont::large, g, character.name, centerX, baseY - 56 - 14, Graphics::AlignCenter,
                       White, Black);
  GameFont::DrawString(GameFont::regular, g,
                       Caption::levelPrefix + TextUtils::FromUtf8(std::to_string(character.Level())), centerX,
                       baseY - 66 - 22, Graphics::AlignCenter, Yellow, Black);
}

void SelectCharScreen::Paint(Graphics& g) {
  try {
    if (!RunFrameLogic()) return;
    PaintBackdrop(g);
    const auto& data = DataCenter::GetInstance();
    if (isCreateMode) {
      const auto& names = Caption::selectCharNinjaNames;
      const int32_t boxX = data.widthScreen - 119;
      if (static_cast<size_t>(selectedLook) < names.size()) {
        GameFont::DrawString(GameFont::large, g, names[static_cast<size_t>(selectedLook)], boxX + 3, 9 + 7, 0,
                             static_cast<int32_t>(0xFFCC00FFu), Black);
      }
      for (size_t i = 0; i < descriptionLines.size(); ++i) {
        GameFont::DrawString(GameFont::regular, g, descriptionLines[i], boxX + 3,
                             9 + 14 * static_cast<int32_t>(i + 1) + 7, 0, static_cast<int32_t>(0xFFFFE6A8u),
                             Black);
      }
    } else {
      GameFont::DrawString(GameFont::regular, g, u"Exit", 36, data.heightScreen - 112, Graphics::AlignCenter,
                           White, Yellow);
      for (int32_t i = 0; i < VisiblePositions; ++i) PaintSlot(g, i);
    }
    if (SizedEntity::isDownloadingFullImages) {
      GameFont::DrawString(GameFont::regular, g, Caption::loadingHdImages, data.widthScreen / 2,
                           data.heightScreen - 52, Graphics::AlignCenter, Yellow);
    }
  } catch (const std::exception&) {
  }
}

void SelectCharScreen::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  PreGameScreen::CreateTouchRegions(regions);
  const auto& data = DataCenter::GetInstance();
  if (isCreateMode) {
    for (int32_t look = 0; look < LookCount; ++look) {
      const int32_t column = look < 5 ? 0 : 1;
      const int32_t row = look < 5 ? look : look - 5;
      const int32_t x = StartupState::GetInstance().safeAreaInsetX + 5 + 37 * column;
      const int32_t y = 40 + 36 * row;
      regions.push_back(TouchRegion(LookRegionFirst + look, x, y, x + 34, y + 34, nullptr, this));
    }
    return;
  }
  regions.push_back(
      TouchRegion(ExitRegion, 5, data.heightScreen - 123, 60, data.heightScreen - 103, nullptr, this));
  for (int32_t i = 0; i < VisiblePositions; ++i) {
    const int32_t centerX = StripX() + SlotCenterX(i);
    const int32_t top = StripY();
    auto entry = SlotEntry(i);
    regions.push_back(TouchRegion(entry ? SlotRegion : StripRegion, centerX - 52, top - 72 + 8, centerX + 52,
                                  top + StripHeight, nullptr, this, entry ? std::any(entry) : std::any(i)));
  }
}

void SelectCharScreen::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  const int32_t action = region.actionId;
  if (action >= LookRegionFirst && action < LookRegionFirst + LookCount) {
    SelectLook(action - LookRegionFirst);
  } else if (action == StripRegion) {
    SetCreateMode(true);
  } else if (action == SlotRegion) {
    if (const auto* slot = std::any_cast<std::shared_ptr<CharSlot>>(&region.tag)) {
      for (size_t i = 0; i < charEntries.size(); ++i) {
        if (charEntries[i] == *slot) SendSelectChar(static_cast<int32_t>(i));
      }
    }
  } else if (action == ExitRegion) {
    ShowMessageDialog(Caption::pleaseWaitMomentInGame);
    StartupState::GetInstance().logoutCountdown = 50;
  } else {
    PreGameScreen::OnClick(region, x, y);
  }
}

void SelectCharScreen::OnAction(int32_t actionId, std::any, UiComponent*) {
  const int32_t count = static_cast<int32_t>(charEntries.size());
  switch (actionId) {
    case CarouselLeftAction:
      if (count > 0 && ++carouselOffset >= count) carouselOffset = 0;
      break;
    case CarouselRightAction:
      if (count > 0 && --carouselOffset < 0) carouselOffset = count - 1;
      break;
    case CreateAction:
      if (isCreateMode) {
        if (nameTextBox && nameTextBox->GetText().empty()) {
          FocusControl(nameTextBox);
        } else {
          SendCreateChar();
        }
      } else if (std::all_of(charSlots.begin(), charSlots.end(),
                             [](const std::shared_ptr<CharSlot>& slot) { return slot && slot->character; })) {
        ShowMessage(Caption::maxFourCharactersPerAccount, static_cast<int32_t>(0xFFFF0000u));
      } else {
        SetCreateMode(true);
      }
      break;
    case BackAction:
      if (isCreateMode) {
        SetCreateMode(false);
      } else {
        ShowMessageDialog(Caption::pleaseWaitMoment);
        StartupState::GetInstance().logoutCountdown = 50;
      }
      break;
    case EnterAction:
      EnterSelectedCharacterOrCreate();
      break;
    default:
      break;
  }
}

}  // namespace Nuvero::Game
