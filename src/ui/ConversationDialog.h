#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/SizedEntity.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class PartLayer;
class SpriteFrame;

// One page of a conversation: its text (with "c#" colour tags) and where the
// speaker stands: 0 an NPC (left), 1 the player (right), 2 narration.
struct ConversationPage {
  ConversationPage() = default;
  ConversationPage(std::u16string pageText, int8_t pageSide) : text(std::move(pageText)), side(pageSide) {}
  // A character portrait.
  ConversationPage(std::vector<std::shared_ptr<PartLayer>> parts, std::u16string pageText, int8_t pageSide)
      : text(std::move(pageText)), side(pageSide), charParts(std::move(parts)) {}
  // An NPC portrait, on the left.
  ConversationPage(std::shared_ptr<const SpriteFrame> frame, std::u16string pageText)
      : text(std::move(pageText)), side(0), npcFrame(std::move(frame)) {}

  std::u16string text;
  int8_t side = 2;
  // The text split on its line breaks and wrapped to the screen width less 120;
  // filled by the dialog when the page comes without lines.
  std::vector<std::u16string> lines;
  // The NPC's portrait (its first sprite frame), or none.
  std::shared_ptr<const SpriteFrame> npcFrame;
  // The body part layers of a character portrait, or none.
  std::optional<std::vector<std::shared_ptr<PartLayer>>> charParts;
};

// A full-screen conversation paged by taps; it closes after the last page.
class ConversationDialog : public UiWindow {
 public:
  static constexpr int32_t NextPageRegion = 10100;
  static constexpr int32_t LetterboxBarCount = 2;
  static constexpr int32_t TopBarHeight = 50;
  static constexpr int32_t BottomBarHeight = 100;
  static constexpr int32_t BarFillIconId = -6;
  static constexpr int32_t LineWrapMargin = 120;

  ConversationDialog(MainScreen* owner, std::vector<ConversationPage> pages);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // Shows the next page; closes the dialog after the last one.
  void NextPage();
  size_t PageIndex() const { return pageIndex; }
  const std::vector<ConversationPage>& Pages() const { return pages; }
  // The page shown; none past the last page.
  ConversationPage* CurrentPage() { return pageIndex < pages.size() ? &pages[pageIndex] : nullptr; }
  // The bars over the top and the bottom edge: [0] top, [1] bottom; none past the count.
  const SizedEntity* GetLetterboxBar(int32_t index) const {
    return index >= 0 && index < LetterboxBarCount ? &letterboxBars[static_cast<size_t>(index)] : nullptr;
  }
  // The text lines of a page: its line breaks, then wrapped to the screen width less 120.
  static std::vector<std::u16string> WrapPageText(const std::u16string& text);

  // The line being typed (lines before it shown whole; the line count once the
  // page is complete, negative when none) and the characters of it typed so far.
  // A page is shown whole at once.
  int32_t lineIndex = 0;
  int32_t charIndex = 0;

 private:
  void ShowPage();

  std::vector<ConversationPage> pages;
  size_t pageIndex = 0;
  std::array<SizedEntity, LetterboxBarCount> letterboxBars;
};

}  // namespace Nuvero::Game
