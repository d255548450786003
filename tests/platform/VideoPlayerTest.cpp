#include <gtest/gtest.h>

#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/video/VideoPlayer.h"
#include "support/SampleVideo.h"

namespace platform {
namespace {

TEST(VideoPlayer, ShowsEachPictureWhenItIsDue) {
    const TempFolder folder;
    WriteFile(folder / "ad", support::SampleVideo());
    const auto player = VideoPlayer::Open(folder / "ad", false);
    ASSERT_TRUE(player);

    ASSERT_TRUE(player->Advance(0.1));
    EXPECT_EQ(player->Frame().width, 32);
    ASSERT_EQ(player->Frame().pixels.size(), 32u * 16 * 4);
    EXPECT_EQ(player->Frame().pixels[0], 0);
    EXPECT_FALSE(player->Advance(0.5));
    EXPECT_FALSE(player->HasEnded());

    ASSERT_TRUE(player->Advance(2)) << "a late frame skips to the newest picture";
    EXPECT_EQ(player->Frame().pixels[0], 255);
    EXPECT_TRUE(player->HasEnded());
}

TEST(VideoPlayer, RefusesGarbageAndPlaylists) {
    const TempFolder folder;
    WriteFile(folder / "private.y4m", support::SampleVideo());
    WriteFile(folder / "playlist", "ffconcat version 1.0\nfile private.y4m\n");
    WriteFile(folder / "garbage", "not a video");
    for (const char* name : {"playlist", "garbage", "missing"})
        EXPECT_FALSE(VideoPlayer::Open(folder / name, false)) << name;
}

}  // namespace
}  // namespace platform
