/*
 * Checks ClassicKeyFromSdl against a table of SDL2 keycodes: character keys keep their value, keys
 * with bit 30 set are renumbered, and one of those is expected to give 0.
 */
#include "platform/SdlKeys.h"

#include <gtest/gtest.h>

namespace Nuvero::Engine::Platform {
namespace {

TEST(SdlKeys, TranslatesToTheClassicNumbering) {
  // Below bit 30 lies the scancode: 0x40000052 is scancode 0x52, the up arrow, expected as 273.
  struct Case {
    int32_t sdl;
    int32_t classic;
  };
  // SDL2 keycodes written out: keys without a character carry bit 30.
  const Case cases[] = {
      {97, 97},           {122, 122},         {48, 48},          {13, 13},   {8, 8},     {127, 127}, {27, 27},
      {0x40000052, 273},  {0x40000051, 274},  {0x4000004F, 275}, {0x40000050, 276},      {0x4000003A, 282},
      {0x40000045, 293},  {0x40000062, 256},  {0x40000059, 257}, {0x40000061, 265},      {0x40000058, 271},
      {0x4000004A, 278},  {0x4000004D, 279},  {0x4000004B, 280}, {0x4000004E, 281},      {0x40000049, 277},
      {0x400000E1, 304},  {0x400000E5, 303},  {0x400000E0, 306}, {0x400000E4, 305},      {0x400000E2, 308},
      {0x400000E6, 307},  {0x40000053, 300},  {0x40000076, 319}, {0x400000E3, 311},      {0x40000063, 266},
      {0x40000054, 267},  {0x40000055, 268},  {0x40000056, 269}, {0x40000057, 270},      {0x40000067, 272},
      {0x40000101, 313},  {0x400000C0, 0},
  };
  // EXPECT lets the loop go on, so one run reports all wrong entries.
  for (const auto& c : cases) EXPECT_EQ(ClassicKeyFromSdl(c.sdl), c.classic) << std::hex << c.sdl;
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
