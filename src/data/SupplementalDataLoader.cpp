// Supplemental data: the waypoints and the effect, item and animation tables that an older game
// data file lacks, from two companion files. Bundled and cached copies are read at once; the
// downloads run on a worker and their bytes are parsed on the main thread, source after source.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/BackgroundThread.h"
#include "core/BundledResources.h"
#include "core/DataReader.h"
#include "core/MainThread.h"
#include "core/Message.h"
#include "core/ModalDialogs.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/TemplateFrames.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::BackgroundThread;
using Engine::Platform::Log;
using Engine::Platform::MainThread;

namespace {

// Bodies this large are a template update message rather than a run of blocks.
constexpr size_t kTemplateUpdateSize = 50000;

constexpr const char* kFirstSource = "arr_data_game2";
constexpr const char* kSecondSource = "data2";

// Numbers the loads across the process, so a finished download can tell whether its load is still
// the current one.
std::atomic<int64_t> gSupplementalRequests{0};

void Warn(const std::exception& error) {
  Log::Warning(std::string("[Nuvero-DataCenter] EnsureSupplementalDataLoaded warning: ") + error.what());
}

// Treats empty content as missing, so that callers move on to their next source.
std::optional<std::vector<uint8_t>> NonEmpty(std::optional<std::vector<uint8_t>> bytes) {
  if (bytes && bytes->empty()) return std::nullopt;
  return bytes;
}

// The first download of the list that gives bytes (two attempts each).
std::optional<std::vector<uint8_t>> DownloadFirst(const std::string& dataUrl, const std::string& file) {
  // The parts are joined without a separator, so dataUrl has to end with a slash. The "data/"
  // folder is tried first, then the site root.
  for (const std::string& url : {dataUrl + "data/" + file, dataUrl + file}) {
    if (auto bytes = NonEmpty(CacheStore::Download(url))) return bytes;
  }
  return std::nullopt;
}

}  // namespace

bool DataCenter::SupplementalTablesComplete() const {
  return !dataWayPoint.empty() && !effectTemplates.empty() && !itemTemplates.empty() &&
         !animEffectTemplates.empty();
}

void DataCenter::EnsureSupplementalDataLoaded() {
  if (loadingSupplementalData) return;
  if (SupplementalTablesComplete()) return;
  // The flag and the request number are set before any download starts, because
  // SupplementalDownloaded can be called directly from StartSupplementalDownload and ignores
  // results that do not match them.
  loadingSupplementalData = true;
  supplementalRequest = ++gSupplementalRequests;
  try {
    auto local = NonEmpty(BundledResources::TryReadBytes(kFirstSource));
    if (!local) local = NonEmpty(CacheStore::Read(kFirstSource));
    if (!local) {
      // Returning here leaves loadingSupplementalData set; SupplementalDownloaded resumes the
      // chain and a later step clears it.
      StartSupplementalDownload(1);
      return;
    }
    ReadSupplementalDataSmart(*local);
  } catch (const std::exception& error) {
    Warn(error);
    // Clearing the flag lets a later call start the load again.
    loadingSupplementalData = false;
    return;
  }
  ContinueWithSecondSource();
}

void DataCenter::ContinueWithSecondSource() {
  try {
    // The second source is consulted only while waypoints or animation effects are missing; empty
    // effect or item tables alone do not lead to it.
    if (!dataWayPoint.empty() && !animEffectTemplates.empty()) {
      FinishSupplementalData();
      return;
    }
    auto local = NonEmpty(BundledResources::TryReadBytes(kSecondSource));
    if (!local) {
      StartSupplementalDownload(2);
      return;
    }
    ReadSupplementalDataSmart(*local);
  } catch (const std::exception& error) {
    Warn(error);
    loadingSupplementalData = false;
    return;
  }
  FinishSupplementalData();
}

void DataCenter::StartSupplementalDownload(int32_t source) {
  // Without a data site there is nothing to download.
  if (dataUrl.empty()) {
    // Reported like a failed download, so the chain still advances: source 1 leads on to the
    // second source, and source 2 to the finishing step.
    SupplementalDownloaded(supplementalRequest, source, std::nullopt);
    return;
  }
  // The worker gets its own copies and does not touch DataCenter; the result is handed over on the
  // main thread.
  const int64_t request = supplementalRequest;
  const std::string site = dataUrl;
  const std::string file = std::string(source == 1 ? kFirstSource : kSecondSource) + ".bin";
  BackgroundThread::Start(
      [request, source, site, file] {
        auto bytes = DownloadFirst(site, file);
        MainThread::Post([request, source, bytes = std::move(bytes)]() mutable {
          GetInstance().SupplementalDownloaded(request, source, std::move(bytes));
        });
      },
      "Nuvero game data download");
}

void DataCenter::SupplementalDownloaded(int64_t request, int32_t source,
                                        std::optional<std::vector<uint8_t>> bytes) {
  // A store reset or a newer load since the download started: its result is stale.
  if (request != supplementalRequest || !loadingSupplementalData) return;
  try {
    // Missing bytes are not an error, and the next step still runs. Bytes that fail to parse end
    // the whole load instead.
    if (bytes) ReadSupplementalDataSmart(*bytes);
  } catch (const std::exception& error) {
    Warn(error);
    loadingSupplementalData = false;
    return;
  }
  if (source == 1) {
    ContinueWithSecondSource();
  } else {
    FinishSupplementalData();
  }
}

// Last step of a load, reached even if some tables are still empty. It runs after the sources
// because it passes the whole template lists to CompleteTemplateFrames.
void DataCenter::FinishSupplementalData() {
  try {
    for (const auto& mob : mobTemplates) {
      if (mob) CompleteTemplateFrames(mob, mobTemplates);
    }
    for (const auto& npc : npcTemplates) {
      if (npc) CompleteTemplateFrames(npc, npcTemplates);
    }
  } catch (const std::exception& error) {
    Warn(error);
  }
  // Cleared after a failure too, otherwise EnsureSupplementalDataLoaded would return at once from
  // then on.
  loadingSupplementalData = false;
}

void DataCenter::ReadSupplementalDataSmart(const std::vector<uint8_t>& rawBytes) {
  // Bodies that are too short are skipped without an exception, so the caller carries on as if the
  // source had added nothing.
  if (rawBytes.size() <= 3) return;
  std::vector<uint8_t> body = Utils::UnlockAndInflateIfNeeded(rawBytes);
  if (body.size() < 4) return;
  // The size is measured after unpacking: 50000 bytes go to the template update reader, 49999 to
  // the block reader.
  if (body.size() >= kTemplateUpdateSize) {
    Message msg(0, std::move(body));
    ReadArrDataGame2(msg);
    return;
  }
  DataReader reader(std::move(body));
  // Closes the reader even when ReadEffectBlocks throws. Being declared after the reader, it is
  // destroyed first, while the reader still exists.
  struct Closer {
    DataReader& reader;
    ~Closer() { reader.Close(); }
  } closer{reader};
  ReadEffectBlocks(reader);
}

namespace {
// The notice of the last failed game-data load while it is shown or waiting.
std::shared_ptr<ModalDialogs::DialogRequest> gameDataNotice;
}  // namespace

void DataCenter::ReportGameDataUnavailable() {
  auto& data = GetInstance();
  data.gameDataRetry.NoteAttempt(Utils::DeviceTime());
  data.gameDataRetryPending = true;
  Log::Error("[Nuvero-GameData] Không thể tải game data từ server web! Thử lại sau " +
             std::to_string(data.gameDataRetry.PauseMillis()) + " ms.");
  // The earlier notice is withdrawn first, so repeated failures do not pile up dialogs.
  ModalDialogs::Withdraw(gameDataNotice);
  gameDataNotice =
      ModalDialogs::ShowMessage(u"Thông Báo", u"Không thể tải dữ liệu trò chơi. Nhấn OK để thử lại.", [] {
        auto& again = GetInstance();
        // The notice and the pending flag are cleared before loading, so that the timed retry does
        // not start a second load and a new failure can set them afresh.
        gameDataNotice.reset();
        again.gameDataRetryPending = false;
        again.LoadGameDataAsync();
      });
}

void DataCenter::RetryGameDataIfDue() {
  auto& data = GetInstance();
  // Does nothing unless a failure is pending and its pause has passed. The player's OK and this
  // timed path share the pending flag, so whichever comes first takes the retry.
  if (!data.gameDataRetryPending || !data.gameDataRetry.IsDue(Utils::DeviceTime())) return;
  data.gameDataRetryPending = false;
  ModalDialogs::Withdraw(gameDataNotice);
  gameDataNotice.reset();
  data.LoadGameDataAsync();
}

void DataCenter::GameDataLoaded() {
  auto& data = GetInstance();
  data.isGameDataLoaded = true;
  // Success ends the retry cycle: the pause state is reset and a notice that is still open goes
  // away without the player's answer.
  data.gameDataRetry.Reset();
  data.gameDataRetryPending = false;
  ModalDialogs::Withdraw(gameDataNotice);
  gameDataNotice.reset();
}

}  // namespace Nuvero::Game
