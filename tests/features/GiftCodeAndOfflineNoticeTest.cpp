// The gift-code windows (the code goes as typed and the window stays) and the notice of what the
// player gained while away (opened by the game screen over an empty stack, acknowledged once).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/GiftCodeWindow.h"
#include "features/events/OfflineExpWindow.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "render/GameFont.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/TextBox.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Messages reach the handlers through the table, and windows open on the fixture's screen. SetUp
// drops what is already queued, so the first Sent() of a test reports only that test's traffic.
class GiftCodeAndOfflineNoticeTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    DataCenter::GetInstance().SetScreen(screen);
    EventMessageHandlers::Register(table);
    TakeQueued();
  }
  void TearDown() override {
    screen->windowStack.clear();
    screen->RefreshTopWindow();
    // The hook is static and DataCenter is a singleton, so both outlive the test; left set, they
    // would carry this screen's state into the next one.
    GameScreen::tickHooks.openOfflineExpWindow = nullptr;
    DataCenter::GetInstance().isHudCached = false;
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  std::string Sent() { return Tools::ToHex(TakeQueued()); }
  // The region has no size: only the action and the window matter, so this exercises the action
  // and not the hit area.
  static void Tap(UiContainer& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  bool IsOpen(const UiContainer* window) const {
    for (const auto& w : screen->windowStack)
      if (w.get() == window) return true;
    return false;
  }
  // The stack owns the notice, so the pointer is good only while the window is on it. Look it up
  // again after opening or closing one.
  OfflineExpWindow* OpenNotice() {
    for (const auto& w : screen->windowStack)
      if (auto* notice = dynamic_cast<OfflineExpWindow*>(w.get())) return notice;
    return nullptr;
  }

  CommandTable table;
};

TEST_F(GiftCodeAndOfflineNoticeTest, TheCodeGoesAsTypedAndTheWindowStaysWithIt) {
  auto window = std::make_shared<GiftCodeWindow>(screen.get());
  auto alt = std::make_shared<GiftCodeAltWindow>(screen.get());
  for (const auto& [form, box] :
       {std::pair<std::shared_ptr<GiftCodeForm>, std::shared_ptr<TextBox>>{window, window->giftCodeInput},
        {alt, alt->codeTextBox}}) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(form->width, 210);
    EXPECT_EQ(form->height, 120);
    EXPECT_EQ(box->cx, 88);
    EXPECT_EQ(box->cy, 44);
    screen->OpenWindow(form);
    // The box is still empty, yet a message goes out: command 85 with a payload of four bytes that
    // starts with sub-command 92.
    Tap(*form, GiftCodeForm::ConfirmAction);
    EXPECT_EQ(Sent(), "85 00 04 92 00 00 00");
    box->SetText(u"ABC1");
    Tap(*form, GiftCodeForm::ConfirmAction);
    EXPECT_EQ(Sent(), "85 00 06 92 04 87 99 9A 02");
    EXPECT_EQ(box->GetText(), u"ABC1");
    EXPECT_TRUE(IsOpen(form.get()));

    // Thirty characters are taken, a thirty-first is not.
    const std::u16string thirty(30, u'Z');
    box->SetText(thirty + u"Q");
    EXPECT_EQ(box->GetText(), thirty);
    screen->windowStack.clear();
    screen->RefreshTopWindow();
  }
}

TEST_F(GiftCodeAndOfflineNoticeTest, TheReportBecomesTheNoticeTextAndLinesStandCentred) {
  // Command -89 carries three longs in this order: time away, time used, experience. The handler
  // leaves the finished text on the screen object, where the tick later finds it.
  const auto report = [&](int64_t offline, int64_t used, int64_t exp) {
    DataWriter out;
    out.WriteLong(offline);
    out.WriteLong(used);
    out.WriteLong(exp);
    Message msg(-89, out.ToByteArray());
    EXPECT_TRUE(table.Dispatch(msg));
    return screen->offlineExpReportText;
  };
  // The time away, 7,200,000, exceeds the time used, 3,600,000, so the text ends with the caption.
  // When both are equal, as in the next report, it ends with the experience gained.
  const std::u16string more = report(7'200'000, 3'600'000, 500);
  EXPECT_EQ(more.rfind(u"- Thời gian đã rời mạng ", 0), 0u);
  EXPECT_NE(more.find(u"\n- Thời gian sử dụng Xích Linh Chi "), std::u16string::npos);
  EXPECT_TRUE(more.ends_with(Caption::canUseXichLinhChiForExp));
  const std::u16string gained = report(3'600'000, 3'600'000, 1'234'567);
  EXPECT_TRUE(gained.ends_with(u"\n- Kinh nghiệm nhận được " + Utils::NumberFormat(int64_t{1'234'567})));

  struct Case {
    std::u16string text;
    std::vector<int32_t> ys;
  };
  // Lines stand 12 apart around 64, so the first is at 64 - 6 * (n - 1): three lines give 52, 64
  // and 76. The content height stays 117 either way.
  for (const Case& c : {Case{u"một dòng", {64}}, Case{u"a\nb\nc", {52, 64, 76}}}) {
    OfflineExpWindow notice(c.text, screen.get());
    ASSERT_EQ(notice.Lines().size(), c.ys.size());
    EXPECT_EQ(notice.GetContentHeight(), 117);
    for (size_t i = 0; i < c.ys.size(); ++i) EXPECT_EQ(notice.LineY(i), c.ys[i]);
  }
}

TEST_F(GiftCodeAndOfflineNoticeTest, TheNoticeIsAcknowledgedOnceHoweverItCloses) {
  auto& data = DataCenter::GetInstance();
  data.isHudCached = true;
  screen->offlineExpReportText = u"- Thời gian đã rời mạng 2 giờ";
  // Spells out the conditions for calling the hook: a text is waiting, the stack holds one entry,
  // the HUD is cached and the hook is set.
  const auto tick = [&] {
    if (!screen->offlineExpReportText.empty() && screen->windowStack.size() == 1 && data.isHudCached &&
        GameScreen::tickHooks.openOfflineExpWindow)
      GameScreen::tickHooks.openOfflineExpWindow(*screen);
  };
  ASSERT_TRUE(GameScreen::tickHooks.openOfflineExpWindow);
  // The stack holds the screen itself first.
  screen->windowStack = {screen};
  screen->RefreshTopWindow();
  tick();
  auto* notice = OpenNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->closeButton, nullptr);
  // Opening the notice must not acknowledge it; that is left to closing.
  EXPECT_EQ(Sent(), "");

  // By its button, then by closing every window: one acknowledgement, and no second notice.
  struct Path {
    const char* name;
    std::function<void(OfflineExpWindow&)> close;
  };
  for (const Path& path :
       {Path{"button", [&](OfflineExpWindow& w) { Tap(w, OfflineExpWindow::ConfirmAction); }},
        Path{"all windows", [&](OfflineExpWindow&) { screen->CloseAllWindows(); }}}) {
    screen->offlineExpReportText = u"- Kinh nghiệm nhận được 5";
    // Replacing the stack drops an earlier notice without closing it through the window, so the
    // acknowledgement counted below belongs to this round's path.
    screen->windowStack = {screen};
    screen->RefreshTopWindow();
    data.isHudCached = true;
    tick();
    notice = OpenNotice();
    ASSERT_NE(notice, nullptr) << path.name;
    path.close(*notice);
    EXPECT_EQ(OpenNotice(), nullptr) << path.name;
    // A7 is command -89 again, with an empty payload. A second acknowledgement would lengthen this
    // string.
    EXPECT_EQ(Sent(), "A7 00 00") << path.name;
    EXPECT_TRUE(screen->offlineExpReportText.empty());
    // With the flag set again, the emptied report text is what keeps the hook from being called.
    data.isHudCached = true;
    tick();
    EXPECT_EQ(OpenNotice(), nullptr) << path.name;
    EXPECT_EQ(Sent(), "") << path.name;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
