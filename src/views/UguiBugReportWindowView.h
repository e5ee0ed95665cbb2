#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "screens/SecurityCodeWindow.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

class UguiDialogsLabel;

// The bug report: the names of its fields beside the window's own combo box
// and text boxes; the second field is a title, or a card serial for the
// other report types.
class UguiBugReportWindowView : public UguiDialogsWindowView<BugReportWindow> {
 public:
  static constexpr int32_t LabelX = 15;
  static constexpr int32_t ReportTypeOffsetY = 10;
  static constexpr int32_t ContentOffsetY = 55;
  static constexpr int32_t TitleOffsetY = 35;
  static constexpr size_t TitleCardLabelIndex = 2;
  static constexpr int32_t TextColor = -1;

  UguiBugReportWindowView();
  ~UguiBugReportWindowView() override;

  std::string ViewName() const override { return "Nuvero Bug Report Window"; }
  UguiDialogsLabel* TitleLabel() const { return titleLabel.get(); }

 protected:
  void RefreshChrome(BugReportWindow& window) override;
  void BuildContent(Node* content) override;
  void RefreshContent(BugReportWindow& window) override;

 private:
  std::unique_ptr<UguiDialogsLabel> reportType;
  std::unique_ptr<UguiDialogsLabel> contentLabel;
  std::unique_ptr<UguiDialogsLabel> titleLabel;
};

}  // namespace Nuvero::Game
