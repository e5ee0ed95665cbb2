/*
 * Runs the character selection screen, which has two modes: a carousel of the account's characters
 * and a form that creates a new one. Read fills charEntries with the real characters and charSlots
 * with the same ones plus empty places, and SetCreateMode switches modes and rebuilds the list
 * view and the slide-in animations. Update advances animations and pending choices, while Paint
 * first calls RunFrameLogic, which puts the visible figures in place, and then draws. Clicks, keys
 * and the automatic choice end in SendSelectChar or SendCreateChar. SendSelectChar holds a choice
 * back until the game data is ready.
 */
#include "screens/SelectCharScreen.h"

#include <algorithm>
#include <exception>
#include <random>

#include "audio/SoundManager.h"
#include "core/ClientFlow.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/Server.h"
#include "data/StartupState.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/CheckVersionScreen.h"
#include "screens/PreGameScreen.h"
#include "screens/ScreenAnimation.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/SlideInAnimator.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// Static, so the slots outlive a single screen object. These first three have no owner screen and
// no character; Read replaces them.
std::vector<std::shared_ptr<CharSlot>> SelectCharScreen::charSlots = {std::make_shared<CharSlot>(nullptr),
                                                                      std::make_shared<CharSlot>(nullptr),
                                                                      std::make_shared<CharSlot>(nullptr)};

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t LookNameColor = static_cast<int32_t>(0xFFCC00FFu);
constexpr int32_t DescriptionColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t SlotSize = 80;
constexpr int32_t LookRowSize = 34;
constexpr int32_t PedestalIcon = 16;
constexpr int32_t ExitIcon = 29;
constexpr int32_t EmptySlotIcon = 57;
constexpr int32_t ShadowIcon = 642;
constexpr int32_t LookMarkerIcon = 97;
constexpr int32_t AnchorCentre = 3;
constexpr int32_t AnchorTopLeft = 20;
constexpr int32_t AnchorBottomCentre = 33;
// Indexed by column, then row. The 0 closing the second column is the same value LookIconId gives
// for a cell outside the table.
constexpr std::array<std::array<int32_t, 5>, 2> LookIcons = {{{68, 69, 70, 71, 72}, {87, 88, 89, 90, 0}}};

// Slides every slot in from the top: `count` slots of `size` at (x, 0).
std::unique_ptr<SlideInAnimator> SlideDown(int32_t count) {
  return std::make_unique<SlideInAnimator>(0, 0, DataCenter::GetInstance().heightScreen + 100, 1, 7, count,
                                           SlotSize);
}

int32_t RandomBelow(int32_t bound) {
  static std::minstd_rand generator{std::random_device{}()};
  // A bound of 0 or less gives 0, which also avoids a division by zero. Otherwise the result lies
  // in 0 to bound - 1.
  return bound <= 0 ? 0 : static_cast<int32_t>(generator() % static_cast<uint32_t>(bound));
}

// The game data's class names from the second on, each with the value 0.
std::shared_ptr<OptionList> ClassOptions() {
  const auto& names = DataCenter::GetInstance().charClassNames;
  std::vector<std::u16string> labels;
  // Starts at 1, so label 0 is class name 1. A null class keeps its place with an empty label,
  // which holds the later indices steady.
  for (size_t i = 1; i < names.size(); ++i) labels.push_back(names[i] ? names[i]->name : u"");
  std::vector<int32_t> values(labels.size(), 0);
  return std::make_shared<OptionList>(0, std::move(labels), std::move(values));
}

// The trimmed name with every double space made single.
std::u16string CleanName(const std::u16string& text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return u"";
  std::u16string name = text.substr(first, text.find_last_not_of(u' ') - first + 1);
  // Searches from the start after each replacement, so longer runs shrink too: three spaces become
  // two, then one. Every pass shortens the name by one character, so the loop ends.
  for (auto at = name.find(u"  "); at != std::u16string::npos; at = name.find(u"  "))
    name.replace(at, 2, u" ");
  return name;
}

// The server code of a server of kind 5: its trimmed decimal text.
bool ParseCode(const std::u16string& text, int32_t& code) {
  try {
    // std::stoi skips leading white space and stops at the first character that is no digit, so
    // "12a" gives 12. It throws on text without a number or out of range, and code then keeps its
    // old value.
    code = std::stoi(TextUtils::ToUtf8(text));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

CharSlot::CharSlot(SelectCharScreen* ownerScreen) : screen(ownerScreen) {}

CharSlot::~CharSlot() = default;

void CharSlot::PlayAppearEffect() {
  if (!character) return;
  // The effect is created at the character's present position, so SetXY has to come first, as it
  // does in PlaceCharacter.
  appearEffect = ScreenAnimation::Create(AppearEffectId, character->cx, character->cy, 1);
  SoundManager::GetInstance().PlayAppearSound();
}

bool CharSlot::IsAppearing() const {
  // False both before an effect was started and after it has ended. The paint methods use it to
  // choose between effect and figure.
  return appearEffect && !appearEffect->IsFinished();
}

void CharSlot::Update(int32_t slotIndex) {
  // The character's pose steps on every third tick, staggered by the slot, and its
  // part layers (what its figure is drawn from) are built again from what it wears.
  if (character && DataCenter::GetInstance().gameTick % 3 == slotIndex % 3) {
    character->animSequence = 0;
    character->AdvancePose();
    character->partLayers = character->BuildPartLayers();
  }
  if (appearEffect) appearEffect->Update();
}

void SelectCharScreen::ResetForTests() {
  // The slots are static, so characters read in one test would otherwise still be there in the
  // next.
  charSlots = {std::make_shared<CharSlot>(nullptr), std::make_shared<CharSlot>(nullptr),
               std::make_shared<CharSlot>(nullptr)};
}

// Effect 1 drifting leftwards over the upper half of the screen.
SelectCharScreen::SelectCharScreen()
    : sceneryLayers(1, 3, 0, 0, DataCenter::GetInstance().widthScreen,
                    DataCenter::GetInstance().heightScreen / 2) {}

SelectCharScreen::~SelectCharScreen() = default;

void SelectCharScreen::Init() {
  // Drops a choice that was waiting for game data from an earlier visit, so Update does not send
  // it now.
  slotAwaitingGameData = NoSlotAwaitingGameData;
  MainScreen::Init();
  reviewOffsetY = DataCenter::isReviewMode ? 15 : 0;
  CheckVersionScreen::reachedCharSelect = true;
  try {
    if (auto* flow = ClientFlow::Installed()) flow->PrepareGameScreen();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  classOptions = ClassOptions();
  try {
    // Must come before the arrows: it builds the list view that StripX and StripY read, and the
    // buttons that UpdateVisibility uses without a null check.
    SetCreateMode(false);
    leftArrowButton = AddButton(StripX() - 2, StripY() - 27, u"", this, CarouselLeftAction, 59);
    leftArrowButton->imageTransform = MirroredTransform;
    rightArrowButton =
        AddButton(StripX() + StripWidth - 22, StripY() - 27, u"", this, CarouselRightAction, 59);
    UpdateVisibility();
  } catch (const std::exception&) {
    // The screen stays usable without its arrows.
  }
}

int32_t SelectCharScreen::StripX() const {
  // Reads whatever list view is current. In select mode that is the character strip, in create
  // mode the description box, so PaintCreateMode can use it for the box frame. Before a list view
  // exists the result is 0.
  return listView ? listView->cx : 0;
}

int32_t SelectCharScreen::StripY() const {
  return listView ? listView->cy : 0;
}

void SelectCharScreen::Read(Message& msg) {
  const int8_t count = msg.ReadByte();
  charEntries.clear();
  charSlots.clear();
  // The strip gets at least VisiblePositions slots, so an account with few characters still shows
  // empty places to create one. A count of 0 or below leaves them all empty.
  for (int i = 0; i < std::max<int>(VisiblePositions, count); ++i)
    charSlots.push_back(std::make_shared<CharSlot>(this));
  try {
    for (int i = 0; i < count; ++i) {
      auto slot = std::make_shared<CharSlot>(this);
      // An int for the constructor comes ahead of the fields that Character::Read takes, and the
      // two reads must stay in this order.
      slot->character = std::make_shared<Character>(msg.ReadInt());
      slot->character->Read(msg);
      // Assigned after Character::Read, so these values replace whatever it may have set.
      slot->character->hp = 1;
      slot->character->hpFull = 1;
      slot->character->status = 0;
      slot->hasAppeared = false;
      // The slot enters both lists only after it was read completely. If a read throws, the
      // characters before it stay usable, the broken one is dropped, and every entry in
      // charEntries has a character.
      charSlots[static_cast<size_t>(i)] = slot;
      charEntries.push_back(slot);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "SelectCharScreen.Read");
  }
  selectedSlot = 0;
  // The row count of the strip comes from charSlots, so the view is rebuilt after the slots have
  // changed.
  SetupListView();
}

void SelectCharScreen::SetCreateMode(bool createMode) {
  isCreateMode = createMode;
  // The description frame starts from nothing again; RunFrameLogic makes it grow.
  revealSize = 0;
  const auto& data = DataCenter::GetInstance();
  const int32_t width = data.widthScreen;
  const int32_t height = data.heightScreen;
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  // The three buttons are made on the first call and later only moved, so switching modes does not
  // add them twice.
  if (!createButton) {
    createButton = AddButton(0, 0, Caption::createNew, this, CreateAction, 15);
    backButton = AddButton(0, 0, Caption::back, this, BackAction, 15);
    enterGameButton = AddButton(0, 0, Caption::enterGame, this, EnterAction, 15);
  }
  if (createMode) {
    selectedClassId = RandomBelow(classOptions ? static_cast<int32_t>(classOptions->labels.size()) : 0);
    if (!nameTextBox) {
      nameTextBox = AddTextBox(width / 2 - 50, height - 29, 100, Caption::characterName, this, 0);
      nameTextBox->maxLength = MaxNameLength;
    }
    createButton->SetXY(width - 57, height - 26);
    backButton->SetXY(inset + 9, height - 26);
    // Create mode has one pedestal, hence one sliding slot, and five rows of look buttons that
    // slide separately.
    slotAnimator = SlideDown(1);
    lookButtonAnimator = std::make_unique<SlideInAnimator>(inset, 0, 0, 2, 1, 5, LookRowSize);
  } else {
    selectedSlot = 0;
    // Narrow screens use a fixed margin: at a width of 320 it is 5 and the back button stands at
    // 87. From 350 on it is the safe area inset plus 20.
    const int32_t margin = width <= 349 ? 5 : inset + 20;
    createButton->SetXY(margin, height - 23);
    backButton->SetXY(margin + 82, height - 23);
    enterGameButton->SetXY(width / 2 - enterGameButton->width / 2, height - 25);
    slotAnimator = SlideDown(static_cast<int32_t>(charSlots.size()));
    // Without this animator AreLooksSliding is false and LookButtonCount is 0, so select mode is
    // not held up by the look buttons.
    lookButtonAnimator.reset();
    if (nameTextBox) {
      // The control is taken off the screen before the pointer is dropped. The typed name is lost
      // with it, and the next switch to create mode makes an empty box.
      RemoveControl(nameTextBox);
      nameTextBox.reset();
    }
  }
  // Runs after isCreateMode is set, since that decides which list view is built. The visibility
  // follows last because it depends on the new animators.
  SetupListView();
  UpdateVisibility();
}

void SelectCharScreen::SetupListView() {
  if (isCreateMode) {
    // Create mode opens with a random look, and SelectLook builds the description box as the list
    // view.
    SelectLook(RandomBelow(LookCount));
    return;
  }
  const auto& data = DataCenter::GetInstance();
  listView =
      std::make_shared<ScrollView>(0, (data.widthScreen - StripWidth) / 2, data.heightScreen - StripHeight,
                                   StripWidth, StripHeight, ItemSize, static_cast<int32_t>(charSlots.size()));
  SyncSelectedClass();
  // Clearing the flags lets the appear effect play again once the slots have stopped sliding.
  for (auto& slot : charSlots) slot->hasAppeared = false;
  for (auto& slot : charEntries) slot->hasAppeared = false;
}

void SelectCharScreen::SyncSelectedClass() {
  if (selectedSlot < 0 || static_cast<size_t>(selectedSlot) >= charSlots.size()) return;
  // An empty slot leaves the selected class as it was.
  if (const auto& slot = charSlots[static_cast<size_t>(selectedSlot)]; slot && slot->character)
    selectedClassId = slot->character->idClass;
}

void SelectCharScreen::SelectLook(int32_t look) {
  selectedLook = look;
  // Looks 0 to 4 and the looks from 5 on share the class descriptions: look 7 uses description 2,
  // as look 2 does.
  const auto classIndex = static_cast<size_t>(look < 5 ? look : look - 5);
  const auto& descriptions =
      DataCenter::isReviewMode ? Caption::censoredClassDescriptions : Caption::classDescriptions;
  descriptionLines.clear();
  try {
    // The lines must be ready before the view below is made, because its row count is taken from
    // them. If there is no description, or wrapping throws, the list stays empty and the view has
    // just the row for the name.
    if (classIndex < descriptions.size())
      descriptionLines = GameFont::WrapText(GameFont::regular, descriptions[classIndex], DescriptionWidth);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  listView = std::make_shared<ScrollView>(
      1, DataCenter::GetInstance().widthScreen + DescriptionX, DescriptionY, DescriptionWidth,
      DescriptionHeight, DescriptionItemSize, static_cast<int32_t>(descriptionLines.size()) + 1);
  previewEntry = std::make_shared<CharSlot>(this);
  previewEntry->character = std::make_shared<Character>();
  previewEntry->character->hp = 1;
  previewEntry->character->hpFull = 1;
  // The look number goes into idChar of a character that exists only for the preview; it is in
  // neither charEntries nor charSlots.
  previewEntry->character->idChar = static_cast<int8_t>(look);
  previewEntry->character->status = 0;
}

std::shared_ptr<CharSlot> SelectCharScreen::SlotEntry(int32_t position) const {
  const int32_t count = static_cast<int32_t>(charEntries.size());
  if (position < 0 || position >= count) return nullptr;
  // Turns the carousel by carouselOffset. With five characters and an offset of 4, position 0
  // shows entry 4 and position 2 shows entry 6 - 5 = 1. Subtracting once is enough because both
  // numbers are below the count.
  int32_t index = position + carouselOffset;
  if (index >= count) index -= count;
  return index >= 0 && index < count ? charEntries[static_cast<size_t>(index)] : nullptr;
}

int32_t SelectCharScreen::SlotCenterX(int32_t position) const {
  // Position 0 is the middle, 1 the right and 2 the left, so the centres lie at 1.5, 2.5 and 0.5
  // times ItemSize. The values are relative to the strip.
  return position < 2 ? ItemSize / 2 + ItemSize * (position + 1) : ItemSize / 2;
}

int32_t SelectCharScreen::SlotCount() const {
  return slotAnimator ? static_cast<int32_t>(slotAnimator->slots.size()) : 0;
}

bool SelectCharScreen::AreSlotsSliding() const {
  return slotAnimator && slotAnimator->isRunning;
}

bool SelectCharScreen::AreLooksSliding() const {
  return lookButtonAnimator && lookButtonAnimator->isRunning;
}

int32_t SelectCharScreen::PedestalCount() const {
  return std::min(SlotCount(), VisiblePositions);
}

int32_t SelectCharScreen::LookButtonCount() const {
  return lookButtonAnimator ? static_cast<int32_t>(lookButtonAnimator->slots.size()) : 0;
}

int32_t SelectCharScreen::CreatePedestalY() const {
  // GetSlotY(0) is the offset of the slide, added to the bottom of the screen. This is a screen
  // coordinate, unlike PedestalBottomY, which counts from the top of the strip.
  return DataCenter::GetInstance().heightScreen + (SlotCount() > 0 ? slotAnimator->GetSlotY(0) : 0);
}

int32_t SelectCharScreen::PedestalBottomY(int32_t i) const {
  return (i < SlotCount() ? slotAnimator->GetSlotY(i) : 0) + StripHeight;
}

int32_t SelectCharScreen::SlotBaseY(int32_t i) const {
  // A slot without an animation has no slide offset and stands at 8.
  return (i < SlotCount() ? slotAnimator->GetSlotY(i) : 0) + 8;
}

int32_t SelectCharScreen::LookIconId(int32_t column, int32_t row) const {
  // Guards the table lookup: anything beyond two columns or five rows gives 0.
  if (column < 0 || column > 1 || row < 0 || row > 4) return 0;
  return LookIcons[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

int32_t SelectCharScreen::LookIconX(int32_t column, int32_t row) const {
  return (lookButtonAnimator ? lookButtonAnimator->GetSlotX(row) : 0) + (column == 0 ? 5 : 45);
}

int32_t SelectCharScreen::LookIconY(int32_t row) const {
  return (lookButtonAnimator ? lookButtonAnimator->GetSlotY(row) : 0) + 6;
}

int32_t SelectCharScreen::LookMarkerX() const {
  const bool second = selectedLook >= 5;
  // Look 7 lies in the second column, row 2. The marker then stands at x offset 44 and y offset 5,
  // one pixel left of and above the icon at 45 and 6.
  const int32_t row = second ? selectedLook - 5 : selectedLook;
  return (lookButtonAnimator ? lookButtonAnimator->GetSlotX(row) : 0) + (second ? 44 : 4);
}

int32_t SelectCharScreen::LookMarkerY() const {
  const int32_t row = selectedLook >= 5 ? selectedLook - 5 : selectedLook;
  return (lookButtonAnimator ? lookButtonAnimator->GetSlotY(row) : 0) + 5;
}

int32_t SelectCharScreen::RevealWidth() const {
  // Width and height share one counter but have their own limits, so the frame grows as a square
  // until the shorter side is full, then the longer side goes on alone.
  return std::min(revealSize, DescriptionWidth + 10);
}

int32_t SelectCharScreen::RevealHeight() const {
  return std::min(revealSize, DescriptionHeight + 10);
}

bool SelectCharScreen::IsPreviewShown() const {
  // The figure, its name and the description wait until both slides have ended and the frame has
  // its full size.
  return !AreSlotsSliding() && !AreLooksSliding() && revealSize >= DescriptionWidth + 10 &&
         revealSize >= DescriptionHeight + 10;
}

int32_t SelectCharScreen::PreviewX() const {
  return DataCenter::GetInstance().widthScreen / 2;
}

int32_t SelectCharScreen::PreviewY() const {
  return DataCenter::GetInstance().heightScreen - 72;
}

void SelectCharScreen::PlaceCharacter(CharSlot& entry, int32_t x, int32_t y) {
  if (!entry.character) return;
  entry.character->SetXY(x, y);
  // Later frames only move the character. The flag is set before the effect starts, so the effect
  // and its sound run once until SetupListView clears the flag.
  if (entry.hasAppeared) return;
  entry.hasAppeared = true;
  entry.PlayAppearEffect();
}

void SelectCharScreen::SendSelectChar(int32_t slotIndex) {
  auto& data = DataCenter::GetInstance();
  if (!DataCenter::IsDataReady()) {
    // The choice is kept and Update sends it when the data is ready. A second choice made
    // meanwhile replaces the first.
    slotAwaitingGameData = slotIndex;
    return;
  }
  try {
    // Cleared before sending, so Update does not repeat the request, even if the send throws.
    slotAwaitingGameData = NoSlotAwaitingGameData;
    if (data.reloadAfterCacheClear) {
      // The flag is cleared first, so the download is started once and not with later choices.
      data.reloadAfterCacheClear = false;
      SizedEntity::StartFullImageDownload();
    }
    const auto& server = data.currentServer;
    int32_t serverCode = 0;
    // Servers of kind 5 take a code from the second field of their data. If that field is missing
    // or is no number, the request goes out without a code.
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
    // Writes the cleaned name back, so the box shows the same text that is sent.
    if (nameTextBox) nameTextBox->SetText(name);
    GameService::CreateCharacter(selectedLook, name);
    ShowLoading();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SelectCharScreen::EnterSelectedCharacterOrCreate() {
  if (isCreateMode) {
    // Tests the cleaned name, so a box holding nothing but spaces counts as empty and nothing is
    // sent.
    if (!nameTextBox || !CleanName(nameTextBox->GetText()).empty()) SendCreateChar();
    return;
  }
  if (charEntries.empty()) {
    SetCreateMode(true);
    return;
  }
  // The middle pedestal is the chosen character. Its place in charEntries is looked up by pointer,
  // because SendSelectChar takes the place in the list as read, not the position on the carousel.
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
  // The first try runs at once; later ones wait for the interval. The time is noted before the
  // try, so a failed one waits as well.
  if (autoSelectStarted && now - lastAutoSelectTime < AutoSelectIntervalMillis) return;
  autoSelectStarted = true;
  lastAutoSelectTime = now;
  try {
    const auto wanted = TextUtils::ToLower(Character::GetInstance()->name);
    // With no name to look for, the first character is taken. An empty list leaves the state
    // alone, and a later try looks again.
    if (wanted.empty()) {
      if (charEntries.empty()) return;
      DataCenter::autoLoginState = 2;
      SendSelectChar(0);
      return;
    }
    for (size_t i = 0; i < charEntries.size(); ++i) {
      // Upper and lower case do not matter. If no name matches, the state stays unchanged and the
      // search is repeated after the interval.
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
  const bool sliding = AreSlotsSliding() || AreLooksSliding();
  // The arrows appear only when there are more characters than places to show them.
  const bool arrows = !isCreateMode && !AreSlotsSliding() && charEntries.size() > VisiblePositions;
  if (leftArrowButton) leftArrowButton->SetHidden(!arrows);
  if (rightArrowButton) rightArrowButton->SetHidden(!arrows);
  if (nameTextBox) nameTextBox->SetHidden(sliding);
  createButton->SetHidden(sliding || !isCreateMode);
  backButton->SetHidden(sliding || !isCreateMode);
  // With no characters there is nobody to enter with, so the button is hidden.
  enterGameButton->SetHidden(isCreateMode || AreSlotsSliding() || charEntries.empty());
}

void SelectCharScreen::Update() {
  // Sends the choice held back by SendSelectChar, which resets the field itself.
  if (slotAwaitingGameData != NoSlotAwaitingGameData && DataCenter::IsDataReady())
    SendSelectChar(slotAwaitingGameData);
  TickAutoSelect();
  sceneryLayers.Update();
  if (listView) listView->UpdateScroll();
  for (auto* animator : {slotAnimator.get(), lookButtonAnimator.get()}) {
    if (!animator) continue;
    animator->acceleration = 5;
    animator->Update();
  }
  UpdateVisibility();
  // Off the screen until the painting puts the visible ones in place.
  for (size_t i = 0; i < charSlots.size(); ++i) {
    // Characters turned out of view by the carousel are not placed again and so stay at -100.
    if (charSlots[i]->character) charSlots[i]->character->SetXY(-100, -100);
    charSlots[i]->Update(static_cast<int32_t>(i));
  }
  if (previewEntry) {
    // Index 3 steps on the same ticks as slot 0, since 3 % 3 is 0.
    previewEntry->Update(3);
    previewEntry->character->dir = Entity::DirRight;
  }
}

void SelectCharScreen::UpdateKey() {
  constexpr size_t LeftKey = 4;
  constexpr size_t FireKey = 5;
  constexpr size_t RightKey = 6;
  constexpr size_t LeftSoftKey = 12;
  const auto& pressed = keyState.pressed;
  if (pressed[LeftSoftKey]) {
    // The left soft key switches between the two modes in either direction.
    SetCreateMode(!isCreateMode);
  } else if (pressed[FireKey]) {
    keyState.ClearPressed();
    EnterSelectedCharacterOrCreate();
  } else if (!isCreateMode && charEntries.size() >= 2 && (pressed[LeftKey] || pressed[RightKey])) {
    // The keys go through the same actions as the arrow buttons, so the wrapping is done in one
    // place. They work from two characters on, while the arrows need more.
    OnAction(pressed[LeftKey] ? CarouselLeftAction : CarouselRightAction, {}, nullptr);
  } else {
    // Keys this screen does not handle stay marked as pressed; the handled ones are cleared below
    // so that one press does not act twice.
    return;
  }
  keyState.ClearPressed();
}

bool SelectCharScreen::RunFrameLogic() {
  // When this returns false, nothing below runs and Paint draws nothing in this frame.
  if (!PreGameScreen::TickLogoutCountdown()) return false;
  if (isCreateMode) {
    // Grows by 10 per painted frame until both sides are covered, so the larger of the two sets
    // the end.
    if (revealSize < DescriptionWidth + 10 || revealSize < DescriptionHeight + 10) revealSize += 10;
    if (IsPreviewShown() && previewEntry) PlaceCharacter(*previewEntry, PreviewX(), PreviewY());
  } else if (!AreSlotsSliding()) {
    for (int32_t i = 0; i < VisiblePositions; ++i) {
      // Select mode places characters in strip coordinates, create mode in screen coordinates. The
      // paint methods have to translate to match.
      if (auto entry = SlotEntry(i)) PlaceCharacter(*entry, SlotCenterX(i), SlotBaseY(i));
    }
  }
  SoundManager::GetInstance().PlayMapMusic(-1);
  return true;
}

void SelectCharScreen::PaintFigure(Graphics& g, const CharSlot& entry) {
  // While the effect runs it takes the place of the figure; the character is drawn once it has
  // finished.
  if (entry.IsAppearing()) {
    entry.appearEffect->Paint(g);
  } else if (entry.character) {
    entry.character->PaintEntity(g);
  }
}

void SelectCharScreen::PaintSlotFigure(Graphics& g, int32_t position) {
  if (const auto entry = SlotEntry(position)) PaintFigure(g, *entry);
}

void SelectCharScreen::PaintSlotDecorations(Graphics& g, int32_t position) {
  const int32_t centerX = SlotCenterX(position);
  const auto entry = SlotEntry(position);
  if (!entry || !entry->character) {
    // A place without a character shows an icon and the invitation to create one.
    IconManager::DrawClientIcon(g, EmptySlotIcon, 0, centerX, SlotBaseY(position) + 40, AnchorCentre);
    GameFont::DrawString(GameFont::large, g, Caption::createCharacter, centerX, SlotBaseY(position) + 55,
                         Graphics::AlignCenter, White, Black);
    return;
  }
  // Name, level and shadow wait until the figure itself is visible.
  if (entry->IsAppearing()) return;
  const auto& character = *entry->character;
  GameFont::DrawString(GameFont::large, g, character.name, character.cx, character.cy - 56,
                       Graphics::AlignCenter, White, Black);
  GameFont::DrawString(GameFont::regular, g,
                       Caption::levelPrefix + TextUtils::FromUtf8(std::to_string(character.Level())),
                       character.cx, character.cy - 66, Graphics::AlignCenter, Yellow, Black);
  IconManager::DrawClientIcon(g, ShadowIcon, 0, character.cx, character.cy, AnchorCentre);
}

void SelectCharScreen::PaintScenery(Graphics& g) {
  sceneryLayers.Paint(g);
}

void SelectCharScreen::PaintCharacters(Graphics& g) {
  if (isCreateMode) {
    if (IsPreviewShown() && previewEntry) PaintFigure(g, *previewEntry);
    return;
  }
  if (AreSlotsSliding()) return;
  // The characters stand in strip coordinates, so the origin moves to the strip for them and is
  // moved back for whatever is drawn next.
  g.Translate(StripX(), StripY());
  for (int32_t i = 0; i < VisiblePositions; ++i) PaintSlotFigure(g, i);
  g.Translate(-StripX(), -StripY());
}

void SelectCharScreen::PaintLoadingNotice(Graphics& g) {
  if (!SizedEntity::isDownloadingFullImages) return;
  const auto& data = DataCenter::GetInstance();
  GameFont::DrawShineString(GameFont::regular, g, Caption::loadingHdImages, data.widthScreen / 2,
                            data.heightScreen - 52, Graphics::AlignCenter, Yellow, 3, 0);
}

void SelectCharScreen::PaintCreateMode(Graphics& g) {
  const auto& data = DataCenter::GetInstance();
  IconManager::DrawClientIcon(g, PedestalIcon, 0, data.widthScreen / 2, CreatePedestalY(),
                              AnchorBottomCentre);
  for (int32_t row = 0; row < LookButtonCount(); ++row) {
    for (int32_t column = 0; column < 2; ++column) {
      // Leaves out cells of the grid that have no icon.
      if (!HasLookIcon(column, row)) continue;
      IconManager::DrawClientIcon(g, LookIconId(column, row), 0, LookIconX(column, row), LookIconY(row),
                                  AnchorTopLeft);
    }
  }
  IconManager::DrawClientIcon(g, LookMarkerIcon, 0, LookMarkerX(), LookMarkerY(), AnchorTopLeft);
  // Drawn even while the frame is still growing; the return below holds back its contents until it
  // is full.
  PaintFrame(g, StripX() - 5, StripY() - 5, RevealWidth(), RevealHeight(), 61, 55, 56);
  if (!IsPreviewShown()) return;
  if (previewEntry) {
    if (!previewEntry->IsAppearing() && previewEntry->character)
      IconManager::DrawClientIcon(g, ShadowIcon, 0, previewEntry->character->cx, previewEntry->character->cy,
                                  AnchorCentre);
    PaintFigure(g, *previewEntry);
  }
  // The name in the first row, then the lines, scrolled and clipped to the box.
  auto& box = *listView;
  const int32_t item = box.itemSize;
  BeginScrollView(g, box);
  GameFont::DrawString(GameFont::large, g, PreviewName(), 3, item / 2, 0, LookNameColor, Black);
  for (size_t i = 0; i < descriptionLines.size(); ++i) {
    const auto row = static_cast<int32_t>(i);
    if (!box.IsItemVisible(row)) continue;
    GameFont::DrawString(GameFont::regular, g, descriptionLines[i], 3, item * (row + 1) + item / 2, 0,
                         DescriptionColor, Black);
  }
  EndScrollView(g);
}

void SelectCharScreen::PaintSelectMode(Graphics& g) {
  const auto& data = DataCenter::GetInstance();
  // Icon and label use the same bottom offset as the exit region in CreateTouchRegions, so a
  // change of the offset moves all three together.
  IconManager::DrawClientIcon(g, ExitIcon, MirroredTransform, 32, data.heightScreen + reviewOffsetY - 60,
                              AnchorBottomCentre);
  GameFont::DrawString(GameFont::regular, g, u"Exit", 36, data.heightScreen + reviewOffsetY - 112,
                       Graphics::AlignCenter, White, Yellow);
  g.Translate(StripX(), StripY());
  for (int32_t i = 0; i < PedestalCount(); ++i)
    IconManager::DrawClientIcon(g, PedestalIcon, 0, PedestalCenterX(i), PedestalBottomY(i),
                                AnchorBottomCentre);
  // The pedestals are drawn during the slide as well; figures and texts follow when it has ended.
  if (!AreSlotsSliding()) {
    for (int32_t i = 0; i < VisiblePositions; ++i) {
      PaintSlotDecorations(g, i);
      PaintSlotFigure(g, i);
    }
  }
  g.Translate(-StripX(), -StripY());
}

void SelectCharScreen::Paint(Graphics& g) {
  try {
    // The logic runs inside the painting, ahead of the drawing, because Update has moved the
    // characters off the screen and they need their places back.
    if (!RunFrameLogic()) return;
    PreGameScreen::PaintCover(g, StartupState::GetInstance().selectCharBackground);
    PaintScenery(g);
    if (isCreateMode) {
      PaintCreateMode(g);
    } else {
      PaintSelectMode(g);
    }
    PaintLoadingNotice(g);
  } catch (const std::exception&) {
  }
}

int32_t SelectCharScreen::DescriptionBoxX() const {
  return DataCenter::GetInstance().widthScreen + DescriptionX;
}

std::u16string SelectCharScreen::PreviewName() const {
  const auto& names = DataCenter::isReviewMode ? Caption::censoredNinjaNames : Caption::selectCharNinjaNames;
  // A look without a name gives an empty string, so the lookup stays within the list.
  return selectedLook >= 0 && static_cast<size_t>(selectedLook) < names.size()
             ? names[static_cast<size_t>(selectedLook)]
             : std::u16string();
}

void SelectCharScreen::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  MainScreen::CreateTouchRegions(regions);
  const auto& data = DataCenter::GetInstance();
  if (isCreateMode) {
    if (listView) regions.push_back(listView->CreateRegion(DescriptionRegion, this));
    // The look buttons take no touches while they move; the description box already does.
    if (AreLooksSliding() || !lookButtonAnimator) return;
    const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
    for (int32_t row = 0; row < 5; ++row) {
      const int32_t x = lookButtonAnimator->GetSlotX(row);
      const int32_t y = lookButtonAnimator->GetSlotY(row);
      regions.push_back(TouchRegion(LookRegionFirst + row, x + 5, y + 4, inset + LookRowSize + 5,
                                    y + LookRowSize + 5, nullptr, this));
      // Adding 5 marks the second column: row 2 gives look 7. OnClick subtracts LookRegionFirst to
      // get the look back.
      regions.push_back(TouchRegion(LookRegionFirst + 5 + row, x + 42, y + 4, inset + LookRowSize + 42,
                                    y + LookRowSize + 5, nullptr, this));
    }
    return;
  }
  regions.push_back(TouchRegion(ExitRegion, 5, data.heightScreen + reviewOffsetY - 123, 60,
                                data.heightScreen + reviewOffsetY - 103, nullptr, this));
  if (!AreSlotsSliding()) {
    for (int32_t i = 0; i < VisiblePositions; ++i) {
      auto entry = SlotEntry(i);
      if (!entry) continue;
      // Touch regions are in screen coordinates, so the strip's corner is added to the strip
      // positions.
      const int32_t centerX = StripX() + SlotCenterX(i);
      // The region carries the slot itself, not a position, so a turn of the carousel cannot make
      // a tap pick a different character.
      regions.push_back(TouchRegion(SlotRegion, centerX - 52, StripY() + SlotBaseY(i) - 72, centerX + 52,
                                    StripY() + StripHeight, nullptr, this, std::any(entry)));
    }
  }
  if (listView) regions.push_back(listView->CreateRegion(StripRegion, this));
}

void SelectCharScreen::OnStripClicked() {
  const int32_t item = listView ? listView->selectedIndex : -1;
  if (item < 0) return;
  // Item 0 is the left pedestal (position 2), items 1 and 2 the middle and right ones.
  const int32_t count = static_cast<int32_t>(charEntries.size());
  // Matches SlotEntry: with five characters and an offset of 4, item 0 gives 6, then 6 - 5 = 1,
  // and item 1 gives 4.
  int32_t index = item == 0 ? carouselOffset + 2 : item - 1 + carouselOffset;
  if (index >= count && count >= 4) index -= count;
  // An item without a character opens create mode. With one character and no offset, item 1 gives
  // index 0 and enters, while item 2 gives index 1 and goes to create.
  if (index < 0 || index >= count) {
    SetCreateMode(true);
  } else {
    SendSelectChar(index);
  }
}

void SelectCharScreen::OnClick(const TouchRegion& region, int32_t, int32_t) {
  const int32_t action = region.actionId;
  auto& sound = SoundManager::GetInstance();
  if (action >= LookRegionFirst && action < LookRegionFirst + LookCount) {
    SelectLook(action - LookRegionFirst);
    // The frame has to grow again for the new look, which hides the preview until it is full.
    revealSize = 0;
    sound.PlayClickSound();
  } else if (action >= LookRegionFirst + LookCount && action < 2000) {
    sound.PlayClickSound();
  } else if (action == StripRegion) {
    OnStripClicked();
  } else if (action == SlotRegion) {
    // The pointer form of any_cast gives null for a tag of another type instead of throwing.
    if (const auto* slot = std::any_cast<std::shared_ptr<CharSlot>>(&region.tag)) {
      for (size_t i = 0; i < charEntries.size(); ++i) {
        // Compared by pointer: a slot that Read has replaced since the region was made matches
        // nothing, and nothing is sent.
        if (charEntries[i] == *slot) SendSelectChar(static_cast<int32_t>(i));
      }
    }
  } else if (action == ExitRegion) {
    ShowMessageDialog(Caption::pleaseWaitMomentInGame);
    // Starts the countdown that RunFrameLogic checks through TickLogoutCountdown; the dialog tells
    // the player to wait.
    StartupState::GetInstance().logoutCountdown = LogoutCountdownFrames;
    sound.PlayClickSound();
  }
}

void SelectCharScreen::OnAction(int32_t actionId, std::any, UiComponent*) {
  const int32_t count = static_cast<int32_t>(charEntries.size());
  switch (actionId) {
    case CarouselLeftAction:
      // Keeps the offset between 0 and count - 1, as SlotEntry needs. With five characters, 4
      // becomes 5 and then 0; the other direction turns 0 into -1 and then 4. An empty list leaves
      // it unchanged.
      if (count > 0 && ++carouselOffset >= count) carouselOffset = 0;
      break;
    case CarouselRightAction:
      if (count > 0 && --carouselOffset < 0) carouselOffset = count - 1;
      break;
    case CreateAction:
      if (isCreateMode) {
        // An empty box gets the focus instead of a request being sent.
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
      // In create mode this goes back to the characters; in select mode it starts the same logout
      // countdown as the exit region.
      if (isCreateMode) {
        SetCreateMode(false);
      } else {
        ShowMessageDialog(Caption::pleaseWaitMoment);
        StartupState::GetInstance().logoutCountdown = LogoutCountdownFrames;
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
