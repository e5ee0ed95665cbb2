#pragma once

// A window holding one of each input control, shown through a view that draws
// only its frame: the control mirror shows the controls. Shared by the
// screenshot test and the steady-frame benchmark.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/UiWindow.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game::Testing {

// Check boxes (one disabled), a radio button, a combo box with its list open,
// plain, hinted, masked and currency text boxes and a multi-line box.
class WidgetGalleryWindow : public FeatureWindow {
 public:
  explicit WidgetGalleryWindow(MainScreen* owner) : FeatureWindow(owner) {
    SetWindowSize(300, 170);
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
  }
  template <typename T, typename... Args>
  std::shared_ptr<T> Add(Args&&... args) {
    auto control = std::make_shared<T>(std::forward<Args>(args)...);
    controls.push_back(control);
    return control;
  }
  std::shared_ptr<ComboBox> combo;
  std::shared_ptr<TextBox> named;
};

class WidgetGalleryView : public UguiWindowView<WidgetGalleryWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Widget Gallery"; }
  void BuildContent(Node*) override {}
  void RefreshFrame(WidgetGalleryWindow&) override { SetFrame(title, TitleCenter); }
  const std::u16string title = u"Điều khiển";
};

}  // namespace Nuvero::Game::Testing
