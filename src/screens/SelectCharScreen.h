#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/PreGameScreen.h"

namespace Nuvero::Game {

class Button;
class Character;
class Message;
class SelectCharScreen;
class TextBox;

// One character on the selection screen.
class CharSlot {
 public:
  explicit CharSlot(SelectCharScreen* ownerScreen) : screen(ownerScreen) {}

  std::shared_ptr<Character> character;
  bool hasAppeared = false;
  SelectCharScreen* screen = nullptr;
};

// The account's characters on three pedestals (the middle one, then right and
// left), entering one or creating a new one with one of nine looks and a name.
class SelectCharScreen : public PreGameScreen {
 public:
  static constexpr int32_t NoSlotAwaitingGameData = -1;
  static constexpr int32_t LookCount = 9;
  static constexpr int32_t VisiblePositions = 3;
  static constexpr int32_t ItemSize = 116;
  static constexpr int32_t MaxNameLength = 12;
  static constexpr int64_t AutoSelectIntervalMillis = 5000;
  // Actions of the buttons and touch regions.
  static constexpr int32_t LookRegionFirst = 1000;
  static constexpr int32_t CarouselLeftAction = 2005;
  static constexpr int32_t CarouselRightAction = 2006;
  static constexpr int32_t CreateAction = 2007;
  static constexpr int32_t BackAction = 2008;
  static constexpr int32_t EnterAction = 2009;
  static constexpr int32_t StripRegion = 3000;
  static constexpr int32_t SlotRegion = 3001;
  static constexpr int32_t ExitRegion = 4000;

  static std::vector<std::shared_ptr<CharSlot>> charSlots;
  static void ResetForTests();

  void Init() override;
  // The character list (after the sub-command): sbyte count, then per character
  // an int entity id and its character record.
  void Read(Message& msg);
  void SetCreateMode(bool createMode);
  void SelectLook(int32_t look);
  void SendSelectChar(int32_t slotIndex);
  void SendCreateChar();
  void EnterSelectedCharacterOrCreate();
  // The character at visible position i (0 middle, 1 right, 2 left), or none.
  std::shared_ptr<CharSlot> SlotEntry(int32_t position) const;
  int32_t SlotCenterX(int32_t position) const;
  bool IsCreateMode() const { return isCreateMode; }

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnBackPressed() override { OnAction(BackAction, {}, nullptr); }

  int32_t slotAwaitingGameData = NoSlotAwaitingGameData;
  bool isCreateMode = false;
  std::shared_ptr<Button> createButton;
  std::shared_ptr<Button> backButton;
  std::shared_ptr<Button> enterGameButton;
  std::shared_ptr<Button> leftArrowButton;
  std::shared_ptr<Button> rightArrowButton;
  std::shared_ptr<TextBox> nameTextBox;
  int32_t selectedLook = 0;
  int32_t selectedClassId = 0;
  int32_t selectedSlot = 0;
  int32_t carouselOffset = 0;
  std::vector<std::u16string> descriptionLines;
  std::vector<std::shared_ptr<CharSlot>> charEntries;
  int64_t lastAutoSelectTime = 0;
  bool autoSelectStarted = false;

 private:
  int32_t StripX() const;
  int32_t StripY() const;
  void TickAutoSelect();
  void UpdateVisibility();
  void PaintSlot(Graphics& g, int32_t position);
};

}  // namespace Nuvero::Game
