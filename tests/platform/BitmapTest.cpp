/*
 * Checks that a picture decoded ahead is handed out once, after which the file is read again, and
 * that missing or damaged files give no picture by either route.
 */
#include <gmock/gmock.h>

#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/media/Bitmap.h"

namespace platform {
namespace {

TEST(Bitmap, APictureDecodedAheadIsTakenOnceAndThenReadAfresh) {
    const TempFolder folder;
    const auto file = folder / "page.png";
    SavePng(Bitmap(6, 4, {10, 20, 30, 255}), file);
    DecodeAhead(file);
    DecodeAhead(file);

    const auto ahead = DecodeImageFile(file);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->width, 6);
    EXPECT_EQ(ahead->At(5, 3).b, 30);

    // The new picture is 3 wide, so a width of 6 below would mean that a result of the two earlier
    // requests was handed out again.
    SavePng(Bitmap(3, 3), file);
    const auto afresh = DecodeImageFile(file);
    ASSERT_TRUE(afresh);
    EXPECT_EQ(afresh->width, 3);
}

TEST(Bitmap, AMissingOrDamagedFileDecodesToNothingAheadOrNot) {
    const TempFolder folder;
    WriteFile(folder / "torn.png", "\x89PNG not really");
    for (const char* name : {"missing.png", "torn.png"}) {
        DecodeAhead(folder / name);
        EXPECT_FALSE(DecodeImageFile(folder / name)) << name;
        EXPECT_FALSE(DecodeImageFile(folder / name)) << name;
    }
}

}  // namespace
}  // namespace platform
