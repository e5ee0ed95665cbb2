#pragma once

#include <string>

namespace Nuvero::Game {

class ChatMessage;

// What of a chat line the log shows. Other players' names and texts may hold markup codes of
// their own; these rules keep them from passing for the log's own markup (the channel badges and
// name colours, the player's colour, item links and highlights) or for another line.
class ChatMarkup {
 public:
  // The name with every markup code removed, also codes that the removal itself joins up.
  static std::u16string PlainName(const std::u16string& name);
  // The text as the log shows it: system lines keep theirs; any other loses the log's structural
  // codes ("c#item" stays only in a line that links a listing) and its line breaks become blanks.
  // Emoticons and plain colours stay.
  static std::u16string ShownText(const ChatMessage& message);
};

}  // namespace Nuvero::Game
