#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiRichText;

// How a composed line keeps its key: text parts given as views are kept as strings of their own.
template <typename T>
struct UguiCraftingAKeyStore {
  using Type = T;
};
template <>
struct UguiCraftingAKeyStore<std::u16string_view> {
  using Type = std::u16string;
};
template <typename... T>
struct UguiCraftingAKeyStore<std::tuple<T...>> {
  using Type = std::tuple<typename UguiCraftingAKeyStore<T>::Type...>;
};

// One text line of a crafting page, plain or rich. A line is shown with a ready string, or with a
// key and a composer: then the string is built only when the key or the composer differ from
// those of the text it holds. A page shows each of its lines in the frames it wants them; the
// page hides the others at the end of its refresh.
class UguiCraftingAText {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t DefaultColor = -1;

  class IComposition {
   public:
    virtual ~IComposition() = default;
    virtual void Invalidate() = 0;
  };

  // The memo of one key type: the key and the composer of the text the line holds.
  template <typename TKey>
  class Composition final : public IComposition {
   public:
    using Composer = std::u16string (*)(const TKey&);
    bool Matches(const TKey& candidate, Composer candidateComposer) const {
      return composed && composer == candidateComposer && key == candidate;
    }
    void Remember(const TKey& value, Composer valueComposer) {
      key = value;
      composer = valueComposer;
      composed = true;
    }
    void Invalidate() override {
      composer = nullptr;
      composed = false;
    }
    bool Composed() const { return composed; }

   private:
    typename UguiCraftingAKeyStore<TKey>::Type key{};
    Composer composer = nullptr;
    bool composed = false;
  };

  static std::unique_ptr<UguiCraftingAText> Plain(Node* parent, const std::string& name);
  static std::unique_ptr<UguiCraftingAText> Rich(Node* parent, const std::string& name);
  UguiCraftingAText(UguiLabel* label, UguiRichText* richText);
  ~UguiCraftingAText();

  void Show(const std::u16string& value, int32_t x, int32_t y, int32_t color) { Show(value, x, y, 0, color); }
  void Show(const std::u16string& value, int32_t x, int32_t y, int32_t align, int32_t color);

  template <typename TKey>
  void Show(const TKey& key, typename Composition<TKey>::Composer composer, int32_t x, int32_t y,
            int32_t color) {
    Show<TKey>(key, composer, x, y, 0, color);
  }
  template <typename TKey>
  void Show(const TKey& key, typename Composition<TKey>::Composer composer, int32_t x, int32_t y,
            int32_t align, int32_t color) {
    auto* memo = dynamic_cast<Composition<TKey>*>(composition.get());
    if (memo == nullptr) {
      auto fresh = std::make_unique<Composition<TKey>>();
      memo = fresh.get();
      composition = std::move(fresh);
    }
    if (!memo->Matches(key, composer)) {
      text = composer(key);
      memo->Remember(key, composer);
    }
    Apply(x, y, align, color);
  }

  // Marks the line shown this frame and hands its text, place and colour to its element.
  void Apply(int32_t x, int32_t y, int32_t align, int32_t color);
  void BeginFrame() { shownThisFrame = false; }
  void EndFrame() {
    if (!shownThisFrame) SetVisible(false);
  }
  void SetVisible(bool visible);

  const std::u16string& Text() const { return text; }
  bool ShownThisFrame() const { return shownThisFrame; }
  UguiLabel* Label() const { return label; }
  UguiRichText* RichText() const { return richText; }

 private:
  UguiLabel* label;
  UguiRichText* richText;
  std::unique_ptr<IComposition> composition;
  std::u16string text;
  bool shownThisFrame = false;
};

}  // namespace Nuvero::Game
