#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Routine.h"

namespace Nuvero::Game {

class CheckVersionScreen;
class DataCenter;
class ResourceRequest;
class ServerConnection;
class Session;

// The network and download driver of a browser build, where there are no background threads
// and no TCP sockets: routines on the main thread that wait and resume once per frame. Only
// started when WebGLBridge::IsWebGLRuntime is set.
//
// The connection routine carries the game connection's byte stream over a WebSocket at
// "ws://host:port/ws-game", in place of the connect, receive and send threads, feeding the
// same connection, frame decoder and session event queue.
//
// Size of the next server frame, from its first byte (lengths big-endian, unsigned):
//   first byte   header bytes   whole frame
//   7B           3              3 when byte 1 is C6, else 9
//   80, B0       6              the u32 length in bytes 2..5, plus 6 (at most 32 MiB + 6)
//   AA           1              1
//   AC           1              9
//   B1           5              the u16 length in bytes 3..4, plus 5
//   any other    3              the u16 length in bytes 1..2, plus 3
class WebGLNetworkRunner {
 public:
  static constexpr float ConnectTimeoutSeconds = 30.0f;
  // One read pass stops after this many frames or this much time, so a burst cannot stall a frame.
  static constexpr int MaxIncomingFramesPerTick = 2048;
  static constexpr int MaxIncomingBudgetMilliseconds = 45;
  static constexpr int MaxLazyImageLoadsPerTick = 32;
  static constexpr int MaxConcurrentImageDownloads = 12;
  // The pack unpacking waits a frame after this many entries.
  static constexpr int ZipEntriesPerFrame = 160;
  // The largest length a large or compressed frame may announce (the TCP path's cap).
  static constexpr int64_t MaxReasonableFrameLength = 33554432;

  static WebGLNetworkRunner* Instance() { return instance.get(); }
  static WebGLNetworkRunner& EnsureCreated();
  // Ends every routine and forgets the runner (tests).
  static void ResetForTests();

  void StartSessionConnection(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection);

  // The frame splitter over a socket's waiting bytes.
  bool TryInspectNextFrameSize(int32_t wsId, int32_t& totalFrameBytes);
  bool HasCompleteFrameBuffered(int32_t wsId);
  bool TryReadCompleteFrame(int32_t wsId, std::vector<uint8_t>& completeFrame);

  // ---- Downloads and data loading (defined with the client flow they drive) ----------------
  // In place of the native build's background tasks: the version check, the server list, the
  // game-data download, the image-pack downloads and the game-data load. Every URL passes
  // through WebGLBridge::ResolveWebHttpUrl; requests go through the platform HTTP client.
  using TextCallback = std::function<void(std::optional<std::u16string>)>;
  using BytesCallback = std::function<void(std::optional<std::vector<uint8_t>>)>;

  Routine FetchTextWithRetriesCoroutine(std::string url, int maxAttempts, TextCallback onComplete);
  Routine FetchBytesWithRetriesCoroutine(std::string url, int maxAttempts, BytesCallback onComplete);
  static std::u16string NormalizeCrLf(const std::u16string& input);
  // Fetches (2 attempts) and stores a non-empty result under the key; the handle ends in every case.
  RoutineHandle DownloadAndCacheAsync(std::string cacheKey, std::string url);
  Routine ExtractZipToCacheCoroutine(std::vector<uint8_t> zipData, bool replaceLoadedIcons);

  void StartVersionCheck(std::shared_ptr<CheckVersionScreen> screen, std::string checkUrl);
  void StartServerListLoad();
  void StartGameDataDownload(std::shared_ptr<CheckVersionScreen> screen,
                             std::shared_ptr<ResourceRequest> request);
  void StartResourceDownload(std::shared_ptr<CheckVersionScreen> screen,
                             std::shared_ptr<ResourceRequest> request);
  RoutineHandle StartLoadGameData(DataCenter& dataCenter);
  static bool IsCoreGameDataValid(DataCenter& dc);
  // Fills the sprite frames of every mob and NPC template.
  static void LinkAllTemplateFrames(DataCenter& dc);

  // On-demand images, in place of the image loader threads: one pass over the image queues
  // (once per frame) decodes up to MaxLazyImageLoadsPerTick cached images and, once the game
  // data is loaded, keeps up to MaxConcurrentImageDownloads downloads running.
  void PumpLazyImageQueues();
  Routine DownloadLazyImageCoroutine(std::shared_ptr<ResourceRequest> request);
  // The zoom-4 path, the icon-family addresses for icon requests with an id, then zooms 2, 3, 1.
  static std::vector<std::string> BuildLazyImageCandidateUrls(DataCenter& dataCenter,
                                                              const ResourceRequest& request);

  int activeImageDownloads = 0;

 private:
  Routine ConnectionRoutine(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection);
  Routine VersionCheckRoutine(std::shared_ptr<CheckVersionScreen> screen, std::string checkUrl);
  Routine ServerListRoutine();
  Routine GameDataDownloadRoutine(std::shared_ptr<CheckVersionScreen> screen,
                                  std::shared_ptr<ResourceRequest> request);
  Routine ResourceDownloadRoutine(std::shared_ptr<CheckVersionScreen> screen,
                                  std::shared_ptr<ResourceRequest> request);
  Routine LoadGameDataRoutine(DataCenter& dataCenter);
  // The first of `urls` that gives data (each fetched with `attempts` attempts) into `out`.
  Routine FetchFirstBytes(std::vector<std::string> urls, int attempts,
                          std::shared_ptr<std::optional<std::vector<uint8_t>>> out);

  static std::unique_ptr<WebGLNetworkRunner> instance;
  uint8_t headerScratch[8] = {};
};

}  // namespace Nuvero::Game
