#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/Preferences.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "support/ExpectNoErrors.h"

namespace platform {
namespace {

using namespace testing;

struct PreferencesTest : Test {
    support::ExpectNoErrors errors;
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndBitsAcrossRuns) {
    const std::array floats{8.0f, 0.1f, 857'296'801.0f, std::numeric_limits<float>::max(), 1e-45f};
    {
        Preferences prefs(file);
        for (size_t i = 0; i < floats.size(); ++i) prefs.SetFloat(std::to_string(i), floats[i]);
        prefs.SetFloat("nan", NAN);
        prefs.SetString("int", "replaced");
        prefs.SetInt("int", -8);
        prefs.SetString("text", "8\n\"é");
        prefs.SetInt("gone", 1);
        prefs.SaveInBackground();
        prefs.DeleteKey("gone");
    }
    const Preferences prefs(file);
    for (size_t i = 0; i < floats.size(); ++i) EXPECT_EQ(prefs.GetFloat(std::to_string(i)), floats[i]);
    EXPECT_EQ(prefs.GetInt("int"), -8);
    EXPECT_EQ(prefs.GetString("text"), "8\n\"é");
    EXPECT_EQ(prefs.GetInt("0", 3), 3);
    EXPECT_EQ(prefs.GetString("int", "other type"), "other type");
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedOnceAndTriedAgain) {
    Preferences prefs(file);
    prefs.SetInt("gold", 5);
    {
        const WriteFault fault(WriteStep::Write);
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.Save()) << "what failed is still not on disk";
    }
    EXPECT_THAT(errors.Take(), SizeIs(1));
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("gold"), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAside) {
    WriteFile(file, R"({"ints": {"gold": 5)");
    EXPECT_FALSE(Preferences(file).HasKey("gold"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), R"({"ints": {"gold": 5)");
}

// Indented, a file that came within the largest size read would outgrow it, and the next start would lose it all.
TEST_F(PreferencesTest, AFileOfManyMembersIsWrittenSoThatItReadsBackWhole) {
    constexpr int kMembers = 100'000;
    const std::string value(150, 'x');
    std::string text = R"({"texts":{)";
    for (int at = 0; at < kMembers; ++at) text += fmt::format(R"({}"k{}":"{}")", at == 0 ? "" : ",", at, value);
    text += "}}";
    ASSERT_LT(text.size(), kLargestDataFile);
    ASSERT_TRUE(WriteFile(file, text));
    {
        Preferences prefs(file);
        prefs.SetInt("round", 2);
    }
    EXPECT_LE(ReadFile(file)->size(), kLargestDataFile);
    const Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("round"), 2);
    EXPECT_EQ(prefs.GetString(fmt::format("k{}", kMembers - 1)), value);
}

// Even without white space, a file larger than is read back would cost the next start every preference: it is not
// written, the save says so, and the last one that can be read stays.
TEST_F(PreferencesTest, PreferencesTooManyToReadBackAreNotWrittenOverTheLastGoodFile) {
    {
        Preferences prefs(file);
        prefs.SetInt("round", 1);
        ASSERT_TRUE(prefs.Save());
        const std::string value(200, 'x');
        for (int at = 0; at < 100'000; ++at) prefs.SetString(fmt::format("k{}", at), value);
        prefs.SetInt("round", 2);
        EXPECT_FALSE(prefs.Save());
        prefs.SaveInBackground();
        EXPECT_FALSE(prefs.Save()) << "tried again, in the background too";
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("prefs.json")));
        prefs.DeleteAll();
        prefs.SetInt("round", 3);
        EXPECT_TRUE(prefs.Save()) << "once it fits again";
        EXPECT_EQ(Preferences(file).GetInt("round"), 3);
        for (int at = 0; at < 100'000; ++at) prefs.SetString(fmt::format("k{}", at), value);
    }
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("prefs.json"))) << "the save at the end failed anew, and said so";
    EXPECT_EQ(Preferences(file).GetInt("round"), 3);
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(file)) << "nothing was kept aside as damaged";
}

}  // namespace
}  // namespace platform
