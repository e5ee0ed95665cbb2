#pragma once

#include <atomic>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Nuvero::Game {

class DataCenter;
class Server;
class ArrayServer;

// Loads the server list, fills the server groups of the game-data store and picks the server to
// use. Run is the body of the "Nuvero server list load" thread; the rest runs on the main thread.
//
// The list text: groups, each "id=" + label on its own line, then one line per server:
//   [label ":"] name "=" id ":" host ":" port ":" check-port [":" status [":" "true"]]
//   ["|" version1 ["|" version2 ["|" server-kind ["|" key "@" code "@" application-key]]]]
// One space on each side of "=" is dropped first. A label "CLOSE" (any case) closes the server;
// id 101 is the hidden entry, kept apart, and the group it ends is dropped, as is every group
// after it until one with an ordinary server. The last server marked "true" becomes current,
// else the last server of the last group. A line without "=", a missing address part, an id
// that does not fit 16 bits, a port outside 1..65535 or a check port outside 0..65535 fails the
// whole list.
class ServerListLoadTask {
 public:
  static constexpr const char* LastServerCacheKey = "arr_server";
  static constexpr int32_t FetchAttempt = 2;
  static constexpr int16_t HiddenServerId = 101;

  void Run();

  // The list shipped with the client: one group with one server on the default host.
  static std::u16string BuiltInServerListText();
  // The list address: the built-in one without a data site, else the site's "serverlist.txt".
  static std::string ServerListAddress(const std::string& dataUrl);
  // The text as logged: line breaks as " | ", every "@" value of the server lines masked.
  static std::string TextForLog(const std::u16string& text);

  static void ApplyServerList(const std::u16string& serverListText);
  // A load started before a reset applies nothing after it (tests reset the process state
  // between cases while a load may still be fetching).
  static void ResetForTests() { ++generation; }
  static inline std::atomic<uint32_t> generation{0};
  // Throws when a line cannot be read or when no server is left to make current.
  static void ParseServerList(DataCenter& dataCenter, const std::u16string& serverListText);
  // One server line; null for a closed server. Also sets the address of the next connection.
  static std::shared_ptr<Server> ParseServerLine(DataCenter& dataCenter, ArrayServer* group,
                                                 const std::u16string& line);
  static int32_t ParseOptionalField(const std::vector<std::u16string>& fields, int32_t index,
                                    int32_t fallback);
  // The listed server that "arr_server" names; null when none (never throws).
  static std::shared_ptr<Server> FindLastSelectedServer(DataCenter& dataCenter);

  // The probe's address reload: fetches the built-in list on the calling worker thread, reads it
  // on the main thread and answers the new address of the current server (else `host`).
  static std::string ReloadServerAddress(const std::string& host);
  // The address the next connection uses (ipServer, portServer), read on the main thread.
  static std::pair<std::string, int32_t> CurrentServerAddress();
  static std::string ApplyReloadedServerAddress(const std::u16string& content, const std::string& host);
  // The list read without its "|" fields; false (nothing changed) for an empty text, false on any
  // failure.
  static bool ReloadServerList(const std::u16string& content);

 private:
  static void Parse(DataCenter& dataCenter, const std::u16string& text, bool readOptionalFields);
  static std::shared_ptr<Server> ParseLine(DataCenter& dataCenter, ArrayServer* group,
                                           const std::u16string& line, bool readOptionalFields);
};

}  // namespace Nuvero::Game
