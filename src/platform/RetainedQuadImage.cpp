#include "platform/RetainedQuadImage.h"

#include <array>
#include <cstddef>

namespace Nuvero::Engine::Platform {

namespace {

// Graphic types already found not to be images: a cast (or a type comparison by
// name) for each text or mesh of a frame costs more than looking up these few.
struct OtherTypes {
  std::array<const std::type_info*, 8> types{};
  size_t count = 0;

  bool Contains(const std::type_info* type) const {
    for (size_t i = 0; i < count; ++i) {
      if (types[i] == type) return true;
    }
    return false;
  }
  void Add(const std::type_info* type) {
    if (count < types.size()) types[count++] = type;
  }
};

}  // namespace

RetainedImage* AsDerivedImage(RetainedGraphic& graphic) {
  const std::type_info* type = &typeid(graphic);
  thread_local OtherTypes others;
  if (others.Contains(type)) return nullptr;
  auto* image = dynamic_cast<RetainedImage*>(&graphic);
  if (image == nullptr) others.Add(type);
  return image;
}

}  // namespace Nuvero::Engine::Platform
