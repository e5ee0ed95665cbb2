/*
 * Reads the live user interface for the debug bridge: it writes a JSON snapshot of the current
 * screen and finds targets to press. Hits gathers the touch regions of the top window and its
 * visible controls; the Find methods pick one by text or id, and ItemOf moves it onto a list item.
 * The snapshot and the hits add the same owner offsets to region centres, so positions read from
 * one fit the other. Nothing here takes a lock on the interface objects, so calls belong on the
 * thread that changes them.
 */
#include "automation/DebugState.h"

#include "automation/DebugLog.h"
#include "automation/Json.h"
#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/FallbackDraws.h"
#include "ui/MainScreen.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"
#include "world/Character.h"

namespace Nuvero::Game::Debugging {

// Template arguments go first because they may contain "::" themselves: "A::B<C::D>" becomes
// "A::B" and then "B", where searching at once would give "D>".
std::string DebugState::SimpleName(const std::type_info& type) {
  std::string name = DebugLog::TypeName(type);
  // Template arguments are not part of the class name.
  if (size_t open = name.find('<'); open != std::string::npos) name.resize(open);
  if (size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

MainScreen* DebugState::CurrentScreen() {
  return DataCenter::GetInstance().currentScreen.get();
}

// Texts that are empty, too long or already listed are left out, never shortened; the others keep
// the order in which they were found.
void DebugState::AddText(std::vector<std::u16string>& list, const std::u16string& text) {
  if (text.empty() || text.size() >= MaxTextLength) return;
  for (const auto& listed : list)
    if (listed == text) return;
  list.push_back(text);
}

std::vector<std::u16string> DebugState::TextsOf(const UiComponent* component) {
  std::vector<std::u16string> list;
  if (component == nullptr) return list;
  // The entry is pushed directly and not through AddText, so even an empty box is listed, as
  // "[input] ". A password box returns before its fields are collected, which would otherwise
  // reveal the text.
  if (const auto* box = dynamic_cast<const Game::TextBox*>(component)) {
    // A password box shows as many stars as it holds characters, and nothing else.
    if (box->inputType == 1) {
      list.push_back(u"[input] " + std::u16string(box->text.size(), u'*'));
      return list;
    }
    list.push_back(u"[input] " + box->text);
  }
  CollectFieldTexts(*component, list);
  return list;
}

namespace {
std::u16string Joined(const std::vector<std::u16string>& texts) {
  std::u16string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += u" | ";
    joined += texts[i];
  }
  return joined;
}

// Adds one hit per touch region, placed at the region's centre. Regions are relative to their
// owner: an owner at cx 100 with a region centre of 20 gives X 120.
void AddHits(std::vector<DebugState::Hit>& hits, const UiComponent& owner) {
  if (!owner.touchRegions) return;
  const std::u16string text = Joined(DebugState::TextsOf(&owner));
  const std::string name = DebugState::SimpleName(&owner);
  for (const auto& region : owner.touchRegions->regions) {
    const std::u16string own = DebugState::RegionText(owner, region);
    // The region's own text comes before the owner's, and the separator is used only when both
    // exist.
    auto& hit =
        hits.emplace_back(owner.cx + region.GetCenterX(), owner.cy + region.GetCenterY(), name,
                          region.actionId, own.empty() || text.empty() ? own + text : own + u" | " + text);
    // A bare pointer, valid only as long as the region keeps its scroll view; use it in the same
    // job that made the hit.
    hit.List = region.scrollView.get();
    hit.ListX = owner.cx + region.left;
    hit.ListY = owner.cy + region.top;
  }
}
}  // namespace

// The window's own regions come first, then those of its controls in their order, and the index of
// the Find methods counts in this order. Hidden controls are skipped, disabled ones are not.
// Without a screen or top window the list is empty.
std::vector<DebugState::Hit> DebugState::Hits() {
  std::vector<Hit> hits;
  MainScreen* screen = CurrentScreen();
  if (screen == nullptr || screen->topWindow == nullptr) return hits;
  const UiContainer& window = *screen->topWindow;
  AddHits(hits, window);
  for (const auto& control : window.controls) {
    if (control && !control->isHidden) AddHits(hits, *control);
  }
  return hits;
}

// Matches any part of a hit's text, ignoring case. The index counts matches from 0, so 1 gives the
// second one; a negative or too large index finds nothing.
std::optional<DebugState::Hit> DebugState::FindByText(const std::u16string& text, int32_t index) {
  const std::u16string wanted = TextUtils::ToLower(text);
  int32_t seen = 0;
  for (auto& hit : Hits()) {
    if (TextUtils::ToLower(hit.Text).find(wanted) == std::u16string::npos) continue;
    if (seen++ == index) return hit;
  }
  return std::nullopt;
}

std::optional<DebugState::Hit> DebugState::FindById(int32_t id, int32_t index) {
  int32_t seen = 0;
  for (auto& hit : Hits()) {
    if (hit.Id != id) continue;
    if (seen++ == index) return hit;
  }
  return std::nullopt;
}

// Moves a hit from its region's centre to the centre of one list item, counted from 0. Gives none
// when the hit has no list or the item does not exist.
std::optional<DebugState::Hit> DebugState::ItemOf(const Hit& hit, int32_t item) {
  const ScrollView* list = hit.List;
  if (list == nullptr || item < 0 || item >= list->itemCount || list->itemSize <= 0) return std::nullopt;
  // Distance of the item's centre from the visible start of the list: item 3 of size 40 with a
  // scroll offset of 60 gives 120 - 60 + 20 = 80, while item 0 gives -40 and is refused.
  const int32_t along = item * list->itemSize - list->scrollOffset + list->itemSize / 2;
  // An item scrolled out of the list cannot be pressed.
  if (along < 0 || along >= (list->orientation == 1 ? list->height : list->width)) return std::nullopt;
  Hit pressed = hit;
  // Orientation 1 runs downwards, so the distance goes to Y and X takes the middle of the list;
  // otherwise the two are swapped.
  if (list->orientation == 1) {
    pressed.X = hit.ListX + list->width / 2;
    pressed.Y = hit.ListY + along;
  } else {
    pressed.X = hit.ListX + along;
    pressed.Y = hit.ListY + list->height / 2;
  }
  return pressed;
}

// The index counts text boxes only, hidden ones included, so it differs from the "index" of a part
// in the snapshot, which counts all controls.
Game::TextBox* DebugState::TextBox(int32_t index) {
  MainScreen* screen = CurrentScreen();
  if (screen == nullptr || screen->topWindow == nullptr) return nullptr;
  int32_t seen = 0;
  for (const auto& control : screen->topWindow->controls) {
    auto* box = dynamic_cast<Game::TextBox*>(control.get());
    if (box == nullptr) continue;
    if (seen++ == index) return box;
  }
  return nullptr;
}

// ---- The snapshot ----------------------------------------------------------------------

void DebugState::PutText(Json& json, const char* name, const std::u16string* value) {
  // Game text has no null: an empty text counts as none.
  if (value != nullptr && !value->empty()) json.Put(name, *value);
}

void DebugState::WriteCharacter(Json& json) {
  const auto me = Character::GetInstance();
  json.ObjectField("char").Put("loaded", true);
  PutText(json, "name", &me->name);
  PutText(json, "username", &me->username);
  json.Put("hp", me->hp).Put("mp", me->mp).Put("hpFull", me->hpFull).Put("mpFull", me->mpFull);
  json.Put("bac", me->bac).Put("bacKhoa", me->bacKhoa).Put("vang", me->vang).Put("vangKhoa", me->vangKhoa);
  json.Put("exp", me->exp);
  json.Put("idChar", me->idChar).Put("idClass", me->idClass).Put("idhe", me->idhe);
  json.Put("gioiTinh", me->gioiTinh).Put("typePK", me->typePK);
  json.Put("sachChienDau", me->sachChienDau).Put("levelCheTao", me->levelCheTao).Put("hoatLuc", me->hoatLuc);
  json.Put("taiPhu", me->taiPhu).Put("hopTheLevel", me->hopTheLevel);
  const int32_t cx = me->cx, cy = me->cy;
  json.Put("cx", cx).Put("cy", cy);
  try {
    const auto screen = GameScreen::GetInstance();
    // Both numbers are read before either is written, so a failure to get the screen leaves
    // neither member behind.
    const int16_t mapId = screen->mapID, zoneId = screen->zoneID;
    json.Put("mapID", mapId).Put("zoneID", zoneId);
  } catch (const std::exception&) {
    // Without a game screen the map members are left out.
  }
  json.CloseObject();
}

void DebugState::AddToasts(Json& json, const std::u16string* current,
                           const std::vector<std::u16string>& queue) {
  // The notice on show comes before the waiting ones; empty texts are skipped.
  if (current != nullptr && !current->empty()) json.Value(*current);
  for (const auto& text : queue)
    if (!text.empty()) json.Value(text);
}

void DebugState::WriteFallbackDraws(Json& json) {
  json.Put("fallbackDraws", FallbackDraws::Count());
  json.ArrayField("missingPictures");
  for (const auto& name : FallbackDraws::Missing()) json.Value(name);
  json.CloseArray();
}

void DebugState::WriteToasts(Json& json) {
  json.ArrayField("toasts");
  // Entries are told apart by identity and not by text, so two separate notices with the same
  // words are both listed.
  const auto add = [&json](const ScreenNoticeChannel& channel) {
    std::vector<std::u16string> queued;
    queued.reserve(channel.queue.size());
    // The entry on show is also the queue head: it is listed once.
    for (const auto& entry : channel.queue)
      if (entry && entry != channel.current) queued.push_back(entry->text);
    AddToasts(json, channel.current ? &channel.current->text : nullptr, queued);
  };
  add(TopNotice::GetInstance());
  add(ToastMessage::GetInstance());
  add(WorldChatBanner::GetInstance());
  add(MapNameBanner::GetInstance());
  json.CloseArray();
}

// The offset is the owner's position, which turns region centres into coordinates that the tap
// route takes unchanged. A null set still writes an empty "clicks" array.
void DebugState::WriteRegions(Json& json, const TouchRegionSet* set, int32_t offsetX, int32_t offsetY) {
  json.ArrayField("clicks");
  if (set != nullptr) {
    for (const auto& region : set->regions) {
      json.OpenObject()
          .Put("id", region.actionId)
          .Put("x", offsetX + region.GetCenterX())
          .Put("y", offsetY + region.GetCenterY())
          .Put("w", region.GetWidth())
          .Put("h", region.GetHeight())
          .CloseObject();
    }
  }
  json.CloseArray();
}

void DebugState::WriteTexts(Json& json, const UiComponent& component) {
  json.ArrayField("texts");
  for (const auto& text : TextsOf(&component)) json.Value(text);
  json.CloseArray();
}

void DebugState::WriteDialog(Json& json, const UiContainer& window, bool active) {
  json.OpenObject()
      .Put("window", SimpleName(&window))
      .Put("active", active)
      .Put("layer", window.layer)
      .Put("x", window.cx)
      .Put("y", window.cy)
      .Put("w", window.width)
      .Put("h", window.height);
  WriteSelection(json, window);
  WriteTexts(json, window);
  WriteRegions(json, window.touchRegions.get(), window.cx, window.cy);
  json.ArrayField("parts");
  for (size_t i = 0; i < window.controls.size(); ++i) {
    // Empty slots are skipped but still counted, so "index" is the position in the window's
    // control list and may have gaps.
    const UiControl* control = window.controls[i].get();
    if (control == nullptr) continue;
    json.OpenObject()
        .Put("index", i)
        .Put("type", SimpleName(control))
        .Put("x", control->cx)
        .Put("y", control->cy)
        .Put("w", control->width)
        .Put("h", control->height)
        .Put("hidden", control->isHidden)
        .Put("disabled", control->isDisabled)
        .Put("focused", control->hasFocus);
    WriteTexts(json, *control);
    WriteRegions(json, control->touchRegions.get(), control->cx, control->cy);
    json.CloseObject();
  }
  json.CloseArray();
  json.CloseObject();
}

std::string DebugState::ToJson() {
  MainScreen* screen = CurrentScreen();
  // Without a screen the reply has this single member, so readers must not expect the others.
  if (screen == nullptr) return "{\"screen\":\"none\"}";
  const auto& data = DataCenter::GetInstance();
  Json json;
  json.OpenObject()
      .Put("screen", SimpleName(screen))
      .Put("width", data.widthScreen)
      .Put("height", data.heightScreen)
      .Put("zoomLevel", data.zoomLevel())
      .Put("zoomLevelScreen", data.zoomLevelScreen())
      .Put("activeWindow", SimpleName(screen->topWindow));
  WriteCharacter(json);
  WriteToasts(json);
  WriteFallbackDraws(json);
  json.ArrayField("windows");
  // Windows are listed in stack order, and only the one that is the screen's top window is marked
  // active; that is also the only window searched for hits and text boxes.
  for (const auto& window : screen->windowStack) {
    if (window) WriteDialog(json, *window, window.get() == screen->topWindow);
  }
  json.CloseArray();
  WriteWorld(json);
  json.CloseObject();
  return json.ToString();
}

}  // namespace Nuvero::Game::Debugging
