#pragma once

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server's side of the identical-item combine and item exchange windows: the two openings
// that carry each window's rules, and the previews and results of command -123.
class ServerPreviewMessages {
 public:
  // -123: -13 combine result, -12 combine preview, -11 exchange preview, -10 exchange result.
  static void Register(CommandTable& table);

  // The openings (function ids -13 and -12), read after the id byte. An opening whose count or
  // text runs past the end throws and opens nothing.
  static void MoGhepDo(Message& msg);
  static void MoDoiDo(Message& msg);

  static void BGhepDo(Message& msg);
  static void BGhepDoXemTruoc(Message& msg);
  static void BDoiDoXemTruoc(Message& msg);
  static void BDoiDo(Message& msg);
};

}  // namespace Nuvero::Game
