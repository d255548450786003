/*
 * Makes file operations fail at chosen steps in temporary folders, then checks what is left on
 * disk. A WriteFault makes writes fail, or runs a callback, while it is in scope; the end of its
 * block lets writes through again, so each block's extent is part of the test. Writes refused for
 * lack of room can be kept in a list shared between threads, which RetryKeptWrites works through,
 * so a test that fills the list also empties it. Other tests cover temporary names, copies of
 * damaged files, the folder lock and the NRBF string encoding.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"
#include "platform/files/JsonFile.h"
#include "platform/files/Nrbf.h"
#include "platform/files/RecordFile.h"
#include "platform/files/TemporaryFiles.h"
#include "support/ExpectNoErrors.h"
#include "support/PipeWatch.h"

namespace platform {
namespace {

using namespace std::string_literals;
using namespace testing;

TEST(Files, AFailureAtAnyStepKeepsTheOldContent) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    const auto file = folder / "saves/data.dat";
    ASSERT_TRUE(WriteFile(file, "old"));
    // One step fails in each pass. The old content can survive all four only if the new bytes go
    // to a temporary first and the rename alone replaces the file.
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        const WriteFault fault(step);
        EXPECT_FALSE(WriteFile(file, "new"));
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_THAT(ListFiles(folder / "saves"), ElementsAre(file)) << "no temporary file is left";
        // ElementsAre with one matcher wants exactly one message per pass, so Take must also empty
        // the list, or the second pass would find two.
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("data.dat")));
    }
    // The s suffix keeps all three bytes. A plain literal would be cut at the zero byte and only
    // "n" would be written.
    EXPECT_TRUE(WriteFile(file, "n\0w"s));
    EXPECT_EQ(ReadFile(file), "n\0w"s);
    EXPECT_EQ(ReadFile(folder / "saves"), std::nullopt);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "log.jsonl", "whole\n"));
    // Other tests in the same run can have writes refused too, so only the difference from this
    // value is checked.
    const std::uint64_t refusedBefore = WritesRefusedForRoom();
    {
        // ENOSPC turns the fault into a full disk, which callers must be able to tell from other
        // failures: it is counted and not reported as an error.
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_TRUE(IsLackOfRoom(AppendToFile(folder / "log.jsonl", "torn")));
        EXPECT_TRUE(IsLackOfRoom(AppendToFile(folder / "EventData/day/1.jsonl", "lost")));
        EXPECT_FALSE(WriteFile(folder / "saves/data.dat", "new"));
    }
    // A half-written append must be taken back, or the next line would be joined to the remains of
    // "torn".
    EXPECT_EQ(ReadFile(folder / "log.jsonl"), "whole\n");
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(folder / "log.jsonl"));
    EXPECT_FALSE(FileExists(folder / "EventData")) << "nor the folders made for it";
    EXPECT_FALSE(FileExists(folder / "saves"));
    // Two appends and one whole write were refused, and each counts once.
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
        // The disk is still full, so this retry must lose nothing. Four refused writes to three
        // files leave three entries, because "latest" took the place of "first".
        RetryKeptWrites();
        EXPECT_EQ(KeptWrites().size(), 3u);
    }
    EXPECT_EQ(ReadFile(save), "old") << "nothing is written until it is tried again";
    RetryKeptWrites();
    EXPECT_THAT(KeptWrites(), IsEmpty());
    EXPECT_EQ(ReadFile(save), "latest");
    // The extra parentheses here and below keep the commas in braces and template arguments from
    // splitting the macro's arguments.
    EXPECT_EQ(LoadJsonFile<std::vector<int>>(notices), (std::vector<int>{1, 2}));
    EXPECT_EQ((LoadRecordFile<std::map<std::string, int>>(folder / "ads_data.dat")),
              (std::map<std::string, int>{{"count", 3}}));

    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_FALSE(WriteFileOrKeep(save, "lost"));
    }
    EXPECT_TRUE(WriteFileOrKeep(save, "later")) << "a later write takes the place of a kept one";
    // If "lost" were still in the list, this retry would write it over "later".
    RetryKeptWrites();
    EXPECT_EQ(ReadFile(save), "later");
    // The list outlives the test, and a failed EXPECT does not end the test, so it is emptied here
    // whatever happened above.
    ForgetKeptWrites();
}

TEST(Files, DeletingAFileDropsItsKeptWrite) {
    const TempFolder folder;
    const auto events = folder / "event_data.dat";
    ASSERT_TRUE(WriteFile(events, "old"));
    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_FALSE(WriteFileOrKeep(events, "progress"));
        EXPECT_FALSE(WriteFileOrKeep(folder / "ads_data.dat", "never on disk"));
    }
    // Kept writes must be matched by the file they mean and not by spelling: the path with "." in
    // it has to find the entry made without it.
    EXPECT_TRUE(DeleteFile(folder / "." / "event_data.dat")) << "the same file, named otherwise";
    // This file was never on disk, yet deleting it must succeed and drop its kept write.
    EXPECT_TRUE(DeleteFile(folder / "ads_data.dat"));
    EXPECT_THAT(KeptWrites(), IsEmpty());
    RetryKeptWrites();
    EXPECT_FALSE(FileExists(events)) << "the room that the deletion made must not bring it back";
    EXPECT_FALSE(FileExists(folder / "ads_data.dat"));
}

// A retry on another thread holds the older content: it must be written before the newer one, never after.
TEST(Files, AKeptWriteNeverReplacesANewerOneFromAnotherThread) {
    const TempFolder folder;
    const auto save = folder / "data.dat";
    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        ASSERT_FALSE(WriteFileOrKeep(save, "older"));
    }
    // There are two possible courses. If the newer write waits for the retry, the pause runs out
    // after a second, "older" lands and "newer" follows. If it does not wait, "newer" lands during
    // the pause, the retry then puts "older" over it, and the last ReadFile check fails.
    std::promise<void> retrying;
    std::thread retry([&] {
        // The retry stops before its first step until the newer write is on disk, or long enough to show that the
        // newer write waits for it.
        const WriteFault pause([&](WriteStep step, const std::filesystem::path&) {
            if (step != WriteStep::Create) return false;
            // A promise can be set only once and a second call throws, so the callback must meet a
            // single Create step. One kept file gives just that.
            retrying.set_value();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (ReadFile(save) != "newer" && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // False lets the step go on, so the callback only delays the write and does not make
            // it fail.
            return false;
        });
        RetryKeptWrites();
    });
    // The newer write may start only when the retry is already inside its own write; otherwise the
    // two might never overlap.
    retrying.get_future().wait();
    EXPECT_TRUE(WriteFileOrKeep(save, "newer"));
    // Joining first makes sure that the retry has finished writing before the content is judged.
    retry.join();
    EXPECT_EQ(ReadFile(save), "newer");
    EXPECT_THAT(KeptWrites(), IsEmpty());
}

// Anything but a regular file in a file's place, such as a named pipe, is neither waited on nor written through.
TEST(Files, AnOddFileInAFilesPlaceIsRefusedAndNothingWaitsOnIt) {
    const TempFolder folder;
    const auto outside = folder / "elsewhere.txt";
    ASSERT_TRUE(WriteFile(outside, "theirs\n"));
    const support::PipeWatch pipes({folder / "analytics.jsonl", folder / "EventData/20270302_100000_000.jsonl"});
    ASSERT_EQ(symlink(outside.c_str(), (folder / "linked.jsonl").c_str()), 0);
    std::filesystem::create_directory(folder / "folder.jsonl");
    // Making a device node usually takes special rights, so its case is skipped where the call is
    // refused.
    const bool hasDevice = mknod((folder / "device.jsonl").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    // Appending must fail in every case, while reading does follow a link, so only linked.jsonl
    // gives content. A read of nullopt means that the read must fail and say why.
    struct Case {
        const char* name = "";
        const char* appendProblem = "";
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {"analytics.jsonl", "not a regular file", std::nullopt},
        {"EventData/20270302_100000_000.jsonl", "not a regular file", std::nullopt},
        {"linked.jsonl", "symbolic link", "theirs\n"},
        {"folder.jsonl", "", std::nullopt},
        {"device.jsonl", "not a regular file", std::nullopt},
    };
    for (const Case& test : cases) {
        // The s suffix makes this compare text. Two plain literals would be compared by address.
        if (test.name == "device.jsonl"s && !hasDevice) continue;
        const auto file = folder / test.name;
        const std::error_code error = AppendToFile(file, "line\n");
        EXPECT_TRUE(error) << test.name;
        // A refusal of this kind must not pass for a full disk, as waiting for room would never
        // cure it.
        EXPECT_FALSE(IsLackOfRoom(error));
        EXPECT_THAT(error.message(), HasSubstr(test.appendProblem)) << test.name;
        std::string problem;
        EXPECT_EQ(ReadFile(file, kLargestDataFile, problem), test.read) << test.name;
        if (!test.read) EXPECT_THAT(problem, HasSubstr("regular file")) << test.name;
    }
    EXPECT_EQ(ReadFile(outside), "theirs\n");
    EXPECT_FALSE(pipes.Blocked()) << "a write waited on a pipe";

    // A whole write takes the place of the odd file, and leaves what a link pointed at as it was.
    for (const char* name : {"analytics.jsonl", "linked.jsonl"}) {
        // The rename replaces the directory entry itself, so the link gives way to a regular file
        // and its target is not touched.
        EXPECT_TRUE(WriteFile(folder / name, "mine")) << name;
        EXPECT_EQ(ReadFile(folder / name), "mine");
    }
    EXPECT_EQ(ReadFile(outside), "theirs\n");
}

// Machines that share a folder write each through a temporary of its own, and a start removes only its own leftovers.
TEST(Files, TemporaryNamesAreTheWritersOwn) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    const auto node = folder / "cloud/ada.json";
    ASSERT_TRUE(WriteFile(node, "first"));
    std::vector<std::filesystem::path> temporaries;
    {
        // The Rename step is the moment when the temporary is complete and still there. The
        // callback lists the folder then, and returns true to make the write fail, so "first"
        // stays in place.
        const WriteFault fault([&](WriteStep step, const std::filesystem::path&) {
            if (step != WriteStep::Rename) return false;
            for (const auto& file : ListFiles(folder / "cloud")) temporaries.push_back(file);
            return true;
        });
        EXPECT_FALSE(WriteFile(node, "second"));
        EXPECT_THAT(errors.Take(), SizeIs(1));
    }
    ASSERT_THAT(temporaries, SizeIs(2));  // The file itself, and the temporary.
    // This relies on the listing being in name order: ada.json comes before a longer name that
    // begins with it.
    const std::string ours = temporaries[1].filename().string();
    EXPECT_THAT(ours, MatchesRegex(R"(ada\.json\.[0-9a-f]{12}\.[0-9]+-[0-9]+\.tmp)"));
    // Cuts the name after the twelve hex digits. ".json." is found at 3, so the search for the
    // next dot starts at 9 and finds it at 21, which leaves "ada.json." and the digits.
    const std::string writer = ours.substr(0, ours.find('.', ours.find(".json.") + 6));

    // Another machine's upload in progress, one of the earlier kind, and stale ones of this machine: one from a
    // process that ended and one from this process, which may be writing it now.
    pid_t ended = fork();
    // _exit ends the child without exit handlers or a flush of buffers copied from the parent, so
    // test output is not printed twice.
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child still holds its process number and could pass for a
    // running one.
    waitpid(ended, nullptr, 0);
    // The first name pairs another writer's digits with the ended process, which shows that an
    // ended process is not reason enough to remove a file. The third has this machine's digits but
    // a running process.
    const std::vector<std::string> kept = {"ada.json.0123456789ab." + std::to_string(ended) + "-0.tmp", "ada.json.tmp",
                                           writer + "." + std::to_string(getpid()) + "-99.tmp", "notes.tmp"};
    // Only this pairing may be removed: this machine's digits and a process that has ended.
    const std::string stale = writer + "." + std::to_string(ended) + "-3.tmp";
    for (const auto& name : kept) WriteFile(folder / "cloud" / name, "x");
    WriteFile(folder / "cloud" / stale, "x");
    WriteFile(folder / "a/b/" / stale, "x");
    WriteFile(folder / "a/b/c/" / stale, "x");

    ClearStaleTemporaries(folder.Path());
    EXPECT_FALSE(FileExists(folder / "cloud" / stale));
    EXPECT_FALSE(FileExists(folder / "a/b/" / stale));
    EXPECT_TRUE(FileExists(folder / "a/b/c/" / stale)) << "the search goes only two folders down";
    for (const auto& name : kept) EXPECT_TRUE(FileExists(folder / "cloud" / name)) << name;
    EXPECT_EQ(ReadFile(node), "first");
}

TEST(Files, KeepsEveryDamagedCopy) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    // KeepAside moves the file away, so each pass writes "a" anew. The first copy takes the plain
    // .damaged name and numbering starts at 2.
    for (const char* content : {"first", "second"}) {
        WriteFile(folder / "a", content);
        KeepAside(folder / "a", "torn");
    }
    EXPECT_EQ(ReadFile(folder / "a.damaged"), "first");
    EXPECT_EQ(ReadFile(folder / "a.damaged-2"), "second");
    EXPECT_FALSE(FileExists(folder / "a"));
    EXPECT_THAT(errors.Take(), AllOf(SizeIs(2), Each(HasSubstr("torn"))));
}

TEST(Files, ADamagedRecordFileNamesTheCopyItWasKeptAs) {
    support::ExpectNoErrors errors;
    const TempFolder folder;
    const auto file = folder / "ads_data.dat";
    // The same bytes are damaged twice and give two copies here, unlike KeepCopyAside, which
    // returns the existing copy when the content is equal.
    for (const char* name : {"ads_data.dat.damaged", "ads_data.dat.damaged-2"}) {
        ASSERT_TRUE(WriteFile(file, "torn"));
        std::filesystem::path keptAs;
        EXPECT_EQ((LoadRecordFile<std::map<std::string, int>>(file, &keptAs)), std::nullopt);
        EXPECT_EQ(keptAs, folder / name);
        EXPECT_EQ(ReadFile(keptAs), "torn");
    }
    EXPECT_THAT(errors.Take(), AllOf(SizeIs(2), Each(HasSubstr("ads_data.dat"))));
}

// Bytes that came from elsewhere, such as a damaged cloud copy, may be found damaged at each read.
TEST(Files, KeepsOneCopyOfTheSameDamagedBytes) {
    const TempFolder folder;
    const auto file = folder / "cloud_copy.json";
    const std::string large(size_t{1} << 20, 'x');
    // Seven calls bring four different contents. The two large ones differ only by one byte at the
    // end, 1048576 against 1048577 bytes, so comparing just the beginnings would wrongly merge
    // them.
    const std::pair<std::string, std::string> keeps[] = {
        {"first", "cloud_copy.json.damaged"},    {"second", "cloud_copy.json.damaged-2"},
        {"first", "cloud_copy.json.damaged"},    {large, "cloud_copy.json.damaged-3"},
        {large, "cloud_copy.json.damaged-3"},    {large + "y", "cloud_copy.json.damaged-4"},
        {"second", "cloud_copy.json.damaged-2"},
    };
    std::set<std::string> seen;
    for (const auto& [bytes, name] : keeps) {
        const auto kept = KeepCopyAside(file, bytes);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->path, folder / name);
        // insert gives true only for a name not met before, which is exactly when the copy should
        // be reported as new.
        EXPECT_EQ(kept->isNew, seen.insert(name).second) << name;
        EXPECT_EQ(ReadFile(kept->path), bytes);
    }
    EXPECT_THAT(ListFiles(folder.Path()), SizeIs(4));
    EXPECT_FALSE(FileExists(file));
}

// A deletion by name must also drop what a full disk refused, or the room that it makes brings the files back.
TEST(Files, DeletingFilesByNameTakesTheirKeptWritesToo) {
    const TempFolder folder;
    // Matches ".dat" anywhere in the name, so old.dat.damaged goes as well. The folder saves.dat
    // also matches, which is how the test shows that folders are passed over.
    const auto isData = [](std::string_view name) { return name.find(".dat") != std::string_view::npos; };
    ASSERT_TRUE(WriteFile(folder / "data.dat", "old"));
    ASSERT_TRUE(WriteFile(folder / "old.dat.damaged", "old"));
    ASSERT_TRUE(WriteFile(folder / "notes.txt", "kept"));
    ASSERT_TRUE(WriteFile(folder / "saves.dat/inside.txt", "kept"));
    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        EXPECT_FALSE(WriteFileOrKeep(folder / "data.dat", "progress"));
        EXPECT_FALSE(WriteFileOrKeep(folder / "ads_data.dat", "never on disk"));
        EXPECT_FALSE(WriteFileOrKeep(folder / "elsewhere/event_data.dat", "another folder's"));
        EXPECT_FALSE(WriteFileOrKeep(folder / "notes.txt", "not a match"));
    }
    EXPECT_TRUE(DeleteFilesWhere(folder / "." / "", isData)) << "the same folder, named otherwise";
    EXPECT_THAT(KeptWrites(), UnorderedElementsAre(folder / "elsewhere/event_data.dat", folder / "notes.txt"));
    // The two entries that are left can now be written. The one in elsewhere does not show in the
    // listing below, which covers only the folder's own files.
    RetryKeptWrites();
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(folder / "notes.txt"));
    EXPECT_EQ(ReadFile(folder / "notes.txt"), "not a match");
    EXPECT_EQ(ReadFile(folder / "saves.dat/inside.txt"), "kept") << "folders are left";
    EXPECT_EQ(ReadFile(folder / "elsewhere/event_data.dat"), "another folder's");
    // A folder that does not exist has nothing to delete, and that counts as success.
    EXPECT_TRUE(DeleteFilesWhere(folder / "missing", isData));
}

TEST(Files, PlainNamesCannotLeaveTheirFolder) {
    // Two dots inside a name are harmless; only a name that is nothing but dots, "." or "..",
    // leads elsewhere.
    EXPECT_TRUE(IsPlainFileName("ad 1..mp4"));
    // The s suffix matters for "a\0b", which would otherwise arrive as the acceptable name "a".
    // The last name, at 300 bytes, exceeds the 255 that common file systems allow.
    for (const auto& name :
         {""s, "."s, ".."s, "../data.dat"s, "/etc/x"s, "a/b"s, "a\\b"s, "a\0b"s, std::string(300, 'a')}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(FolderLock, AdmitsOneOwnerAtATime) {
    const TempFolder folder;
    {
        // Both owners live in one process, so the lock must tell them apart even there. POSIX
        // record locks belong to the process and would let the second one in.
        const FolderLock first(folder / "data");
        EXPECT_THAT([&] { FolderLock second(folder / "data"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    // The first owner's scope has ended, so its destructor must have released the folder.
    EXPECT_NO_THROW(FolderLock(folder / "data"));
}

// A copy that deletes whatever the folder holds, as a player tidying it might, still cannot run beside the first.
TEST(FolderLock, HoldsWhenTheFolderIsEmptied) {
    const TempFolder folder;
    // The lock cannot depend on a file inside the folder alone: once that was deleted, a second
    // owner would create and lock a new one without meeting the first.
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
    // A length is written seven bits at a time, lowest first, with the high bit set while more
    // follow. 300 is 2 * 128 + 44, so it becomes 0x80 + 44 = 0xac and then 2.
    EXPECT_EQ(EncodeNrbfString(text), head + "\xac\2" + text + "\x0b");
    EXPECT_EQ(DecodeNrbfString(EncodeNrbfString(text) + "tail"), text);
    // These five length bytes stand for 2147483647 while two bytes follow, so the length must be
    // checked against what is left before it is used.
    EXPECT_EQ(DecodeNrbfString(head + "\xff\xff\xff\xff\x07x\x0b"), std::nullopt) << "a length beyond the file";
}

TEST(Nrbf, RefusesEveryTruncation) {
    // A length of 200 needs two bytes, so some of the cuts fall inside the length itself. The loop
    // stops short of the full size, and its last cut lacks only the closing byte.
    const std::string bytes = EncodeNrbfString(std::string(200, 'x'));
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(DecodeNrbfString(bytes.substr(0, size)), std::nullopt);
}

}  // namespace
}  // namespace platform
