/*
 * Takes the text delivered by the platform's text input and stores it in the bound box, first
 * joining loose tone marks to their vowels on Android. For a box that sends on submit, the stored
 * text is then cleared and handed to the nearby chat callback.
 */
#include "ui/TextBoxInputListener.h"

#include <exception>

#include "core/BuildFlags.h"
#include "core/Utils.h"
#include "render/ResourceUtils.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

std::u16string TextBoxInputListener::ComposeToneMarks(const std::u16string& text) {
  const auto& vowels = ResourceUtils::baseVowels;
  const auto& marks = ResourceUtils::toneMarks;
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t v = vowels.find(text[i]);
    const size_t m = i + 1 < text.size() ? marks.rfind(text[i + 1]) : std::u16string::npos;
    // A pair without an entry in the table is copied unchanged, one character at a time.
    if (v != std::u16string::npos && m != std::u16string::npos && v < ResourceUtils::composedVowels.size() &&
        m < ResourceUtils::composedVowels[v].size()) {
      out.push_back(ResourceUtils::composedVowels[v][m]);
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void TextBoxInputListener::Input(const std::u16string& input) {
  if (!textBox) return;
  std::u16string text = input;
  if (BuildFlags::IsAndroid() && text != textBox->GetText()) text = ComposeToneMarks(text);
  textBox->SetText(text);
  if (textBox->sendChatOnSubmit && !textBox->GetText().empty()) {
    try {
      // Copied before the clear, because GetText returns a reference to the box's own string.
      const std::u16string message = textBox->GetText();
      textBox->SetText(u"");
      if (sendNearbyChat) sendNearbyChat(message);
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
  }
}

}  // namespace Nuvero::Game
