/*
 * Shows the fusion state as a column of pooled labels. Refresh compares a snapshot of HopTheInfo
 * and three countdowns in whole seconds with the last applied values, and has DiscipleTexts format
 * the lines again only on a difference. The labels are still refilled and placed on each Refresh
 * from the kept lines.
 */
#include "mods/views/UguiTroThuHopTheSubPage.h"

#include <algorithm>

#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

namespace {

// Rounds down and clamps to the int32 range: 1999 ms gives 1, and -500 ms gives 0, so an expired
// countdown stays at zero.
int32_t WholeSeconds(int64_t milliseconds) {
  return static_cast<int32_t>(std::clamp<int64_t>(milliseconds / UguiTroThuHopTheSubPage::MillisPerSecond, 0,
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

UguiTroThuHopTheSubPage::UguiTroThuHopTheSubPage() : UguiCharacterSubPage("hopThe", HopTheSubTab) {}
UguiTroThuHopTheSubPage::~UguiTroThuHopTheSubPage() = default;

void UguiTroThuHopTheSubPage::Build(Node* root) {
  group = UguiDraw::Group(root, "lines", 0, 0);
  lines = std::make_unique<UguiCharacterPool<UguiLabel*>>(
      [this](int32_t index) {
        return UguiDraw::Text(group, "line" + std::to_string(index), *GameFont::regular, u"", TextX, 0,
                              UguiDraw::AlignLeft, WhiteColor);
      },
      [](UguiLabel*& label, bool visible) { UguiDraw::SetVisible(label->Node(), visible); });
}

UguiTroThuHopTheSubPage::StateKey UguiTroThuHopTheSubPage::CurrentState() {
  using H = HopTheInfo;
  // The values follow StateKey's field order. The leading true differs from the default key's set
  // flag, so the first Refresh always formats.
  return {true,
          H::daNhan,
          H::moKhoa,
          H::bat,
          H::cap,
          H::capToiDa,
          H::phanTram,
          H::phanTramSau,
          H::manhCan,
          H::manhCo,
          H::vangCan,
          H::vangCo,
          ModTexts::hopTheGuideLines.size()};
}

void UguiTroThuHopTheSubPage::Refresh(TabTroThu& window) {
  UguiDraw::MoveGroup(group, GroupX, window.GetContentTop() + GroupY);
  const StateKey state = CurrentState();
  // Until the state is received the countdowns are held at zero, so they cannot trigger
  // formatting.
  const std::array<int32_t, 3> time =
      state.received ? std::array<int32_t, 3>{WholeSeconds(HopTheInfo::ConLaiMs()),
                                              WholeSeconds(HopTheInfo::MienPhiConLaiMs()),
                                              WholeSeconds(HopTheInfo::ThemConLaiMs())}
                     : std::array<int32_t, 3>{0, 0, 0};
  if (!(state == appliedState) || time != appliedTime) {
    appliedState = state;
    appliedTime = time;
    // The call also fills guideTop, which is kept with the lines because later Refreshes lay out
    // from both without formatting again.
    formattedLines = DiscipleTexts::FusionLines(&guideTop);
    timeText = state.received && formattedLines.size() > TimeLine ? formattedLines[TimeLine].text : u"";
    ++formatted;
  }
  // Before the first state only the loading line; then the state lines 14 apart, and the guide
  // from where the formatter puts it, 13 apart.
  const size_t guideCount =
      state.received ? std::min(ModTexts::hopTheGuideLines.size(), formattedLines.size()) : 0;
  // The min above keeps this unsigned subtraction from wrapping. With 12 lines and 4 guide lines,
  // stateCount is 8 and the guide starts at index 8.
  const size_t stateCount = formattedLines.size() - guideCount;
  lines->Begin();
  usedY = FirstLineY;
  for (size_t i = 0; i < formattedLines.size(); ++i) {
    if (i == stateCount) usedY = guideTop;
    UguiLabel* label = lines->Next();
    label->SetText(formattedLines[i].text);
    label->SetPosition(TextX, usedY);
    label->SetColor(formattedLines[i].color);
    // State lines sit at 12, 26, 40 and so on. After the loop usedY is the y just below the last
    // line, or FirstLineY if there were none.
    usedY += i < stateCount ? LineHeight : GuideLineHeight;
  }
  lines->End();
}

}  // namespace Nuvero::Game
