#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/SceneryLayers.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

class Button;
class Character;
class Message;
class OptionList;
class ScreenAnimation;
class ScrollView;
class SelectCharScreen;
class SlideInAnimator;
class TextBox;

// One character on the selection screen.
class CharSlot {
 public:
  static constexpr int32_t AppearEffectId = 206;

  explicit CharSlot(SelectCharScreen* ownerScreen);
  ~CharSlot();

  // The flash of the character stepping onto its place, played once.
  void PlayAppearEffect();
  // One tick: the character moves on every third tick, staggered by the slot;
  // then the flash steps.
  void Update(int32_t slotIndex);
  // True while the flash plays.
  bool IsAppearing() const;

  std::shared_ptr<Character> character;
  std::unique_ptr<ScreenAnimation> appearEffect;
  bool hasAppeared = false;
  SelectCharScreen* screen = nullptr;
};

// The account's characters on three pedestals (the middle one, then right and
// left), entering one or creating a new one with one of nine looks and a name.
class SelectCharScreen : public MainScreen {
 public:
  static constexpr int32_t NoSlotAwaitingGameData = -1;
  static constexpr int32_t LookCount = 9;
  static constexpr int32_t VisiblePositions = 3;
  static constexpr int32_t ItemSize = 116;
  static constexpr int32_t MaxNameLength = 12;
  static constexpr int64_t AutoSelectIntervalMillis = 5000;
  // Actions of the buttons and touch regions.
  static constexpr int32_t LookRegionFirst = 1000;
  static constexpr int32_t DescriptionRegion = 2001;
  static constexpr int32_t CarouselLeftAction = 2005;
  static constexpr int32_t CarouselRightAction = 2006;
  static constexpr int32_t CreateAction = 2007;
  static constexpr int32_t BackAction = 2008;
  static constexpr int32_t EnterAction = 2009;
  static constexpr int32_t StripRegion = 3000;
  static constexpr int32_t SlotRegion = 3001;
  static constexpr int32_t ExitRegion = 4000;
  static constexpr int32_t LogoutCountdownFrames = 50;
  static constexpr int32_t StripWidth = 348;
  static constexpr int32_t StripHeight = 80;
  // Transform of the left arrow's picture: the right arrow's, mirrored.
  static constexpr int32_t MirroredTransform = -360;

  static std::vector<std::shared_ptr<CharSlot>> charSlots;
  static void ResetForTests();

  SelectCharScreen();
  ~SelectCharScreen() override;

  void Init() override;
  // The character list (after the sub-command): sbyte count, then per character
  // an int entity id and its character record.
  void Read(Message& msg);
  void SetCreateMode(bool createMode);
  void SelectLook(int32_t look);
  // Select mode: the strip of slots, whose characters appear again; create mode: a random look.
  void SetupListView();
  // The class of the selected slot's character.
  void SyncSelectedClass();
  void RefreshSelection() {}
  void SendSelectChar(int32_t slotIndex);
  void SendCreateChar();
  void EnterSelectedCharacterOrCreate();
  // The character at visible position i (0 middle, 1 right, 2 left), or none.
  std::shared_ptr<CharSlot> SlotEntry(int32_t position) const;
  int32_t SlotCenterX(int32_t position) const;
  bool IsCreateMode() const { return isCreateMode; }
  int32_t ReviewOffsetY() const { return reviewOffsetY; }
  // Select mode: the horizontal strip of slots; create mode: the description box.
  const std::shared_ptr<ScrollView>& ListView() const { return listView; }
  // Where the list view lies on the screen.
  int32_t StripX() const;
  int32_t StripY() const;
  // The slide-in of the slots and of the look buttons.
  int32_t SlotCount() const;
  bool AreSlotsSliding() const;
  bool AreLooksSliding() const;
  int32_t PedestalCount() const;
  int32_t LookButtonCount() const;
  int32_t CreatePedestalY() const;
  int32_t PedestalCenterX(int32_t i) const { return i * ItemSize + ItemSize / 2; }
  int32_t PedestalBottomY(int32_t i) const;
  int32_t SlotBaseY(int32_t i) const;
  // The look buttons: two columns (looks 0 to 4, then 5 to 8), a row per look.
  int32_t LookIconId(int32_t column, int32_t row) const;
  static bool HasLookIcon(int32_t column, int32_t row) { return column == 0 || row < 4; }
  int32_t LookIconX(int32_t column, int32_t row) const;
  int32_t LookIconY(int32_t row) const;
  int32_t LookMarkerX() const;
  int32_t LookMarkerY() const;
  // The description box of the chosen look and the frame that opens around it.
  int32_t RevealWidth() const;
  int32_t RevealHeight() const;
  bool IsPreviewShown() const;
  const std::shared_ptr<CharSlot>& PreviewEntry() const { return previewEntry; }
  int32_t PreviewX() const;
  int32_t PreviewY() const;
  // The name of the chosen look.
  std::u16string PreviewName() const;
  const std::vector<std::u16string>& DescriptionLines() const { return descriptionLines; }
  // Puts the character at the place; the first time its flash plays.
  static void PlaceCharacter(CharSlot& entry, int32_t x, int32_t y);

  // The per-painted-frame logic; false: the frame is not painted (the log-out ended).
  bool RunFrameLogic();
  void Update() override;
  // The left soft key switches the mode, fire enters or creates, left and right
  // turn the carousel of two characters or more.
  void UpdateKey() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void UpdateCamera() override {}
  void OnBackPressed() override { OnAction(BackAction, {}, nullptr); }
  void PaintScenery(Graphics& g);
  // Only the figures: the slots' characters in select mode, the preview in create mode.
  void PaintCharacters(Graphics& g);
  void PaintLoadingNotice(Graphics& g);
  void PaintSlotDecorations(Graphics& g, int32_t position);
  void PaintSlotFigure(Graphics& g, int32_t position);
  static void PaintFigure(Graphics& g, const CharSlot& entry);

  int32_t slotAwaitingGameData = NoSlotAwaitingGameData;
  bool isCreateMode = false;
  std::shared_ptr<Button> createButton;
  std::shared_ptr<Button> backButton;
  std::shared_ptr<Button> enterGameButton;
  std::shared_ptr<Button> leftArrowButton;
  std::shared_ptr<Button> rightArrowButton;
  std::shared_ptr<TextBox> nameTextBox;
  std::shared_ptr<ScrollView> listView;
  // The class names of the game data (all but the first), each with the value 0.
  std::shared_ptr<OptionList> classOptions;
  int32_t selectedLook = 0;
  int32_t selectedClassId = 0;
  int32_t selectedSlot = 0;
  int32_t carouselOffset = 0;
  std::vector<std::u16string> descriptionLines;
  std::vector<std::shared_ptr<CharSlot>> charEntries;
  int64_t lastAutoSelectTime = 0;
  bool autoSelectStarted = false;
  int32_t revealSize = 0;
  // 15 in review mode.
  int32_t reviewOffsetY = 0;
  std::shared_ptr<CharSlot> previewEntry;
  std::unique_ptr<SlideInAnimator> slotAnimator;
  std::unique_ptr<SlideInAnimator> lookButtonAnimator;
  SceneryLayers sceneryLayers;

 private:
  static constexpr int32_t DescriptionX = -119;
  static constexpr int32_t DescriptionY = 9;
  static constexpr int32_t DescriptionWidth = 110;
  static constexpr int32_t DescriptionHeight = 84;
  static constexpr int32_t DescriptionItemSize = 14;

  void TickAutoSelect();
  void UpdateVisibility();
  void PaintCreateMode(Graphics& g);
  void PaintSelectMode(Graphics& g);
  // The strip's tapped item: the left, middle or right position of the carousel.
  void OnStripClicked();
};

}  // namespace Nuvero::Game
