#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/events/views/UguiWelfarePool.h"
#include "features/items/views/UguiCharacterFramedDialogView.h"
#include "features/shops/TopUpPointsWindow.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiScrollArea;

// The top-up points page: its panel and the lines its text view shows, the first with the
// player's points in place of "#".
class UguiTopUpPointsView : public UguiCharacterFramedDialogView<TopUpPointsWindow> {
 public:
  static constexpr int32_t LineTop = TopUpPointsWindow::LineTop;
  static constexpr int32_t LineSpacing = TopUpPointsWindow::LineHeight;
  static constexpr int32_t LineColor = static_cast<int32_t>(0xFFFFFFFFu);

  UguiTopUpPointsView();
  ~UguiTopUpPointsView() override;

  std::string ViewName() const override { return "Nuvero Top Up Points"; }

  // The template with its "#" replaced by the points; built again only when either changes.
  const std::u16string& FirstLine(const std::u16string& templ, int32_t points);

  UguiScrollArea* Area() const { return area.get(); }
  UguiWelfarePool<UguiLabel*>& Lines() { return lines; }
  int32_t FirstLineBuilds() const { return firstLineBuilds; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(TopUpPointsWindow& window) override;

 private:
  std::unique_ptr<UguiScrollArea> area;
  UguiWelfarePool<UguiLabel*> lines;
  const std::u16string* appliedFirstLine = nullptr;
  std::u16string appliedTemplate;
  int32_t appliedPoints = INT_MIN;
  std::u16string firstLineText;
  int32_t firstLineBuilds = 0;
};

}  // namespace Nuvero::Game
