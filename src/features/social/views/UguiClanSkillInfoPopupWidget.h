/*
 * Ties a ClanSkillInfoPopup to the nodes that show it: the base template supplies the root,
 * Refresh fills the parts from the popup, and the accessors lend them out while the widget keeps
 * ownership.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "features/social/ClanSkillInfoPopup.h"
#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialPopupButtons.h"
#include "features/social/views/UguiSocialRows.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

class UguiScrollArea;

// A clan skill's description: the popup's frame, its text rows inside the scrolled list and its
// close and unlock buttons.
class UguiClanSkillInfoPopupWidget : public UguiControlWidget<ClanSkillInfoPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineY = 5;

  explicit UguiClanSkillInfoPopupWidget(Node* parent);
  ~UguiClanSkillInfoPopupWidget() override;

  using UguiControlWidget<ClanSkillInfoPopup>::Refresh;
  void Refresh(ClanSkillInfoPopup& popup) override;

  UguiSocialFrame& Frame() { return frame; }
  UguiScrollArea& Text() const { return *text; }
  const UguiSocialRowPool<UguiSocialRichRow>& Lines() const { return lines; }
  const UguiSocialPopupButtons& Buttons() const { return buttons; }

 private:
  UguiSocialFrame frame;
  // Must be declared before lines: members are initialised in declaration order, and the row pool
  // is built on this area's Content().
  std::unique_ptr<UguiScrollArea> text;
  UguiSocialRowPool<UguiSocialRichRow> lines;
  UguiSocialPopupButtons buttons;
};

}  // namespace Nuvero::Game
