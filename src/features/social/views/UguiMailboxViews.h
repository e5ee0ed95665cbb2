#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/Caption.h"
#include "features/items/views/UguiBagTabView.h"
#include "features/social/MailboxWindow.h"
#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialRows.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class ScrollView;
class Thu;
class UguiCurrencyIcon;
class UguiItemSlot;
class UguiScrollArea;
class UguiScrollBar;

// One mail of the mailbox list: its panel, the selection, the title, the read mark, the sender,
// the time left, the attachment note and the row's check box.
class UguiSocialMailRow : public UguiSocialRow {
 public:
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t SmallFont = 5;
  static constexpr int32_t PanelX = 20;
  static constexpr int32_t PanelFillIconId = -13;
  static constexpr int32_t SelectionX = 22;
  static constexpr int32_t SelectionY = 2;
  static constexpr int32_t TitleX = 60;
  static constexpr int32_t TitleY = 7;
  static constexpr int32_t StateX = 40;
  static constexpr int32_t StateAnchor = 3;
  static constexpr int32_t ReadIconId = 418;
  static constexpr int32_t UnreadIconId = 83;
  static constexpr int32_t SenderX = 60;
  static constexpr int32_t SenderY = 20;
  static constexpr int32_t RemainingInset = 6;
  static constexpr int32_t RemainingY = 20;
  static constexpr int32_t AttachmentInset = 8;
  static constexpr int32_t AttachmentY = 8;
  static constexpr int32_t SenderColor = static_cast<int32_t>(0xFFFFA8A8u);

  UguiSocialMailRow(Node* parent, const std::string& name);

  // Marks every part unclaimed, fills the row for `mail` and hides what stayed unclaimed.
  void Fill(const Thu& mail, int32_t row, int32_t listWidth, int32_t rowHeight, bool selected, bool pressed,
            CheckBox* box, int32_t boxX, int32_t boxY);
  // "còn " and the time left, formatted again only when the number of seconds changes.
  const std::u16string& RemainingFor(int64_t seconds);

  UguiSocialFrame& Frame() { return frame; }
  UguiSocialIcon& Selection() { return selection; }
  UguiSocialText& Title() { return title; }
  UguiSocialIcon& State() { return state; }
  UguiSocialText& Sender() { return sender; }
  UguiSocialText& Remaining() { return remaining; }
  UguiSocialText& Attachment() { return attachment; }
  UguiSocialRowCheckBox& Check() { return check; }
  const UguiSocialTextCache& RemainingText() const { return remainingText; }

 private:
  void Begin();
  void End();

  UguiSocialFrame frame;
  UguiSocialIcon selection;
  UguiSocialText title;
  UguiSocialIcon state;
  UguiSocialText sender;
  UguiSocialText remaining;
  UguiSocialText attachment;
  UguiSocialRowCheckBox check;
  UguiSocialTextCache remainingText;
};

// The mail list tab of the mailbox: the rows of the listed mails inside the list's clip, the
// count line and the list's scroll bar.
class UguiMailboxListPage : public UguiTabPage<MailboxWindow> {
 public:
  static constexpr int32_t CountX = 12;
  static constexpr int32_t CountBottom = 11;
  static constexpr int32_t ScrollBarOffsetX = -8;
  static constexpr int32_t ScrollBarOffsetY = -10;

  UguiMailboxListPage();
  ~UguiMailboxListPage() override;

  void Build(Node* page) override;
  void Refresh(MailboxWindow& window) override;

  UguiScrollArea* List() const { return list.get(); }
  UguiSocialRowPool<UguiSocialMailRow>* Rows() const { return rows.get(); }
  UguiSocialText* Quantity() const { return quantity.get(); }
  UguiScrollBar* ScrollBar() const { return scrollBar.get(); }
  const UguiSocialTextCache& CountText() const { return countText; }

 private:
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialMailRow>> rows;
  std::unique_ptr<UguiSocialText> quantity;
  std::unique_ptr<UguiScrollBar> scrollBar;
  UguiSocialTextCache countText;
};

// What the composer tab shows besides its controls: the field labels, the fee and its share of
// the silver sent, and the attached item's slot.
class UguiSendMailComposeBody {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t LabelX = 60;
  static constexpr int32_t ItemLabelX = 204;
  static constexpr int32_t ValueX = 65;
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t ValueColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t SilverCurrency = 0;

  UguiSendMailComposeBody();
  ~UguiSendMailComposeBody();

  void Build(Node* page);
  void Refresh(SendMailWindow& window);
  void PaintIslands();

  UguiSocialText* Label(size_t index) const { return labels[index].get(); }
  UguiSocialText* FeeValue() const { return feeValue.get(); }
  UguiSocialText* PercentValue() const { return percentValue.get(); }
  UguiCurrencyIcon* FeeIcon() const { return feeIcon.get(); }
  UguiCurrencyIcon* PercentIcon() const { return percentIcon.get(); }
  UguiItemSlot* Attachment() const { return attachment.get(); }

 private:
  // Subject, recipient, content, attachment, item, fee.
  std::array<std::unique_ptr<UguiSocialText>, 6> labels;
  std::unique_ptr<UguiSocialText> feeValue;
  std::unique_ptr<UguiSocialText> percentValue;
  std::unique_ptr<UguiCurrencyIcon> feeIcon;
  std::unique_ptr<UguiCurrencyIcon> percentIcon;
  std::unique_ptr<UguiItemSlot> attachment;
};

// The composer tab (the one before the bag), shown while the window paints it as well.
template <typename TWindow>
class UguiSendMailComposePage : public UguiTabPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Condition = bool (*)(const TWindow&);

  explicit UguiSendMailComposePage(Condition paintedCondition)
      : UguiTabPage<TWindow>("compose", UguiTabPage<TWindow>::AnyTab), painted(paintedCondition) {}

  bool IsShownFor(TWindow& window) override {
    return window.GetSelectedTab() == window.GetLastTabIndex() - 1 && painted(window);
  }
  void Build(Node* page) override { body.Build(page); }
  void Refresh(TWindow& window) override { body.Refresh(window); }
  void PaintIslands(TWindow&) override { body.PaintIslands(); }
  UguiSendMailComposeBody& Body() { return body; }

 private:
  Condition painted;
  UguiSendMailComposeBody body;
};

// The mailbox: the bag page, the mail list and the composer. Until the player writes or replies
// the window shows the "Hộp thư" frame without tabs.
class UguiMailboxWindowView : public UguiBagTabView<MailboxWindow> {
 public:
  using Base = UguiBagTabView<MailboxWindow>;

  std::string ViewName() const override { return "Nuvero Mailbox"; }
  UguiMailboxListPage* ListPage() const { return listPage; }
  UguiSendMailComposePage<MailboxWindow>* ComposePage() const { return composePage; }

 protected:
  void RefreshFrame(MailboxWindow& window) override {
    if (window.IsTabHeaderVisible()) {
      Base::RefreshFrame(window);
    } else {
      this->SetFrame(Localization::Caption::mailbox, TitleCenter);
    }
  }
  bool PaintsTabStrip(MailboxWindow& window) override {
    return window.IsTabHeaderVisible() && Base::PaintsTabStrip(window);
  }
  void AddTabPages() override;

 private:
  UguiMailboxListPage* listPage = nullptr;
  UguiSendMailComposePage<MailboxWindow>* composePage = nullptr;
};

// A composer on its own: the bag page and the composer.
class UguiSendMailWindowView : public UguiBagTabView<SendMailWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Send Mail"; }

 protected:
  void AddTabPages() override;
};

}  // namespace Nuvero::Game
