/*
 * Builds small ZIP archives in memory and checks that ZipArchive lists and reads their entries by
 * index, and answers bad indexes, oversized entries and malformed bytes with ZipError.
 */
#include "platform/ZipArchive.h"

#include <gtest/gtest.h>

#include "testserver/ZipBuilder.h"

using Nuvero::Engine::Platform::ZipArchive;
using Nuvero::Engine::Platform::ZipError;
using Nuvero::Tools::ZipBuilder;

namespace {

TEST(ZipArchive, ListsAndReadsEntriesInArchiveOrder) {
  const auto zip =
      ZipBuilder().Add("iconClient/", "").Add("iconClient/5.png", "PNGDATA").Add("a.txt", "hello").Build();
  ZipArchive archive(zip);
  ASSERT_EQ(archive.EntryCount(), 3u);
  EXPECT_TRUE(archive.EntryAt(0).isDirectory);
  EXPECT_EQ(archive.EntryAt(1).name, "iconClient/5.png");
  EXPECT_EQ(archive.EntryAt(1).size, 7u);
  const auto content = archive.Read(1, 3, 100);
  EXPECT_EQ(std::string(content.begin(), content.end()), "PNGDATA");
  // "hello" is five bytes, one more than the cap of 4.
  EXPECT_THROW(archive.Read(2, 3, 4), ZipError);  // above the cap
  EXPECT_THROW(archive.EntryAt(3), ZipError);
}

TEST(ZipArchive, RefusesBytesThatAreNotAnArchive) {
  // The bytes open with a local file header's signature, so a matching start alone must not pass.
  const std::vector<uint8_t> junk = {'P', 'K', 3, 4, 0, 0, 1, 2, 3};
  EXPECT_THROW(ZipArchive{junk}, ZipError);
  EXPECT_THROW(ZipArchive{std::vector<uint8_t>{}}, ZipError);
}

}  // namespace
