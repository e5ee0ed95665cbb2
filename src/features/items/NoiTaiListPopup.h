#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class ScrollView;

// The whole inner-power catalogue the server sent, in a scrolled list centred on the screen,
// with a confirm button that closes it. It takes every press that lands on it.
class NoiTaiListPopup : public Popup {
 public:
  static constexpr int32_t CMD_DONG = 1720;
  static constexpr int32_t CMD_SCROLL = 1721;
  // Taken by the popup itself so that a press on it never reaches the window below.
  static constexpr int32_t WholePopupActionId = 1500;
  static constexpr int32_t LINE_H = 15;
  inline static const std::u16string TITLE = u"- Danh Sách Nội Tại";
  inline static const std::u16string EMPTY = u"Máy chủ chưa gửi danh sách nội tại.";
  static constexpr int32_t PopupWidth = 270;
  static constexpr int32_t PopupHeight = 200;
  static constexpr int32_t WrapMargin = 24;
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t ListFillIconId = 3;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t TitleX = 10;
  static constexpr int32_t TitleY = 12;
  static constexpr int32_t TitleColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t TitleBorder = static_cast<int32_t>(0xFF633600u);
  static constexpr int32_t ListInset = 4;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineOffsetY = 7;
  static constexpr int32_t LineColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t EmptyColor = static_cast<int32_t>(0xFFFFE6A8u);

  // The catalogue of the game screen.
  explicit NoiTaiListPopup(UiContainer* owner);
  NoiTaiListPopup(UiContainer* owner, const std::vector<std::u16string>& catalogue);

  void Paint(Graphics& g) override;
  void Update() override;
  // The confirm button (1720), the list (1721) and the whole popup (1500, no scrolling).
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  // The confirm button closes the popup; the other regions only scroll or absorb the press.
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void Close() { RemoveFromParent(); }

  const std::vector<std::u16string>& Lines() const { return lines; }
  const std::shared_ptr<ScrollView>& ListView() const { return listView; }
  size_t ButtonCount() const { return buttons.size(); }
  std::shared_ptr<Button> GetButton(size_t index) const;

  // Read by the retained widget.
  const std::u16string& TitleText = TITLE;
  const std::u16string& EmptyText = EMPTY;
  const int32_t LineHeight = LINE_H;

  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> listView;
  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
