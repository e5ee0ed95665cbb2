#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ui/ListDialog.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDialogsWindowView.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

class UguiIcon;

// The list dialog: the title aligned like the rows' text, and one row per
// option in a scroll area that follows the dialog's list view, with the
// selected row's highlight, the separators and the label (pressed: 1 right and down).
class UguiListDialogView : public UguiDialogsWindowView<ListDialog> {
 public:
  static constexpr int32_t HighlightRgb = 7173754;
  static constexpr int32_t SeparatorDarkRgb = 1585983;
  static constexpr int32_t SeparatorLightRgb = 7173754;
  static constexpr int32_t HighlightTop = 2;
  static constexpr int32_t HighlightTrim = 2;
  static constexpr int32_t SeparatorInset = 15;
  static constexpr int32_t LeftLabelX = 20;
  static constexpr int32_t TextColor = -1;
  static constexpr int32_t CenteredAlign = 2;
  static constexpr int32_t LeftAlign = 0;

  struct Row {
    Node* root = nullptr;
    UguiIcon* highlight = nullptr;
    std::unique_ptr<UguiDialogsLabel> label;
    UguiIcon* separatorDark = nullptr;
    UguiIcon* separatorLight = nullptr;
    std::array<int32_t, 4> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0};
  };

  std::string ViewName() const override { return "Nuvero List Dialog"; }
  const std::vector<Row>& Rows() const { return rows; }

 protected:
  void RefreshChrome(ListDialog& dialog) override;
  void BuildContent(Node* content) override;
  void RefreshContent(ListDialog& dialog) override;

 private:
  void SetRow(Row& row, int32_t index, const std::u16string& text, const ListDialog& dialog);

  std::vector<Row> rows;
  std::unique_ptr<UguiScrollArea> list;
};

}  // namespace Nuvero::Game
