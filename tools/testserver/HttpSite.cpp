/*
 * Serves the sample world's data over HTTP from memory. The constructor builds the game data and
 * the packs, registers the routes, binds the port and starts the listening thread, so the site is
 * ready when it returns. Handlers run on the server's threads while other threads call the
 * setters, so the images, the request log and the game-data flag are guarded by mutex_. The packs
 * and the game data don't change after construction and are read without it.
 */
#include "testserver/HttpSite.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "mapdata/MapPictures.h"
#include "testserver/GiftDesk.h"
#include "testserver/ZipBuilder.h"

namespace Nuvero::Tools {

namespace {

// A 1 x 1 opaque white PNG, the one picture of the sample packs.
const std::string OnePixelPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
    "\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53"
    "\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xff\xff\x3f"
    "\x00\x05\xfe\x02\xfe\x0d\xef\x46\xb8\x00\x00\x00\x00\x49\x45\x4e"
    "\x44\xae\x42\x60\x82",
    69);

// set_content takes a string; building it from the iterator range keeps zero bytes that a C string
// would end at.
std::string Bytes(const std::vector<uint8_t>& data) {
  return std::string(data.begin(), data.end());
}

}  // namespace

const std::vector<std::string>& HttpSite::PackNames() {
  static const std::vector<std::string> names = {"bitmapClient.zip", "bitmapChar.zip", "mapmini.zip"};
  return names;
}

// Packs and routes are in place before the port is bound, so the first request already finds them.
// When binding fails the constructor throws before the thread exists, which leaves nothing to
// join.
HttpSite::HttpSite(int gamePort, int port)
    : gamePort_(gamePort),
      gameData_(GameDataWriter::Write(SampleWorld::Served())),
      server_(std::make_unique<httplib::Server>()) {
  packs_["bitmapClient.zip"] = ZipBuilder().Add("iconClient/1.png", OnePixelPng).Build();
  packs_["bitmapChar.zip"] = ZipBuilder().Add("iconChar/1.png", OnePixelPng).Build();
  // The world map of the map window: its picture and the marker of its nodes.
  std::vector<MapPictures::Node> nodes;
  for (const auto& node : SampleWorld::Small().worldMapNodes) nodes.push_back({node.x, node.y});
  const auto world = MapPictures::WorldPicture(nodes);
  const auto marker = MapPictures::NodeMarker();
  packs_["mapmini.zip"] = ZipBuilder()
                              .Add("mapmini/0.png", std::string(world.begin(), world.end()))
                              .Add("mapmini/1.png", std::string(marker.begin(), marker.end()))
                              .Build();

  // The logger also runs for requests that end in a 404, so Requests() shows paths the site could
  // not serve.
  server_->set_logger([this](const httplib::Request& request, const httplib::Response&) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request.path);
  });
  // The three platforms get the same text, built anew for each request so that it follows
  // SetGameDataAvailable.
  for (const char* name : {"/checkandroid.txt", "/checkios.txt", "/checkpc.txt"}) {
    server_->Get(name, [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(CheckText(), "text/plain");
    });
  }
  for (const auto& entry : GiftDesk::SiteTexts()) {
    server_->Get(entry.first, [text = entry.second](const httplib::Request&, httplib::Response& response) {
      response.set_content(text, "text/plain; charset=utf-8");
    });
  }
  server_->Get("/serverlist.txt", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(ServerListText(), "text/plain; charset=utf-8");
  });
  server_->Get("/arr_data_game.bin", [this](const httplib::Request&, httplib::Response& response) {
    // The flag is copied under the lock and the lock released, so the large body is copied without
    // holding up other requests.
    bool available;
    {
      std::lock_guard lock(mutex_);
      available = gameDataAvailable_;
    }
    if (!available) {
      response.status = 404;
      return;
    }
    response.set_content(Bytes(gameData_), "application/octet-stream");
  });
  // The group admits letters and the extension but no slash: "/img/zoom4/mapmini.zip" looks up
  // "mapmini.zip".
  server_->Get(R"(/img/zoom4/([A-Za-z]+\.zip))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 auto pack = packs_.find(request.matches[1]);
                 if (pack == packs_.end()) {
                   response.status = 404;
                   return;
                 }
                 response.set_content(Bytes(pack->second), "application/zip");
               });

  // Here the group may contain slashes, so "/img/zoom4/mapscale/1.png" looks up "mapscale/1.png",
  // the form SetImage takes. The lock is held until the bytes are copied, since SetImage or
  // WithholdImage could otherwise replace or erase them meanwhile.
  server_->Get(R"(/img/zoom4/(.+\.png))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 std::lock_guard lock(mutex_);
                 auto image = images_.find(request.matches[1]);
                 if (image == images_.end()) {
                   response.status = 404;
                   return;
                 }
                 response.set_content(Bytes(image->second), "image/png");
               });

  // Both ways of binding report failure as -1, which the check below turns into the exception; on
  // success port_ holds the real port, also when 0 was asked for.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  // The wait below lets the constructor return only when the server loop runs, so a Stop()
  // straight afterwards reaches a running server.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpSite::~HttpSite() {
  Stop();
}

// May be called more than once, as the destructor calls it again: the joinable test skips the
// second join. The join must come before the members go, because the handlers use them through
// this.
void HttpSite::Stop() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string HttpSite::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void HttpSite::SetImage(const std::string& remotePath, std::vector<uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  images_[remotePath] = std::move(bytes);
}

// Erasing a path that was not set does nothing.
void HttpSite::WithholdImage(const std::string& remotePath) {
  std::lock_guard lock(mutex_);
  images_.erase(remotePath);
}

void HttpSite::SetGameDataAvailable(bool available) {
  std::lock_guard lock(mutex_);
  gameDataAvailable_ = available;
}

// Returns a copy made under the lock, because the logger may append to the list at the same time.
std::vector<std::string> HttpSite::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string HttpSite::CheckText() const {
  const std::string version = std::to_string(PublishedVersion);
  std::string text = version + "\r\n";
  {
    std::lock_guard lock(mutex_);
    if (gameDataAvailable_)
      text += "0;arr_data_game.bin;arr_data_game;" + std::to_string(gameData_.size()) + "\r\n";
  }
  // Sizes of the four image sets; the client takes the last.
  const std::string client = std::to_string(packs_.at("bitmapClient.zip").size());
  // With a pack of 200 bytes the line reads "1;bitmapClient.zip;client_zip;200;200;200;200".
  text += "1;bitmapClient.zip;client_zip;" + client + ";" + client + ";" + client + ";" + client + "\r\n";
  text += "2;bitmapChar.zip;char_zip;" + std::to_string(packs_.at("bitmapChar.zip").size()) + "\r\n";
  text += "3;mapmini.zip;map_mini_zip;" + std::to_string(packs_.at("mapmini.zip").size()) + "\r\n";
  return text;
}

std::string HttpSite::ServerListText() const {
  const std::string port = std::to_string(gamePort_);
  return "id = Máy Thử\r\nMáy Thử Cục Bộ = 1:127.0.0.1:" + port + ":" + std::to_string(gamePort_ + 1) +
         ":Tốt:true\r\n";
}

}  // namespace Nuvero::Tools
