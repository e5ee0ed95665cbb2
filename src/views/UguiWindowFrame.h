#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;
class UguiLabel;
class UguiPanelFrame;
class UguiRectOutline;

// The standard frame and title of a legacy window: a background cut from
// client icon 643, 5-pixel border samples stretched along the sides, one corner
// icon mirrored into the four corners, a seagull-font title and, for frame
// styles 2 and up, an inner panel frame. Until the background picture is
// there, the frame is the legacy plain one: a dark body, a lighter title band
// and a gold outline.
class UguiWindowFrame {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TitleAlignCenter = 2;
  static constexpr int32_t TitleAlignLeft = 0;
  static constexpr int32_t InnerFrameMinimumStyle = 2;
  static constexpr int32_t BackgroundIconId = 643;
  static constexpr int32_t CornerIconId = 644;
  static constexpr int32_t SideBorderIconId = 645;
  static constexpr int32_t TopBorderIconId = 646;
  static constexpr int32_t BackgroundSourceX = 20;
  static constexpr int32_t BackgroundSourceY = 5;
  static constexpr int32_t BackgroundInset = 3;
  static constexpr int32_t BorderPiece = 5;
  static constexpr int32_t CornerSize = 20;
  static constexpr int32_t TitleFontType = 2;
  static constexpr int32_t TitleColor = -2560;
  static constexpr int32_t TitleY = 15;
  static constexpr int32_t TitleLeftX = 10;
  static constexpr int32_t InnerFrameX = 6;
  static constexpr int32_t InnerFrameY = 33;
  static constexpr int32_t InnerFrameWidthTrim = 12;
  static constexpr int32_t InnerFrameHeightTrim = 39;
  static constexpr int32_t InnerFrameFillIconId = -11;
  static constexpr int32_t InnerFrameCornerIconId = 55;
  static constexpr int32_t InnerFrameEdgeIconId = 56;
  static constexpr int32_t PlainBodyRgb = 0x2A1E14;
  static constexpr int32_t PlainHeaderRgb = 0x6E4A28;
  static constexpr int32_t PlainHeaderHeight = 28;
  static constexpr int32_t PlainOutlineRgb = 0xE0B060;

  static std::unique_ptr<UguiWindowFrame> Create(Node* parent, const std::string& name);
  UguiWindowFrame(Node* parent, const std::string& name);
  ~UguiWindowFrame();

  Node* Root() const { return container; }
  Node* Frame() const { return frame; }
  UguiLabel* Title() const { return title; }
  UguiPanelFrame* InnerFrame() const { return innerFrame.get(); }
  // x, y relative to the container.
  void Set(int32_t x, int32_t y, int32_t width, int32_t height, const std::u16string& windowTitle,
           int32_t titleAlign);
  void Set(int32_t x, int32_t y, int32_t width, int32_t height, const std::u16string& windowTitle,
           int32_t titleAlign, int32_t frameStyle);
  void SetVisible(bool visible);
  bool IsVisible() const { return container->ActiveSelf(); }

  int32_t X() const { return x; }
  int32_t Y() const { return y; }
  int32_t Width() const { return width; }
  int32_t Height() const { return height; }

 private:
  void ConfigurePieces(int32_t w, int32_t h, int32_t z);
  void ConfigurePlain(int32_t w, int32_t h);
  void ShowPieces(bool pictures);
  void RefreshTitle(int32_t w, const std::u16string& windowTitle, int32_t titleAlign);
  void RefreshInnerFrame(int32_t w, int32_t h, int32_t frameStyle);

  Node* container;
  Node* frame;
  Node* plain;
  UguiIcon* plainBody;
  UguiIcon* plainHeader;
  std::unique_ptr<UguiRectOutline> plainOutline;
  UguiIcon* background;
  UguiIcon* borderLeft;
  UguiIcon* borderRight;
  UguiIcon* borderTop;
  UguiIcon* borderBottom;
  UguiIcon* cornerBottomLeft;
  UguiIcon* cornerBottomRight;
  UguiIcon* cornerTopRight;
  UguiIcon* cornerTopLeft;
  UguiLabel* title;
  std::unique_ptr<UguiPanelFrame> innerFrame;
  std::array<int32_t, 4> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0};
  int32_t x = 0, y = 0, width = 0, height = 0;
};

}  // namespace Nuvero::Game
