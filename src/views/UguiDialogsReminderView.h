#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The reminder-style notices: the title "Nhắc nhở" in the window frame, the
// inner panel and the window's lines, left aligned and centred as a block.
template <typename TWindow>
class UguiDialogsReminderView : public UguiDialogsWindowView<TWindow> {
 public:
  using Node = typename UguiDialogsWindowView<TWindow>::Node;
  static constexpr int32_t LineHeight = 12;
  static constexpr int32_t HalfLineHeight = 6;
  static constexpr int32_t WhiteColor = -1;

  virtual int32_t TextX() const = 0;
  virtual int32_t TextOffsetY() const = 0;
  virtual const std::vector<std::u16string>* LinesOf(const TWindow& window) const = 0;

 protected:
  void RefreshChrome(TWindow& window) override {
    this->SetFrame(Localization::Caption::chatReminder, UguiDialogsWindowView<TWindow>::TitleCenter);
    this->SetInnerPanel(window.width, window.height);
  }
  void BuildContent(Node* content) override { lines.emplace(UguiDialogsTextLines::Rich(content, "lines")); }
  void RefreshContent(TWindow& window) override {
    lines->ShowBlock(LinesOf(window), TextX(), window.GetContentHeight() / 2 + TextOffsetY(), 0, WhiteColor);
  }

 private:
  std::optional<UguiDialogsTextLines> lines;
};

}  // namespace Nuvero::Game
