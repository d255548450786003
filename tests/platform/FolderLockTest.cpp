#include <gmock/gmock.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/files/DownloadCache.h"
#include "platform/files/Files.h"
#include "platform/files/FolderGuard.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"
#include "support/ExpectNoErrors.h"
#include "support/SmallDisk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr std::uintmax_t kMegabyte = 1 << 20;

/// Every file below a folder, by its path from there, with what it holds; none when there is no folder.
std::map<fs::path, std::string> ContentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    if (!fs::exists(folder)) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) contents[entry.path().lexically_relative(folder)] = ReadFile(entry.path()).value();
    }
    return contents;
}

// A restored backup or a sync tool moves the folder away and puts a copy in its place, which a second copy of the game
// may then lock and play in: the first must change nothing there, and say why.
TEST(FolderGuard, NothingIsWrittenToAFolderPutInThePlaceOfTheLockedOne) {
    const TempFolder root;
    const fs::path data = root / "data";
    const FolderLock first(data);
    ASSERT_TRUE(WriteFile(data / "data.dat", "first's save"));
    ASSERT_TRUE(WriteFile(data / "EventData/20270302_100000_000.jsonl", "{}\n"));

    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"a copy", [&] { fs::copy(root / "data.old", data, fs::copy_options::recursive); }},
        {"nothing", [] {}},
    };
    for (const auto& [name, replace] : replacements) {
        fs::remove_all(root / "data.old");
        fs::rename(data, root / "data.old");
        replace();
        if (fs::exists(data)) {
            EXPECT_NO_THROW(FolderLock{data}) << "a second copy can start on it: " << name;
            // What the second copy then wins, written as it would be, by another process.
            fs::remove(data / "data.dat");
            fs::copy_file(root / "data.old/data.dat", data / "data.dat");
        }
        const auto before = ContentsOf(data);
        const std::uint64_t refused = WritesRefusedForReplacedFolder();

        support::ExpectNoErrors errors;  // The player is told, so it is no fault.
        EXPECT_TRUE(IsReplacedFolder(TryWriteFile(data / "data.dat", "first's later save"))) << name;
        EXPECT_FALSE(WriteFileOrKeep(data / "prefs.json", "{}")) << name;
        RetryKeptWrites();
        EXPECT_TRUE(IsReplacedFolder(AppendToFile(data / "EventData/20270302_100000_000.jsonl", "{}\n"))) << name;
        EXPECT_FALSE(DeleteFile(data / "EventData/20270302_100000_000.jsonl")) << name;
        EXPECT_FALSE(KeepAside(data / "data.dat", "torn")) << name;
        EXPECT_THAT(ListFiles(data / "EventData"), IsEmpty()) << name;
        EXPECT_TRUE(IsReplacedFolder(CheckWritable(data))) << name;
        EXPECT_EQ(WritesRefusedForReplacedFolder(), refused + 8) << name;

        EXPECT_EQ(ContentsOf(data), before) << name;
        ForgetKeptWrites();
        fs::remove_all(data);
        fs::rename(root / "data.old", data);
    }
    EXPECT_TRUE(WriteFile(data / "data.dat", "first's save, back in its folder"));
}

// A link among the folders of the data folder would let the game write, list and delete in some other folder: it is
// kept aside as a damaged file is, and the game goes on in a real folder of that name.
TEST(FolderGuard, ALinkedFolderInsideTheLockedOneIsKeptAsideAndNotFollowed) {
    support::ExpectNoErrors errors;
    const TempFolder root;
    const fs::path data = root / "data";
    const fs::path theirs = root / "theirs";
    const std::map<fs::path, std::string> theirFiles = {{"20200101_000000_000.jsonl", "{\"old\":1}\n"},
                                                        {"notes.txt", "keep me"}};
    const FolderLock lock(data);

    const std::pair<const char*, std::function<void()>> operations[] = {
        {"write", [&] { EXPECT_TRUE(WriteFile(data / "EventData/a.jsonl", "mine")); }},
        {"append", [&] { EXPECT_FALSE(AppendToFile(data / "EventData/a.jsonl", "mine")); }},
        {"list", [&] { EXPECT_THAT(ListFiles(data / "EventData"), IsEmpty()); }},
        {"delete", [&] { EXPECT_TRUE(DeleteFile(data / "EventData/20200101_000000_000.jsonl")); }},
        {"write below", [&] { EXPECT_TRUE(WriteFile(data / "EventData/deeper/a.jsonl", "mine")); }},
    };
    for (const auto& [name, operation] : operations) {
        fs::remove_all(theirs);
        for (const auto& [file, content] : theirFiles) ASSERT_TRUE(WriteFile(theirs / file, content));
        fs::remove_all(data / "EventData");
        fs::remove(data / "EventData.damaged");
        ASSERT_EQ(symlink(theirs.c_str(), (data / "EventData").c_str()), 0);

        operation();
        EXPECT_EQ(ContentsOf(theirs), theirFiles) << name;
        EXPECT_FALSE(fs::is_symlink(data / "EventData")) << name;
        EXPECT_EQ(fs::read_symlink(data / "EventData.damaged"), theirs) << "the link itself is kept: " << name;
        EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("EventData"), HasSubstr("symbolic link")))) << name;
    }
    EXPECT_EQ(ReadFile(data / "EventData/deeper/a.jsonl"), "mine");
}

// The cloud folder is named by the settings, and a link is one way to put it on a disk that machines share.
TEST(FolderGuard, AFolderThatThePlayerNamesMayBeALink) {
    support::ExpectNoErrors errors;
    const TempFolder root;
    const FolderLock lock(root / "data");
    ASSERT_EQ(symlink((root / "shared").c_str(), (root / "data/cloud").c_str()), 0);
    fs::create_directory(root / "shared");
    AllowLinkedFolder(root / "data/cloud");
    EXPECT_TRUE(WriteFile(root / "data/cloud/ada.json", "{}"));
    EXPECT_EQ(ReadFile(root / "shared/ada.json"), "{}");
}

// Where a folder cannot be locked (NFS locks only files open for writing), a file in it is: still one copy at a time.
TEST(FolderLock, FallsBackToALockFileWhereTheFolderCannotBeLocked) {
    const TempFolder root;
    const FolderLockFault fault(EBADF);
    {
        const FolderLock first(root / "data");
        EXPECT_TRUE(IsRegularFile(root / "data" / FolderLock::kLockFileName));
        EXPECT_THAT([&] { FolderLock second(root / "data"); }, ThrowsMessage<FolderInUse>(HasSubstr("Another copy")));
        fs::remove(root / "data" / FolderLock::kLockFileName);
        fs::create_directory(root / "data" / FolderLock::kLockFileName);
    }
    EXPECT_THAT([&] { FolderLock third(root / "data"); },
                ThrowsMessage<FolderUnusable>(HasSubstr("Cannot use the data folder")))
        << "a lock file that cannot be opened for writing is no lock";
    fs::remove(root / "data" / FolderLock::kLockFileName);
    EXPECT_NO_THROW(FolderLock{root / "data"});
}

// As root can write to any folder, a read-only disk stands for every folder that cannot be written.
TEST(Files, AFolderThatCannotBeWrittenIsFoundAtOnce) {
    support::SmallDisk disk(64);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    EXPECT_FALSE(CheckWritable(disk.Path()));
    EXPECT_THAT(ListFiles(disk.Path()), IsEmpty()) << "the check leaves nothing behind";
    disk.SetReadOnly(true);
    const std::uint64_t refused = WritesRefusedForAccess();
    const std::error_code error = CheckWritable(disk.Path());
    EXPECT_TRUE(IsLackOfAccess(error)) << error.message();
    EXPECT_TRUE(IsLackOfAccess(TryWriteFile(disk.Path() / "data.dat", "x")));
    EXPECT_EQ(WritesRefusedForAccess(), refused + 2);
    disk.SetReadOnly(false);
}

// The house ads' media are a cache: what they take must leave the save room to be written.
TEST(DownloadCache, ADownloadThatWouldLeaveTooLittleRoomIsSkippedAndCostsTheCacheNothing) {
    constexpr int kDiskMegabytes = 48;
    support::SmallDisk disk(kDiskMegabytes * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    const fs::path folder = disk.Path() / "adinhouse";
    const std::uintmax_t most = 2 * 48 * kMegabyte;

    // Media of 4 MB arrive, and the oldest make room for each: not only within the cache's limit, but so that the
    // disk keeps room for the save.
    constexpr std::uintmax_t kMedium = 4 * kMegabyte;
    std::vector<fs::path> cached;
    for (int ad = 0; ad < 10; ++ad) {
        ASSERT_TRUE(TrimCache(folder, cached, kMedium, most)) << ad;
        cached.push_back(folder / fmt::format("ad{}.mp4", ad));
        ASSERT_TRUE(WriteFile(cached.back(), std::string(kMedium, 'v')));
    }
    std::erase_if(cached, [](const fs::path& file) { return !FileExists(file); });
    const std::uintmax_t available = fs::space(disk.Path()).available;
    EXPECT_GE(available, kRoomLeftForSaves) << "the downloads left room for the save";
    EXPECT_LT(available, kRoomLeftForSaves + kMedium) << "and took what they could";
    EXPECT_THAT(cached, ElementsAre(folder / "ad6.mp4", folder / "ad7.mp4", folder / "ad8.mp4", folder / "ad9.mp4"));

    // One that no deletion can fit costs the cache nothing.
    EXPECT_EQ(TrimCache(folder, cached, kDiskMegabytes * kMegabyte - kRoomLeftForSaves + 1, most), std::nullopt);
    for (const fs::path& file : cached) EXPECT_TRUE(FileExists(file)) << file;
    // One that fits the disk once two go, and the cache's own limit, which still holds where there is room.
    EXPECT_EQ(TrimCache(folder, cached, available - kRoomLeftForSaves + 2 * kMedium, most), 2u);
    cached.erase(cached.begin(), cached.begin() + 2);
    EXPECT_EQ(TrimCache(folder, cached, 1, 2 * kMedium), 1u);
    EXPECT_FALSE(FileExists(folder / "ad8.mp4"));
    EXPECT_TRUE(FileExists(folder / "ad9.mp4"));
}

}  // namespace
}  // namespace platform
