#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Nuvero::Tools {

// The data site of the local test server, on 127.0.0.1: the version-check texts of the three
// platforms, "serverlist.txt" naming the local game server, the game data file of the sample world
// and the image packs of the zoom-4 folder (client icons, character icons, and the world map's
// picture and node marker). Every request path is recorded in arrival order.
class HttpSite {
 public:
  // The version the site publishes, the client's own.
  static constexpr int32_t PublishedVersion = 131;
  // The packs listed in the check text, below "img/zoom4/".
  static const std::vector<std::string>& PackNames();

  // Serves at once; port 0 picks a free port (see Port()). Throws when the port is taken.
  HttpSite(int gamePort, int port = 0);
  ~HttpSite();
  HttpSite(const HttpSite&) = delete;
  HttpSite& operator=(const HttpSite&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT/": the client's dataUrl.
  std::string BaseUrl() const;
  // Without game data the site answers 404 for the file and lists no game-data line.
  void SetGameDataAvailable(bool available);
  // A picture of the zoom-4 folder ("mapscale/1.png"); without bytes it is withheld (404).
  void SetImage(const std::string& remotePath, std::vector<uint8_t> bytes);
  void WithholdImage(const std::string& remotePath);
  // Paths requested so far ("/checkandroid.txt", ...).
  std::vector<std::string> Requests() const;

  std::string CheckText() const;
  std::string ServerListText() const;
  const std::vector<uint8_t>& GameData() const { return gameData_; }
  const std::vector<uint8_t>& Pack(const std::string& name) const { return packs_.at(name); }

  void Stop();

 private:
  int gamePort_;
  int port_ = 0;
  std::vector<uint8_t> gameData_;
  std::map<std::string, std::vector<uint8_t>> packs_;
  std::map<std::string, std::vector<uint8_t>> images_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  bool gameDataAvailable_ = true;
};

}  // namespace Nuvero::Tools
