#include <mutex>

#include "core/Utils.h"
#include "platform/Config.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/TcpSocket.h"

namespace Nuvero::Game {

using Engine::Platform::Config;
using Engine::Platform::Log;

namespace {

struct Seams {
  std::mutex mutex;
  std::function<std::string(const std::string&)> reloader;
  std::function<bool(const std::string&, int32_t, int32_t)> connect;
  std::function<bool()> platformReachable;
  std::function<std::pair<std::string, int32_t>()> currentAddress;
};

Seams& GetSeams() {
  static Seams seams;
  return seams;
}

template <typename F>
F Copy(F Seams::*member) {
  auto& seams = GetSeams();
  std::lock_guard lock(seams.mutex);
  return seams.*member;
}

// Throws SocketException when the connect fails or times out.
bool ConnectOnce(const std::string& host, int32_t port, int32_t timeoutMilliseconds) {
  using namespace Engine::Platform;
  const auto addresses = TcpSocket::Lookup(host);
  if (addresses.empty()) throw SocketException(SocketException::HostNotFound, "unknown host " + host);
  auto socket = TcpSocket::Connect(IpEndPoint{addresses.front(), port}, timeoutMilliseconds);
  return socket != nullptr;
}

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "127.0.1.1" || host == "localhost";
}

}  // namespace

void Utils::SetServerAddressReloader(std::function<std::string(const std::string&)> reloader) {
  auto& seams = GetSeams();
  std::lock_guard lock(seams.mutex);
  seams.reloader = std::move(reloader);
}

void Utils::SetConnectAttempt(std::function<bool(const std::string&, int32_t, int32_t)> attempt) {
  auto& seams = GetSeams();
  std::lock_guard lock(seams.mutex);
  seams.connect = std::move(attempt);
}

void Utils::SetPlatformReachability(std::function<bool()> reachable) {
  auto& seams = GetSeams();
  std::lock_guard lock(seams.mutex);
  seams.platformReachable = std::move(reachable);
}

std::string Utils::ReloadServerAddress(const std::string& host) {
  auto reloader = Copy(&Seams::reloader);
  return reloader ? reloader(host) : host;
}

int32_t Utils::CheckPortOf(int32_t port) {
  if (port == 6868) return 6969;
  // The last TCP port has no next one: such a server is probed on its game port only.
  return port < 65535 ? port + 1 : 0;
}

bool Utils::IsServerReachable(const std::string& ip, int32_t port) {
  return ProbeServer(ip, port, 1);
}

void Utils::SetCurrentServerAddress(std::function<std::pair<std::string, int32_t>()> address) {
  auto& seams = GetSeams();
  std::lock_guard lock(seams.mutex);
  seams.currentAddress = std::move(address);
}

bool Utils::IsCurrentServerReachable() {
  auto address = Copy(&Seams::currentAddress);
  if (!address) {
    Log::Warning("[Nuvero-Probe] Chưa có địa chỉ server hiện tại.");
    return false;
  }
  const auto [host, port] = address();
  return ProbeServer(host, port, 1);
}

bool Utils::ProbeServer(std::string host, int32_t port, int32_t attempt) {
  const int32_t checkPort = CheckPortOf(port);
  const std::string exempt = Config::Current().Get("probeExemptHost");
  while (true) {
    // Every attempt announces itself, with the host it tries (the address may have been reloaded).
    Log::Info("<color=cyan>[Nuvero-Probe] Bắt đầu kiểm tra server " + host + ":" + std::to_string(port) +
              " (checkPort: " + std::to_string(checkPort) + ") - lần thử " + std::to_string(attempt) +
              "/6</color>");
    const int32_t timeout = attempt * 1000;
    int32_t answered = 0;
    if (TryConnect(host, port, timeout)) {
      answered = port;
    } else if (checkPort != 0 && TryConnect(host, checkPort, timeout)) {
      answered = checkPort;
    }
    if (answered != 0) {
      Log::Info("<color=green>[Nuvero-Probe] Server " + host + " phản hồi THÀNH CÔNG trên port " +
                std::to_string(answered) + "!</color>");
      return true;
    }
    Log::Warning("<color=yellow>[Nuvero-Probe] Lần thử " + std::to_string(attempt) + "/6 tới " + host + ":" +
                 std::to_string(port) + "/" + std::to_string(checkPort) + " thất bại.</color>");
    if (attempt >= ProbeAttempts) {
      Log::Error("<color=red>[Nuvero-Probe] Đã thử 6 lần thất bại! Server " + host + ":" +
                 std::to_string(port) + " KHÔNG phản hồi.</color>");
      return false;
    }
    if (attempt == 2 && !IsLoopbackHost(host) && (exempt.empty() || host != exempt)) {
      host = ReloadServerAddress(host);
    }
    ++attempt;
  }
}

bool Utils::TryConnect(const std::string& host, int32_t port, int32_t timeoutMilliseconds) {
  const std::string target = host + ":" + std::to_string(port);
  Log::Info("[Nuvero-TCP] Đang thử kết nối TCP tới " + target + " (timeout " +
            std::to_string(timeoutMilliseconds) + "ms)...");
  auto attempt = Copy(&Seams::connect);
  try {
    const bool connected =
        attempt ? attempt(host, port, timeoutMilliseconds) : ConnectOnce(host, port, timeoutMilliseconds);
    Log::Info("[Nuvero-TCP] Kết nối TCP tới " + target + " -> " +
              (connected ? "đã kết nối" : "không kết nối"));
    return connected;
  } catch (const Engine::Platform::SocketException& error) {
    if (error.TimedOut()) {
      Log::Warning("[Nuvero-TCP] Kết nối TCP tới " + target + " TIMEOUT (" +
                   std::to_string(timeoutMilliseconds) + "ms)!");
    } else {
      Log::Warning("[Nuvero-TCP] Lỗi kết nối tới " + target + ": " + error.what());
    }
  } catch (const std::exception& error) {
    Log::Warning("[Nuvero-TCP] Lỗi kết nối tới " + target + ": " + error.what());
  }
  return false;
}

bool Utils::IsSuccessStatus(int32_t statusCode) {
  return statusCode >= 200 && statusCode <= 399;
}

bool Utils::IsHostReachable(const std::string& host, int32_t port) {
  if (TryConnect(host, port, 3000)) return true;
  try {
    Engine::Platform::HttpRequest request;
    request.url = "https://" + host;
    request.head = true;
    request.connectTimeoutMs = 3000;
    request.readTimeoutMs = 3000;
    auto client = Engine::Platform::HttpClient::Current();
    if (!client) return false;
    auto response = client->Send(request);
    return response && IsSuccessStatus(response->Status());
  } catch (const Engine::Platform::HttpError& error) {
    return error.Status() != 0 && IsSuccessStatus(error.Status());
  } catch (const std::exception&) {
    return false;
  }
}

bool Utils::HaveNetwork() {
  auto platformReachable = Copy(&Seams::platformReachable);
  // The desktop host has no radio to ask: it counts as connected, like a phone with its network up.
  if (!platformReachable || platformReachable()) return true;
  const Config& config = Config::Current();
  const std::string host = config.Get("defaultHost");
  if (!host.empty() && (IsHostReachable(host, 2907) || IsHostReachable(host, 80))) return true;
  const std::string test = config.Get("reachabilityHost");
  return !test.empty() && IsHostReachable(test, 80);
}

}  // namespace Nuvero::Game
