// nuvero-artmaker: writes the packaged pictures of the client (the login and
// character-selection backgrounds, the loading bar, the loading screen, every
// client icon the screens, windows and HUD ask for, the village's map pictures,
// the effect frames and the character pictures of the sample world) into an
// assets folder, so that the client looks finished when no image server answers.
// Every picture is painted from numbers: two runs write the same bytes.
//
// usage: nuvero-artmaker ASSETS_DIR    (writes the pictures)
//        nuvero-artmaker --list        (prints the manifest: family, id, role, size in pixels)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ArtManifest.h"
#include "ArtPainters.h"
#include "Picture.h"
#include "platform/PlatformTexture.h"

namespace {

namespace fs = std::filesystem;
using namespace Nuvero::Tools::Art;

// A landscape: sky gradient, a soft glowing disc, stars high up, and three
// rows of rolling hills that fade into the haze.
struct Scene {
  Rgba skyTop, skyHorizon, glow, disc, hillFar, hillNear;
  float discX, discY, discRadius;
  int stars;
};

Picture Landscape(int w, int h, const Scene& s) {
  Picture pic(w, h);
  for (int y = 0; y < h; ++y) {
    const float fy = static_cast<float>(y) / static_cast<float>(h);
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(w);
      Rgba c = Mix(s.skyTop, s.skyHorizon, Smooth(0.0f, 0.72f, fy));
      const float dx = (fx - s.discX) * static_cast<float>(w) / static_cast<float>(h);
      const float dy = fy - s.discY;
      const float d = std::sqrt(dx * dx + dy * dy);
      c = Mix(c, s.glow, 0.55f * (1 - Smooth(0.0f, 0.45f, d)));
      c = Mix(c, s.disc, 1 - Smooth(s.discRadius - 0.004f, s.discRadius + 0.004f, d));
      c.a = 1;
      pic.At(x, y) = c;
    }
  }
  // Stars: a fixed scatter from a small generator, so every build paints the same picture.
  uint32_t seed = 0x9E3779B9u;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  for (int i = 0; i < s.stars; ++i) {
    const int x = static_cast<int>(next() % static_cast<uint32_t>(w));
    const int y = static_cast<int>(next() % static_cast<uint32_t>(h * 45 / 100));
    const float brightness = 0.35f + static_cast<float>(next() % 100) / 160.0f;
    pic.Blend(x, y, Hex(0xFFFFFF), brightness * (1 - static_cast<float>(y) / (h * 0.45f)));
  }
  for (int layer = 0; layer < 3; ++layer) {
    const float t = static_cast<float>(layer) / 2.0f;
    const Rgba colour = Mix(s.hillFar, s.hillNear, t);
    const float base = 0.62f + 0.11f * static_cast<float>(layer);
    const float amp = 0.05f + 0.025f * static_cast<float>(layer);
    const float phase = 1.7f * static_cast<float>(layer) + 0.4f;
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(w);
      const float ridge = base - amp * (0.6f * std::sin(fx * 6.2831f * (1.1f + 0.35f * layer) + phase) +
                                        0.4f * std::sin(fx * 6.2831f * (2.9f + 0.5f * layer) + 2 * phase));
      const float top = ridge * static_cast<float>(h);
      for (int y = std::max(0, static_cast<int>(top) - 1); y < h; ++y) {
        const float cover = std::clamp(static_cast<float>(y) + 1 - top, 0.0f, 1.0f);
        pic.Blend(x, y, colour, cover);
      }
    }
  }
  return pic;
}

// The ground shadow under players, monsters and NPCs: a flat dark ellipse whose
// darkness fades out towards its rim.
Picture Shadow() {
  Picture pic(64, 64);
  const float cx = 32, cy = 32, rx = 30, ry = 12;
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
      const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);  // 1 on the rim
      if (d >= 1) continue;
      pic.Blend(x, y, Hex(0x000000, 0.5f), 1 - Smooth(0.35f, 1.0f, d));
    }
  }
  return pic;
}

// The character-part pictures of the sample world, each the whole figure's box
// (they are stacked on one foot point) with only its own part painted: the
// player's legs (201) and upper body in two poses (202, 203), the grey wolf's
// body and head and then the whole wolf (501 to 503), the village elder's robe
// and head and then the whole elder (511 to 513), and the glows of the sample
// effects and projectiles.
void CharacterPictures(const std::function<void(const Picture&, int)>& save) {
  const Rgba skin = Hex(0xF2C9A0), skinRim = Hex(0x9C6B45);
  {
    Picture legs(96, 200);
    RoundedBox(legs, 30, 120, 15, 76, 6, Hex(0x39406A), Hex(0x222741), Hex(0x15182A), 2);
    RoundedBox(legs, 51, 120, 15, 76, 6, Hex(0x39406A), Hex(0x222741), Hex(0x15182A), 2);
    RoundedBox(legs, 26, 186, 22, 12, 5, Hex(0x3A2A20), Hex(0x1E140E), Hex(0x0E0906), 2);
    RoundedBox(legs, 48, 186, 22, 12, 5, Hex(0x3A2A20), Hex(0x1E140E), Hex(0x0E0906), 2);
    save(legs, 201);
  }
  for (int pose = 0; pose < 2; ++pose) {
    Picture upper(96, 200);
    const float lift = pose == 0 ? 0.0f : -4.0f;
    // Arms, the coat, the belt, the head with its hair and headband.
    RoundedBox(upper, 14, static_cast<int>(72 + lift), 14, 52, 6, Hex(0xD9534F), Hex(0x8E2B28), Hex(0x4A1412),
               2);
    RoundedBox(upper, 68, static_cast<int>(72 - lift), 14, 52, 6, Hex(0xD9534F), Hex(0x8E2B28), Hex(0x4A1412),
               2);
    RoundedBox(upper, 24, 66, 48, 62, 12, Hex(0xE8615C), Hex(0xA8352F), Hex(0x4A1412), 2);
    RoundedBox(upper, 24, 116, 48, 10, 3, Hex(0x2B2B2B), Hex(0x111111), Hex(0x000000), 1);
    Ellipse(upper, 48, 40 + lift, 23, 25, skin, skinRim);
    Ellipse(upper, 48, 26 + lift, 24, 15, Hex(0x2A1E16), Hex(0x120C08));
    RoundedBox(upper, 24, static_cast<int>(32 + lift), 48, 7, 3, Hex(0x7E8A99), Hex(0x4D5663), Hex(0x222830),
               1);
    Ellipse(upper, 40, 46 + lift, 3, 4, Hex(0x1A1A1A), Hex(0x000000));
    Ellipse(upper, 56, 46 + lift, 3, 4, Hex(0x1A1A1A), Hex(0x000000));
    save(upper, 202 + pose);
  }
  // A body's second frame is one picture of the whole body.
  const Rgba fur = Hex(0x8A8F98), furRim = Hex(0x3F434A);
  const auto wolfBody = [&](Picture& pic, int stride) {
    Ellipse(pic, 26, 56, 20, 9, Mix(fur, Hex(0x000000), 0.15f), furRim);
    Ellipse(pic, 80, 70, 52, 26, fur, furRim);
    for (int leg = 0; leg < 4; ++leg) {
      RoundedBox(pic, 40 + leg * 22 + (leg % 2 ? stride : -stride), 80, 12, 38, 5, fur,
                 Mix(fur, Hex(0x000000), 0.4f), furRim, 2);
    }
  };
  const auto wolfHead = [&](Picture& pic) {
    Ellipse(pic, 128, 50, 22, 18, fur, furRim);
    Ellipse(pic, 146, 58, 12, 8, Mix(fur, Hex(0xFFFFFF), 0.2f), furRim);
    Ellipse(pic, 120, 30, 7, 12, fur, furRim);
    Ellipse(pic, 134, 44, 3, 3, Hex(0xFFD23F), Hex(0x7A5A00));
  };
  {
    Picture body(160, 120);
    wolfBody(body, 0);
    save(body, 501);
    Picture head(160, 120);
    wolfHead(head);
    save(head, 502);
    Picture whole(160, 120);
    wolfBody(whole, 3);
    wolfHead(whole);
    save(whole, 503);
  }
  const auto elderRobe = [&](Picture& pic) {
    RoundedBox(pic, 22, 80, 56, 156, 16, Hex(0x5E8C5A), Hex(0x2F4D2C), Hex(0x172615), 2);
    RoundedBox(pic, 22, 150, 56, 10, 3, Hex(0xC8A26A), Hex(0x8B6A3A), Hex(0x4A3618), 1);
    RoundedBox(pic, 82, 40, 8, 196, 3, Hex(0x8B5A2B), Hex(0x4F3117), Hex(0x2A190B), 1);
    Ellipse(pic, 86, 38, 9, 9, Hex(0x9FD8FF), Hex(0x3A7FB0));
  };
  const auto elderHead = [&](Picture& pic, float lift) {
    Ellipse(pic, 50, 56 + lift, 22, 24, skin, skinRim);
    Ellipse(pic, 50, 84 + lift, 16, 18, Hex(0xEDEDED), Hex(0x9A9A9A));
    Ellipse(pic, 50, 36 + lift, 24, 12, Hex(0xD8D8D8), Hex(0x8A8A8A));
  };
  {
    Picture robe(100, 240);
    elderRobe(robe);
    save(robe, 511);
    Picture head(100, 240);
    elderHead(head, 0);
    save(head, 512);
    Picture whole(100, 240);
    elderRobe(whole);
    elderHead(whole, 2);
    save(whole, 513);
  }
  for (int id : {301, 302, 303, 401, 402, 403}) {
    Picture glow(48, 48);
    const Rgba core = id < 400 ? Hex(0xFFE28A) : Hex(0x9FD8FF);
    for (int ring = 0; ring < 4; ++ring) {
      Ellipse(glow, 24, 24, 22.0f - ring * 5, 22.0f - ring * 5,
              Rgba{core.r, core.g, core.b, 0.25f + ring * 0.2f}, Rgba{core.r, core.g, core.b, 0.1f});
    }
    save(glow, id);
  }
}

// The item icons of the sample world (88 x 88, 22 units at zoom 4): the wooden sword and
// the healing potion, saved as client icons 4101 and 4102, clear of the icons the screens use.
Picture WoodenSword() {
  Picture pic(88, 88);
  const Rgba wood = Hex(0xC89A5E), woodRim = Hex(0x6B4A24);
  Capsule(pic, 26, 62, 72, 16, 7, wood, woodRim);                    // blade
  Capsule(pic, 30, 58, 68, 20, 1.5f, Hex(0xE3C08A), Hex(0xE3C08A));  // its edge light
  Capsule(pic, 14, 48, 40, 74, 5, Hex(0x7A5230), Hex(0x3A2410));     // guard
  Capsule(pic, 12, 76, 24, 64, 5, Hex(0x4A3322), Hex(0x22170E));     // grip
  Ellipse(pic, 10, 78, 6, 6, Hex(0xD9B44A), Hex(0x7A5A10));          // pommel
  return pic;
}

Picture HealingPotion() {
  Picture pic(88, 88);
  RoundedBox(pic, 34, 6, 20, 12, 4, Hex(0xA87A4A), Hex(0x6B4A24), Hex(0x3A2410), 2);               // cork
  RoundedBox(pic, 32, 16, 24, 22, 5, Hex(0xD8E6EE, 0.9f), Hex(0xB8CAD6, 0.9f), Hex(0x5E7280), 2);  // neck
  Ellipse(pic, 44, 56, 30, 28, Hex(0xE2413B), Hex(0x6E1410));             // the filled flask
  Ellipse(pic, 34, 46, 8, 6, Hex(0xFFFFFF, 0.55f), Hex(0xFFFFFF, 0.1f));  // shine
  return pic;
}

// A coin of the money bars (64 x 64): silver (35) or gold (25), with a square hole.
Picture Coin(Rgba face, Rgba rim) {
  Picture pic(64, 64);
  Ellipse(pic, 32, 32, 28, 28, face, rim);
  Ellipse(pic, 32, 32, 19, 19, Mix(face, rim, 0.25f), Mix(face, rim, 0.6f));
  RoundedBox(pic, 25, 25, 14, 14, 2, Mix(rim, Hex(0x000000), 0.3f), Mix(rim, Hex(0x000000), 0.5f), rim, 1);
  Ellipse(pic, 22, 20, 6, 4, Hex(0xFFFFFF, 0.5f), Hex(0xFFFFFF, 0.1f));
  return pic;
}

// The lock mark of a locked item (44), drawn stretched to 6 x 7 units.
Picture Padlock() {
  Picture pic(24, 28);
  Capsule(pic, 7, 13, 7, 8, 2, Hex(0xB8BEC6), Hex(0x4A5058));
  Capsule(pic, 17, 13, 17, 8, 2, Hex(0xB8BEC6), Hex(0x4A5058));
  Capsule(pic, 7, 7, 17, 7, 2, Hex(0xB8BEC6), Hex(0x4A5058));
  RoundedBox(pic, 2, 12, 20, 15, 3, Hex(0xF2CF5B), Hex(0xB8891E), Hex(0x5E4210), 2);
  RoundedBox(pic, 10, 16, 4, 7, 1.5f, Hex(0x3A2A08), Hex(0x3A2A08), Hex(0x3A2A08), 0);
  return pic;
}

// The client icons of item cells and money bars: the 28 x 28 cell (53), the empty extension
// cell's mark (54, 20 x 20), and a money bar's end cap (26, 4 x 21, mirrored for the right end)
// and its middle (27, stretched).
void CellAndBarIcons(const std::function<void(const Picture&, int)>& save) {
  {
    Picture cell(112, 112);
    RoundedBox(cell, 2, 2, 108, 108, 12, Hex(0x4A3A2A, 0.95f), Hex(0x2E2319, 0.95f), Hex(0xB89868), 4);
    RoundedBox(cell, 10, 10, 92, 92, 8, Hex(0x1E1711, 0.55f), Hex(0x140F0B, 0.55f), Hex(0x5A4632, 0.6f), 2);
    save(cell, 53);
  }
  {
    Picture mark(80, 80);
    RoundedBox(mark, 6, 6, 68, 68, 10, Hex(0x6B5A44, 0.35f), Hex(0x4A3D2E, 0.35f), Hex(0x8C7656, 0.7f), 3);
    Capsule(mark, 40, 24, 40, 56, 4, Hex(0x9C8664, 0.8f), Hex(0x9C8664, 0.8f));
    Capsule(mark, 24, 40, 56, 40, 4, Hex(0x9C8664, 0.8f), Hex(0x9C8664, 0.8f));
    save(mark, 54);
  }
  const Rgba top = Hex(0x2A2018, 0.92f), bottom = Hex(0x17110C, 0.92f), rim = Hex(0xB89868);
  {
    // The left end: the bar's rounded left side; the right end is the same picture mirrored.
    Picture cap(16, 84);
    Picture whole(48, 84);
    RoundedBox(whole, 0, 0, 48, 84, 14, top, bottom, rim, 3);
    for (int y = 0; y < 84; ++y)
      for (int x = 0; x < 16; ++x) cap.At(x, y) = whole.At(x, y);
    save(cap, 26);
    Picture middle(16, 84);
    for (int y = 0; y < 84; ++y)
      for (int x = 0; x < 16; ++x) middle.At(x, y) = whole.At(24, y);
    save(middle, 27);
  }
}
// The packaged folder of an icon family.
fs::path FamilyFolder(const fs::path& assets, const std::string& family) {
  const fs::path zoom = assets / "GameData/img/zoom4";
  if (family == "char") return zoom / "iconChar";
  if (family == "tree") return zoom / "iconTree";
  return zoom / "iconClient";
}
// ---- Fusion form sheets of the test server ----------------------------------------------
// The sheets the local test server streams for fusion level 1: `cols` x `rows` cells of
// cellW x cellH pixels, each a plain box with a notch on its right side, so that a mirrored
// form shows. Written straight as bytes: the sheets are a few thousand pixels on a side.
bool SaveFusionSheet(const fs::path& file, int cellW, int cellH, int cols, int rows, uint32_t rgb) {
  const int w = cellW * cols;
  const int h = cellH * rows;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    const int cy = y % cellH;
    for (int x = 0; x < w; ++x) {
      const int cx = x % cellW;
      const bool box = cx >= cellW / 4 && cx < cellW * 3 / 4 && cy >= cellH / 8 && cy < cellH * 7 / 8;
      const bool notch = cx >= cellW * 3 / 4 && cx < cellW * 7 / 8 && cy >= cellH * 5 / 8 && cy < cellH * 3 / 4;
      if (!box && !notch) continue;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(rgb >> 16);
      p[1] = static_cast<uint8_t>(rgb >> 8);
      p[2] = static_cast<uint8_t>(rgb);
      p[3] = notch ? 255 : 160;
    }
  }
  const auto png = Nuvero::Engine::Platform::PlatformTexture::EncodePng(w, h, rgba);
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return !png.empty() && static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const ArtEntry& entry : ArtManifest()) {
      std::printf("%s %d %s %dx%d\n", entry.family.c_str(), entry.id, RoleName(entry.role), entry.width,
                  entry.height);
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: nuvero-artmaker ASSETS_DIR | --list\n");
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path data = assets / "NuveroData";
  bool ok = true;
  auto save = [&ok](const Picture& pic, const fs::path& file) {
    if (!pic.Save(file)) {
      std::fprintf(stderr, "nuvero-artmaker: cannot write %s\n", file.string().c_str());
      ok = false;
    }
  };

  // Login: dusk over the hills.
  save(Landscape(1280, 720,
                 {Hex(0x1B2A4A), Hex(0xE8A766), Hex(0xFFD9A0), Hex(0xFFF1D6), Hex(0x5A4A6B), Hex(0x1E1A2E),
                  0.68f, 0.56f, 0.05f, 90}),
       data / "login_background.png");
  // Character selection ("e"): a moonlit night.
  save(Landscape(1280, 720,
                 {Hex(0x070B1E), Hex(0x2B3D6B), Hex(0x9FB4E0), Hex(0xEEF2FF), Hex(0x2C3A5E), Hex(0x0C1224),
                  0.24f, 0.22f, 0.045f, 260}),
       data / "e");
  // The story's page ("a"): a green valley under a pale evening sky.
  save(Landscape(1280, 720,
                 {Hex(0x2E4A5C), Hex(0xB8C98E), Hex(0xF2E8B0), Hex(0xFFF8DE), Hex(0x3F6B45), Hex(0x1B2E22),
                  0.72f, 0.42f, 0.05f, 40}),
       data / "a");
  // Loading screen ("f"): early morning.
  save(Landscape(1280, 720,
                 {Hex(0x6FA3D8), Hex(0xF3E2C0), Hex(0xFFF4DC), Hex(0xFFFBF0), Hex(0x7F9C8A), Hex(0x2F4A3C),
                  0.5f, 0.6f, 0.04f, 0}),
       data / "f");
  // "n": a plain warm panel.
  {
    Picture pic(512, 288);
    RoundedBox(pic, 0, 0, 512, 288, 18, Hex(0x3B2A1E, 0.94f), Hex(0x23180F, 0.94f), Hex(0xC8A26A), 3);
    save(pic, data / "n");
  }
  // Loading bar: the frame ("c") and its fill ("b").
  {
    Picture frame(256, 24);
    RoundedBox(frame, 0, 0, 256, 24, 11, Hex(0x141018, 0.85f), Hex(0x231C28, 0.85f), Hex(0xD9B77A), 2);
    save(frame, data / "c");
    Picture fill(248, 16);
    RoundedBox(fill, 0, 0, 248, 16, 7, Hex(0xFFE29A), Hex(0xD88A2E), Hex(0xFFF3CF), 0);
    save(fill, data / "b");
  }
  // Every picture of the manifest that its role paints.
  for (const ArtEntry& entry : ArtManifest()) {
    if (entry.role == Role::OwnPicture) continue;
    save(PaintInterface(entry), FamilyFolder(assets, entry.family) / (std::to_string(entry.id) + ".png"));
  }
  // The shadows (small and large) replace their tiles.
  for (int id : {21, 642})
    save(Shadow(), assets / "GameData/img/zoom4/iconClient" / (std::to_string(id) + ".png"));
  const auto saveClientIcon = [&](const Picture& pic, int id) {
    save(pic, assets / "GameData/img/zoom4/iconClient" / (std::to_string(id) + ".png"));
  };
  saveClientIcon(WoodenSword(), 4101);
  saveClientIcon(HealingPotion(), 4102);
  saveClientIcon(Coin(Hex(0xDDE3E8), Hex(0x6A747C)), 35);
  saveClientIcon(Coin(Hex(0xFFD54A), Hex(0x8A6210)), 25);
  saveClientIcon(Padlock(), 44);
  CellAndBarIcons(saveClientIcon);
  CharacterPictures([&](const Picture& pic, int id) {
    save(pic, assets / "GameData/img/zoom4/iconChar" / (std::to_string(id) + ".png"));
  });
  // The fusion form's idle sheet at scale 4 and attack sheet at scale 2, for the test server.
  for (const auto& [name, cellW, cellH, rows, rgb] :
       {std::tuple<const char*, int, int, int, uint32_t>{"idle_1_x4.png", 156 * 4, 172 * 4, 4, 0x4FC3F7},
        std::tuple<const char*, int, int, int, uint32_t>{"attack_1_x2.png", 310 * 2, 370 * 2, 5, 0xFF7043}}) {
    const fs::path file = assets / "testserver/fusion" / name;
    if (!SaveFusionSheet(file, cellW, cellH, 5, rows, rgb)) {
      std::fprintf(stderr, "nuvero-artmaker: cannot write %s\n", file.string().c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
