#include "data/Caption.h"

#include "core/BuildFlags.h"
#include "core/TextUtils.h"

#include <algorithm>

namespace Nuvero::Game::Localization {

namespace {

// The two fields named after C++ keywords carry a trailing underscore; the registry keeps their names.
constexpr std::string_view FieldName(std::string_view name) {
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

}  // namespace

void Caption::LoadVN() {
  // Single texts first: the lists below copy some of them.
  LoadVNLogin();
  LoadVNSettings();
  LoadVNChat();
  LoadVNClan();
  LoadVNParty();
  LoadVNShops();
  LoadVNCrafting();
  LoadVNItems();
  LoadVNQuests();
  LoadVNEvents();
  LoadVNTime();
  LoadVNGeneral();
  LoadVNLists();
  LoadVNNames();
  LoadVNGuides();
}

bool Caption::IsIOSBuild() {
  return BuildFlags::IsIOS();
}

std::u16string Caption::Check(const std::u16string& text) {
  if (!IsIOSBuild()) return text;
  return CensorName(text);
}

std::u16string Caption::CensorName(const std::u16string& text) {
  // The names are plain words, so a literal replacement is all that is needed.
  const std::size_t count = std::min(iosCensoredNames.size(), iosReplacementNames.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string& name = iosCensoredNames[i];
    if (!name.empty() && text.find(name) != std::u16string::npos)
      return TextUtils::ReplaceAll(text, name, iosReplacementNames[i]);
  }
  return text;
}

const std::vector<Caption::Field>& Caption::Fields() {
  static const std::vector<Field> fields = {
#define CAPTION_TEXT(name) {FieldName(#name), &Caption::name},
#define CAPTION_LIST(name) {FieldName(#name), &Caption::name},
#define CAPTION_NESTED(name) {FieldName(#name), &Caption::name},
#include "data/CaptionFields.inc"
#undef CAPTION_TEXT
#undef CAPTION_LIST
#undef CAPTION_NESTED
  };
  return fields;
}

}  // namespace Nuvero::Game::Localization
