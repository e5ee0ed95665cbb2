#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Character;
class GameImage;
class Graphics;
class Message;

// The fusion form painted behind a fused character: an idle loop and an attack
// played once per skill start. Each level has one sprite sheet per kind (idle,
// attack), taken from the local cache or asked of the server in chunks, stored
// in the cache and cut into frames. All tables live on the main thread; loads
// and stores run on their own threads and post their results back.
class HopTheFx {
 public:
  static constexpr int32_t SUB_ASSET = 21;
  static constexpr int32_t CAP_TOI_DA = 10;
  static constexpr int32_t SO_KHUNG_DUNG = 20;
  static constexpr int32_t SO_KHUNG_DANH = 25;
  static constexpr int32_t COT = 5;
  static constexpr int32_t RONG_DUNG = 156;
  static constexpr int32_t CAO_DUNG = 172;
  static constexpr int32_t RONG_DANH = 310;
  static constexpr int32_t CAO_DANH = 370;
  static constexpr int32_t TICK_DUNG = 2;
  static constexpr int32_t TICK_DANH = 1;
  static constexpr int32_t TAM_X = 0;
  static constexpr int32_t TAM_Y = -86;
  static constexpr int32_t BAC_TOI_DA = 4;
  static constexpr int32_t BAC_TOI_DA_DANH = 2;
  static constexpr int32_t SO_CAP_GIU_TRONG_RAM = 2;
  static constexpr int64_t CHO_XIN_LAI_MS = 20000;
  static constexpr const char* CACHE_PREFIX = "arr_res_hopthe4_";
  // The largest sheet taken: the largest frame the codec accepts.
  static constexpr int32_t SHEET_TOI_DA = 32 << 20;
  static constexpr int32_t MirrorTransform = -360;

  using Frames = std::vector<std::shared_ptr<GameImage>>;

  // The frame to draw for a character and its destination size.
  struct FrameVe {
    std::shared_ptr<GameImage> image;
    int32_t width = 0;
    int32_t height = 0;
  };

  // Paints c's fusion form for the body whose paint origin is (x, y).
  static void Paint(Graphics& g, Character& c, int32_t x, int32_t y, bool lat);
  // Advances c's attack animation by the game tick and picks its frame; none when
  // nothing is to be painted.
  static std::optional<FrameVe> KhungVe(Character& c);
  // Frame i of a kind and level, or null; starts loading a missing level.
  static std::shared_ptr<GameImage> Khung(int32_t cap, bool danh, int32_t i);
  // Preloads both kinds of a level.
  static void TaiTruoc(int32_t cap);
  // Consumes one received sheet chunk.
  static void NhanGoi(Message& m);

  static int32_t BacAnh(bool danh);
  static std::string TenSheet(bool danh, int32_t cap, int32_t bac);
  static std::string CacheKey(bool danh, int32_t cap, int32_t bac) {
    return CACHE_PREFIX + TenSheet(danh, cap, bac);
  }
  // The frames of a sheet file; none when the bytes are no image.
  static std::optional<Frames> CatSheet(const std::vector<uint8_t>& du, bool danh, int32_t bac);
  static void XinServer(bool danh, int32_t cap, int32_t bac);
  static void DatBang(bool danh, int32_t cap, std::optional<Frames> khung);
  static void NapNen(bool danh, int32_t cap);
  static void NapTuGoi(bool danh, int32_t cap, int32_t bac, std::vector<uint8_t> du);
  static void GiaiPhongCapCu(bool danh, int32_t capGiu);

  // The state of one kind, by level 0..10 (0 unused).
  struct Bang {
    std::array<std::optional<Frames>, CAP_TOI_DA + 1> khung;
    std::array<bool, CAP_TOI_DA + 1> loi{};
    std::array<int64_t, CAP_TOI_DA + 1> lucXin{};
    std::array<int64_t, CAP_TOI_DA + 1> lucDung{};
    std::array<bool, CAP_TOI_DA + 1> dangNap{};
    std::array<bool, CAP_TOI_DA + 1> canXin{};
  };
  static Bang& BangCua(bool danh) { return danh ? danhBang : dungBang; }

  // Starts a named worker thread; tests may run the work in place.
  static std::function<void(std::function<void()> work, const std::string& name)> chayNen;

  static void ResetForTests();

 private:
  // A sheet being assembled from chunks, with the bytes already covered.
  struct DangTai {
    std::vector<uint8_t> du;
    std::vector<bool> daCo;
  };

  static Bang dungBang;
  static Bang danhBang;
  // Shared by both kinds, by kind * 11 + level: the sheet being assembled and its bytes received.
  static std::array<std::optional<DangTai>, 2 * (CAP_TOI_DA + 1)> dangTai;
  static std::array<int32_t, 2 * (CAP_TOI_DA + 1)> daNhan;
};

}  // namespace Nuvero::Game
