#pragma once

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of crafting and equipment upgrades: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
class CraftingMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // -96: book training result
  static void OnReceiveLuyenBiKipResult(Message& msg);
  // -62, -51: split result (all split windows)
  static void OnReceiveCostumeSplitResult(Message& msg);
  // -53: combine result, else village ranking
  static void OnCombineResultElseVillageRanking(Message& msg);
  // -52: split preview
  static void OnReceiveCostumeSplitPreview(Message& msg);
  // -57: split preview under the tanto split window, else a storage box cell
  static void OnSplitPreviewElseStorageBoxSlot(Message& msg);
  // -50: combine result (all combine windows)
  static void OnReceiveCostumeCombineResult(Message& msg);
  // -47: gem removal result
  static void OnReceiveTachNgocKhamResult(Message& msg);
  // -46: gem inlay result
  static void OnReceiveKhamNgocResult(Message& msg);
  // -123/-69: gem kinds unlocked for all equipment
  static void OnReceiveKhamNgocExtraSlots(Message& msg);
  // -123/-16: refine-stone enchanting result
  static void BTinhLuyen(Message& msg);
  // -123/-39: option refining preview
  static void OnReceiveLegacyTinhLuyenPreview(Message& msg);
  // -123/-38: option refining result
  static void OnReceiveLegacyTinhLuyenResult(Message& msg);
  // -35: eye and sage gear upgrade result
  static void OnReceiveHokageGearUpgradeResult(Message& msg);
  // -24: crafting result
  static void OnReceiveCheTaoResult(Message& msg);
  // 104: enhancement transfer result
  static void OnReceiveDichChuyenTrangBiResult(Message& msg);
  // 105: enhancement removal result
  static void OnReceiveTachCuongHoaResult(Message& msg);
  // 106: talisman upgrade result
  static void OnReceiveNangCapBuaNoResult(Message& msg);
  // 107: enhancement result
  static void OnReceiveCuongHoaResult(Message& msg);
  // 108: stone combine result
  static void OnReceiveGhepDaResult(Message& msg);
};

}  // namespace Nuvero::Game
