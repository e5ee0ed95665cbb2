// The keyboard view: key faces by layout, case and target box, the greyed keys
// of numeric input, the pressed look and previews of held keys, the native
// keyboard, and the hosts that show the edited box and the popup.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/Caption.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiFontLabel.h"
#include "views/UguiKeyboardControlHost.h"
#include "views/UguiLabel.h"
#include "views/UguiShapes.h"
#include "views/UguiVirtualKeyboardView.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using View = UguiVirtualKeyboardView;
using Kind = View::FaceKind;

// A control without a widget of its own that fails to paint when asked to.
class FailingControl : public UiControl {
 public:
  FailingControl() : UiControl(0, 0, 10, 10) {}
  void Paint(Graphics&) override {
    // Counted before the throw, so a paint that fails still shows up as one call.
    ++paints;
    if (fail) throw std::runtime_error("paint failed");
  }
  int paints = 0;
  bool fail = false;
};

// Counts its paints, which lets a test tell a popup that was painted again from one that was left
// alone: the count stays at 1 when a later frame skips it.
class TestPopup : public Popup {
 public:
  TestPopup() : Popup(4, -60, 40, 40) {}
  void Paint(Graphics&) override { ++paints; }
  int paints = 0;
};

class UguiVirtualKeyboardViewTest : public ElementTest {
 protected:
  void SetUp() override {
    // The expected faces GỞI and XONG are Vietnamese captions, so these are loaded before a
    // keyboard is built.
    Localization::Caption::LoadVN();
    UguiAccountViewsRegistration::Register();
  }
  // A keyboard opened on the screen for a fresh box; the view bound to it.
  void Open(bool chat, int32_t inputType = 0) {
    box = std::make_shared<TextBox>(10, 10, 80, u"", nullptr, 1, inputType);
    box->isChatInput = chat;
    keyboard = std::make_shared<VirtualKeyboard>(screen.get(), box, false, false);
    screen->windowStack.push_back(keyboard);
    // The view is bound here, so the keyboard must already be on the window stack.
    UguiViews::Update();
    // The cast gives null both when nothing is bound and when the bound view is of another type.
    // The fixture keeps a plain pointer and does not own the view.
    view = dynamic_cast<View*>(UguiViews::BoundViewOf(keyboard.get()).get());
    ASSERT_NE(view, nullptr);
  }
  // One frame of the view: its elements are refreshed first, then the islands are painted. The
  // paint counters in the tests rely on one call of each per frame.
  void Tick() {
    view->Tick();
    view->PaintIslands();
  }
  // Holds key i (longer than the pressed look needs) or lets it go.
  void Hold(int32_t i, bool held = true) {
    Button& key = *keyboard->keyButtons[static_cast<size_t>(i)];
    if (!key.touchRegions) key.touchRegions = std::make_unique<TouchRegionSet>();
    auto& set = *key.touchRegions;
    // Exactly one region covering the whole key, so index 0 in pressedIndex refers to it. Calling
    // this again replaces the region instead of adding a second one.
    set.regions.assign(1, TouchRegion(key.actionId, 0, 0, key.width, key.height, nullptr, &key));
    set.pressedIndex = held ? 0 : -1;
    // The press is dated back by 500, so the pressed look is due at once and no test has to wait.
    // Letting go clears both the index and the time.
    set.regions[0].pressTime = held ? Utils::Time() - 500 : 0;
  }
  const View::KeyFace& Face(int32_t i) const { return view->Faces()[static_cast<size_t>(i)]; }
  View::KeyView& Key(int32_t i) const { return *view->Keys()[static_cast<size_t>(i)]; }
  static bool Active(const Node* n) { return n->ActiveInHierarchy(); }

  std::shared_ptr<TextBox> box;
  std::shared_ptr<VirtualKeyboard> keyboard;
  View* view = nullptr;
};

// One row of the face table. An icon row has empty text and a text row has icon 0; both are
// compared for each row, so a leftover from the previous face would fail.
struct FaceCase {
  const char* name;
  bool chat;
  bool upper;
  int32_t layout;
  int32_t key;
  Kind kind;
  std::u16string text;
  int32_t iconId;
};

TEST_F(UguiVirtualKeyboardViewTest, KeyFacesFollowTheLayoutTheCaseAndTheTargetBox) {
  // The box type matters for keys 41 and 45 in layout 0. In layout 1, key 41 is .com even on a
  // chat box. Upper case changes letters and the domain, but not the captions or ?123.
  const std::vector<FaceCase> cases = {
      {"emoticon on a chat box", true, false, 0, 41, Kind::Icon, u"", 38},
      {"send on a chat box", true, false, 0, 45, Kind::Text, u"GỞI", 0},
      {"numbers key", true, false, 0, 40, Kind::Text, u"?123", 0},
      {"letter", true, false, 0, 10, Kind::Text, u"q", 0},
      {"shift icon", true, false, 0, 31, Kind::Icon, u"", 98},
      {"backspace icon", true, false, 0, 39, Kind::Icon, u"", 99},
      {"tilde stays text", true, false, 0, 6, Kind::Text, u"~", 0},
      {"domain on another box", false, false, 0, 41, Kind::Text, u".com", 0},
      {"done on another box", false, false, 0, 45, Kind::Text, u"XONG", 0},
      {"upper-case domain", false, true, 0, 41, Kind::Text, u".COM", 0},
      {"upper-case letter", true, true, 0, 1, Kind::Text, u"Â", 0},
      {"upper-case send", true, true, 0, 45, Kind::Text, u"GỞI", 0},
      {"upper-case numbers key", true, true, 0, 40, Kind::Text, u"?123", 0},
      {"letters key in numbers", true, false, 1, 40, Kind::Text, u"ABC", 0},
      {"upper-case letters key", true, true, 1, 40, Kind::Text, u"ABC", 0},
      {"domain in numbers on a chat box", true, false, 1, 41, Kind::Text, u".com", 0},
      {"digit", true, false, 1, 0, Kind::Text, u"1", 0},
      {"blank key", true, false, 0, 42, Kind::Text, u" ", 0},
  };
  Open(true);
  for (const auto& c : cases) {
    // The same open keyboard is changed in place for each row, so the view has to notice a new box
    // type, case or layout without being bound again.
    box->isChatInput = c.chat;
    keyboard->isUpperCase = c.upper;
    keyboard->layoutIndex = c.layout;
    Tick();
    const auto& face = Face(c.key);
    EXPECT_EQ(face.Kind, c.kind) << c.name;
    EXPECT_EQ(face.Text, c.text) << c.name;
    EXPECT_EQ(face.IconId, c.iconId) << c.name;
  }
}

TEST_F(UguiVirtualKeyboardViewTest, ToneKeysShowTheirGlyphsWithMasksAndTheEmoticonSitsRightOfCentre) {
  Open(true);
  Tick();
  struct Mark {
    int32_t key;
    std::u16string glyph;
    int32_t maskHeight, lift;
  };
  for (const Mark& m : {Mark{4, u"\\", 5, 0}, Mark{5, u"/", 5, 0}, Mark{7, u"?", 3, 1}}) {
    const auto& face = Face(m.key);
    EXPECT_EQ(face.Kind, Kind::Mark) << m.key;
    EXPECT_EQ(face.Text, m.glyph) << m.key;
    EXPECT_EQ(face.MaskHeight, m.maskHeight) << m.key;
    EXPECT_EQ(face.PreviewLift, m.lift) << m.key;
    View::KeyView& key = Key(m.key);
    EXPECT_TRUE(Active(key.mark->Node()));
    EXPECT_TRUE(Active(key.mask->Node()));
    EXPECT_FALSE(Active(key.label->Node()));
    EXPECT_EQ(key.mark->Text(), m.glyph);
    // The mask is drawn over the mark: it comes after it under the key.
    EXPECT_GT(key.mask->Node()->SiblingIndex(), key.mark->Node()->SiblingIndex());
    const Button& b = *keyboard->keyButtons[static_cast<size_t>(m.key)];
    // SolidOf turns the node's centred position into a top-left corner, flips y and divides by the
    // zoom of 4: a node 24 wide reads as 6.
    const LegacyRect mask = SolidOf(key.mask);
    EXPECT_FLOAT_EQ(mask.x, static_cast<float>(b.cx + b.width / 2 - 3));
    // The mask starts one pixel below the key's centre and is centred across it. For a centre at y
    // 50 it covers 51 to 56 on keys 4 and 5, and 51 to 54 on key 7.
    EXPECT_FLOAT_EQ(mask.y, static_cast<float>(b.cy + b.height / 2 + 1));
    EXPECT_FLOAT_EQ(mask.w, 6.0f);
    EXPECT_FLOAT_EQ(mask.h, static_cast<float>(m.maskHeight));
  }
  const Button& extra = *keyboard->keyButtons[41];
  EXPECT_TRUE(Active(Key(41).icon->Node()));
  // Entries 1 and 2 hold the applied x and y. Only x is moved, by one pixel.
  EXPECT_EQ(Key(41).appliedIcon[1], extra.cx + extra.width / 2 + 1);
  EXPECT_EQ(Key(41).appliedIcon[2], extra.cy + extra.height / 2);
}

TEST_F(UguiVirtualKeyboardViewTest, NumericInputGreysKeysTenToFortyFourAndPreviewsOnlyTheFirstRow) {
  Open(false, 2);
  ASSERT_TRUE(keyboard->isNumericInput);
  Hold(3);
  Hold(12);
  Tick();
  const auto white = static_cast<int32_t>(0xFFFFFFFFu);
  const auto grey = static_cast<int32_t>(0xFF555555u);
  for (int32_t i = 0; i < VirtualKeyboard::KeyCount; ++i) {
    // Key 45 lies past the greyed range and stays white, as do the digits: 9 is white, 10 and 44
    // are grey, 45 is white again.
    const int32_t expected = i >= 10 && i != 45 ? grey : white;
    EXPECT_EQ(View::TextColorOf(i, true), expected) << i;
  }
  EXPECT_NE(Key(3).preview, nullptr);
  EXPECT_TRUE(Active(Key(3).preview->group));
  // Key 12 is held just like key 3, yet its preview is not even created, rather than created and
  // hidden.
  EXPECT_EQ(Key(12).preview, nullptr);
  // Without numeric input the same keys are white and key 12 previews too.
  for (int32_t i : {0, 10, 12, 44, 45}) EXPECT_EQ(View::TextColorOf(i, false), white) << i;
  EXPECT_TRUE(View::ShowsPreview(12, false));
}

TEST_F(UguiVirtualKeyboardViewTest, SpaceLayoutDoneAndIconKeysShowNoPreviewWhenHeld) {
  Open(true);
  for (int32_t i : {40, 42, 45, 31, 39, 41}) Hold(i);
  // An ordinary letter held in the same frame shows that Hold does bring up a preview, so the
  // missing ones are not down to the setup.
  Hold(10);
  Tick();
  for (int32_t i : {40, 42, 45, 31, 39, 41}) {
    // Previews are made on demand, so both no preview and a hidden one count as not shown.
    const auto& preview = Key(i).preview;
    EXPECT_TRUE(preview == nullptr || !Active(preview->group)) << i;
  }
  ASSERT_NE(Key(10).preview, nullptr);
  EXPECT_TRUE(Active(Key(10).preview->group));
  // Let go: the preview is hidden and kept for the next hold.
  Hold(10, false);
  Tick();
  ASSERT_NE(Key(10).preview, nullptr);
  EXPECT_FALSE(Active(Key(10).preview->group));
}

TEST_F(UguiVirtualKeyboardViewTest, AHeldKeyDropsItsTextAPixelAndItsPreviewSitsTwoPixelsAboveIt) {
  Open(false);
  Tick();
  View::KeyView& key = Key(10);
  const Button& b = *keyboard->keyButtons[10];
  const int32_t cx = b.cx + b.width / 2;
  // The text line lies one pixel below the key's centre; the label itself is placed higher by
  // LabelTextRise.
  const int32_t ly = b.cy + b.height / 2 + 1;
  EXPECT_EQ(key.label->X(), cx);
  EXPECT_EQ(key.label->Y(), ly - View::LabelTextRise);
  Hold(10);
  Hold(5);
  Tick();
  EXPECT_EQ(key.label->Y(), ly + 1 - View::LabelTextRise);
  ASSERT_NE(key.preview, nullptr);
  const LegacyRect body = SolidOf(key.preview->fill);
  EXPECT_FLOAT_EQ(body.x, static_cast<float>(b.cx));
  // The preview is as large as the key and leaves a gap of two pixels. A key at y 100 with height
  // 20 has its preview from 78 to 98.
  EXPECT_FLOAT_EQ(body.y, static_cast<float>(b.cy - b.height - 2));
  EXPECT_FLOAT_EQ(body.w, static_cast<float>(b.width));
  EXPECT_FLOAT_EQ(body.h, static_cast<float>(b.height));
  EXPECT_EQ(key.preview->label->Text(), u"q");
  // The text goes to the preview's own centre, without the extra pixel used on the key: for that
  // same key, 100 - 10 - 2 = 88 before the rise.
  EXPECT_EQ(key.preview->label->Y(), b.cy - b.height / 2 - 2 - View::LabelTextRise);
  // A held tone key: mark and mask one pixel lower, the preview's bar in its own colour.
  View::KeyView& tone = Key(5);
  const Button& t = *keyboard->keyButtons[5];
  // Two below the centre: one for the resting place of the mask and one for the press.
  EXPECT_FLOAT_EQ(SolidOf(tone.mask).y, static_cast<float>(t.cy + t.height / 2 + 2));
  ASSERT_NE(tone.preview, nullptr);
  EXPECT_TRUE(Active(tone.preview->mark->Node()));
  EXPECT_FALSE(Active(tone.preview->label->Node()));
  EXPECT_FLOAT_EQ(SolidOf(tone.preview->mask).y, static_cast<float>(t.cy - t.height / 2 - 2));
}

TEST_F(UguiVirtualKeyboardViewTest, TheNativeKeyboardHidesKeysAndPopupButStillShowsTheEditedBox) {
  Open(true);
  auto popup = std::make_shared<TestPopup>();
  keyboard->popup = popup;
  // The popup is also among the keyboard's controls, so the view has to leave it out of the
  // ordinary host, or it would appear in both.
  keyboard->AddControl(popup);
  Tick();
  ASSERT_NE(view->Children()->EntryOf(box.get()), nullptr);
  EXPECT_EQ(view->Children()->EntryOf(popup.get()), nullptr);
  EXPECT_EQ(view->Children()->Order().size(), 1u);
  ASSERT_NE(view->Popups()->EntryOf(popup.get()), nullptr);
  EXPECT_EQ(popup->paints, 1);
  EXPECT_TRUE(Active(view->KeyboardGroup()));

  // Switched while the view is bound, so what is already shown must be taken down in the next
  // frame.
  keyboard->useNativeKeyboard = true;
  Tick();
  EXPECT_FALSE(Active(view->KeyboardGroup()));
  EXPECT_EQ(view->Popups()->EntryOf(popup.get()), nullptr);
  EXPECT_TRUE(view->Popups()->Order().empty());
  const auto* entry = view->Children()->EntryOf(box.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(Active(entry->Root));
  // Still the one paint from the first frame: the popup is not painted while the native keyboard
  // is used.
  EXPECT_EQ(popup->paints, 1);
}

TEST_F(UguiVirtualKeyboardViewTest,
       TheHostStacksControlsInShowOrderDropsUnshownOnesAndSurvivesAFailingPaint) {
  Open(false);
  auto first = std::make_shared<FailingControl>();
  auto second = std::make_shared<FailingControl>();
  // The failing control comes before the healthy one, so an exception that escaped would keep the
  // second from being painted.
  first->fail = true;
  keyboard->AddControl(first);
  keyboard->AddControl(second);
  Tick();
  const auto& order = view->Children()->Order();
  ASSERT_EQ(order.size(), 3u);
  // The edited box comes first although it was never added as a control; the added ones follow in
  // the order they were added.
  EXPECT_EQ(order[0]->Control, box.get());
  EXPECT_EQ(order[1]->Control, first.get());
  EXPECT_EQ(order[2]->Control, second.get());
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i]->Root->SiblingIndex(), static_cast<int32_t>(i));
  EXPECT_EQ(order[1]->Root->Name(), "island");
  // The failing control was logged; the one after it still painted.
  EXPECT_EQ(first->paints, 1);
  EXPECT_EQ(second->paints, 1);

  keyboard->RemoveControl(first.get());
  Tick();
  EXPECT_EQ(view->Children()->EntryOf(first.get()), nullptr);
  // The nodes are counted as well as the entries: the removed control's node must be gone from the
  // layer, not just hidden.
  EXPECT_EQ(view->Children()->Layer()->Children().size(), 2u);
  // Unbinding empties both hosts.
  screen->CloseWindow(keyboard.get());
  UguiViews::Update();
  EXPECT_TRUE(view->Children()->Layer()->Children().empty());
  EXPECT_EQ(view->Children()->EntryOf(box.get()), nullptr);
}

TEST_F(UguiVirtualKeyboardViewTest, FacesAndBodiesAreLaidOutOnlyWhenTheirInputsChange) {
  Open(true);
  Tick();
  // Copies of the body and the text are kept, because the view goes on changing its own.
  const auto body = Key(0).appliedBody;
  const std::u16string before = Face(10).Text;
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Tick();
  // The counter covers writes to retained nodes, so an equal value means that a frame with
  // unchanged inputs touched none of them.
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  keyboard->isUpperCase = true;
  Tick();
  EXPECT_EQ(Face(10).Text, u"Q");
  EXPECT_EQ(before, u"q");
  EXPECT_EQ(Key(10).label->Text(), u"Q");
  // Upper case changes the text alone, so the body keeps the values applied before.
  EXPECT_EQ(Key(0).appliedBody, body);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
