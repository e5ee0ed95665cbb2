// The character selection screen against the local test server: taps on the
// strip of pedestals, the scrolling description box, the mirrored carousel
// arrow, and what the screen sets up for the game screen.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "LoginFlowFixture.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataNameChar.h"
#include "game/GameScreen.h"
#include "platform/PlatformTexture.h"
#include "render/FontTestSupport.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using Game::SelectCharScreen;
using Game::Localization::Caption;

class SelectCharScreenTest : public LoginFlowFixture {
 protected:
  void TearDown() override {
    Game::CheckVersionScreen::reachedCharSelect = false;
    LoginFlowFixture::TearDown();
    Game::GameFont::ResetForTests();
    Game::Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
    Game::IconManager::ResetForTests();
  }

  // Logs in to an account with the given characters and waits until the slots are at rest.
  std::shared_ptr<SelectCharScreen> SelectWith(const std::vector<std::u16string>& names) {
    Tools::AccountWorld::Account account{u"chon", u"pw", {}};
    for (const auto& name : names) account.characters.push_back({0, name, 0, 0, 0, true});
    accounts.AddAccount(account);
    auto login = ShowLogin();
    login->usernameTextBox->SetText(u"chon");
    login->passwordTextBox->SetText(u"pw");
    login->OnAction(LoginPCScreen::EnterGameAction, {}, nullptr);
    if (!FrameUntil([&] { return Current<SelectCharScreen>() != nullptr; })) return nullptr;
    auto select = Current<SelectCharScreen>();
    if (!FrameUntil([&] { return !select->AreSlotsSliding(); }, 200)) return nullptr;
    Frame();
    return select;
  }
  // A tap in layout units on the screen's own regions, after the tick that rebuilt them.
  static void TapAt(SelectCharScreen& screen, int32_t x, int32_t y) {
    screen.OnPointerPressed(x, y);
    screen.OnPointerReleased(x, y);
  }
  // A press at (x, y) dragged by (dx, dy) in two steps, then released there.
  static void DragBy(SelectCharScreen& screen, int32_t x, int32_t y, int32_t dx, int32_t dy) {
    screen.OnPointerPressed(x, y);
    screen.OnPointerDragged(x + dx / 2, y + dy / 2);
    screen.OnPointerDragged(x + dx, y + dy);
    screen.OnPointerReleased(x + dx, y + dy);
  }
  // The slot of every select request the server has had.
  std::vector<int> SelectedSlots() const {
    std::vector<int> slots;
    for (const auto& frame : FramesOf(-122, -127))
      slots.push_back(frame.payload.size() > 1 ? frame.payload[1] : -1);
    return slots;
  }
};

TEST_F(SelectCharScreenTest, TappingAnEmptyPedestalOfTheStripCreatesAndTheOccupiedOneSelects) {
  auto select = SelectWith({u"Mot"});
  ASSERT_NE(select, nullptr);
  const auto strip = select->ListView();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->orientation, 0);
  EXPECT_EQ(strip->width, SelectCharScreen::StripWidth);
  EXPECT_EQ(strip->cx, (DataCenter::GetInstance().widthScreen - SelectCharScreen::StripWidth) / 2);
  EXPECT_EQ(strip->cy, DataCenter::GetInstance().heightScreen - SelectCharScreen::StripHeight);
  const int32_t bottom = strip->cy + SelectCharScreen::StripHeight - 2;
  // The left item (the third pedestal) and the right one (the second) hold no character.
  for (const int32_t item : {0, 2}) {
    SCOPED_TRACE(item);
    TapAt(*select, strip->cx + item * SelectCharScreen::ItemSize + 58, bottom);
    EXPECT_TRUE(select->IsCreateMode());
    select->OnAction(SelectCharScreen::BackAction, {}, nullptr);
    ASSERT_FALSE(select->IsCreateMode());
    ASSERT_TRUE(FrameUntil([&] { return !select->AreSlotsSliding(); }, 200));
    Frame();
  }
  EXPECT_TRUE(SelectedSlots().empty());
  // The middle item's edge lies outside the character's own region: the strip selects slot 0.
  TapAt(*select, strip->cx + SelectCharScreen::ItemSize + 2, bottom);
  EXPECT_FALSE(select->IsCreateMode());
  ASSERT_TRUE(FrameUntil([&] { return !SelectedSlots().empty(); }));
  EXPECT_EQ(SelectedSlots(), std::vector<int>{0});
}

TEST_F(SelectCharScreenTest, TheSlotsFiguresAreBuiltFromTheirPartsAndStepTheirPose) {
  PaintSampleWorld();
  auto select = SelectWith({u"Kiba"});
  ASSERT_NE(select, nullptr);
  const auto entry = select->SlotEntry(0);
  ASSERT_TRUE(entry && entry->character);
  const auto& character = *entry->character;
  // The sample's legs and upper body.
  EXPECT_EQ(character.partLayers.size(), 2u);
  std::set<int32_t> poses;
  for (int i = 0; i < 12; ++i) {
    Frame();
    poses.insert(character.pose);
  }
  EXPECT_GT(poses.size(), 1u);
}

TEST_F(SelectCharScreenTest, TheStripsItemsFollowTheCarouselRoundTheCharacters) {
  auto select = SelectWith({u"Mot", u"Hai", u"Ba", u"Bon", u"Nam"});
  ASSERT_NE(select, nullptr);
  const auto strip = select->ListView();
  EXPECT_EQ(strip->itemCount, 5);
  // Four turns: the middle shows the fifth character and the left pedestal the second.
  for (int i = 0; i < 4; ++i) select->OnAction(SelectCharScreen::CarouselLeftAction, {}, nullptr);
  ASSERT_EQ(select->SlotEntry(2)->character->name, u"Hai");
  Frame();
  // The left item's outer edge, beside the character's own region.
  TapAt(*select, strip->cx + 2, strip->cy + SelectCharScreen::StripHeight - 2);
  ASSERT_TRUE(FrameUntil([&] { return !SelectedSlots().empty(); }));
  EXPECT_EQ(SelectedSlots(), std::vector<int>{1});
}

TEST_F(SelectCharScreenTest, ADragAlongTheStripScrollsItAndSelectsNothing) {
  auto select = SelectWith({u"Mot", u"Hai", u"Ba", u"Bon", u"Nam"});
  ASSERT_NE(select, nullptr);
  const auto strip = select->ListView();
  DragBy(*select, strip->cx + strip->width - 2, strip->cy + SelectCharScreen::StripHeight - 2, -130, 0);
  EXPECT_GT(strip->scrollIndex, 0);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(strip->scrollOffset, 0);
  EXPECT_FALSE(select->IsCreateMode());
  EXPECT_TRUE(SelectedSlots().empty());
}

TEST_F(SelectCharScreenTest, TheDescriptionBoxScrollsItsWrappedLinesUnderADrag) {
  auto select = SelectWith({u"Mot"});
  ASSERT_NE(select, nullptr);
  // Every character measures 8 pixels, 2 units: 55 characters fill the 110 units of the box.
  auto face = std::make_shared<Game::Testing::FixedFace>(8);
  Game::Graphics::ttfFace = Game::Graphics::seagullFace = Game::Graphics::rockwellFace =
      Game::Graphics::mangCauFace = face;
  Game::Graphics::fontAtlasZoom = 1;
  Game::GameFont::InitRenderers();
  const auto saved = Caption::classDescriptions;
  Caption::classDescriptions[1] =
      u"Lớp: Kiếm\nVị trí: Cận chiến ở hàng đầu, che chắn cho cả đội trước mọi đòn\nHệ: Lôi\nĐộ khó: Trung "
      u"bình\nSư phụ: Kakashi";
  select->OnAction(SelectCharScreen::CreateAction, {}, nullptr);
  ASSERT_TRUE(select->IsCreateMode());
  select->SelectLook(6);  // looks 5 to 8 take the descriptions of classes 0 to 3
  const auto box = select->ListView();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->orientation, 1);
  EXPECT_EQ(box->cx, DataCenter::GetInstance().widthScreen - 119);
  EXPECT_EQ(box->cy, 9);
  // The long second line wraps to 110 units, so there are more lines than the five texts.
  const auto& lines = select->DescriptionLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.front(), u"Lớp: Kiếm");
  EXPECT_EQ(lines[1], u"Vị trí: Cận chiến ở hàng đầu, che chắn cho cả đội trước");
  EXPECT_EQ(lines[2], u"mọi đòn");
  EXPECT_EQ(lines.back(), u"Sư phụ: Kakashi");
  EXPECT_EQ(box->itemCount, static_cast<int32_t>(lines.size()) + 1);
  Caption::classDescriptions = saved;

  ASSERT_TRUE(FrameUntil([&] { return select->IsPreviewShown(); }, 200));
  Frame();
  DragBy(*select, box->cx + 50, box->cy + box->height - 4, 0, -40);
  EXPECT_GT(box->scrollIndex, 0);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(box->scrollOffset, 0);
  EXPECT_TRUE(select->IsCreateMode());
  EXPECT_EQ(select->selectedLook, 6);
}

// A picture red in its left half and blue in its right half.
std::shared_ptr<Game::GameImage> HalfRedHalfBlue(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool left = x < w / 2;
      p[0] = left ? 0xFF : 0x00;
      p[1] = 0x00;
      p[2] = left ? 0x00 : 0xFF;
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

TEST_F(SelectCharScreenTest, TheLeftArrowPaintsTheRightArrowsPictureMirrored) {
  Game::IconManager::clientIcons[59] = HalfRedHalfBlue(88, 120);
  auto select = SelectWith({u"Mot", u"Hai", u"Ba", u"Bon"});
  ASSERT_NE(select, nullptr);
  ASSERT_FALSE(select->leftArrowButton->isHidden);
  ASSERT_FALSE(select->rightArrowButton->isHidden);
  EXPECT_EQ(select->leftArrowButton->imageTransform, SelectCharScreen::MirroredTransform);
  EXPECT_EQ(select->rightArrowButton->imageTransform, 0);
  Frame();
  // Layout units to the pixels of the headless screen.
  const int32_t unitsWide = DataCenter::GetInstance().widthScreen;
  const auto pixel = [&](const Game::Button& b, int32_t dx) {
    return host.PixelAt((b.cx + dx) * host.ScreenWidth() / unitsWide,
                        (b.cy + b.height / 2) * host.ScreenWidth() / unitsWide) &
           0xFFFFFFu;
  };
  for (const auto* button : {select->leftArrowButton.get(), select->rightArrowButton.get()})
    ASSERT_EQ(button->width, 22);
  EXPECT_EQ(pixel(*select->rightArrowButton, 3), 0xFF0000u);
  EXPECT_EQ(pixel(*select->rightArrowButton, 19), 0x0000FFu);
  EXPECT_EQ(pixel(*select->leftArrowButton, 3), 0x0000FFu);
  EXPECT_EQ(pixel(*select->leftArrowButton, 19), 0xFF0000u);
}

TEST_F(SelectCharScreenTest, ReachingTheScreenPreparesTheGameScreenAndListsTheClasses) {
  auto& data = DataCenter::GetInstance();
  data.charClassNames.clear();
  for (const auto* name : {u"Chưa chọn", u"Kiếm", u"Phi tiêu", u"Kunai"}) {
    auto entry = std::make_shared<Game::DataNameChar>(static_cast<int8_t>(data.charClassNames.size()));
    entry->name = name;
    data.charClassNames.push_back(entry);
  }
  Game::CheckVersionScreen::reachedCharSelect = false;
  auto select = SelectWith({u"Mot"});
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(Game::CheckVersionScreen::reachedCharSelect);
  ASSERT_NE(select->classOptions, nullptr);
  EXPECT_EQ(select->classOptions->labels, (std::vector<std::u16string>{u"Kiếm", u"Phi tiêu", u"Kunai"}));
  EXPECT_EQ(select->classOptions->values, (std::vector<int32_t>{0, 0, 0}));
  const auto game = Game::GameScreen::GetInstance();
  EXPECT_EQ(game->width, data.widthScreen);
  EXPECT_EQ(game->height, data.heightScreen);
  // The loading picture arrives through the main thread.
  EXPECT_TRUE(FrameUntil([] { return Game::GameScreen::loadingScreenImage != nullptr; }, 200));
}

}  // namespace
}  // namespace Nuvero::Testing
