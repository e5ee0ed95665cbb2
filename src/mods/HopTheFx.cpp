/*
 * Finds, loads and draws the animated frames of the fusion form. Paint takes its frame from
 * KhungVe, which takes it from Khung; a level not in memory makes Khung start a cache read in
 * NapNen, and only after that read finds too little data does a later Khung call turn to the
 * server through XinServer. The reply arrives in NhanGoi chunk by chunk, and the full sheet passes
 * to NapTuGoi. Both routes cut with CatSheet on a worker and hand the frames to DatBang. The
 * tables have no lock, so workers reach them only inside MainThread::Post.
 */
#include "mods/HopTheFx.h"

#include <algorithm>
#include <exception>

#include "core/BackgroundThread.h"
#include "core/MainThread.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Engine::Platform::BackgroundThread;
using Engine::Platform::MainThread;

namespace {

void StartNamed(std::function<void()> work, const std::string& name) {
  BackgroundThread::Start(std::move(work), name);
}

// Keeps a level usable as a table index: 0 becomes 1 and 14 becomes 10.
int32_t ClampCap(int32_t cap) {
  return std::clamp(cap, 1, HopTheFx::CAP_TOI_DA);
}

}  // namespace

std::function<void(std::function<void()>, const std::string&)> HopTheFx::chayNen = StartNamed;
HopTheFx::Bang HopTheFx::dungBang;
HopTheFx::Bang HopTheFx::danhBang;
std::array<std::optional<HopTheFx::DangTai>, 2 * (HopTheFx::CAP_TOI_DA + 1)> HopTheFx::dangTai;
std::array<int32_t, 2 * (HopTheFx::CAP_TOI_DA + 1)> HopTheFx::daNhan{};

void HopTheFx::Paint(Graphics& g, Character& c, int32_t x, int32_t y, bool lat) {
  const auto ve = KhungVe(c);
  if (!ve) return;
  g.DrawRegionScaled(ve->image, 0, 0, ve->image->width, ve->image->height, lat ? MirrorTransform : 0,
                     x + TAM_X, y + TAM_Y, ve->width, ve->height,
                     Graphics::AnchorHorizontalCenter | Graphics::AnchorVerticalCenter);
}

// hopTheKhungDanh holds the attack frame, or -1 while the idle loop runs. The attack advances
// before its frame is looked up, so it runs on while its sheet is still loading, with nothing
// painted in the meantime.
std::optional<HopTheFx::FrameVe> HopTheFx::KhungVe(Character& c) {
  if (!c.hopTheActive || c.HideHopThe()) return std::nullopt;
  const int32_t tick = DataCenter::GetInstance().gameTick;
  const int32_t cap = c.hopTheLevel;
  const int32_t zoom = Graphics::WideViewBaseZoom();
  if (c.hopTheKhungDanh >= 0) {
    // Several paints can fall into one tick; the remembered tick lets only the first of them
    // advance the attack.
    if (tick != c.hopTheTickTruoc) {
      c.hopTheTickTruoc = tick;
      if (++c.hopTheDemTick >= TICK_DANH) {
        c.hopTheDemTick = 0;
        ++c.hopTheKhungDanh;
      }
    }
    // Past frame 24 the attack is over, and the same call falls through to the idle frame, so no
    // paint is left empty in between.
    if (c.hopTheKhungDanh >= SO_KHUNG_DANH) {
      c.hopTheKhungDanh = -1;
    } else {
      auto frame = Khung(cap, true, c.hopTheKhungDanh);
      if (!frame) return std::nullopt;
      return FrameVe{std::move(frame), Graphics::ScaleNative(RONG_DANH * zoom),
                     Graphics::ScaleNative(CAO_DANH * zoom)};
    }
  }
  // The idle frame comes from the global tick, so all characters move in step: tick 7 gives frame
  // 3, and tick 40 gives frame 0 again.
  auto frame = Khung(cap, false, (tick / TICK_DUNG) % SO_KHUNG_DUNG);
  if (!frame) return std::nullopt;
  return FrameVe{std::move(frame), Graphics::ScaleNative(RONG_DUNG * zoom),
                 Graphics::ScaleNative(CAO_DUNG * zoom)};
}

std::shared_ptr<GameImage> HopTheFx::Khung(int32_t cap, bool danh, int32_t i) {
  cap = ClampCap(cap);
  auto& bang = BangCua(danh);
  const auto idx = static_cast<size_t>(cap);
  // A level marked in loi is not loaded again; within this class only ResetForTests clears that
  // mark.
  if (!bang.khung[idx] && !bang.loi[idx]) {
    if (bang.canXin[idx]) {
      XinServer(danh, cap, BacAnh(danh));
    } else {
      GiaiPhongCapCu(danh, cap);
      NapNen(danh, cap);
    }
  }
  const auto& khung = bang.khung[idx];
  if (i < 0 || !khung || static_cast<size_t>(i) >= khung->size()) return nullptr;
  // Only a frame really handed out renews the time by which GiaiPhongCapCu picks the level to
  // drop.
  bang.lucDung[idx] = Utils::DeviceTime();
  return (*khung)[static_cast<size_t>(i)];
}

// Calls Khung for its loading alone; the returned frames are ignored.
void HopTheFx::TaiTruoc(int32_t cap) {
  cap = ClampCap(cap);
  Khung(cap, false, 0);
  Khung(cap, true, 0);
}

// Makes room for capGiu by dropping the least recently used levels of the same kind until one
// other is left. With levels 3 (used at 500) and 5 (used at 900) in memory and 7 wanted, level 3
// goes and 5 stays. Frames are disposed even if someone still holds a pointer, so a frame from
// Khung is for drawing at once, not for keeping.
void HopTheFx::GiaiPhongCapCu(bool danh, int32_t capGiu) {
  auto& bang = BangCua(danh);
  for (;;) {
    int32_t count = 0;
    int32_t cu = -1;
    for (int32_t cap = 1; cap <= CAP_TOI_DA; ++cap) {
      const auto idx = static_cast<size_t>(cap);
      if (cap == capGiu || !bang.khung[idx]) continue;
      ++count;
      if (cu < 0 || bang.lucDung[idx] < bang.lucDung[static_cast<size_t>(cu)]) cu = cap;
    }
    if (count < SO_CAP_GIU_TRONG_RAM) return;
    auto frames = std::move(*bang.khung[static_cast<size_t>(cu)]);
    // Moving the vector out leaves the optional engaged; without the reset the level would be
    // counted again and the loop would not end.
    bang.khung[static_cast<size_t>(cu)].reset();
    for (const auto& frame : frames)
      if (frame) frame->Dispose();
  }
}

// The sheet scale follows the zoom up to a limit per kind: zoom 3 gives 3 for idle and 2 for
// attack, and zoom 0 gives 1.
int32_t HopTheFx::BacAnh(bool danh) {
  return std::min(danh ? BAC_TOI_DA_DANH : BAC_TOI_DA, std::max(1, Graphics::WideViewBaseZoom()));
}

std::string HopTheFx::TenSheet(bool danh, int32_t cap, int32_t bac) {
  return std::string(danh ? "attack_" : "idle_") + std::to_string(cap) + "_x" + std::to_string(bac);
}

std::optional<HopTheFx::Frames> HopTheFx::CatSheet(const std::vector<uint8_t>& du, bool danh, int32_t bac) {
  try {
    const auto sheet = CacheStore::CreateImage(du);
    if (!sheet || !sheet->HasContent()) return std::nullopt;
    const int32_t count = danh ? SO_KHUNG_DANH : SO_KHUNG_DUNG;
    const int32_t w = (danh ? RONG_DANH : RONG_DUNG) * bac;
    const int32_t h = (danh ? CAO_DANH : CAO_DUNG) * bac;
    Frames frames;
    frames.reserve(static_cast<size_t>(count));
    // Frames lie row by row, five to a row. For idle at scale 2 a frame is 312 by 344, so frame 7
    // starts at x 624, y 344.
    for (int32_t i = 0; i < count; ++i)
      frames.push_back(GameImage::CreateRegion(sheet, i % COT * w, i / COT * h, w, h));
    sheet->Dispose();
    return frames;
  } catch (const std::exception& error) {
    Utils::Println(error, "HopTheFx.CatSheet");
    return std::nullopt;
  }
}

void HopTheFx::XinServer(bool danh, int32_t cap, int32_t bac) {
  auto& luc = BangCua(danh).lucXin[static_cast<size_t>(cap)];
  const int64_t now = Utils::DeviceTime();
  // Khung comes here on every paint while the sheet is missing, so this wait limits the requests.
  // Zero means never asked. The time is set before sending, so a failed send waits as well.
  if (luc != 0 && now - luc < CHO_XIN_LAI_MS) return;
  luc = now;
  try {
    GameService::RequestFusionAsset(Character::GetInstance()->idEntity, danh, cap, bac);
  } catch (const std::exception& error) {
    Utils::Println(error, "HopTheFx.XinServer");
  }
}

void HopTheFx::DatBang(bool danh, int32_t cap, std::optional<Frames> khung) {
  auto& bang = BangCua(danh);
  const auto idx = static_cast<size_t>(cap);
  if (!khung) bang.loi[idx] = true;
  bang.khung[idx] = std::move(khung);
}

void HopTheFx::NapNen(bool danh, int32_t cap) {
  auto& bang = BangCua(danh);
  const auto idx = static_cast<size_t>(cap);
  // Without this flag each paint during the read would start another worker.
  if (bang.dangNap[idx]) return;
  bang.dangNap[idx] = true;
  // The scale is fixed here, on the calling thread, so that the cache key and the cutting use the
  // same value.
  const int32_t bac = BacAnh(danh);
  chayNen(
      [danh, cap, bac] {
        std::optional<std::vector<uint8_t>> du;
        try {
          du = CacheStore::Read(CacheKey(danh, cap, bac));
        } catch (const std::exception& error) {
          Utils::Println(error, "HopTheFx.NapNen");
          du.reset();
        }
        const bool coDuLieu = du && du->size() >= 8;
        std::optional<Frames> khung;
        if (coDuLieu) khung = CatSheet(*du, danh, bac);
        MainThread::Post([danh, cap, coDuLieu, khung = std::move(khung)] {
          auto& b = BangCua(danh);
          b.dangNap[static_cast<size_t>(cap)] = false;
          // Too little data sends the level to the server, while data that cannot be cut goes to
          // DatBang as empty and marks the level as failed.
          if (coDuLieu)
            DatBang(danh, cap, khung);
          else
            b.canXin[static_cast<size_t>(cap)] = true;
        });
      },
      "hopthe-nap");
}

void HopTheFx::NapTuGoi(bool danh, int32_t cap, int32_t bac, std::vector<uint8_t> du) {
  const int32_t bacHienTai = BacAnh(danh);
  chayNen(
      [danh, cap, bac, bacHienTai, du = std::move(du)] {
        try {
          CacheStore::Write(CacheKey(danh, cap, bac), du);
        } catch (const std::exception& error) {
          Utils::Println(error, "HopTheFx.NapTuGoi");
        }
        // A sheet of another scale is stored under its own key but not shown.
        if (bac != bacHienTai) return;
        auto khung = CatSheet(du, danh, bac);
        MainThread::Post([danh, cap, khung = std::move(khung)] { DatBang(danh, cap, khung); });
      },
      "hopthe-goi");
}

void HopTheFx::NhanGoi(Message& m) {
  const int32_t kind = static_cast<uint8_t>(m.ReadByte());
  const int32_t cap = static_cast<uint8_t>(m.ReadByte());
  const int32_t bac = m.ReadByte();
  const int32_t total = m.ReadInt();
  const int32_t offset = m.ReadInt();
  // A length past the bytes left reads nothing and marks the message cut short.
  const auto data = m.ReadByteArray();
  if (m.RanPastEnd()) {
    Utils::Println("HopTheFx: sheet chunk cut short, dropped");
    return;
  }
  // Kind and level were widened as unsigned bytes, so a byte of 255 is refused here instead of
  // becoming a negative index.
  if (kind > 1 || cap < 1 || cap > CAP_TOI_DA) return;
  const bool danh = kind == 1;
  auto& bang = BangCua(danh);
  if (total < 1 || total > SHEET_TOI_DA) {
    if (total > SHEET_TOI_DA)
      Utils::Println("HopTheFx: sheet of " + std::to_string(total) + " bytes refused");
    bang.loi[static_cast<size_t>(cap)] = true;
    return;
  }
  const auto slot = static_cast<size_t>(kind * (CAP_TOI_DA + 1) + cap);
  auto& tai = dangTai[slot];
  const auto size = static_cast<size_t>(total);
  if (!tai || tai->du.size() != size) {
    tai = DangTai{std::vector<uint8_t>(size), std::vector<bool>(size)};
    daNhan[slot] = 0;
  }
  // The sum is taken in 64 bits, since an offset near the int32 maximum would overflow.
  if (offset < 0 || static_cast<int64_t>(offset) + static_cast<int64_t>(data.size()) > total) return;
  const auto start = static_cast<size_t>(offset);
  std::copy(data.begin(), data.end(), tai->du.begin() + static_cast<std::ptrdiff_t>(start));
  // Counts each byte once, so chunks may repeat, overlap or come in any order. For a total of 10,
  // bytes 0..5 count 6 and bytes 4..9 add only 4, which completes the sheet.
  for (size_t i = start; i < start + data.size(); ++i) {
    if (tai->daCo[i]) continue;
    tai->daCo[i] = true;
    ++daNhan[slot];
  }
  if (daNhan[slot] < total) return;
  auto du = std::move(tai->du);
  tai.reset();
  daNhan[slot] = 0;
  // With the mark cleared, a level dropped from memory later is first looked for in the cache
  // again.
  bang.canXin[static_cast<size_t>(cap)] = false;
  NapTuGoi(danh, cap, bac, std::move(du));
}

void HopTheFx::ResetForTests() {
  dungBang = Bang{};
  danhBang = Bang{};
  for (auto& tai : dangTai) tai.reset();
  daNhan.fill(0);
  chayNen = StartNamed;
}

}  // namespace Nuvero::Game
