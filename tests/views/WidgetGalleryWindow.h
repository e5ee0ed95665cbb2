#pragma once

// A window holding one of each input control, a line of rich text and an item
// grid, shown through a view that draws its frame, the rich text and the grid:
// the control mirror shows the controls. Shared by the screenshot test and the
// steady-frame benchmark, which give the item templates their icons.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/UiWindow.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiRichText.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game::Testing {

// Check boxes (one disabled), a radio button, a combo box with its list open,
// plain, hinted, masked and currency text boxes and a multi-line box; beside
// them two lines of rich text (colour tags, an underlined link) and a scrolled
// grid of items with amounts, a lock, empty cells and a selection.
class WidgetGalleryWindow : public FeatureWindow {
 public:
  static constexpr int32_t FirstItemIcon = 1000;
  static constexpr int32_t ItemTemplateCount = 4;
  static constexpr int32_t EmptyCellIcon = 5;
  static constexpr int32_t TextX = 292;

  // Item templates 0 to 3 with the icons FirstItemIcon onwards.
  static void AddItemTemplates() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    templates.clear();
    for (int16_t i = 0; i < ItemTemplateCount; ++i) {
      templates.push_back(std::make_shared<ItemTemplate>());
      templates.back()->idIcon = static_cast<int16_t>(FirstItemIcon + i);
      templates.back()->type = 20;
    }
  }

  explicit WidgetGalleryWindow(MainScreen* owner) : FeatureWindow(owner) {
    SetWindowSize(420, 170);
    Add<CheckBox>(24, 24, u"Tự động", this, 1)->isChecked = true;
    Add<RadioButton>(24, 46, u"Nam", this, std::make_shared<RadioGroup>(1))->isSelected = true;
    Add<CheckBox>(24, 68, u"Khóa", this, 1)->isDisabled = true;
    auto options = std::make_shared<OptionList>(
        1, std::vector<std::u16string>{u"Kênh 1", u"Kênh 2", u"Kênh 3", u"Kênh 4", u"Kênh 5"});
    combo = Add<ComboBox>(24, 88, 80, 2, options, this, 0, false);
    combo->options->selectedIndex = 1;
    combo->OnClick(TouchRegion(ComboBox::FieldClosedAction, 0, 0, 10, 10, nullptr, combo.get()), 0, 0);
    named = Add<TextBox>(130, 24, 100, u"Tên", this, 1, 0);
    named->SetText(u"Nuvero");
    named->hasFocus = true;
    named->caretPos = 3;
    Add<TextBox>(130, 48, 100, u"Tên nhân vật", this, 1, 0);
    Add<TextBox>(130, 72, 100, u"Mật khẩu", this, 1, 1)->SetText(u"abc");
    Add<CurrencyTextBox>(130, 96, 80, u"", this, 0, 0, 2)->SetText(1500);
    Add<MultiLineTextBox>(220, 96, 60, u"Ghi chú", this, 0, 2);
    // Three rows of two cells, scrolled by 12 px; the first and last rows are cut.
    grid = std::make_shared<GridView>(1, TextX, 66, 60, 70, 30, 3, 2);
    grid->scrollOffset = 12;
    grid->selectedIndex = 3;
    const int32_t amounts[] = {1, 1500, 0, 2000000, 7, 0};
    for (int32_t i = 0; i < 6; ++i) {
      auto item = amounts[i] == 0 ? nullptr : std::make_shared<Item>(i % ItemTemplateCount, i == 4);
      if (item) item->amount = amounts[i];
      items.push_back(item);
    }
  }
  // The rich text and the grid as the window paints them itself; the controls
  // paint on top.
  void Paint(Graphics& g) override {
    GameFont::DrawRichString(GameFont::regular, g, richText, TextX, 30, UguiDraw::AlignLeft, -1, 0);
    GameFont::DrawRichString(GameFont::regular, g, linkText, TextX, 46, UguiDraw::AlignLeft,
                             UguiRichText::UnderlinedLinkColor, 0);
    BeginScrollView(g, *grid);
    for (int32_t row = 0; row < grid->itemCount; ++row) {
      for (int32_t column = 0; column < grid->columns; ++column) {
        const int32_t index = row * grid->columns + column;
        SizedEntity::PaintItemSlot(g, column * grid->itemSize, row * grid->itemSize,
                                   items[static_cast<size_t>(index)], index == grid->selectedIndex,
                                   EmptyCellIcon);
      }
    }
    EndScrollView(g);
  }
  template <typename T, typename... Args>
  std::shared_ptr<T> Add(Args&&... args) {
    auto control = std::make_shared<T>(std::forward<Args>(args)...);
    controls.push_back(control);
    return control;
  }
  std::shared_ptr<ComboBox> combo;
  std::shared_ptr<TextBox> named;
  std::shared_ptr<GridView> grid;
  std::vector<std::shared_ptr<Item>> items;
  const std::u16string richText = u"c#yellowVàng c#cyanbạc";
  const std::u16string linkText = u"Nhận quà";
};

class WidgetGalleryView : public UguiWindowView<WidgetGalleryWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Widget Gallery"; }
  void BuildContent(Node* content) override {
    rich = UguiRichText::Create(content, "rich", GameFont::regular);
    link = UguiRichText::Create(content, "link", GameFont::regular);
    grid = UguiItemGrid::Create(content, "grid");
    grid->EmptyIconId = WidgetGalleryWindow::EmptyCellIcon;
  }
  void RefreshFrame(WidgetGalleryWindow&) override { SetFrame(title, TitleCenter); }
  void RefreshContent(WidgetGalleryWindow& window) override {
    rich->Set(window.richText, WidgetGalleryWindow::TextX, 30, UguiDraw::AlignLeft, -1);
    link->Set(window.linkText, WidgetGalleryWindow::TextX, 46, UguiDraw::AlignLeft,
              UguiRichText::UnderlinedLinkColor);
    grid->Refresh(window.grid.get(), &window.items);
  }
  void PaintContentIslands(WidgetGalleryWindow&) override { grid->PaintIslands(); }
  const std::u16string title = u"Điều khiển";
  UguiRichText* rich = nullptr;
  UguiRichText* link = nullptr;
  std::unique_ptr<UguiItemGrid> grid;
};

}  // namespace Nuvero::Game::Testing
