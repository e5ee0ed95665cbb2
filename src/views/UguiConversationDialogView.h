#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ui/ConversationDialog.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiDialogsTextLines;
class UguiIcon;
class UguiWindowIsland;

// The conversation: the letterbox bars, the speaker's portrait (the NPC's
// sprite parts, or the player's body painted on an island) and the page's
// lines as far as they are typed. No frame and no panel.
class UguiConversationDialogView : public UguiWindowView<ConversationDialog> {
 public:
  static constexpr int32_t BarFillIconId = -6;
  static constexpr int32_t LeftSide = 0;
  static constexpr int32_t RightSide = 1;
  static constexpr int32_t CenterSide = 2;
  static constexpr int32_t PortraitOffsetX = 30;
  static constexpr int32_t PortraitBottomOffset = 20;
  static constexpr int32_t PortraitAnchor = 33;
  static constexpr int32_t TextOffsetX = 60;
  static constexpr int32_t TextBottomOffset = 60;
  static constexpr int32_t LineHeight = 12;
  static constexpr int32_t TextColor = -1;

  struct LetterboxBar {
    UguiIcon* fill = nullptr;
    // x, y, width, height and zoom last placed.
    std::array<int32_t, 5> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0, 0};
  };
  struct PortraitPart {
    UguiIcon* icon = nullptr;
    // Image id, angle, x, y and zoom last placed.
    std::array<int32_t, 5> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0, 0};
  };

  UguiConversationDialogView();
  ~UguiConversationDialogView() override;

  std::string ViewName() const override { return "Nuvero Conversation Dialog"; }

  // The first `count` characters of a line (none for a negative count), cached
  // while the line and the length stay the same.
  const std::u16string& TypedText(const std::u16string& line, int32_t count);

  const std::vector<LetterboxBar>& Bars() const { return bars; }
  const std::vector<PortraitPart>& NpcParts() const { return npcParts; }
  Node* NpcPortrait() const { return npcPortrait; }
  UguiWindowIsland* BodyPortrait() const { return bodyPortrait.get(); }
  UguiDialogsTextLines* Lines() const { return lines.get(); }
  bool BodyShown() const { return bodyShown; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(ConversationDialog& dialog) override;
  void PaintContentIslands(ConversationDialog& dialog) override;

 private:
  void RefreshBars(ConversationDialog& dialog, int32_t zoom);
  void RefreshNpcPortrait(const ConversationDialog& dialog, const ConversationPage& page, int32_t zoom);
  void HideNpcPortrait();

  std::vector<LetterboxBar> bars;
  std::vector<PortraitPart> npcParts;
  Node* barGroup = nullptr;
  Node* npcPortrait = nullptr;
  std::unique_ptr<UguiWindowIsland> bodyPortrait;
  std::unique_ptr<UguiDialogsTextLines> lines;
  std::u16string typedSource;
  int32_t typedLength = -1;
  std::u16string typedText;
  bool bodyShown = false;
};

}  // namespace Nuvero::Game
