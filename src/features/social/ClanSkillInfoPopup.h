#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class Button;
class ScrollView;

// The description of one clan skill beside the clan window's skill list; for the leader looking
// at a skill not yet unlocked it offers to unlock it. Its parent is always a clan window.
class ClanSkillInfoPopup : public Popup {
 public:
  static constexpr int32_t CloseAction = 2001;
  static constexpr int32_t TextAction = 2000;
  static constexpr int32_t WholePopupAction = 1011;
  static constexpr int32_t UnlockAction = 3001;
  static constexpr int32_t LineHeight = 13;
  static constexpr int32_t VisibleLines = 10;

  ClanSkillInfoPopup(int32_t x, int32_t y, int32_t width, UiContainer* parent, const std::u16string& text,
                     bool hideUnlockButton);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // The unlock asked by the leader: a budget toast, a level toast or the confirmation.
  void Unlock();

  const std::array<std::shared_ptr<Button>, 2>& Buttons() const { return buttons; }
  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<std::u16string>& Lines() const { return lines; }

 private:
  std::vector<std::shared_ptr<Button>> ButtonList() const { return {buttons.begin(), buttons.end()}; }

  std::array<std::shared_ptr<Button>, 2> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> textView;
  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
