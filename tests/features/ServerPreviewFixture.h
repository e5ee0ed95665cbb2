/*
 * Sets up a game world where crafting windows can be opened, clicked and fed server answers
 * without a connection. SetUp fills the shared template tables by id, empties the bag and
 * registers the crafting handlers on the fixture's own command table. A test then places items,
 * opens a window, and either clicks an action straight into its handler or dispatches a
 * sub-command through that table. Results are read from the bag, the info lines or the question on
 * top.
 */
#pragma once

// The identical-item combine and item exchange windows on the game screen, with the player's bag,
// a few equipment and crystal templates, and the crafting commands registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/items/BagTabWindow.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

class ServerPreviewFixture : public GameWorldFixture {
 protected:
  using ItemPtr = std::shared_ptr<Item>;
  static constexpr int16_t Helmet = 20;     // type 0, "Mũ 6x"
  static constexpr int16_t Armor = 21;      // type 1
  static constexpr int16_t Helmet7x = 22;   // type 0, "Mũ 7x"
  static constexpr int16_t Crystal = 30;    // stacks
  static constexpr int32_t GemOption = 50;  // an inlaid gem: option type 8

  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // Ids index the template tables directly, so each table is sized before an entry is stored:
    // 200 slots cover template 30, and 800 cover option 700.
    data.itemTemplates.resize(200);
    Template(Helmet, 0, false, u"Mũ 6x");
    Template(Armor, 1, false, u"Áo 6x");
    Template(Helmet7x, 0, false, u"Mũ 7x");
    Template(Crystal, 25, true, u"Tinh thể");
    data.itemOptionTemplates.resize(800);
    for (int32_t id : {GemOption, 700, 1}) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      option->type = static_cast<int8_t>(id == GemOption ? ItemOptionTemplate::TypeGem : 0);
      data.itemOptionTemplates[static_cast<size_t>(id)] = option;
    }
    Player()->arrItemBag.assign(20, nullptr);
    CraftingMessageHandlers::Register(table);
  }

  static void Template(int16_t id, int8_t type, bool stacks, const std::u16string& name) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->isXepChong = stacks;
    templ->name = name;
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
  }

  // An item in a bag cell.
  ItemPtr Put(int32_t cell, int16_t id, int32_t amount = 1, const std::u16string& options = u"") {
    // The item records its own cell, so its index and its place in the bag agree. An occupied cell
    // is overwritten, and a cell outside the bag makes at() throw.
    auto item = std::make_shared<Item>(id);
    item->amount = amount;
    item->index = cell;
    item->containerType = 0;
    item->strOptions = options;
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = item;
    return item;
  }

  template <class TWindow, class... Args>
  std::shared_ptr<TWindow> Open(Args&&... args) {
    auto window = MakeBagTabWindow<TWindow>(screen.get(), std::forward<Args>(args)...);
    screen->OpenWindow(window);
    // Whatever opening the window queued or announced is dropped, so a test sees only what its own
    // actions cause.
    TakeQueued();
    ToastMessage::GetInstance().Clear();
    return window;
  }

  template <class T>
  static void Click(T& target, int32_t action) {
    // The handler is called directly with an empty region, so no hit test decides whether the
    // action arrives.
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), 0, 0);
  }

  // The question on top, or empty.
  std::u16string Question() {
    auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
    if (dialog == nullptr) return {};
    // The text is copied before the dialog is closed, since closing may release it. A second call
    // therefore looks at whatever lay beneath.
    auto text = dialog->message;
    screen->CloseWindow(dialog);
    return text;
  }

  // An equipment record as the server writes it, ending with its cell.
  static void WriteEquipment(DataWriter& w, int16_t id, int16_t cell, const std::u16string& options = u"") {
    w.WriteShort(id);
    w.WriteBoolean(false);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(0);
    w.WriteUTF(options);
    w.WriteShort(cell);
  }

  void DispatchSub(int8_t sub, const std::vector<uint8_t>& payload) {
    // The sub-command travels as the first payload byte in two's complement: -56 becomes 0xC8.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(sub)};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    Message msg(-123, bytes);
    table.Dispatch(msg);
  }

  // The info lines of a window, texts and colours.
  template <class TWindow>
  static std::vector<std::pair<std::u16string, int32_t>> Lines(TWindow& window) {
    // The lines are rebuilt before they are read. Texts and colours pair by position, so there
    // must be a colour for each text.
    window.RefreshInfoLines();
    std::vector<std::pair<std::u16string, int32_t>> lines;
    const auto texts = window.InfoTexts();
    const auto colors = window.InfoColors();
    for (size_t i = 0; i < texts.size(); ++i) lines.emplace_back(texts[i], colors[i]);
    return lines;
  }

  const std::vector<ItemPtr>& Bag() { return Player()->arrItemBag; }

  CommandTable table;
};

}  // namespace Nuvero::Game::Testing
