#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/OptionList.h"
#include "ui/Popup.h"

namespace Nuvero::Game {

class ScrollView;

// A small read-only popup of the game screen: a bordered panel with a header icon
// over a column of marked-up text lines. It removes itself from its parent once
// 5 s have passed since it was last touched.
class TimedInfoPopup : public Popup {
 public:
  static constexpr int64_t CloseAfterMillis = 5000;
  static constexpr int32_t LineHeight = 13;
  static constexpr int32_t HeaderIconId = 366;
  static constexpr int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t OutlineColor = static_cast<int32_t>(0xFF000000u);

  TimedInfoPopup(int32_t x, int32_t y, UiContainer* owner);

  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<ScrollView>& LineView() const { return lineView; }
  const std::vector<IdTextItem>& Lines() const { return lines; }

  int64_t lastTouchTime = 0;

  // Makes `popup` the container's popup in place of the one it had.
  static void OpenIn(UiContainer& owner, const std::shared_ptr<TimedInfoPopup>& popup);

 protected:
  // Wraps each text to `wrapWidth` keeping its id (id 0 in the large font, the rest
  // in the regular one) and makes a line view over the popup's size.
  void SetLines(const std::vector<IdTextItem>& texts, int32_t wrapWidth);
  void MakeLineView();
  // The panel over the whole popup and the header icon at `iconX`.
  void PaintPanel(Graphics& g, int32_t iconX);
  // The lines in the line view; `suffix` adds text to a line by its id.
  void PaintLines(Graphics& g, const std::function<std::u16string(int32_t id)>& suffix = {});

  std::vector<IdTextItem> lines;
  std::shared_ptr<ScrollView> lineView;
};

}  // namespace Nuvero::Game
