#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class ScrollView;
class TextBox;

// The names the composer sent to lately; a tap on one writes it into the recipient box.
class RecentRecipientsPopup : public Popup {
 public:
  static constexpr int32_t NameAction = 2000;
  static constexpr int32_t CloseAction = 2001;
  static constexpr int32_t RowHeight = 15;

  // Centred on x; `names` is the composer's own list, not a copy.
  RecentRecipientsPopup(int32_t x, int32_t y, int32_t width, UiContainer* parent,
                        std::shared_ptr<std::vector<std::u16string>> names);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::vector<std::shared_ptr<Button>>& Buttons() const { return buttons; }
  const std::shared_ptr<ScrollView>& NameListView() const { return nameListView; }
  const std::vector<std::u16string>& RecipientNames() const { return *recipientNames; }

  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> nameListView;
  std::shared_ptr<std::vector<std::u16string>> recipientNames;
};

}  // namespace Nuvero::Game
