// The retained views of the bag, the storage chest, the bag expansion, the security code and the
// chest and beast-skill dialogs: which view each window gets, the chest page's grid, slots line and
// money bars, and the lines the dialogs show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/SkillClan.h"
#include "features/ItemInfoPopupTestSupport.h"
#include "features/items/BagTabWindow.h"
#include "features/items/BeastSkillWindows.h"
#include "features/items/ChestMoneyWindows.h"
#include "features/items/NoiTaiListPopup.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiBagExpandView.h"
#include "features/items/views/UguiBaseViewsRegistration.h"
#include "features/items/views/UguiCharacterCurrencyDialogView.h"
#include "features/items/views/UguiCharacterMessageDialogView.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "features/items/views/UguiSecurityCodeView.h"
#include "features/items/views/UguiStorageChestView.h"
#include "features/shops/StorageChestWindow.h"
#include "platform/RetainedNode.h"
#include "render/UguiGlyphText.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/ScrollView.h"
#include "views/UguiControlWidget.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "views/UguiPendingElements.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Run is static and calls the inherited ResetAll, so the fixture below can clear the retained
// layer by name, at the exact point it chooses in SetUp and TearDown.
struct DialogRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
// The same bridge for ResetViews. It is kept apart from the retained reset because TearDown runs
// the two at different moments.
struct DialogViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

// Derived windows get no view of their base's.
class OwnBagWindow : public BagWindow {
 public:
  using BagWindow::BagWindow;
};
// Differs from StorageChestWindow in nothing but its dynamic type, so a missing view can only come
// from the lookup by exact type.
class OwnChestWindow : public StorageChestWindow {
 public:
  using StorageChestWindow::StorageChestWindow;
};

// A refresh of the view and the retained-layer writes it leaves pending.
void Refreshed(UguiView<>& view) {
  // Tick comes first because it produces the writes and Flush then carries them out. A test that
  // compares write counts needs both, or writes left pending would fall into the next count.
  view.Tick();
  UguiPendingElements::Flush();
}

// A label without a glyph object counts as hidden, and the null test has to come first because
// Enabled is called through that pointer.
bool Shown(const UguiLabel& label) {
  return label.Glyphs() != nullptr && label.Glyphs()->Enabled();
}

// Drives the dialogs through the real registry: a test makes a window, ViewOf puts it on the
// window stack and lets UguiViews bind a view, and the test then ticks that view by hand and reads
// its labels. Windows stay on the stack until a test or TearDown cuts it back to its first entry.
class UguiItemDialogViewsTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    // Both resets run before the base SetUp, so the screen and character are built on a retained
    // layer and view state that hold nothing from an earlier test.
    DialogRetainedResets::Run();
    DialogViewResets::Run();
    ItemInfoPopupTest::SetUp();
    // Item template 20 has to exist before a test calls MakeItem(20).
    AddTemplate(20, 30);
    // The two areas are installed separately, and the tests need both before the first
    // UguiViews::Update looks for a view.
    UguiViewRegistry::Install(UguiViewRegistry::Area::Base, &UguiBaseViewsRegistration::Register);
    UguiViewRegistry::Install(UguiViewRegistry::Area::Character, &UguiCharacterViewsRegistration::Register);
  }
  void TearDown() override {
    // Drops the windows a test left above the first stack entry before the views are reset. The
    // stack must still hold that first entry, since resize(1) on an empty stack would add a null
    // one.
    screen->windowStack.resize(1);
    DialogViewResets::Run();
    ItemInfoPopupTest::TearDown();
    // The retained layer goes last, after the views and the base fixture that may still use its
    // nodes.
    DialogRetainedResets::Run();
  }
  // The view the registry binds to the window once it is on the stack.
  std::shared_ptr<UguiView<>> Bound(const std::shared_ptr<UiContainer>& window) {
    // The window stays on top of the stack after the call, so a caller that opens several in turn
    // has to trim the stack itself.
    screen->windowStack.push_back(window);
    // The binding is made during Update; BoundViewOf only looks it up. Without this call a new
    // window would have no view yet. The result is null for a window whose type has none.
    UguiViews::Update();
    return UguiViews::BoundViewOf(window.get());
  }
  template <typename TView>
  TView& ViewOf(const std::shared_ptr<UiContainer>& window) {
    // The cast gives null both when no view is bound and when it is of another type, so one check
    // covers the two cases and the throw ends the test before the reference is formed.
    auto view = std::dynamic_pointer_cast<TView>(Bound(window));
    if (!view) throw std::runtime_error("no view of the expected type");
    // The caller gets a plain reference, so the fixture shares ownership to keep it valid even
    // after the window has left the stack.
    kept.push_back(view);
    return *view;
  }
  // Builds the message that opens the security code window: two leading bytes, then the time in
  // seconds as four bytes, highest first. For 1700000000, which is 0x6553F100, the last four bytes
  // are 65 53 F1 00.
  static Message SecurityOpen(int32_t autoDeleteTime) {
    // Shifting the unsigned copy gives plain bit patterns for a negative time as well.
    const auto t = static_cast<uint32_t>(autoDeleteTime);
    return Message(0, {1, 0, static_cast<uint8_t>(t >> 24), static_cast<uint8_t>(t >> 16),
                       static_cast<uint8_t>(t >> 8), static_cast<uint8_t>(t)});
  }
  // Fills the character's chest with `entries` slots, `items` of them taken, and then makes the
  // window over it. `entries` must not be zero when items are asked for, because it is the divisor
  // below.
  std::shared_ptr<StorageChestWindow> Chest(size_t entries, size_t items) {
    auto& box = Character::GetInstance()->arrItemBox;
    box.assign(entries, nullptr);
    // Spreads the items five slots apart: 12 items in 60 slots take 0, 5, 10 up to 55. A 13th
    // would wrap to slot 0 and replace the first, so with a size divisible by five at most a fifth
    // of the slots can be filled this way.
    for (size_t i = 0; i < items; ++i) box[i * 5 % entries] = MakeItem(20);
    return Window<StorageChestWindow>();
  }

  // Views handed out by ViewOf, held for as long as the fixture object lives.
  std::vector<std::shared_ptr<UguiView<>>> kept;
};

TEST_F(UguiItemDialogViewsTest, EachWindowGetsTheViewOfItsExactTypeAndReportsItsName) {
  struct Case {
    // Null means that the window is expected to get no view at all.
    const char* viewName;
    std::function<std::shared_ptr<UiContainer>(MainScreen*)> open;
  };
  // Each entry makes its window inside a function, so a window comes into being only when its turn
  // comes and not while the table is built.
  const std::vector<Case> cases = {
      {"Nuvero Bag", [](MainScreen* s) { return MakeBagTabWindow<BagWindow>(s); }},
      {"Nuvero Storage Chest", [](MainScreen* s) { return MakeBagTabWindow<StorageChestWindow>(s); }},
      {"Nuvero Chest Deposit", [](MainScreen* s) { return std::make_shared<ChestDepositWindow>(s, 0); }},
      {"Nuvero Chest Withdraw",
       [](MainScreen* s) { return std::make_shared<ChestWithdrawWindow>(s, 0, 1, 2, 3, 4); }},
      {"Nuvero Beast Skill Upgrade",
       [](MainScreen* s) {
         return std::make_shared<BeastSkillUpgradeWindow>(s, 0, std::make_shared<SkillClan>());
       }},
      {"Nuvero Beast Skill Remove",
       [](MainScreen* s) { return std::make_shared<BeastSkillRemoveWindow>(s, 0); }},
      {"Nuvero Security Code",
       [](MainScreen* s) {
         auto open = SecurityOpen(0);
         return std::make_shared<SecurityCodeWindow>(s, open);
       }},
      {"Nuvero Bag Expand", [](MainScreen* s) { return std::make_shared<BagExpandWindow>(s); }},
      {nullptr, [](MainScreen* s) { return MakeBagTabWindow<OwnBagWindow>(s); }},
      {nullptr, [](MainScreen* s) { return MakeBagTabWindow<OwnChestWindow>(s); }},
  };
  for (const Case& c : cases) {
    auto window = c.open(screen.get());
    const auto view = Bound(window);
    if (c.viewName == nullptr) {
      // typeid of a reference to a polymorphic object gives the dynamic type, so a failure names
      // the derived window and not UiContainer.
      const auto& shown = *window;
      EXPECT_EQ(view, nullptr) << typeid(shown).name();
    } else {
      // An assertion that stops the test, since the next line calls through the pointer.
      ASSERT_NE(view, nullptr) << c.viewName;
      EXPECT_EQ(view->ViewName(), c.viewName);
    }
    // Takes the window off the stack and updates once more, so the views follow the shorter stack
    // before the next case is opened.
    screen->windowStack.resize(1);
    UguiViews::Update();
  }

  // The skill popup and the list popup are not looked up as windows: they are controls, and what
  // has to exist for them is a widget factory. Both need an owner window, and an empty list is
  // enough for the lookup.
  auto owner = Window<BagWindow>();
  SkillInfoPopup skill(0, 0, 220, owner.get(), u"Chiêu", true, false, true);
  NoiTaiListPopup list(owner.get(), std::vector<std::u16string>{});
  EXPECT_NE(UguiControlWidgets::FactoryFor(skill), nullptr);
  EXPECT_NE(UguiControlWidgets::FactoryFor(list), nullptr);
}

TEST_F(UguiItemDialogViewsTest, TheChestPageDrawsNoCellPastTheChest) {
  auto window = Chest(30, 5);
  auto& view = ViewOf<UguiStorageChestView>(window);
  // The chest page is the second page of the view. The reference cast throws if another page type
  // stands there, so a changed page order shows up at once.
  auto& page = dynamic_cast<UguiStorageChestPage&>(*view.Pages()[1]);
  view.Tick();
  // The 30 slots take 4 grid items, and 30 does not divide evenly by 4, so at least one item has
  // to stay partly empty. The cell count of 30 shows that the gap is not padded with cells for
  // slots the chest lacks.
  EXPECT_EQ(window->StorageGrid()->itemCount, 4);
  EXPECT_EQ(page.StorageGrid()->CellCount(), 30);
}

TEST_F(UguiItemDialogViewsTest, TheChestPageShowsItsSlotsLineAndOnlyTheBarsOfTheChestsMoneyBoxes) {
  auto window = Chest(60, 12);
  auto& view = ViewOf<UguiStorageChestView>(window);
  // Must hold before the index 1 below is used.
  ASSERT_EQ(view.Pages().size(), 2u);
  auto& page = dynamic_cast<UguiStorageChestPage&>(*view.Pages()[1]);
  view.Tick();
  ASSERT_TRUE(page.IsShown());
  EXPECT_TRUE(page.StorageGrid()->Root()->ActiveInHierarchy());
  EXPECT_TRUE(page.Info()->ActiveInHierarchy());
  // The first number counts the taken slots and the second is the size of the array, empty slots
  // included.
  EXPECT_EQ(page.SlotsUsed()->Text(), u"Ô sử dụng: 12/60");
  // Without stored money: no bars.
  EXPECT_FALSE(page.BarGroup()->ActiveInHierarchy());

  // Two money boxes: silver and gold.
  window->hasStoredCurrency = true;
  // Amounts of more than three digits, so the bar texts below also show the dots between groups:
  // 1250000 becomes 1.250.000.
  window->storedSilver = 1250000;
  window->storedGold = 4800;
  // A bar follows its entry in storedCurrencyViews. With entries 2 and 3 null, bars 2 and 3 stay
  // hidden although the group around them is shown.
  window->storedCurrencyViews[2] = nullptr;
  window->storedCurrencyViews[3] = nullptr;
  view.Tick();
  EXPECT_TRUE(page.BarGroup()->ActiveInHierarchy());
  EXPECT_TRUE(page.Bar(0).Group()->ActiveInHierarchy());
  EXPECT_TRUE(page.Bar(1).Group()->ActiveInHierarchy());
  EXPECT_FALSE(page.Bar(2).Group()->ActiveInHierarchy());
  EXPECT_FALSE(page.Bar(3).Group()->ActiveInHierarchy());
  EXPECT_EQ(page.Bar(0).Value()->Text(), u"1.250.000");
  EXPECT_EQ(page.Bar(1).Value()->Text(), u"4.800");

  // Unchanged counts and amounts touch nothing; a new item rewrites the line.
  Refreshed(view);
  // Taken after a full refresh, so no earlier write is still waiting and the next refresh is
  // measured alone.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Refreshed(view);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  // Slot 1 is free because the items lie at multiples of five. The count therefore rises from 12
  // to 13 and no item is replaced.
  Character::GetInstance()->arrItemBox[1] = MakeItem(20);
  Refreshed(view);
  EXPECT_EQ(page.SlotsUsed()->Text(), u"Ô sử dụng: 13/60");

  // No chest array: grid, info and bars hidden.
  Character::GetInstance()->arrItemBox.clear();
  view.Tick();
  // The bars disappear too, even though hasStoredCurrency is still true: the missing array
  // outweighs the money flag.
  EXPECT_FALSE(page.StorageGrid()->Root()->ActiveInHierarchy());
  EXPECT_FALSE(page.Info()->ActiveInHierarchy());
  EXPECT_FALSE(page.BarGroup()->ActiveInHierarchy());
}

TEST_F(UguiItemDialogViewsTest, TheSecurityCodeViewShowsTheAutoDeleteTimeOnlyWhenThereIsOne) {
  // A time of zero stands for no automatic deletion, so its label stays hidden while the fixed
  // texts are still set.
  auto none = SecurityOpen(0);
  auto& plain = ViewOf<UguiSecurityCodeView>(std::make_shared<SecurityCodeWindow>(screen.get(), none));
  plain.Tick();
  EXPECT_FALSE(Shown(*plain.AutoDelete()));
  EXPECT_EQ(plain.LockChest()->Text(), u"- Khóa rương");
  EXPECT_EQ(plain.CodeLabel()->Text(), u"Mã bảo mật:");
  // Removes the first window before the second of the same type is opened and bound.
  screen->windowStack.resize(1);

  // 1700000000 is 2023-11-14 22:13:20 UTC, 2023-11-15 05:13:20 in UTC+7.
  auto timed = SecurityOpen(1700000000);
  auto window = std::make_shared<SecurityCodeWindow>(screen.get(), timed);
  auto& view = ViewOf<UguiSecurityCodeView>(window);
  view.Tick();
  EXPECT_TRUE(Shown(*view.AutoDelete()));
  // The message carries seconds and the formatter takes milliseconds. The LL suffix makes the
  // product 64-bit, as 1700000000 * 1000 does not fit in 32 bits.
  EXPECT_EQ(view.AutoDelete()->Text(),
            u"Nếu không mở khóa, mã sẽ tự xóa sau " + Utils::FormatDateTimeWithSeconds(1700000000LL * 1000));
  // A check that does not depend on the formatter call above: the instant falls on the 14th in UTC
  // and on the 15th in UTC+7, so formatting in UTC would fail here.
  EXPECT_NE(view.AutoDelete()->Text().find(u"2023-11-15"), std::u16string::npos);
  // The code typed into the box is in no label of the view.
  window->codeTextBox->SetText(u"864209");
  view.Tick();
  for (const UguiLabel* label :
       {view.AutoDelete(), view.LockChest(), view.LockCharacter(), view.LockClan(), view.CodeLabel()})
    EXPECT_EQ(label->Text().find(u"864209"), std::u16string::npos);
}

TEST_F(UguiItemDialogViewsTest, TheBeastSkillDialogsShowTheirPaymentLine) {
  struct Case {
    int32_t skillId;
    const char16_t* message;
  };
  // The skill id alone picks the line: the special id names gold only, while an ordinary id such
  // as 3 names locked silver or gold.
  for (const Case& c :
       {Case{BeastSkillUpgradeWindow::SpecialSkillId, u"Sử dụng vàng để nâng cấp kỹ năng đặc biệt"},
        Case{3, u"Nâng cấp kỹ năng bằng bạc khoá hoặc vàng"}}) {
    auto skill = std::make_shared<SkillClan>();
    skill->id = c.skillId;
    auto& view = ViewOf<UguiCharacterMessageDialogView<BeastSkillUpgradeWindow>>(
        std::make_shared<BeastSkillUpgradeWindow>(screen.get(), 0, skill));
    view.Tick();
    EXPECT_EQ(view.Message()->Text(), c.message);
    // Each pass opens its own window, so the last one must leave the stack first.
    screen->windowStack.resize(1);
  }
  auto& remove = ViewOf<UguiCharacterMessageDialogView<BeastSkillRemoveWindow>>(
      std::make_shared<BeastSkillRemoveWindow>(screen.get(), 0));
  remove.Tick();
  EXPECT_EQ(remove.Message()->Text(), u"Xóa bỏ kỹ năng bằng bạc khoá hoặc vàng");
  // The same line again writes nothing.
  Refreshed(remove);
  // The refresh before this has already flushed the first text, which leaves the second refresh
  // with nothing of its own to write.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Refreshed(remove);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

TEST_F(UguiItemDialogViewsTest, ACurrencyCodeNamesItsCurrencyByItsPlaceInTheCurrencyNames) {
  using View = UguiCharacterCurrencyDialogView<ChestDepositWindow>;
  struct Case {
    int32_t type;
    int32_t index;
  };
  // Codes start with the silver pair and the name list with the gold pair, so the pairs swap: 0
  // and 1 lead to 2 and 3, while 2 and 3 lead to 0 and 1. Codes on either side of that range give
  // -1, which must not be used as an index.
  for (const Case& c :
       {Case{0, 2}, Case{1, 3}, Case{2, 0}, Case{3, 1}, Case{4, -1}, Case{-1, -1}, Case{5, -1}})
    EXPECT_EQ(View::NameIndexOf(c.type), c.index) << c.type;
  const auto& names = Localization::Caption::currencyNames;
  // The mapping reaches index 3, so the list needs at least four names before it is indexed.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[static_cast<size_t>(View::NameIndexOf(View::SilverType))], u"bạc");
  EXPECT_EQ(names[static_cast<size_t>(View::NameIndexOf(View::LockedGoldType))], u"vàng khóa");
}

TEST_F(UguiItemDialogViewsTest, TheChestMoneyDialogsShowTheAmountOfTheirCurrencyOrNothing) {
  auto& me = *Character::GetInstance();
  // Four different amounts, so a view that read the wrong purse would show a wrong number.
  me.bac = 10;
  me.bacKhoa = 20;
  me.vang = 30;
  me.vangKhoa = 1234567;
  // The chest holds gold 1, locked gold 2, silver 3, locked silver 45000.
  auto withdraw = std::make_shared<ChestWithdrawWindow>(screen.get(), 1, 1, 2, 3, 45000);
  auto& out = ViewOf<UguiCharacterCurrencyDialogView<ChestWithdrawWindow>>(withdraw);
  out.Tick();
  EXPECT_TRUE(Shown(*out.Balance()));
  EXPECT_EQ(out.Balance()->Text(), u"Hiện đang có: 45.000 bạc khóa");
  EXPECT_EQ(out.Prompt()->Text(), Utils::ReplaceAll(Localization::Caption::enterAmountFormat, u"bạc khóa"));

  // Opened above the withdraw window, which stays on the stack, so both views can be ticked again
  // further down.
  auto deposit = std::make_shared<ChestDepositWindow>(screen.get(), 3);
  auto& in = ViewOf<UguiCharacterCurrencyDialogView<ChestDepositWindow>>(deposit);
  in.Tick();
  EXPECT_EQ(in.Balance()->Text(), u"Hiện đang có: 1.234.567 vàng khóa");
  // Unchanged money rewrites nothing; new money the balance line only.
  Refreshed(in);
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Refreshed(in);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  const std::u16string prompt = in.Prompt()->Text();
  // The deposit dialog reads the character at each tick, so changing the purse is enough to change
  // the balance. The prompt names only the currency and keeps its text.
  me.vangKhoa = 7;
  in.Tick();
  EXPECT_EQ(in.Balance()->Text(), u"Hiện đang có: 7 vàng khóa");
  EXPECT_EQ(in.Prompt()->Text(), prompt);

  // Another code: neither line.
  deposit->currencyType = 5;
  withdraw->currencyType = -1;
  in.Tick();
  out.Tick();
  for (const UguiLabel* label : {in.Balance(), in.Prompt(), out.Balance(), out.Prompt()})
    EXPECT_FALSE(Shown(*label));

  struct Amount {
    int32_t type;
    int64_t deposited, withdrawable;
  };
  // The deposited amounts come from the character, with 7 for code 3 after the change above, and
  // the withdrawable ones from the constructor arguments. The code passed in decides, as the
  // windows' own codes are still 5 and -1 here.
  for (const Amount& a : {Amount{0, 10, 3}, Amount{1, 20, 45000}, Amount{2, 30, 1}, Amount{3, 7, 2}}) {
    EXPECT_EQ(UguiCharacterViewsRegistration::DepositedAmount(*deposit, a.type), a.deposited) << a.type;
    EXPECT_EQ(UguiCharacterViewsRegistration::WithdrawableAmount(*withdraw, a.type), a.withdrawable)
        << a.type;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
