/*
 * Puts a crafting window on screen for a test and reads it back as text. SetUp points the
 * DataCenter singleton at the fixture's screen and gives the player empty cells, so item templates
 * and bag items must be added before a window can use them. Open builds a window and makes it the
 * top one, and PaintedTexts paints it into a recording target and picks the texts out of the log.
 * TearDown undoes the screen settings.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/items/BagTabWindow.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/UiWindow.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

// Crafting windows on a 480 x 270 screen with the test fonts: an empty bag of 30 cells and
// empty worn sets, the crafting result handlers in `table`.
class CraftingWindowFixture : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(screen);
    // DataCenter outlives the test, so the old size is kept here and TearDown writes it back.
    oldScreenSize = {data.widthScreen, data.heightScreen};
    data.widthScreen = 480;
    data.heightScreen = 270;
    auto& player = *Player();
    player.arrItemBag.assign(30, nullptr);
    player.arrItemBody.assign(16, nullptr);
    player.arrItemBody2.assign(16, nullptr);
    CraftingMessageHandlers::Register(table);
  }
  void TearDown() override {
    screen->windowStack.clear();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(nullptr);
    data.widthScreen = oldScreenSize.first;
    data.heightScreen = oldScreenSize.second;
    GameWorldFixture::TearDown();
  }

  static void Template(int16_t id, int8_t type, int16_t levelNeed, std::u16string name, bool stacks = false) {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    // The vector is indexed by id and only ever grows here: id 160 in an empty list makes 161
    // entries, the others null.
    if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->name = std::move(name);
    templ->isXepChong = stacks;
    templates[static_cast<size_t>(id)] = templ;
  }

  // The window built in its two steps, opened as the screen's top window.
  template <class TWindow, class... Args>
  std::shared_ptr<TWindow> Open(Args&&... args) {
    auto window = MakeBagTabWindow<TWindow>(screen.get(), std::forward<Args>(args)...);
    screen->OpenWindow(window);
    screen->topWindow = window.get();
    TakeQueued();
    return window;
  }

  // The texts one painted frame of the window shows, in order.
  static std::vector<std::u16string> PaintedTexts(UiWindow& window) {
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    window.Paint(g);
    g.EndFrame();
    std::vector<std::u16string> texts;
    for (const std::string& line : target.Log()) {
      if (line.rfind("text '", 0) != 0) continue;
      // The search runs from the end, so a quote inside the text does not cut it short. In "text
      // 'Abc' at (5" the end is 9, and substr(6, 3) gives Abc.
      const size_t end = line.rfind("' at (");
      texts.push_back(TextUtils::FromUtf8(line.substr(6, end - 6)));
    }
    return texts;
  }
  static bool Painted(UiWindow& window, const std::u16string& text) {
    const auto texts = PaintedTexts(window);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  CommandTable table;
  std::pair<int32_t, int32_t> oldScreenSize;
};

}  // namespace Nuvero::Game::Testing
