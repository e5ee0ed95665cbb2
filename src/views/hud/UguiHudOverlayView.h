/*
 * Declares the view that shows notices above whichever screen is bound. BuildView fills the
 * element pointers, which are null before it, and PaintIslands then uses them every frame. The
 * view owns its two clips directly, while the other elements go through Add into one list that
 * opens and closes their frames. The draw methods share the line pools and the failure log.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/MainScreen.h"
#include "ui/ScreenNotices.h"
#include "views/UguiView.h"
#include "views/hud/UguiHudElement.h"
#include "views/hud/UguiHudFailureLog.h"

namespace Nuvero::Game {

class GameFont;
class UguiHudClip;
class UguiHudFrame;
class UguiHudRichText;
class UguiHudSprite;
class UguiHudText;

// The retained screen notices over every screen: the top notice, the toast, the
// world-chat banner and the map-name banner read from the notice channels'
// public state every rendered frame, and the greeting scrolling along the
// bottom of the pre-game screens. The line pools grow to the most lines seen
// and never shrink.
class UguiHudOverlayView : public UguiView<MainScreen> {
 public:
  static constexpr int32_t AlignLeft = 0;
  static constexpr int32_t AlignCenter = 2;
  // The cast is needed because the unsigned literal exceeds the int32_t range; the stored value is
  // -1.
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t FrameOffsetX = -10;
  static constexpr int32_t FrameOffsetY = -8;
  // Each padding is twice the matching offset, so the frame sticks out equally on both sides: 10
  // left and right, 8 above and below.
  static constexpr int32_t FramePaddingX = 20;
  static constexpr int32_t FramePaddingY = 16;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t ToastFillIconId = -18;
  static constexpr int32_t MapNameFillIconId = -10;
  static constexpr int32_t MapNameOverlayFillIconId = 24;
  // Looked up as a colour through ColorIconArgb and painted as a solid fill, unlike the fill ids
  // above, which go to a frame.
  static constexpr int32_t WorldChatFillIconId = -3;

  UguiHudOverlayView();
  // Defined in the source file, where UguiHudClip is a complete type, as the unique_ptr members
  // need for deletion.
  ~UguiHudOverlayView() override;

  std::string ViewName() const override { return "Nuvero Hud Overlay"; }
  void BuildView() override;
  void PaintIslands() override;

  // Takes effect at the next PaintIslands; a larger offset moves the greeting further left.
  void SetMarqueeOffset(int32_t offset) { marqueeOffset = offset; }
  // Ownership moves into the list and the caller gets a plain pointer for drawing.
  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    return elements.Add(std::move(element));
  }

  // Has to come before the draw methods of a frame, with EndFrame after them.
  void BeginFrame() { elements.BeginFrame(); }
  void EndFrame() { elements.EndFrame(); }
  void DrawTopNotice();
  void DrawToast();
  void DrawWorldChat();
  void DrawMapName();
  void DrawCenteredLines(std::vector<UguiHudText*>& pool, Node* parent,
                         const std::vector<std::u16string>& lines, const std::shared_ptr<GameFont>& font,
                         int32_t color, int32_t originX, int32_t originY, int32_t width, int32_t height);
  // Returns the element at index and creates the missing ones up to it; name and parent matter
  // just for those new ones.
  UguiHudText* TextAt(std::vector<UguiHudText*>& pool, Node* parent, std::string_view name, size_t index);
  UguiHudRichText* RichTextAt(size_t index);

  UguiHudText* Marquee() const { return marquee; }
  UguiHudClip* TopNoticeClip() const { return topNoticeClip.get(); }
  UguiHudFrame* ToastFrame() const { return toastFrame; }
  UguiHudSprite* WorldChatFill() const { return worldChatFill; }
  UguiHudClip* WorldChatClip() const { return worldChatClip.get(); }
  UguiHudFrame* MapNameFrame() const { return mapNameFrame; }
  UguiHudFrame* MapNameOverlayFrame() const { return mapNameOverlayFrame; }
  const std::vector<UguiHudText*>& TopNoticeLines() const { return topNoticeLines; }
  const std::vector<UguiHudText*>& ToastLines() const { return toastLines; }
  const std::vector<UguiHudText*>& MapNameLines() const { return mapNameLines; }
  const std::vector<UguiHudRichText*>& WorldChatLines() const { return worldChatLines; }
  size_t ElementCount() const { return elements.Count(); }
  const UguiHudFailureLog& Failures() const { return failures; }

 private:
  UguiHudElementList elements;
  // Non-owning, like the other pools and element pointers here; they stay usable until BuildView
  // clears the list.
  std::vector<UguiHudText*> topNoticeLines;
  std::vector<UguiHudText*> toastLines;
  std::vector<UguiHudText*> mapNameLines;
  std::vector<UguiHudRichText*> worldChatLines;
  UguiHudText* marquee = nullptr;
  std::unique_ptr<UguiHudClip> topNoticeClip;
  UguiHudFrame* toastFrame = nullptr;
  Node* toastLineGroup = nullptr;
  UguiHudSprite* worldChatFill = nullptr;
  std::unique_ptr<UguiHudClip> worldChatClip;
  UguiHudFrame* mapNameFrame = nullptr;
  UguiHudFrame* mapNameOverlayFrame = nullptr;
  Node* mapNameLineGroup = nullptr;
  int32_t marqueeOffset = 0;
  const std::u16string marqueeText{BottomMarquee::Text};
  // BuildView leaves this alone, so kinds already logged stay known after a rebuild.
  UguiHudFailureLog failures;
};

}  // namespace Nuvero::Game
