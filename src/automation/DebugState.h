#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Nuvero::Game {
class MainScreen;
class ScrollView;
class TextBox;
class TouchRegion;
class TouchRegionSet;
class UiComponent;
class UiContainer;
}  // namespace Nuvero::Game

namespace Nuvero::Game::Debugging {

class Json;

// What the debug bridge sees of the client: the snapshot of "/state", the touch
// targets of the top window that "/click" searches and the text boxes that
// "/settext" fills. Main thread only (inside bridge jobs); nothing is kept
// between calls.
class DebugState {
 public:
  // A text this long or longer is not listed.
  static constexpr size_t MaxTextLength = 160;
  // Of a text array only the first elements are looked at.
  static constexpr size_t MaxArrayTexts = 30;

  // One touch target: the point that presses the centre of a region of the top
  // window or of one of its controls. Set once by its constructor.
  class Hit {
   public:
    Hit(int32_t x, int32_t y, std::string owner, int32_t id, std::u16string text)
        : X(x), Y(y), Owner(std::move(owner)), Id(id), Text(std::move(text)) {}
    int32_t X;
    int32_t Y;
    std::string Owner;
    int32_t Id;
    // The owner's texts joined with " | ".
    std::u16string Text;
    // A region over a list or tab strip: the list and the region's top-left on the screen, to
    // press one item of it. Valid only within the bridge job that found the hit.
    const Game::ScrollView* List = nullptr;
    int32_t ListX = 0;
    int32_t ListY = 0;
  };

  // {"screen":"none"} without a current screen.
  static std::string ToJson();
  static MainScreen* CurrentScreen();
  static std::vector<Hit> Hits();
  static std::optional<Hit> FindByText(const std::u16string& text, int32_t index);
  static std::optional<Hit> FindById(int32_t id, int32_t index);
  // The hit that presses the centre of item `item` of the hit's list as it is scrolled now; none
  // for a hit without a list, an item outside it or one scrolled out of view.
  static std::optional<Hit> ItemOf(const Hit& hit, int32_t item);
  // The index-th text box among the top window's controls (hidden ones count).
  static Game::TextBox* TextBox(int32_t index);

  // The texts of a component: a text box's "[input] " entry (stars for a
  // password box, which lists nothing else), then the text fields of its class
  // and of each base class, most derived first (DebugStateTexts.cpp).
  static std::vector<std::u16string> TextsOf(const UiComponent* component);
  // What one region of a component presses, where the component paints its own controls; empty
  // for the others (DebugStateTexts.cpp).
  static std::u16string RegionText(const UiComponent& owner, const TouchRegion& region);
  // Appends unless null, empty, too long or already listed.
  static void AddText(std::vector<std::u16string>& list, const std::u16string& text);

  static void WriteCharacter(Json& json);
  static void WriteToasts(Json& json);
  // The count of draws without their picture and the names of what was missing.
  static void WriteFallbackDraws(Json& json);
  // One notice service: its current text, then its queued texts.
  static void AddToasts(Json& json, const std::u16string* current, const std::vector<std::u16string>& queue);
  static void WriteDialog(Json& json, const UiContainer& window, bool active);
  // What tells two runs of the same window apart beyond its texts: "view" (the retained view
  // that paints it, while the retained layer is on), "tab" (its selected tab) and "selection"
  // (what is selected in it), each left out where the window has none (DebugStateSelection.cpp).
  static void WriteSelection(Json& json, const UiContainer& window);
  static void WriteRegions(Json& json, const TouchRegionSet* set, int32_t offsetX, int32_t offsetY);
  static void WriteTexts(Json& json, const UiComponent& component);
  // The monsters ("mobs": id, template, hp, hpFull, status, x, y) and ground items ("groundItems":
  // id, template, x, y, pickedUp) of the game screen's map; nothing without a game screen.
  static void WriteWorld(Json& json);
  // Left out when the value is null or empty.
  static void PutText(Json& json, const char* name, const std::u16string* value);

  // The dynamic class name without namespaces or enclosing classes; "null"
  // for none.
  template <typename T>
  static std::string SimpleName(const T* object) {
    return object == nullptr ? std::string("null") : SimpleName(typeid(*object));
  }
  static std::string SimpleName(const std::type_info& type);

 private:
  static void CollectFieldTexts(const UiComponent& component, std::vector<std::u16string>& list);
};

}  // namespace Nuvero::Game::Debugging
