#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/SizedEntity.h"
#include "ui/UiWindow.h"
#include "ui/ValueTween.h"

namespace Nuvero::Game {

class Button;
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

// A full-screen conversation: two letterbox bars slide in, then each page types
// itself out line by line; a tap completes the page or turns it. After the last
// page of an offer (-1) or a hand-in (-2) the dialog waits for its buttons;
// every other talk closes itself.
class ConversationDialog : public UiWindow {
 public:
  // What the talk is for; 0 or more is a step of the current task.
  static constexpr int32_t QuestOffer = -1;
  static constexpr int32_t QuestHandIn = -2;
  static constexpr int32_t Story = -3;
  static constexpr int32_t ServerConversation = -10;
  static constexpr int32_t SkipAction = 200;
  static constexpr int32_t AcceptAction = 201;
  static constexpr int32_t CompleteAction = 202;
  static constexpr int32_t NextPageRegion = 1000;
  static constexpr int32_t LetterboxBarCount = 2;
  static constexpr int32_t TopBarHeight = 50;
  static constexpr int32_t BottomBarHeight = 100;
  static constexpr int32_t BarFillIconId = -6;
  static constexpr int32_t LineWrapMargin = 120;
  static constexpr int32_t CharsPerTick = 10;

  // The game's side of a talk; each is skipped while unset.
  struct Hooks {
    std::function<void()> acceptQuest;
    std::function<void()> completeQuest;
    // The talk of a step closes: the game tells the server when that step wants it.
    std::function<void(int32_t stepIndex)> closeQuestStep;
    std::function<void()> closeServerConversation;
    // Points the tutorial pointer for this dialog (it was hidden just before).
    std::function<void(ConversationDialog&)> pointTutorial;
    // Paints a character portrait's body parts with its foot at (x, y).
    std::function<void(Graphics&, int32_t x, int32_t y, std::vector<std::shared_ptr<PartLayer>>&,
                       bool mirrored)>
        paintBody;
  };
  static inline Hooks gameHooks;

  ConversationDialog(MainScreen* owner, std::vector<ConversationPage> pages, int32_t stepIndex = Story);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;

  // The page shown; negative until the bars have arrived.
  int32_t PageIndex() const { return pageIndex; }
  int32_t StepIndex() const { return stepIndex; }
  bool PageFullyShown() const { return pageFullyShown; }
  const std::vector<ConversationPage>& Pages() const { return pages; }
  // The page shown; none before the bars arrive and past the last page.
  ConversationPage* CurrentPage() {
    return pageIndex >= 0 && static_cast<size_t>(pageIndex) < pages.size()
               ? &pages[static_cast<size_t>(pageIndex)]
               : nullptr;
  }
  const SizedEntity* GetLetterboxBar(int32_t index) const {
    return index >= 0 && index < LetterboxBarCount ? &letterboxBars[static_cast<size_t>(index)] : nullptr;
  }
  // Whether either bar is still sliding.
  bool BarsMoving() const;
  // The text lines of a page: its line breaks, then wrapped to the screen width less 120.
  static std::vector<std::u16string> WrapPageText(const std::u16string& text);
  // Where typing stops after advancing to `count` characters of `line`: past the end of the
  // last markup code found in the part typed so far (plus the next ten characters), so that
  // a code is never shown cut.
  static int32_t SkipPastMarkup(const std::u16string& line, int32_t count);

  // The line being typed (lines before it shown whole; the line count once the
  // page is complete) and the characters of it typed so far.
  int32_t lineIndex = 0;
  int32_t charIndex = 0;

  std::shared_ptr<Button> completeButton;
  std::shared_ptr<Button> acceptButton;
  std::shared_ptr<Button> skipButton;

 private:
  void TypeCurrentPage();
  void PaintPortrait(Graphics& g, ConversationPage& page);
  void UpdateButtons();
  void TapPage();
  bool IsLastPage() const { return pageIndex >= 0 && static_cast<size_t>(pageIndex) + 1 == pages.size(); }

  std::vector<ConversationPage> pages;
  std::array<SizedEntity, LetterboxBarCount> letterboxBars;
  std::array<ValueTween, LetterboxBarCount> barAnims;
  int32_t pageIndex = -1;
  int32_t stepIndex = Story;
  bool pageFullyShown = false;
  bool closed = false;
};

}  // namespace Nuvero::Game
