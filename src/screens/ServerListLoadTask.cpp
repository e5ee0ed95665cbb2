/*
 * Fetches the server list, parses it into DataCenter and settles which server is current. Run
 * works with the text on its own thread, falls back to the built-in list, and posts
 * ApplyServerList to the main thread, where DataCenter is changed. Parse splits the text into
 * groups and lines, and ParseLine turns a line into a Server. A remembered server wins over the
 * one the parse chose. ReloadServerAddress later runs the same parser without the optional fields,
 * to look up the current server's address again by its id.
 */
#include "screens/ServerListLoadTask.h"

#include <future>

#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "platform/Config.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Config;
using Engine::Platform::Log;
using Engine::Platform::MainThread;

namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again: with " =" to
// "=", two spaces before the sign leave one. The text searched for must not be empty, or the loop
// would not end.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Turns a line that is too short into an exception naming the missing index, instead of a read
// past the end.
const std::u16string& Piece(const std::vector<std::u16string>& pieces, size_t index) {
  if (index >= pieces.size())
    throw InvalidDataException("server line: missing field " + std::to_string(index));
  return pieces[index];
}

// A port of the list: the whole unsigned 16-bit range, from `lowest` up.
int32_t ParsePort(const std::u16string& text, int32_t lowest, const char* what) {
  try {
    // The upper bound of 65535 makes the narrowing cast lossless.
    return static_cast<int32_t>(DecimalParser::Parse(text, lowest, 65535));
  } catch (const std::exception&) {
    throw InvalidDataException(std::string("server line: bad ") + what + " '" + TextUtils::ToUtf8(text) +
                               "'");
  }
}

}  // namespace

// Has the same format as a downloaded list, so it passes through the same parser: one group with
// one server of id 1, port 2907 and check port 2908.
std::u16string ServerListLoadTask::BuiltInServerListText() {
  const std::string host = Config::Current().Get("defaultHost");
  return u"id = Xóm Hồi Ức\r\nNuvé Rô = 1:" + TextUtils::FromUtf8(host) + u":2907:2908";
}

// A data URL takes precedence over the configured list address; the slash is added only when the
// URL does not already end in one.
std::string ServerListLoadTask::ServerListAddress(const std::string& dataUrl) {
  if (dataUrl.empty()) return Config::Current().Get("serverListUrl");
  return dataUrl + (dataUrl.ends_with('/') ? "serverlist.txt" : "/serverlist.txt");
}

std::string ServerListLoadTask::TextForLog(const std::u16string& text) {
  std::u16string shown;
  const auto lines = TextExtensions::SplitAll(text, u"\r\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) shown += u" | ";
    auto fields = TextExtensions::SplitAll(lines[i], u"|");
    if (fields.size() >= 5) {
      // The keys and codes of the server lines never reach the log.
      const size_t values = TextExtensions::SplitAll(fields[4], u"@").size();
      // Only the number of values stays readable: a fifth field of "a@b@c" is logged as
      // "***@***@***".
      fields[4].clear();
      for (size_t v = 0; v < values; ++v) fields[4] += v == 0 ? u"***" : u"@***";
    }
    for (size_t f = 0; f < fields.size(); ++f) shown += (f == 0 ? u"" : u"|") + fields[f];
  }
  return TextUtils::ToUtf8(shown);
}

void ServerListLoadTask::Run() {
  // Taken before the fetch and compared again on the main thread, so a list is dropped if the
  // generation changed while it was loading.
  const uint32_t startedIn = generation.load();
  const std::string address = ServerListAddress(DataCenter::GetInstance().dataUrl);
  Log::Info("<color=cyan>[Nuvero-ServerList] Bắt đầu tải danh sách server từ '" + address + "'...</color>");
  // Without any list address there is nothing to fetch.
  auto text = address.empty() ? std::nullopt : CacheStore::FetchTextRetrying(address, FetchAttempt);
  std::u16string list;
  // Empty both when there was no address and when the fetch gave no text; a fetched but empty text
  // is replaced later, in ApplyServerList.
  if (!text) {
    Log::Warning(
        "[Nuvero-ServerList] Không tải được từ URL (web Apache có thể tắt), dùng localServerListText "
        "fallback!");
    list = BuiltInServerListText();
  } else {
    Log::Info("[Nuvero-ServerList] Tải thành công từ URL: " + TextForLog(*text));
    list = std::move(*text);
  }
  MainThread::Post([list = std::move(list), startedIn] {
    if (startedIn == generation.load()) ApplyServerList(list);
  });
}

void ServerListLoadTask::ApplyServerList(const std::u16string& serverListText) {
  auto& data = DataCenter::GetInstance();
  const std::u16string text = serverListText.empty() ? BuiltInServerListText() : serverListText;
  try {
    ParseServerList(data, text);
  } catch (const std::exception& error) {
    // A bad list is logged and not passed on. Parse has cleared currentServer by then, so a server
    // can only come from the remembered record matched against the groups DataCenter still holds.
    Log::Error(std::string("[Nuvero-ServerList] Lỗi parse serverlist: ") + error.what());
    Utils::Println(error);
  }
  auto server = FindLastSelectedServer(data);
  if (!server) server = data.currentServer;
  if (!server) {
    Log::Error("[Nuvero-ServerList] Không tìm thấy server nào khả dụng!");
    return;
  }
  Log::Info("<color=green>[Nuvero-ServerList] Đã chọn server: ID=" + std::to_string(server->id) + ", Tên='" +
            TextUtils::ToUtf8(server->name) + "', IP=" + server->ip +
            ", Port=" + std::to_string(server->port) + "</color>");
  data.SetServer(server);
}

void ServerListLoadTask::ParseServerList(DataCenter& dataCenter, const std::u16string& serverListText) {
  Parse(dataCenter, serverListText, true);
}

void ServerListLoadTask::Parse(DataCenter& dataCenter, const std::u16string& serverListText,
                               bool readOptionalFields) {
  // Cleared first, so a parse that throws leaves no current server. Callers that need the old one
  // must read it before parsing.
  dataCenter.currentServer = nullptr;
  std::u16string text = serverListText;
  // Removes one space on either side of the equals sign, so "id = Name" becomes "id=Name" and
  // matches the group separator below.
  ReplaceAll(text, u" =", u"=");
  ReplaceAll(text, u"= ", u"=");

  std::vector<std::shared_ptr<ArrayServer>> kept;
  std::shared_ptr<Server> marked;
  // False once a hidden entry was read and no ordinary server followed it.
  bool keepGroup = true;
  // Whatever stands before the first "id=" is a piece too; it is blank for a list that starts with
  // a group and is then skipped. The separator counts anywhere in the text, even inside a name.
  for (const auto& piece : TextExtensions::SplitWithoutTrailingEmpty(text, u"id=")) {
    const std::u16string trimmed = TextUtils::Trim(piece);
    if (trimmed.empty()) continue;
    auto group = std::make_shared<ArrayServer>();
    const auto lines = TextExtensions::SplitWithoutTrailingEmpty(trimmed, u"\r\n");
    // The rest of the "id=" line is the group's name; the server lines start at index 1. Lines
    // must end in "\r\n", since a lone "\n" does not split them.
    group->nameServers = lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
      if (TextUtils::Trim(lines[i]).empty()) continue;
      auto server = ParseLine(dataCenter, group.get(), lines[i], readOptionalFields);
      if (!server) continue;
      if (server->id == HiddenServerId) {
        dataCenter.selectServer = server;
        // The hidden entry goes to selectServer and not into the group. The flag is not reset per
        // group: if the hidden entry is the last server read, its group is dropped, and so are
        // following groups until one yields an ordinary server.
        keepGroup = false;
      } else {
        group->servers.push_back(server);
        keepGroup = true;
      }
    }
    if (!keepGroup) continue;
    for (const auto& server : group->servers) {
      // Later marks overwrite earlier ones, so the last marked server of the kept groups becomes
      // current.
      if (server->SELECT) marked = server;
    }
    kept.push_back(std::move(group));
  }
  // Replaced only after the whole text was read, so a bad line leaves the previous groups in
  // place.
  dataCenter.arrayServers = kept;
  if (marked) {
    dataCenter.currentServer = marked;
    return;
  }
  // Without a mark the default is the last server of the last kept group, so that group must not
  // be empty.
  if (kept.empty() || kept.back()->servers.empty()) {
    throw InvalidDataException("server list: no server to use");
  }
  dataCenter.currentServer = kept.back()->servers.back();
}

std::shared_ptr<Server> ServerListLoadTask::ParseServerLine(DataCenter& dataCenter, ArrayServer* group,
                                                            const std::u16string& line) {
  return ParseLine(dataCenter, group, line, true);
}

std::shared_ptr<Server> ServerListLoadTask::ParseLine(DataCenter& dataCenter, ArrayServer* group,
                                                      const std::u16string& line, bool readOptionalFields) {
  // Without the optional fields the line is not split at "|"; both versions and the type then end
  // up as -1 and arrayData is not filled.
  const auto fields = readOptionalFields ? TextExtensions::SplitAll(line, u"|") : std::vector{line};
  const auto sides = TextExtensions::SplitWithoutTrailingEmpty(fields[0], u"=");
  if (sides.size() < 2) throw InvalidDataException("server line without a name and an address");
  // For "Nuvé Rô=1:host:2907:2908" the pieces are id 1, the host, port 2907 and check port 2908; a
  // status and a selection mark may follow.
  const auto address = TextExtensions::SplitWithoutTrailingEmpty(sides[1], u":");
  dataCenter.ipServer = TextUtils::ToUtf8(Piece(address, 1));
  dataCenter.portServer = DecimalParser::ParseInt32(Piece(address, 2));

  auto server = std::make_shared<Server>();
  server->array = group;
  const auto label = TextExtensions::SplitAll(sides[0], u":");
  // A prefix before the name is optional: "A:B" gives TEXT "A" and name "B", while "B" alone is
  // just the name.
  if (label.size() >= 2) {
    server->TEXT = label[0];
    server->name = label[1];
  } else {
    server->name = sides[0];
  }
  // A server labelled as closed gives null, which Parse skips. This comes before the id and check
  // port are read, so those are not validated for it.
  if (!server->TEXT.empty() && TextUtils::ToUpper(server->TEXT) == Localization::Caption::closeCaps) {
    return nullptr;
  }
  server->id = DecimalParser::ParseInt16(Piece(address, 0));
  server->ip = TextUtils::ToUtf8(Piece(address, 1));
  server->port = ParsePort(Piece(address, 2), 1, "port");
  server->portCheck = ParsePort(Piece(address, 3), 0, "check port");
  if (address.size() >= 5) server->STR_STATUS = address[4];
  if (address.size() >= 6) server->SELECT = TextUtils::ToLower(address[5]) == u"true";
  // The hidden entry needs only its address part; the fields behind "|" are not read for it.
  if (server->id == HiddenServerId) return server;
  server->version1 = ParseOptionalField(fields, 1, -1);
  server->version2 = ParseOptionalField(fields, 2, -1);
  server->typeServer = ParseOptionalField(fields, 3, -1);
  if (fields.size() >= 5) server->arrayData = TextExtensions::SplitAll(fields[4], u"@");
  return server;
}

// A missing field and an unreadable one both give the fallback, so optional fields cannot make a
// line fail.
int32_t ServerListLoadTask::ParseOptionalField(const std::vector<std::u16string>& fields, int32_t index,
                                               int32_t fallback) {
  if (index < 0 || static_cast<size_t>(index) >= fields.size()) return fallback;
  try {
    return DecimalParser::ParseInt32(fields[static_cast<size_t>(index)]);
  } catch (const std::exception&) {
    return fallback;
  }
}

// Matches the cached "ip:port" record by address, ignoring case, and by port, not by id. No
// record, a malformed one or no match gives null, and the caller then uses the parsed default.
std::shared_ptr<Server> ServerListLoadTask::FindLastSelectedServer(DataCenter& dataCenter) {
  try {
    const auto record = CacheStore::ReadUTF(LastServerCacheKey);
    if (!record) return nullptr;
    const auto parts = TextExtensions::SplitAll(*record, u":");
    if (parts.size() < 2) return nullptr;
    const std::u16string ip = TextUtils::ToLower(parts[0]);
    const int32_t port = DecimalParser::ParseInt32(parts[1]);
    for (const auto& group : dataCenter.arrayServers) {
      for (const auto& server : group->servers) {
        if (TextUtils::ToLower(TextUtils::FromUtf8(server->ip)) == ip && server->port == port) return server;
      }
    }
  } catch (const std::exception&) {
  }
  return nullptr;
}

std::string ServerListLoadTask::ReloadServerAddress(const std::string& host) {
  const std::u16string content = CacheStore::FetchText(Config::Current().Get("serverListUrl"));
  // The fetch runs on the calling thread; only the parse and lookup go to the main thread, and
  // this call waits for them.
  auto result = MainThread::RunAsync<std::string>(
      [content, host] { return ApplyReloadedServerAddress(content, host); });
  return result.get();
}

std::pair<std::string, int32_t> ServerListLoadTask::CurrentServerAddress() {
  using Address = std::pair<std::string, int32_t>;
  // Host and port are copied in one main-thread step, so no other main-thread work can change one
  // between the two reads.
  return MainThread::RunAsync<Address>([] {
           const auto& data = DataCenter::GetInstance();
           return Address{data.ipServer, data.portServer};
         })
      .get();
}

std::string ServerListLoadTask::ApplyReloadedServerAddress(const std::u16string& content,
                                                           const std::string& host) {
  auto& data = DataCenter::GetInstance();
  if (!data.currentServer) throw InvalidOperationException("no current server to reload");
  // The id must be saved before the reload, because Parse clears currentServer.
  const int16_t id = data.currentServer->id;
  // The result is not needed: after a bad line the old groups are still there, and the loop can
  // restore the current server from them.
  ReloadServerList(content);
  for (const auto& group : data.arrayServers) {
    for (const auto& server : group->servers) {
      if (server->id != id) continue;
      data.ipServer = server->ip;
      data.currentServer = server;
      return server->ip;
    }
  }
  // With no server of that id the caller gets its own host back, and ipServer is not set from a
  // match.
  return host;
}

bool ServerListLoadTask::ReloadServerList(const std::u16string& content) {
  // Empty content returns before Parse, so the current server and the groups stay as they were.
  if (content.empty()) return false;
  try {
    Parse(DataCenter::GetInstance(), content, false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Nuvero::Game
