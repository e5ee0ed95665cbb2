#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class ArrayServer;

// One server of the server list.
class Server {
 public:
  ArrayServer* array = nullptr;
  int16_t id = 0;
  std::u16string name;
  std::string ip;
  // 1..65535 once parsed.
  int32_t port = 0;
  // The check port of the list, 0..65535 (stored; the probe derives its own).
  int32_t portCheck = 0;
  std::u16string STR_STATUS;
  std::u16string TEXT;
  bool SELECT = false;
  int32_t version1 = -1;
  int32_t version2 = -1;
  int32_t typeServer = -1;
  // Index 0 the login key, 1 the server code, 2 the application key.
  std::vector<std::u16string> arrayData;

  // The trimmed name, with the status in brackets when there is one.
  std::u16string GetName() const;
  // A copy of every field except SELECT, which is false in the copy.
  std::shared_ptr<Server> CloneServer() const;
  std::shared_ptr<Server> Clone() const { return CloneServer(); }
};

// One labelled group of servers.
class ArrayServer {
 public:
  std::u16string nameServers;
  std::vector<std::shared_ptr<Server>> servers;
};

}  // namespace Nuvero::Game
