#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"
#include "platform/files/JsonFile.h"
#include "platform/files/Nrbf.h"
#include "platform/files/RecordFile.h"
#include "support/ExpectNoErrors.h"

namespace platform {
namespace {

using namespace std::string_literals;
using namespace testing;

TEST(Files, AFailureAtAnyStepKeepsTheOldContent) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    const auto file = folder / "saves/data.dat";
    ASSERT_TRUE(WriteFile(file, "old"));
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        const WriteFault fault(step);
        EXPECT_FALSE(WriteFile(file, "new"));
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_FALSE(FileExists(folder / "saves/data.dat.tmp"));
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("data.dat")));
    }
    EXPECT_TRUE(WriteFile(file, "n\0w"s));
    EXPECT_EQ(ReadFile(file), "n\0w"s);
    EXPECT_EQ(ReadFile(folder / "saves"), std::nullopt);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "log.jsonl", "whole\n"));
    const std::uint64_t refusedBefore = WritesRefusedForRoom();
    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_TRUE(IsLackOfRoom(AppendToFile(folder / "log.jsonl", "torn")));
        EXPECT_TRUE(IsLackOfRoom(AppendToFile(folder / "EventData/day/1.jsonl", "lost")));
        EXPECT_FALSE(WriteFile(folder / "saves/data.dat", "new"));
    }
    EXPECT_EQ(ReadFile(folder / "log.jsonl"), "whole\n");
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(folder / "log.jsonl"));
    EXPECT_FALSE(FileExists(folder / "EventData")) << "nor the folders made for it";
    EXPECT_FALSE(FileExists(folder / "saves"));
    EXPECT_EQ(WritesRefusedForRoom(), refusedBefore + 3);
    EXPECT_THAT(errors.Take(), IsEmpty()) << "a full disk is no fault of the program";
}

// On a full disk the latest content of each file waits for room, whichever way it is written.
TEST(Files, AKeptWriteIsDoneOnceThereIsRoom) {
    const TempFolder folder;
    const auto save = folder / "data.dat";
    const auto notices = folder / "notifications.json";
    ASSERT_TRUE(WriteFile(save, "old"));
    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_FALSE(WriteFileOrKeep(save, "first"));
        EXPECT_FALSE(WriteFileOrKeep(save, "latest"));
        EXPECT_FALSE(SaveJsonFile(notices, std::vector<int>{1, 2}));
        EXPECT_FALSE(SaveRecordFile(folder / "ads_data.dat", std::map<std::string, int>{{"count", 3}}));
        RetryKeptWrites();
        EXPECT_EQ(KeptWrites().size(), 3u);
    }
    EXPECT_EQ(ReadFile(save), "old") << "nothing is written until it is tried again";
    RetryKeptWrites();
    EXPECT_THAT(KeptWrites(), IsEmpty());
    EXPECT_EQ(ReadFile(save), "latest");
    EXPECT_EQ(LoadJsonFile<std::vector<int>>(notices), (std::vector<int>{1, 2}));
    EXPECT_EQ((LoadRecordFile<std::map<std::string, int>>(folder / "ads_data.dat")),
              (std::map<std::string, int>{{"count", 3}}));

    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_FALSE(WriteFileOrKeep(save, "lost"));
    }
    EXPECT_TRUE(WriteFileOrKeep(save, "later")) << "a later write takes the place of a kept one";
    RetryKeptWrites();
    EXPECT_EQ(ReadFile(save), "later");
    ForgetKeptWrites();
}

TEST(Files, KeepsEveryDamagedCopy) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    for (const char* content : {"first", "second"}) {
        WriteFile(folder / "a", content);
        KeepAside(folder / "a", "torn");
    }
    EXPECT_EQ(ReadFile(folder / "a.damaged"), "first");
    EXPECT_EQ(ReadFile(folder / "a.damaged-2"), "second");
    EXPECT_FALSE(FileExists(folder / "a"));
    EXPECT_THAT(errors.Take(), AllOf(SizeIs(2), Each(HasSubstr("torn"))));
}

TEST(Files, PlainNamesCannotLeaveTheirFolder) {
    EXPECT_TRUE(IsPlainFileName("ad 1..mp4"));
    for (const auto& name :
         {""s, "."s, ".."s, "../data.dat"s, "/etc/x"s, "a/b"s, "a\\b"s, "a\0b"s, std::string(300, 'a')}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(FolderLock, AdmitsOneOwnerAtATime) {
    const TempFolder folder;
    {
        const FolderLock first(folder / "data");
        EXPECT_THAT([&] { FolderLock second(folder / "data"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(FolderLock(folder / "data"));
}

// A copy that deletes whatever the folder holds, as a player tidying it might, still cannot run beside the first.
TEST(FolderLock, HoldsWhenTheFolderIsEmptied) {
    const TempFolder folder;
    const FolderLock first(folder / "data");
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) std::filesystem::remove(entry);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
    EXPECT_THAT([&] { FolderLock second(folder / "data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
}

TEST(Nrbf, WritesThePublishedLayoutAndIgnoresAnOldTail) {
    const auto head = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
    EXPECT_EQ(EncodeNrbfString("{}"), head + "\2{}\x0b");
    const std::string text(300, 'x');
    EXPECT_EQ(EncodeNrbfString(text), head + "\xac\2" + text + "\x0b");
    EXPECT_EQ(DecodeNrbfString(EncodeNrbfString(text) + "tail"), text);
    EXPECT_EQ(DecodeNrbfString(head + "\xff\xff\xff\xff\x07x\x0b"), std::nullopt) << "a length beyond the file";
}

TEST(Nrbf, RefusesEveryTruncation) {
    const std::string bytes = EncodeNrbfString(std::string(200, 'x'));
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(DecodeNrbfString(bytes.substr(0, size)), std::nullopt);
}

}  // namespace
}  // namespace platform
