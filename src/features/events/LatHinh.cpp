/*
 * Runs a card-picking board as a small state machine driven by painting. Pick sends the chosen
 * index and aims the cards at the picked one, while Read stores the answer whenever it arrives.
 * RunFrameLogic moves the cards one step, records the draw commands and reveals the result once
 * both the motion and the answer are ready. NewBoard then starts a short spin, after which the
 * cards are discarded and the next frame deals fresh ones. The state is shared through selectItem
 * (a pick is held), ran (its reveal is pending), isReadItem (an unused answer is in) and the two
 * deadlines delayOpen and delayOpen2.
 */
#include "features/events/LatHinh.h"

#include <cstdlib>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "net/GameService.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t WindowWidth = 160;
constexpr int32_t WindowHeight = 180;
constexpr int32_t ButtonStyle = -100;
constexpr int32_t IconOffsetX = 14;
constexpr int32_t IconOffsetY = 15;
constexpr int32_t CentreAnchor = 3;
// A card's step budget: 200 gathers onto a pick in 8 frames, 50 flies home in 2.
constexpr int32_t GatherBudget = 200;
constexpr int32_t HomeBudget = 50;
constexpr int32_t BudgetPerFrame = 25;

int32_t Rotation(int32_t step) {
  return Utils::GetRotationStepAngle(static_cast<int8_t>(step));
}

// One axis of a card's move toward its target; true when the card moved.
bool StepAxis(int32_t& pos, int32_t& target, int32_t& count, int32_t frames) {
  if (target <= 0) return false;
  // Arrival is noticed on the frame after the last step: that last step still returns true, and
  // only the next call clears the target and returns false.
  if (pos == target) {
    target = 0;
    return false;
  }
  // The distance is measured once, so the speed stays constant instead of shrinking as the card
  // nears its target.
  if (count == -1) count = target - pos;
  // The division truncates: 35 pixels over 8 frames gives a step of 4, so eight frames cover 32
  // and a ninth covers the last 3, clamped to the target. Zero frames means one pixel at a time.
  int32_t step = frames == 0 ? 0 : std::abs(count) / frames;
  if (step < 1) step = 1;
  if (pos < target)
    pos = pos + step > target ? target : pos + step;
  else
    pos = pos - step < target ? target : pos - step;
  return true;
}

}  // namespace

LatHinh::LatHinh(MainScreen* ownerScreen) : TitledFeatureWindow(ownerScreen, TieuDe) {
  // Twice the clock lies far in the future, which keeps StepCard from moving cards until Pick sets
  // a real time. Shuffled cards pass because of their move flag.
  delayOpen = 2 * Utils::DeviceTime();
  layer = 2;
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
  const int32_t row = PercentOf(WindowHeight, 87);
  btn_TuLat =
      std::make_shared<Button>(width / 2 - 75, row, 0, 0, u"Lật Hình", this, RandomPickAction, ButtonStyle);
  btn_ThayDoi =
      std::make_shared<Button>(width / 2 - 20, row, 0, 0, u"Pelmorix", this, ShuffleAction, ButtonStyle);
  btn_ThuLai =
      std::make_shared<Button>(width / 2 + 35, row, 0, 0, u"Thử Lại", this, NewBoardAction, ButtonStyle);
  // Stays disabled until a reveal has taken place.
  btn_ThuLai->SetDisabled(true);
  AddControl(btn_TuLat);
  AddControl(btn_ThayDoi);
  AddControl(btn_ThuLai);
}

int32_t LatHinh::HomeX(int32_t index) const {
  // A width of 160 gives 144 / 35 = 4 columns, so card 5 sits in column 1, row 1, at x = 35 + 8 +
  // 6 = 49 and y = 35 + 35 = 70.
  const int32_t columns = PercentOf(width, 90) / CellSize;
  return (index % columns) * CellSize + width / 20 + 6;
}

int32_t LatHinh::HomeY(int32_t index) const {
  const int32_t columns = PercentOf(width, 90) / CellSize;
  return (index / columns) * CellSize + CellSize;
}

void LatHinh::Read(Message& msg) {
  // The board needs the ids of its twelve cards; the ids after them may be left out.
  if (msg.Available() < CardCount * 2) {
    Utils::Println("LatHinh: an answer of " + std::to_string(msg.Available()) +
                   " bytes holds fewer than twelve card ids; dropped");
    return;
  }
  try {
    // Read into a local array first, so an exception midway leaves the previous idItem and
    // isReadItem untouched.
    std::array<int16_t, AnswerIdCount> ids{};
    for (auto& id : ids) id = msg.ReadShort();
    idItem = ids;
    isReadItem = true;
  } catch (const std::exception& error) {
    Utils::Println(std::string("LatHinh: reading the answer failed: ") + error.what());
  }
}

bool LatHinh::CheckVeMayMan() {
  auto player = Character::GetInstance();
  // Without a player there is no bag to search, and Pick then reports a missing ticket.
  if (!player) return false;
  for (const auto& item : player->arrItemBag)
    if (item && item->id == LuckyTicketTemplate) return true;
  return false;
}

void LatHinh::SelectCard(int32_t index) {
  try {
    GameService::FlipCard(index);
  } catch (const std::exception&) {
    // The board gathers and waits all the same.
  }
}

void LatHinh::Pick(int32_t index) {
  // One pick per board: selectItem stays set until RunFrameLogic clears the board.
  if (index < 0 || index >= CardCount || IsPicked()) return;
  if (!CheckVeMayMan()) {
    if (auto* owner = Screen()) owner->ShowMessage(NoTicketText, ErrorColor);
    return;
  }
  const auto& card = arrayBoxItem[static_cast<size_t>(index)];
  // The cards are created by the first painted frame, so before it there is nothing to pick.
  if (!card) return;
  btn_TuLat->SetDisabled(true);
  btn_ThayDoi->SetDisabled(true);
  SelectCard(index);
  selectItem = card;
  selectedCardIndex = index;
  ran = true;
  // Opens the time gate in StepCard and also starts the minimum wait before the reveal.
  delayOpen = Utils::DeviceTime();
  // The picked card is included; its target is its own home cell.
  for (const auto& other : arrayBoxItem) {
    if (!other) continue;
    other->x2 = card->xMain;
    other->y2 = card->yMain;
    other->countX = other->countY = -1;
  }
}

void LatHinh::Shuffle() {
  // RunFrameLogic enables this button again on a frame in which nothing moved and no card is
  // picked.
  btn_ThayDoi->SetDisabled(true);
  std::vector<std::shared_ptr<BoxItem>> a;
  for (const auto& card : arrayBoxItem)
    if (card) a.push_back(card);
  // Cards are drawn from one list and destinations from the other, each without replacement, so
  // every cell is given out exactly once. A card may draw itself and stay where it is.
  auto b = a;
  while (!a.empty() && !b.empty()) {
    const auto pi = static_cast<size_t>(Utils::NextInt(static_cast<int32_t>(a.size())));
    auto p = a[pi];
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(pi));
    const auto qi = static_cast<size_t>(Utils::NextInt(static_cast<int32_t>(b.size())));
    auto q = b[qi];
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(qi));
    // Takes q's current x, which this loop never changes, rather than its xMain, which may already
    // have been reassigned.
    p->xMain = p->x2 = q->x;
    p->yMain = p->y2 = q->y;
    p->countX = p->countY = -1;
    p->move = true;
  }
}

void LatHinh::NewBoard() {
  // Pressing again before the deadline pushes it back and restarts the spin.
  delayOpen2 = Utils::DeviceTime() + NewBoardDelayMillis;
  for (const auto& card : arrayBoxItem) {
    if (!card) continue;
    card->tick = 0;
    card->isChange = true;
  }
}

void LatHinh::OnClick(const TouchRegion& region, int32_t, int32_t) {
  const int32_t action = region.actionId;
  if (action >= FirstCardAction && action < FirstCardAction + CardCount) {
    Pick(action - FirstCardAction);
    return;
  }
  switch (action) {
    case RandomPickAction:
      // Card touches reach Pick directly, without looking at this button's state; Pick's own check
      // stops a second pick there.
      if (!btn_TuLat->isDisabled && !IsPicked()) Pick(Utils::NextInt(CardCount));
      return;
    case ShuffleAction:
      if (!btn_ThayDoi->isDisabled) Shuffle();
      return;
    case NewBoardAction:
      if (!btn_ThuLai->isDisabled) NewBoard();
      return;
    default:
      return;
  }
}

void LatHinh::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  for (int32_t i = 0; i < CardCount; ++i) {
    const auto& card = arrayBoxItem[static_cast<size_t>(i)];
    // The region follows the card's home cell while the action keeps its array index: card 0
    // shuffled into another cell still sends index 0.
    const int32_t x = card ? card->xMain : HomeX(i);
    const int32_t y = card ? card->yMain : HomeY(i);
    regions.emplace_back(FirstCardAction + i, x, y, x + CellSize, y + CellSize, nullptr, this);
  }
}

std::optional<int32_t> LatHinh::TemplateIcon(int32_t templateId) {
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  if (templateId >= 0 && static_cast<size_t>(templateId) < templates.size() &&
      templates[static_cast<size_t>(templateId)])
    return templates[static_cast<size_t>(templateId)]->idIcon;
  // This runs for each drawn icon on each frame; insert reports true only for a new id, which
  // keeps the log to one line per id.
  if (missingTemplates.insert(templateId).second)
    Utils::Println("LatHinh: no item template " + std::to_string(templateId) +
                   "; its card shows an empty slot");
  return std::nullopt;
}

void LatHinh::AddIconOf(int32_t templateId, int32_t xoay, const BoxItem& card, bool sang) {
  if (auto icon = TemplateIcon(templateId))
    GhiIcon(*icon, xoay, card.x + IconOffsetX, card.y + IconOffsetY, sang);
}

void LatHinh::GhiO(int32_t x, int32_t y, std::shared_ptr<Item> item, bool chon, bool sang, float doSang) {
  lenhVe.push_back({KieuVe::O, x, y, std::move(item), chon, 0, 0, sang, doSang});
}

void LatHinh::GhiNenToi(int32_t x, int32_t y) {
  lenhVe.push_back({KieuVe::NenToi, x, y, nullptr, false, 0, 0, false, 0});
}

void LatHinh::GhiIcon(int32_t idIcon, int32_t xoay, int32_t x, int32_t y, bool sang) {
  lenhVe.push_back({KieuVe::Icon, x, y, nullptr, false, idIcon, xoay, sang, DoSangThe});
}

// budget and moved are shared by all cards of a frame, so a card sees what earlier cards left in
// them. A move flag is cleared only if no card up to and including this one has moved in the
// frame.
void LatHinh::StepCard(BoxItem& card, int32_t& budget, bool& moved, int64_t now) {
  if (now < delayOpen && !card.move) return;
  if (card.move)
    budget = 0;
  else if (card.idTemp != -1)
    budget = HomeBudget;
  const int32_t frames = budget / BudgetPerFrame;
  if (StepAxis(card.x, card.x2, card.countX, frames)) moved = true;
  if (StepAxis(card.y, card.y2, card.countY, frames)) {
    moved = true;
    return;
  }
  if (!moved) card.move = false;
}

void LatHinh::RunFrameLogic() {
  const int64_t now = Utils::DeviceTime();
  lenhVe.clear();
  for (int32_t i = 0; i < CardCount; ++i) {
    // A face-down item is only read, never changed: each slot keeps the one it was given.
    auto& faceDown = arrayI[static_cast<size_t>(i)];
    if (!faceDown) faceDown = std::make_shared<Item>(FaceDownTemplate);
    auto& card = arrayBoxItem[static_cast<size_t>(i)];
    if (card) continue;
    card = std::make_shared<BoxItem>();
    card->x = card->xMain = HomeX(i);
    card->y = card->yMain = HomeY(i);
    card->item = faceDown;
  }
  ++tick;
  for (const auto& card : arrayBoxItem) {
    // While gathering or flying home the slots stay at the home cells and only the icons travel;
    // in a shuffle the slots travel too.
    if (card->move)
      GhiO(card->x, card->y, nullptr, false, false, 0);
    else
      GhiO(card->xMain, card->yMain, nullptr, false, false, 0);
  }
  if (selectItem && ran) {
    GhiO(selectItem->x, selectItem->y, nullptr, true, false, 0);
    GhiNenToi(selectItem->x + 2, selectItem->y + 2);
  }
  // The glow lasts 6 of every 40 frames, for tick % 40 from 0 to 5.
  const bool glowing = tick % ChuKySang <= PhatSang;
  int32_t budget = GatherBudget;
  bool moved = false;
  for (const auto& card : arrayBoxItem) {
    if (card->isChange) {
      card->range2 = (card->range2 + 1) % 11;
      ++card->tick;
      // For its first nine spinning frames a card shows its own face, and from the tenth the spin
      // template.
      const int32_t shown = card->tick > 9       ? SpinTemplate
                            : card->idTemp != -1 ? card->idTemp
                            : card->item         ? card->item->id
                                                 : -1;
      if (shown >= 0) AddIconOf(shown, Rotation(card->range2), *card, true);
    } else if (card != selectItem) {
      if (selectItem) card->range2 = (card->range2 + 1) % 11;
      if (card->idTemp != -1)
        AddIconOf(card->idTemp, 0, *card, false);
      else if (card->item)
        AddIconOf(card->item->id, Rotation(card->range2), *card, !selectItem && glowing);
    }
    StepCard(*card, budget, moved, now);
  }
  if (!selectItem && !moved) btn_ThayDoi->SetDisabled(false);
  // The answer may come before or after the cards have gathered; the reveal waits for both.
  // Clearing ran and isReadItem makes it happen once per pick.
  if (selectItem && now - delayOpen >= RevealDelayMillis && !moved && ran && isReadItem && idItem) {
    ran = false;
    isReadItem = false;
    btn_ThuLai->SetDisabled(false);
    for (int32_t k = 0; k < CardCount; ++k) {
      const auto& card = arrayBoxItem[static_cast<size_t>(k)];
      const int16_t id = (*idItem)[static_cast<size_t>(k)];
      if (card == selectItem) {
        card->item = std::make_shared<Item>(id);
      } else {
        card->x2 = card->xMain;
        card->y2 = card->yMain;
        card->countX = card->countY = -1;
        card->idTemp = id;
      }
    }
  }
  if (selectItem && !ran && !selectItem->isChange)
    GhiO(selectItem->x, selectItem->y, selectItem->item, true, glowing, DoSangTheChinh);
  if (delayOpen2 != 0 && now >= delayOpen2) {
    delayOpen2 = 0;
    btn_ThayDoi->SetDisabled(false);
    btn_TuLat->SetDisabled(false);
    btn_ThuLai->SetDisabled(true);
    delayOpen = 2 * now;
    selectItem = nullptr;
    // Done last, since the code above dereferences the cards without a null check; the commands
    // already recorded still paint this frame, and the next one deals new cards.
    arrayBoxItem.fill(nullptr);
  }
}

void LatHinh::PaintBoard(Graphics& g) const {
  for (const auto& command : lenhVe) {
    // The shader is set and reset around each bright command, so the brightness does not carry
    // over to the next one.
    if (command.sang) g.BeginContrastBrightness(DoTuongPhan, command.doSang);
    switch (command.kieu) {
      case KieuVe::O:
        SizedEntity::PaintItemSlotAlt(g, command.x, command.y, command.item, command.chon);
        break;
      case KieuVe::NenToi:
        ResourceUtils::DrawClientIconStretched(g, BackdropIcon, 0, command.x, command.y, BackdropSize,
                                               BackdropSize);
        break;
      case KieuVe::Icon:
        IconManager::DrawClientIcon(g, command.idIcon, command.xoay, command.x, command.y, CentreAnchor);
        break;
    }
    if (command.sang) g.ResetShader();
  }
}

void LatHinh::Paint(Graphics& g) {
  TitledFeatureWindow::Paint(g);
  TranslateTo(g, GetScreenX(), GetScreenY());
  // Each paint advances the animation by one step, so its speed follows the frame rate.
  RunFrameLogic();
  PaintBoard(g);
}

}  // namespace Nuvero::Game
