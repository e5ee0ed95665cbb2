/*
 * Drives the startup screen: it waits for the game data, has a version text fetched, works out
 * which resource packs differ from the cached ones and downloads those while a bar shows progress.
 * Update starts a check when checkPending is set, and ApplyVersionCheck takes its result, fills
 * the download list and either finishes the bar or starts one job per pack. Jobs run on background
 * threads, or through the network runner on WebGL. A failure opens a retry dialog whose button
 * sets checkPending again, which repeats the whole check.
 */
#include "screens/CheckVersionScreen.h"

#include <algorithm>
#include <climits>

#include "core/BackgroundThread.h"
#include "core/BuildFlags.h"
#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/ThreadGroup.h"
#include "core/Utils.h"
#include "core/WebGLBridge.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "net/Session.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/LoginBackground.h"
#include "render/ResourceRequest.h"
#include "screens/ServerListLoadTask.h"
#include "screens/StartupTasks.h"
#include "ui/LoadingProgressBar.h"
#include "ui/NoticeDialog.h"
#include "ui/StartupLoadingBar.h"

namespace Nuvero::Game {

using Engine::Platform::BackgroundThread;
using Engine::Platform::Log;
using Engine::Platform::WebGLBridge;
using Localization::Caption;

namespace {

// A line with one field serves all platforms. With "12;13;14", iOS takes 13, PC takes 14 and the
// rest take 12. "12;13" on PC throws, which ApplyVersionCheck turns into the connection error
// dialog.
int32_t PublishedVersion(const std::u16string& line) {
  const auto fields = TextExtensions::SplitWithoutTrailingEmpty(line, u";");
  size_t index = 0;
  if (fields.size() > 1) {
    if (BuildFlags::IsIOS()) {
      index = 1;
    } else if (BuildFlags::IsPC()) {
      index = 2;
    }
  }
  if (index >= fields.size()) throw InvalidDataException("version check: no version for this platform");
  return DecimalParser::ParseInt32(fields[index]);
}

// Never destroyed: a late thread may still finish while the process exits.
Engine::Platform::ThreadGroup& StartupTasks() {
  static auto* tasks = new Engine::Platform::ThreadGroup();
  return *tasks;
}

}  // namespace

// Waits, up to the limit, for the background threads started by the version check, the server list
// load and the downloads, which share one group.
bool CheckVersionScreen::WaitForStartupTasks(std::chrono::milliseconds limit) {
  return StartupTasks().WaitForAll(limit);
}

void CheckVersionScreen::Init() {
  PreGameScreen::Init();
  backgroundImage = LoginBackground::Get();
  DataCenter::GetInstance().LoadGameDataAsync();
}

// Repeats the client's own version for all three platform fields, so whichever PublishedVersion
// picks equals VER2 and review mode stays off. The pack lines carry no size column.
std::u16string CheckVersionScreen::BuiltInCheckText(int32_t version) {
  const std::u16string v = DecimalParser::ToText(version);
  return v + u";" + v + u";" + v +
         u"\r\n0;arr_data_game.qorvex;arr_data_game\r\n1;mapmini.zip;map_mini_zip\r\n"
         u"2;bitmapChar.zip;char_zip\r\n3;bitmapClient.zip;client_zip";
}

std::string CheckVersionScreen::PlatformCheckUrl() {
  const auto& data = DataCenter::GetInstance();
  if (BuildFlags::IsAndroid()) return data.checkAndroidUrl;
  if (BuildFlags::IsIOS()) return data.checkIosUrl;
  return data.checkPcUrl;
}

void CheckVersionScreen::Update() {
  PreGameScreen::Update();
  if (loadingBar && !downloadFailed) {
    if (downloadsFinished) {
      loadingBar->Update();
    } else {
      auto& bar = *loadingBar->progressBar;
      const int32_t received = Session::GetInstance().ReceivedByteCount() / 1024;
      // Received kilobytes move the bar, but only up to 99 percent: with a maximum of 5000 it
      // stops at 4950 until downloadsFinished is set. When the count is not ahead of the bar, it
      // creeps by a ten-thousandth, which integer division makes 0 for a maximum below 10000.
      const int32_t ceiling = bar.maxProgress * 99 / 100;
      bar.progress = received > bar.progress ? std::min(ceiling, received)
                                             : std::min(ceiling, bar.progress + bar.maxProgress / 10000);
    }
  }
  DataCenter::RetryGameDataIfDue();
  if (checkPending && DataCenter::IsDataReady()) {
    // Cleared before the check starts, or the next Update would start a second one.
    checkPending = false;
    // The check can outlast this call, so it is given a shared pointer. This needs a screen that
    // is itself held by a shared_ptr.
    auto self = std::static_pointer_cast<CheckVersionScreen>(shared_from_this());
    if (WebGLBridge::IsWebGLRuntime) {
      WebGLNetworkRunner::EnsureCreated().StartVersionCheck(self, PlatformCheckUrl());
      return;
    }
    VersionCheckTask task(self, PlatformCheckUrl());
    StartupTasks().Add(BackgroundThread::Start([task]() mutable { task.Run(); }, "Nuvero version check"));
  }
}

void CheckVersionScreen::ApplyVersionCheck(CheckVersionScreen& screen, const std::u16string* checkText) {
  try {
    auto& data = DataCenter::GetInstance();
    // A null checkText selects the built-in list.
    const std::u16string text = checkText ? *checkText : BuiltInCheckText(data.VER2);
    const auto lines = TextExtensions::SplitWithoutTrailingEmpty(text, u"\r\n");
    // Lets Update move the bar again after a failed attempt.
    downloadFailed = false;
    // A missing or unreadable version throws here, before the version and review flags below are
    // touched.
    const int32_t published = PublishedVersion(lines.at(0));
    data.imagePath = "img/zoom";
    data.imagePathBackup = "img/zoom";

    DataCenter::isVersionChecked = true;
    // Review mode means the client is newer than the published version: published 120 with VER2
    // 121 turns it on. It must be set before ReadPackLines, which depends on it.
    DataCenter::isReviewMode = published < data.VER2;
    data.checkPcUrl = data.dataUrl + "checkpc.txt";
    data.checkAndroidUrl = data.dataUrl + "checkandroid.txt";
    data.checkIosUrl = data.dataUrl + "checkios.txt";
    if (WebGLBridge::IsWebGLRuntime) {
      WebGLNetworkRunner::EnsureCreated().StartServerListLoad();
    } else {
      StartupTasks().Add(
          BackgroundThread::Start([] { ServerListLoadTask().Run(); }, "Nuvero server list load"));
    }
    // This value also keeps ShowConnectionError from raising the timeout further.
    if (DataCenter::isReviewMode) Utils::timeOut = 120000;

    screen.ReadPackLines(lines, published);
    // Tested in bytes, before the division: a total of 500 bytes still starts downloads although
    // it comes to 0 kilobytes.
    if (screen.totalDownloadSize < 1) {
      screen.CreateLoadingBar();
      screen.downloadsFinished = true;
      screen.loadingBar->SpeedUp(0);
    } else {
      screen.totalDownloadSize /= 1024;
      screen.StartPendingDownloads();
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
    screen.ShowConnectionError();
  }
}

void CheckVersionScreen::ReadPackLines(const std::vector<std::u16string>& lines, int32_t publishedVersion) {
  auto& data = DataCenter::GetInstance();
  downloads.clear();
  totalDownloadSize = 0;
  const bool iosReview = BuildFlags::IsIOS() && DataCenter::isReviewMode;
  for (size_t i = 1; i < lines.size(); ++i) {
    try {
      const auto fields = TextExtensions::SplitWithoutTrailingEmpty(lines[i], u";");
      auto request = std::make_shared<ResourceRequest>();
      request->id = DecimalParser::ParseInt16(fields.at(0));
      request->remotePath = TextUtils::ToUtf8(TextUtils::Trim(fields.at(1)));
      request->cacheKey = TextUtils::ToUtf8(TextUtils::Trim(fields.at(2)));
      request->localSize = CacheStore::ReadInt("arr_check_" + std::to_string(request->id));
      // Stays 1 for a line without a size column, so such a pack is fetched unless its cached size
      // is also 1.
      request->remoteSize = 1;
      if (request->IsJasrDll() || request->IsNuveroExe() || request->IsCoreJar() || request->IsGdxJar())
        continue;
      if (request->IsArrDataGame()) {
        request->remoteSize = DecimalParser::ParseInt32(TextUtils::Trim(fields.at(3)));
      } else {
        // Sizes for the zoom levels start at field 3, so zoom index 2 reads field 5. A line with
        // only four fields falls back to its last one; with fewer, the last field is no size and
        // is not used.
        const size_t column = 3 + static_cast<size_t>(DataCenter::GetImageZoomIndex(request->remotePath));
        if (fields.size() > column) {
          request->remoteSize = DecimalParser::ParseInt32(TextUtils::Trim(fields[column]));
        } else if (fields.size() >= 4) {
          request->remoteSize = DecimalParser::ParseInt32(TextUtils::Trim(fields.back()));
        }
      }
      if (iosReview && !downloads.empty()) request->localSize = request->remoteSize;
      downloads.push_back(std::move(request));
    } catch (const std::exception& error) {
      // A bad line costs only its own pack; the loop goes on with the next.
      Log::Warning(std::string("[Nuvero-GameData] Bỏ qua dòng kiểm tra phiên bản: ") + error.what());
    }
  }
  for (const auto& request : downloads) {
    // When the published version is older than the client, the game data is fetched even if its
    // cached size matches. iOS is left out, so in review mode there all requests reach the branch
    // below and are marked done.
    if (request->IsArrDataGame() && !BuildFlags::IsIOS() && publishedVersion < data.VER2) {
      totalDownloadSize += request->remoteSize;
      data.isGameDataLoaded = false;
      continue;
    }
    if (request->remoteSize == 0 || request->remoteSize == request->localSize || iosReview) {
      request->isDone = true;
      continue;
    }
    totalDownloadSize += request->remoteSize;
    // The loaded flags are cleared only for packs that will really be fetched.
    if (request->IsArrDataGame()) data.isGameDataLoaded = false;
    if (request->remotePath.find("Client") != std::string::npos) data.isClientImagesLoaded = false;
  }
}

void CheckVersionScreen::CreateLoadingBar() {
  loadingBar = std::make_shared<StartupLoadingBar>(this);
}

void CheckVersionScreen::StartPendingDownloads() {
  CreateLoadingBar();
  // The maximum is in kilobytes, like the count Update compares with it. A total under 1024 bytes
  // has become 0 by now, hence the lower bound of 1.
  loadingBar->progressBar->maxProgress = static_cast<int32_t>(std::max<int64_t>(1, totalDownloadSize));
  // Reset before any download starts, so earlier traffic does not count as progress.
  Session::GetInstance().ExchangeReceivedByteCount(0);
  auto self = std::static_pointer_cast<CheckVersionScreen>(shared_from_this());
  for (const auto& request : downloads) {
    if (request->isDone) continue;
    if (WebGLBridge::IsWebGLRuntime) {
      auto& runner = WebGLNetworkRunner::EnsureCreated();
      if (request->IsArrDataGame()) {
        runner.StartGameDataDownload(self, request);
      } else {
        runner.StartResourceDownload(self, request);
      }
      continue;
    }
    if (request->IsArrDataGame()) {
      GameDataDownloadTask task(self, request);
      StartupTasks().Add(
          BackgroundThread::Start([task]() mutable { task.Run(); }, "Nuvero game data download"));
    } else {
      ResourceDownloadTask task(self, request);
      StartupTasks().Add(
          BackgroundThread::Start([task]() mutable { task.Run(); }, "Nuvero resource download"));
    }
  }
}

void CheckVersionScreen::ShowConnectionError() {
  // Each failure lengthens the timeout by one step until it reaches 120000 or more.
  if (Utils::timeOut <= 119999) Utils::timeOut += RetryTimeoutStep;
  auto dialog = std::make_shared<NoticeDialog>(Caption::cannotConnectLines, this, 0, RetryActionId);
  dialog->SetButtonText(Caption::retry);
  dialog->callbackTarget = this;
  OpenWindow(dialog);
}

void CheckVersionScreen::ReportConnectionError(CheckVersionScreen& screen) {
  screen.ShowConnectionError();
}

void CheckVersionScreen::ReportDownloadFailure(CheckVersionScreen& screen) {
  screen.ShowConnectionError();
  screen.downloads.clear();
  // Stops Update from moving the bar until the next check is applied.
  downloadFailed = true;
}

// Does nothing while any request is still open, so it can be called after each finished pack.
void CheckVersionScreen::CheckDownloadsComplete(CheckVersionScreen& screen) {
  for (const auto& request : screen.downloads) {
    if (!request->isDone) return;
  }
  screen.FinishDownloads();
}

void CheckVersionScreen::FinishDownloads() {
  downloadsFinished = true;
  if (loadingBar) loadingBar->SpeedUp(0);
}

void CheckVersionScreen::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  PreGameScreen::OnClick(region, x, y);
  if (region.actionId == StartDownloadsActionId) StartPendingDownloads();
  // Only sets the flag; Update starts the check once the game data is ready.
  if (region.actionId == RetryActionId) checkPending = true;
}

void CheckVersionScreen::OnExit() {
  if (backgroundImage) backgroundImage->Dispose();
  backgroundImage.reset();
}

bool CheckVersionScreen::RunFrameLogic() {
  // A finished client pack reloads the shared background and releases the old picture.
  if (!backgroundImage || !backgroundImage->HasContent()) backgroundImage = LoginBackground::Get();
  return true;
}

// The bar counts as present only when both of its pictures are loaded, so Paint does not draw it
// before then.
bool CheckVersionScreen::HasLoadingBar() const {
  return loadingBar && StartupState::GetInstance().loadingBarFill &&
         StartupState::GetInstance().loadingBarFrame;
}

// Repeats the condition Paint follows for the size text; change both together.
bool CheckVersionScreen::ShowsDownloadSize() const {
  return !BuildFlags::IsIOS() || (HasLoadingBar() && !DataCenter::isReviewMode);
}

std::u16string CheckVersionScreen::DownloadSizeText() const {
  return Caption::downloadPrefix + TextUtils::FromUtf8(Session::GetInstance().GetRecvSizeText());
}

std::u16string CheckVersionScreen::VersionText() const {
  return Caption::versionPrefix + Utils::FormatVersion(DataCenter::GetInstance().VER2);
}

void CheckVersionScreen::Paint(Graphics& g) {
  const auto& data = DataCenter::GetInstance();
  // The fill takes sizes multiplied by the zoom level, while the texts below are placed in
  // unscaled units.
  g.FillSolid(-1, 0, 0, data.widthScreen * data.zoomLevel(), data.heightScreen * data.zoomLevel());
  // Runs before PaintCover so that a released background is replaced before it is drawn.
  RunFrameLogic();
  PaintCover(g, backgroundImage);
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  const int32_t white = static_cast<int32_t>(0xFFFFFFFFu);
  if (BuildFlags::IsIOS()) {
    GameFont::DrawPlainString(g, VersionText(), data.widthScreen - inset - 8, 8, Graphics::AlignRight, white);
    if (HasLoadingBar()) {
      if (!DataCenter::isReviewMode) GameFont::DrawPlainString(g, DownloadSizeText(), inset + 8, 8, 0, white);
      loadingBar->Paint(g);
    }
    return;
  }
  GameFont::DrawPlainString(g, DownloadSizeText(), inset + 8, 8, 0, white);
  GameFont::DrawPlainString(g, VersionText(), data.widthScreen - inset - 8, 8, Graphics::AlignRight, white);
  if (HasLoadingBar()) loadingBar->Paint(g);
}

}  // namespace Nuvero::Game
