#include "data/DataCenter.h"

#include <algorithm>

#include "core/BuildFlags.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenterHooks.h"
#include "data/EffectTemplate.h"
#include "data/IconImageInfo.h"
#include "data/Server.h"
#include "data/SkillClan.h"
#include "data/TemplateTables.h"
#include "platform/Config.h"

namespace Nuvero::Game {

using Engine::Platform::Config;

int32_t DataCenter::connectAttempts = 0;
int32_t DataCenter::autoLoginState = 0;
bool DataCenter::ignoreDisconnect = false;
std::atomic<bool> DataCenter::isVersionChecked{false};
bool DataCenter::isReviewMode = false;
int32_t DataCenter::fullDataState = 0;

namespace {

std::unique_ptr<DataCenter>& Slot() {
  static std::unique_ptr<DataCenter> instance;
  return instance;
}

template <typename T>
std::vector<T> Padded(std::vector<T> values, size_t size, T fill) {
  values.resize(size, fill);
  return values;
}

std::function<void()>& GameDataLoader() {
  static std::function<void()> loader;
  return loader;
}

// A server entry without a version carries -1; such a version becomes this constant.
constexpr int32_t kMissingServerVersion = 8386;

}  // namespace

DataCenter& DataCenter::MakeInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new DataCenter());
  instance.store(slot.get(), std::memory_order_release);
  return *slot;
}

DataCenter::~DataCenter() {
  DataCenter* self = this;
  instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void DataCenter::ResetForTests() {
  Slot().reset();
  autoLoginState = 0;
  SetGameDataLoader({});
}

DataCenter::DataCenter() {
  // New, empty tables: what was completed against the old ones is stale.
  TemplateTables::Changed();
  const Config& config = Config::Current();
  ipServer = config.Get("defaultHost");
  dataUrl = config.Get("dataUrl");
  checkPcUrl = dataUrl + "checkpc.txt";
  checkAndroidUrl = dataUrl + "checkandroid.txt";
  checkIosUrl = dataUrl + "checkios.txt";
  dataTreoCho.resize(2);

  newBacKhoaUpgradeVuKhi = Padded<int32_t>({1498765490, 1594567890, 1698345690, 1745238790, 1791345690,
                                            1847621990, 1895748290, 1948271390, 1976543890, 1999876590},
                                           66, 2000000000);
  newBacKhoaUpgradeTrangBi =
      Padded<int32_t>({374000000, 476000000, 587000000, 689000000, 812000000, 935000000, 1068000000,
                       1195000000, 1342000000, 1489000000, 1600000000, 1700000000, 1800000000, 1900000000},
                      66, 2000000000);
  newBacKhoaUpgradePhuKien =
      Padded<int32_t>({450000000, 560000000, 670000000, 780000000, 910000000, 1050000000, 1200000000,
                       1360000000, 1520000000, 1680000000, 1800000000, 1900000000},
                      66, 2000000000);
  newBacKhoaGhepDa = Padded<int32_t>({135895444, 543581776}, 7, 2147327104);
  for (int power = 24; power <= 38; power += 2) newPointGhepDa.push_back(int64_t{1} << power);
  newPointUpgradeVuKhi = {
      134217728,     171798691,     234881024,     318767104,     429496729,     576716799,    773094113,
      1030792150,    1374389534,    1838388402,    2450769190,    3270682890,    4294967300,   5535062049,
      7205319169,    9382563520,    12389693712,   16253945344,   20576353673,   25263951253,  30367121638,
      35921589654,   42000951817,   48601727950,   55742232412,   63487457801,   71873615421,  80916342901,
      90682917394,   101121728543,  112221820531,  124596142800,  138467389092,  154090501990, 171728874490,
      191751765503,  214540894311,  240606932531,  270621075670,  345047203676,  389925180134, 440405551071,
      497228787420,  561380143963,  633343389334,  713614474381,  803640545221,  904771132179, 1019775036065,
      1141241799780, 1275895726981, 1424269605976, 1587168669152, 1765132704699, 1917537468620};
  newPointUpgradeTrangBi = {
      48765432,     73482195,     112345678,    176543210,    276543210,    432098765,    678901234,
      987654321,    1357902468,   1876543210,   2590876543,   3541234567,   4812345678,   6358765432,
      8276543210,   10456789012,  12898765432,  15654321098,  18876543210,  22654321098,  27098765432,
      32098765432,  37654321098,  43987654321,  51012345678,  58876543210,  67890123456,  78098765432,
      90012345678,  102345678910, 115678901234, 130987654321, 148123456789, 168765432100, 192345678910,
      218765432101, 248765432101, 282345678910, 320123456789, 362987654321, 410987654321, 465678901234,
      527654321098, 598765432109, 680123456789, 772345678910, 876543210987, 998765432100, 1134567890123,
      1287654321099};
  newPointUpgradePhuKien = {67920456,       110720758,       180364215,       284720610,      449380975,
                            710004584,      1126757344,      1781291758,      2818466800,     4459650548,
                            6498750493,     9280531074,      13046389256,     18669771687,    25775584783,
                            35071398732,    47436701599,     63975116964,     85931768167,    116228519188,
                            156588276865,   209225674567,    276009787402,    361987831556,   472547487766,
                            614682112520,   795812935661,    1027985481771,   1312490732611,  1693232077790,
                            2184212945305,  2812325957063,   3608594610100,   4624304814542,  5930800241285,
                            7604063232190,  9724762314691,   12383667098354,  15971529874615, 20638192572164,
                            26672740818223, 34349008622912,  44139253569695,  56574278014212, 72456789805841,
                            92809104962839, 118003983670496, 151285366218619, 192144114530053};
}

bool DataCenter::UsesStandardBatch() const {
  return standardBatchFlag || BuildFlags::IsIOS();
}

void DataCenter::SetScreen(std::shared_ptr<MainScreen> screen) {
  if (const auto& leaving = DataCenterHooks::Get().screenLeaving; leaving && currentScreen)
    leaving(*currentScreen);
  currentScreen = std::move(screen);
}

void DataCenter::CreateScreen(int32_t, int32_t width, int32_t height) {
  treoChoIndex = 0;
  typeOS = BuildFlags::IsAndroid() ? 0 : BuildFlags::IsIOS() ? 1 : 2;
  widthScreen = width < 1 ? 480 : width;
  heightScreen = height < 1 ? 270 : height;
  const DataCenterHooks& hooks = DataCenterHooks::Get();
  if (hooks.createFirstScreen) currentScreen = hooks.createFirstScreen();
  // The cover is the 640 x 360 picture space scaled up to cover the screen, in drawing pixels.
  const float factor =
      std::max(static_cast<float>(widthScreen) / 640.0f, static_cast<float>(heightScreen) / 360.0f);
  coverWidth = static_cast<int32_t>(factor * 640.0f * 4.0f);
  coverHeight = static_cast<int32_t>(factor * 360.0f * 4.0f);
  isHudCached = false;
  if (!tutorialPointer && hooks.createTutorialPointer) tutorialPointer = hooks.createTutorialPointer();
  if (hooks.startLoadImagesThread) hooks.startLoadImagesThread();
}

void DataCenter::CreateSession() {
  if (const auto& connect = DataCenterHooks::Get().connect) connect(ipServer, portServer);
}

void DataCenter::SetServer(const std::shared_ptr<Server>& server) {
  if (!server) return;
  currentServer = server;
  VER1 = server->version1 < 0 ? kMissingServerVersion : server->version1;
  VER2 = server->version2 < 0 ? kMissingServerVersion : server->version2;
  if (const auto& setAppKey = DataCenterHooks::Get().setAppKey; setAppKey && server->arrayData.size() >= 3)
    setAppKey(TextUtils::ToUtf8(server->arrayData[2]));
  CacheStore::WriteUTF("arr_server", server->ip + ":" + std::to_string(server->port));
  ipServer = server->ip;
  portServer = server->port;
}

void DataCenter::Logout() {
  isLoggingOut = true;
  try {
    if (const auto& sendLogout = DataCenterHooks::Get().sendLogout) sendLogout();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  if (const auto& showLoading = DataCenterHooks::Get().showLoading; showLoading && currentScreen)
    showLoading(*currentScreen);
}

void DataCenter::SetGameDataLoader(std::function<void()> loader) {
  GameDataLoader() = std::move(loader);
}

bool DataCenter::HasGameDataLoader() {
  return static_cast<bool>(GameDataLoader());
}

void DataCenter::LoadGameDataAsync() {
  isGameDataLoaded = false;
  isClientImagesLoaded = false;
  if (GameDataLoader()) GameDataLoader()();
}

void DataCenter::ReloadBaseImages() {
  const DataCenterHooks& hooks = DataCenterHooks::Get();
  if (hooks.reloadBackgrounds) hooks.reloadBackgrounds();
  if (!hooks.preloadBaseIcon) return;
  for (const auto& [id, info] : GetInstance().clientImageIndex) {
    if (info && info->packIndex <= 1) hooks.preloadBaseIcon(id);
  }
}

bool DataCenter::IsDataReady() {
  return GetInstance().isGameDataLoaded;
}

std::function<bool()> DataCenter::isGameHudHidden;

DataCenterHooks& DataCenterHooks::Get() {
  static DataCenterHooks hooks;
  return hooks;
}

bool DataCenter::HasFullData() {
  if (isGameHudHidden && isGameHudHidden()) return true;
  if (fullDataState == 0) fullDataState = CacheStore::ReadBoolean("arr_full") ? 1 : 2;
  return fullDataState == 1;
}

bool DataCenter::NeedsFullDataDownload() {
  return BuildFlags::IsMobile() && !HasFullData();
}

std::shared_ptr<EffectTemplate> DataCenter::GetEffectTemplate(int32_t id) const {
  if (id >= 0 && static_cast<size_t>(id) < effectTemplates.size() &&
      effectTemplates[static_cast<size_t>(id)]) {
    return effectTemplates[static_cast<size_t>(id)];
  }
  auto blank = std::make_shared<EffectTemplate>(id);
  blank->name = u"";
  blank->detail = u"";
  return blank;
}

std::shared_ptr<SkillClan> DataCenter::GetSkillVT(int8_t id) const {
  for (const auto& skill : vSkillClan) {
    if (skill && skill->id == id) return skill;
  }
  return nullptr;
}

}  // namespace Nuvero::Game
