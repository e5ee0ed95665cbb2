#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// One page of a conversation: its text (with "c#" colour tags) and where the
// speaker stands: 0 an NPC (left), 1 the player (right), 2 narration.
struct ConversationPage {
  std::u16string text;
  int32_t speakerSide = 2;
};

// A full-screen conversation paged by taps; it closes after the last page.
class ConversationDialog : public UiWindow {
 public:
  static constexpr int32_t NextPageRegion = 10100;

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

 private:
  std::vector<ConversationPage> pages;
  size_t pageIndex = 0;
};

}  // namespace Nuvero::Game
