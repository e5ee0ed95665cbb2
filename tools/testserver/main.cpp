// nuvero-testserver: a local game server that records what a client sends.
//
//   nuvero-testserver [--port N] [--http-port N] [--script FILE] [--game-data FILE]
//                     [--map MAPSCRIPT] [--draw-delay MS] [--quiet-answers ontime|late|never]
//
// Listens on 127.0.0.1 (port 0 or no --port: a free port, printed at start),
// prints every client frame, and answers from the script. Script lines:
//   connect HEX...          sent to each client when it connects
//   on CMD[/SUB] HEX...     sent after each client frame with that command
// Blank lines and lines starting with # are ignored. --game-data writes the game data file of
// the server's world (the sample world) for the client to load. --http-port also serves the data
// site (check texts, "serverlist.txt" naming this server, the game data file, the image packs) on
// 127.0.0.1 (0: a free port, printed at start).
// The maps: each --map names a map script (maps/*.txt; the first is where a new character's story
// ends); without any, every script of the source tree's maps folder. The server sends the first
// map when a story ends, answers a client's request for its map again (load step 4) and the
// next-map request (127) of a player standing in an exit with the map behind it. The shops of
// the sample world (ShopCounter) answer their pages, purchases and the potions' use; the
// mailbox (MailboxScript) lists, reads, deletes, claims and sends mails; the battle pass
// (BattlePassDesk) answers its claims and the VIP purchase with the pass as it stands; the
// treasure chest (ShellGameDesk) answers its spins, its rewards and its crafts; the rankings of
// the battlefield maps east of the forest (RankingDesk) answer by the player's map; the party
// desk (PartyDesk) answers the party, party search, friend and enemy requests; the market
// (MarketDesk) answers its listings, purchases and sales; the trade desk (TradeDesk) plays a
// trade partner and keeps the locked-silver orders. Attacked
// monsters lose hit points, die, drop an item the player can pick up and come back a few seconds
// later. The lucky draw (CompetitionDesk) answers each draw with a prize after --draw-delay
// milliseconds (default 1500). --quiet-answers sets when the pages that auto-play asks for (the
// pharmacy's, the food shop's and the welfare window's) go out: at once (the default), 3 s late
// (with the answers to the client's next frame after that) or never.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "testserver/AccountWorld.h"
#include "testserver/BattlePassDesk.h"
#include "testserver/CompetitionDesk.h"
#include "testserver/DiscipleDesk.h"
#include "testserver/FusionDesk.h"
#include "testserver/HttpSite.h"
#include "testserver/MailboxScript.h"
#include "testserver/MapScript.h"
#include "testserver/MapWorld.h"
#include "testserver/MarketDesk.h"
#include "testserver/TradeDesk.h"
#include "testserver/PartyDesk.h"
#include "testserver/RankingDesk.h"
#include "testserver/GiftDesk.h"
#include "testserver/TabListDesk.h"
#include "testserver/TopUpPointsDesk.h"
#include "testserver/BlessingWheelDesk.h"
#include "testserver/AnswerTiming.h"
#include "testserver/WelfareDesk.h"
#include "testserver/TopRaceDesk.h"
#include "testserver/ProfileMessages.h"
#include "testserver/ServerFrames.h"
#include "testserver/ShellGameDesk.h"
#include "testserver/ShopCounter.h"
#include "testserver/HandOverDesk.h"
#include "testserver/InlayDesk.h"
#include "testserver/BookTagDesk.h"
#include "testserver/ForgeDesk.h"
#include "testserver/RemovalDesk.h"
#include "testserver/SplitDesk.h"
#include "testserver/TransferDesk.h"
#include "testserver/RefineDesk.h"
#include "testserver/CombineDesk.h"
#include "testserver/CombineExchangeDesk.h"
#include "testserver/TestServer.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
  gStop = 1;
}

bool LoadScript(const std::string& path, Nuvero::Tools::TestServer& server) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "cannot open script " << path << "\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    std::string rest;
    std::getline(words, rest);
    try {
      if (word == "connect") {
        server.AddConnectReply(Nuvero::Tools::FromHex(rest));
      } else if (word == "on") {
        std::istringstream tail(rest);
        std::string trigger;
        tail >> trigger;
        std::string hex;
        std::getline(tail, hex);
        Nuvero::Tools::TestServer::Rule rule;
        size_t slash = trigger.find('/');
        rule.cmd = static_cast<int8_t>(std::stoi(trigger.substr(0, slash)));
        if (slash != std::string::npos) rule.sub = static_cast<int8_t>(std::stoi(trigger.substr(slash + 1)));
        rule.reply = Nuvero::Tools::FromHex(hex);
        server.AddRule(std::move(rule));
      } else {
        throw std::invalid_argument("unknown word " + word);
      }
    } catch (const std::exception& error) {
      std::cerr << path << ":" << number << ": " << error.what() << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  int httpPort = -1;
  std::string script;
  std::string gameData;
  std::vector<std::string> mapScripts;
  int64_t drawDelayMillis = 1500;
  auto quietAnswers = Nuvero::Tools::AnswerTiming::Mode::OnTime;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else if (arg == "--http-port" && i + 1 < argc) {
      httpPort = std::atoi(argv[++i]);
    } else if (arg == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (arg == "--game-data" && i + 1 < argc) {
      gameData = argv[++i];
    } else if (arg == "--map" && i + 1 < argc) {
      mapScripts.push_back(argv[++i]);
    } else if (arg == "--draw-delay" && i + 1 < argc) {
      drawDelayMillis = std::max(0, std::atoi(argv[++i]));
    } else if (const auto mode = arg == "--quiet-answers" && i + 1 < argc
                                     ? Nuvero::Tools::AnswerTiming::Parse(argv[i + 1])
                                     : std::nullopt) {
      quietAnswers = *mode;
      ++i;
    } else {
      std::cerr << "usage: nuvero-testserver [--port N] [--http-port N] [--script FILE] [--game-data FILE] "
                   "[--map MAPSCRIPT] [--draw-delay MS] [--quiet-answers ontime|late|never]\n";
      return 2;
    }
  }
  if (!gameData.empty()) {
    const auto bytes = Nuvero::Tools::GameDataWriter::Write(Nuvero::Tools::SampleWorld::Served());
    std::ofstream file(gameData, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::cerr << "cannot write " << gameData << "\n";
      return 2;
    }
  }
  try {
    Nuvero::Tools::TestServer server(port);
    if (!script.empty() && !LoadScript(script, server)) return 2;
    // Accounts and characters: log in (any new user name makes an account; "demo" / "demo"
    // has a character), select or create a character, read the story.
    Nuvero::Tools::AccountWorld accounts;
    server.AddResponder(
        [&accounts](const Nuvero::Tools::ClientFrame& frame) { return accounts.Answer(frame); });
    std::vector<Nuvero::Tools::MapScript> scripts;
    for (const auto& path : mapScripts) scripts.push_back(Nuvero::Tools::MapScript::Load(path));
    auto maps = scripts.empty() ? Nuvero::Tools::MapWorld::LoadFolder(NUVERO_TESTSERVER_MAPS)
                                : Nuvero::Tools::MapWorld(std::move(scripts));
    server.AddResponder([&maps](const Nuvero::Tools::ClientFrame& frame) { return maps.Answer(frame); });
    // The shops' pages, purchases and the potions' use, from the sample bag and wallet.
    Nuvero::Tools::ShopCounter shops;
    shops.SetStart(Nuvero::Tools::AccountWorld::SampleMoney, Nuvero::Tools::AccountWorld::SampleBagItems(),
                   Nuvero::Tools::AccountWorld::SampleBagSize);
    shops.supplyTiming.Set(quietAnswers);
    server.AddResponder([&shops](const Nuvero::Tools::ClientFrame& frame) { return shops.Answer(frame); });
    // The player market's listings, purchases and sales.
    Nuvero::Tools::MarketDesk market(Nuvero::Tools::AccountWorld::SampleMoney[0],
                                     Nuvero::Tools::AccountWorld::SampleMoney[1]);
    server.AddResponder([&market](const Nuvero::Tools::ClientFrame& frame) { return market.Answer(frame); });
    // The scripted trade partner and the locked-silver exchange.
    Nuvero::Tools::TradeDesk trades;
    server.AddResponder([&trades](const Nuvero::Tools::ClientFrame& frame) { return trades.Answer(frame); });
    // The mailbox: its list whenever a bag-tab window opens, reads, deletes, claims and sends.
    Nuvero::Tools::MailboxScript mailbox(Nuvero::Tools::AccountWorld::SampleMoney[0],
                                         Nuvero::Tools::AccountWorld::SampleMoney[1]);
    server.AddResponder(
        [&mailbox](const Nuvero::Tools::ClientFrame& frame) { return mailbox.Answer(frame); });
    // The battle pass's claims and purchase, each answered with the pass as it now stands.
    Nuvero::Tools::BattlePassDesk battlePass;
    server.AddResponder(
        [&battlePass](const Nuvero::Tools::ClientFrame& frame) { return battlePass.Answer(frame); });
    // The treasure chest's spins, rewards and crafts.
    Nuvero::Tools::ShellGameDesk shellGame;
    server.AddResponder(
        [&shellGame](const Nuvero::Tools::ClientFrame& frame) { return shellGame.Answer(frame); });
    // The enhancement and the stone combining (of the window and of auto-play).
    Nuvero::Tools::ForgeDesk forge;
    server.AddResponder([&forge](const Nuvero::Tools::ClientFrame& frame) { return forge.Answer(frame); });
    // The enhancement transfer: the two pieces come back with their levels swapped.
    Nuvero::Tools::TransferDesk transfer;
    server.AddResponder([&transfer](const Nuvero::Tools::ClientFrame& frame) { return transfer.Answer(frame); });
    // The gear combining and the Byakugan and sage upgrades: the results of the elder's kits.
    Nuvero::Tools::CombineDesk combine;
    server.AddResponder([&combine](const Nuvero::Tools::ClientFrame& frame) { return combine.Answer(frame); });
    // The item delivery and the equipment exchanges: the bag cells handed over are emptied.
    server.AddResponder(&Nuvero::Tools::HandOverDesk::Answer);
    // The gem inlay: the gems go into the sword; one more gem kind on each unlock.
    Nuvero::Tools::InlayDesk inlay;
    server.AddResponder([&inlay](const Nuvero::Tools::ClientFrame& frame) { return inlay.Answer(frame); });
    // The secret book forge and the explosive tag upgrade: the forged book, the raised tag.
    Nuvero::Tools::BookTagDesk bookTag;
    server.AddResponder(
        [&bookTag](const Nuvero::Tools::ClientFrame& frame) { return bookTag.Answer(frame); });
    // The identical-item combine and the item exchange: previews, refusals and results.
    server.AddResponder(&Nuvero::Tools::CombineExchangeDesk::Answer);
    // The gem and enhancement removals: the sword comes back without its gems or at +0.
    Nuvero::Tools::RemovalDesk removal;
    server.AddResponder([&removal](const Nuvero::Tools::ClientFrame& frame) { return removal.Answer(frame); });
    // The gear splits: previews and results of the elder's kits.
    Nuvero::Tools::SplitDesk split;
    server.AddResponder([&split](const Nuvero::Tools::ClientFrame& frame) { return split.Answer(frame); });
    // The enchanting and the option refining: each enchant answers the next result code.
    Nuvero::Tools::RefineDesk refine;
    server.AddResponder([&refine](const Nuvero::Tools::ClientFrame& frame) { return refine.Answer(frame); });
    // The rankings, by the map the player is on.
    Nuvero::Tools::RankingDesk rankings([&maps](int connection) -> std::optional<int16_t> {
      const auto place = maps.PlaceOf(connection);
      return place ? std::optional<int16_t>(place->mapId) : std::nullopt;
    });
    server.AddResponder(
        [&rankings](const Nuvero::Tools::ClientFrame& frame) { return rankings.Answer(frame); });
    // The lucky draw's results, each after the chosen delay.
    Nuvero::Tools::CompetitionDesk competition(drawDelayMillis);
    const auto steadyMillis = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
    server.AddResponder([&competition, steadyMillis](const Nuvero::Tools::ClientFrame& frame) {
      return competition.Answer(frame, steadyMillis());
    });
    // The top race window's reward events and the event ranking's information.
    Nuvero::Tools::GiftDesk gifts;
    server.AddResponder([&gifts](const Nuvero::Tools::ClientFrame& frame) { return gifts.Answer(frame); });
    // The top-up points page's claims.
    Nuvero::Tools::TopUpPointsDesk topUpPoints;
    server.AddResponder(
        [&topUpPoints](const Nuvero::Tools::ClientFrame& frame) { return topUpPoints.Answer(frame); });
    // The server-described lists' actions, answered with refreshed lists.
    Nuvero::Tools::TabListDesk tabLists;
    server.AddResponder([&tabLists](const Nuvero::Tools::ClientFrame& frame) { return tabLists.Answer(frame); });
    // The blessing wheel's state and spin answers.
    Nuvero::Tools::BlessingWheelDesk blessingWheel;
    server.AddResponder(
        [&blessingWheel](const Nuvero::Tools::ClientFrame& frame) { return blessingWheel.Answer(frame); });
    // The welfare window's claims, top-up wheel spins and purchases.
    Nuvero::Tools::WelfareDesk welfare;
    welfare.pageTiming.Set(quietAnswers);
    server.AddResponder([&welfare](const Nuvero::Tools::ClientFrame& frame) { return welfare.Answer(frame); });
    Nuvero::Tools::TopRaceDesk topRace;
    server.AddResponder(
        [&topRace](const Nuvero::Tools::ClientFrame& frame) { return topRace.Answer(frame); });
    // The party, its search, friends and enemies.
    Nuvero::Tools::PartyDesk party;
    party.SetPlayerNames([&accounts](int connection) { return accounts.CharacterNameOf(connection); });
    server.AddResponder([&party](const Nuvero::Tools::ClientFrame& frame) { return party.Answer(frame); });
    maps.SetCharacterIds([&accounts](int connection) { return accounts.CharacterIdOf(connection); });
    // The fusion with the disciple and the fusion form's sheets (made by the art maker). With
    // NUVERO_LOCAL_FUSED=1 in the environment every character enters the world fused.
    Nuvero::Tools::FusionDesk fusion;
    fusion.LoadSheets(NUVERO_TESTSERVER_FUSION);
    fusion.SetCharacterIds([&accounts](int connection) { return accounts.CharacterIdOf(connection); });
    if (const char* fused = std::getenv("NUVERO_LOCAL_FUSED");
        fused != nullptr && std::string(fused) == "1") {
      Nuvero::Tools::FusionDesk::State state;
      state.active = true;
      fusion.SetStart(state);
    }
    server.AddResponder([&fusion](const Nuvero::Tools::ClientFrame& frame) { return fusion.Answer(frame); });
    // The disciple: with NUVERO_LOCAL_DISCIPLE=1 in the environment every character enters the
    // world with one, its window's pages are answered, and every viewed player has one too.
    Nuvero::Tools::DiscipleDesk disciple;
    disciple.SetCharacterIds([&accounts](int connection) { return accounts.CharacterIdOf(connection); });
    if (const char* own = std::getenv("NUVERO_LOCAL_DISCIPLE"); own != nullptr && std::string(own) == "1") {
      disciple.SetStart({});
      Nuvero::Tools::DiscipleDesk::Disciple viewed;
      viewed.id = -2002;
      viewed.name = u"Konohamaru";
      Nuvero::Tools::ProfileMessages::SetViewedDisciple(viewed);
    }
    server.AddResponder(
        [&disciple](const Nuvero::Tools::ClientFrame& frame) { return disciple.Answer(frame); });
    // A character whose introduction is done gets the first map with its selection.
    accounts.SetWorldEntry([&maps](int connection) { return maps.Enter(connection); });
    server.SetFrameListener([](const Nuvero::Tools::ClientFrame& frame) {
      std::printf("conn %d %s cmd=%d len=%zu: %s\n", frame.connection, Nuvero::Tools::ToString(frame.kind),
                  frame.cmd, frame.payload.size(), Nuvero::Tools::ToHex(frame.payload).c_str());
      std::fflush(stdout);
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("listening on 127.0.0.1:%d\n", server.Port());
    std::unique_ptr<Nuvero::Tools::HttpSite> site;
    if (httpPort >= 0) {
      site = std::make_unique<Nuvero::Tools::HttpSite>(server.Port(), httpPort);
      // The map window's picture of every sample map that has one.
      for (const auto& script : maps.Scripts()) {
        if (!script.smallPicture.empty())
          site->SetImage("map/" + std::to_string(script.mapId) + ".png", script.smallPicture);
      }
      std::printf("data site on %s\n", site->BaseUrl().c_str());
    }
    std::fflush(stdout);
    while (!gStop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // Monsters killed a while ago come back.
      for (const auto& due : maps.DueFrames()) server.Send(due.frame, due.connection);
      for (const auto& due : competition.DueFrames(steadyMillis())) server.Send(due.frame, due.connection);
    }
    if (site) site->Stop();
    server.Stop();
  } catch (const std::exception& error) {
    std::cerr << "nuvero-testserver: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
