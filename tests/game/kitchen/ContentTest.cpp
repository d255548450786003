/*
 * Runs the content checks over the shipped kitchens and levels, where they must find nothing, and
 * then over copies with one value spoiled, where the complaint must name the spoiled field. Edited
 * makes such a copy from a shipped file, and Lines turns the problems found into one text to
 * compare. The same copies serve as remote levels, to show when a level from outside replaces the
 * shipped one. A last suite checks pictures and texts kitchen by kitchen.
 */
#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/check/ContentCheck.h"
#include "game/kitchen/check/KitchenCheck.h"
#include "game/kitchen/check/LevelCheck.h"
#include "platform/json/Json.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using platform::Json;
using testing::HasSubstr;

// No problems give an empty text, so a failed comparison with "" prints the whole list.
std::string Lines(const Problems& problems) {
    return fmt::format("{}", fmt::join(problems, "\n"));
}

class Content : public support::GameFixture {
protected:
    /// A shipped file with one value replaced.
    static std::string Edited(const std::string& file, const char* pointer, const char* value) {
        Json json = platform::ParseJson(*App().GetAssets().ReadText(file));
        // The value is JSON text as well: a string brings its own quotes, as in "Kettle", while
        // 99, null and [] stand bare.
        json[Json::json_pointer(pointer)] = platform::ParseJson(value);
        return platform::DumpJson(json);
    }
};

// One spoiled value: where it goes, what is put there, and a part of the complaint that it must
// cause.
struct Fault {
    const char* pointer;
    const char* value;
    const char* complaint;
};

TEST_F(Content, AllThatShipsIsSound) {
    EXPECT_EQ(Lines(CheckAllContent()), "");
}

TEST_F(Content, EveryKindIsUsed) {
    std::set<std::string_view> unused;
    for (const StationKind& kind : StationKinds()) unused.insert(kind.name);
    for (const int id : ShippedRestaurants()) {
        for (const StationData& station : KitchenData::Load(id).stations) unused.erase(station.kind->name);
    }
    // What is left over is a kind that no shipped kitchen has a station of.
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(Content, AFaultyKitchenIsNamedByField) {
    for (const Fault& fault : {
             Fault{"/stations/0/kind", R"("Kettle")", "stations[0].kind"},
             {"/stations/0/food", R"("Brioche")", "stations[0].food"},
             {"/stations/0/to", R"("Bin")", "kitchens/1.json: stations[0].to"},
             {"/stations/0/at", "[[0, 0]]", "stations[0].at: expected 3 places"},
             {"/stations/2/slots", "[[0]]", "stations[2].slots"},
             {"/dishes/0", R"(["Bread", "Avocado", "Avocado"])", "add up to 1130"},
             {"/dishes/0", R"(["Jam", "Bread"])", "dishes[0]: nothing supplies Jam"},
         }) {
        std::string complaint;
        try {
            // A fault may stop the parser, which throws, or pass it and be found by CheckKitchen.
            // Both ways end in `complaint`, and a fault that nobody notices leaves it empty and
            // fails the match. Bread with two avocados shows the second way: 1100 + 15 + 15 =
            // 1130, a sum that is already taken by bread with egg.
            const std::string text = Edited(KitchenFile(1), fault.pointer, fault.value);
            complaint = Lines(CheckKitchen(KitchenData::Parse(text, KitchenData::Load(1).restaurant)));
        } catch (const platform::JsonError& error) {
            complaint = error.what();
        }
        EXPECT_THAT(complaint, HasSubstr(fault.complaint));
    }
}

TEST_F(Content, ALevelThatWouldHangIsNamedByField) {
    // Underscores part the customers of a wave, and each digit is the type of one ordered dish. So
    // the first wave ends with a customer who wants the missing type 3, and 1111 is a single
    // customer with four dishes.
    for (const Fault& fault : {
             Fault{"/waves/0", R"("1_1_1_1_1_1_1_1_3")", "level_1_1.json: waves[0]: no dish of type 3"},
             {"/waves/1", R"("1111_1_1")", "waves[1]: a customer orders one to three"},
             {"/limit/0", "99", "waves[0]: expected 99 customers"},
             {"/customerIntervals/2", "2", "customerIntervals[2]"},
             {"/customerSpeed", "null", "customerSpeed[0]"},
             {"/foodSpawnPercents/0", R"("1000_60-1100_60")", "foodSpawnPercents[0]"},
             {"/objectiveType/1", "0", "objectiveType[1]"},
             {"/waves", "[]", "waves"},
         }) {
        EXPECT_THAT(Lines(CheckLevel(Edited(LevelFile(1, 1), fault.pointer, fault.value), 1, 1)),
                    HasSubstr(fault.complaint));
    }
    EXPECT_THAT(Lines(CheckLevel("{}", 1, 1)), HasSubstr("conditionType: must be written out"));
}

TEST_F(Content, AFaultyRemoteLevelGivesWayToTheShippedOne) {
    // A sound remote level wins over the shipped one, which shows that the refusal below is due to
    // the fault.
    SetRemote("level_1_1", Edited(LevelFile(1, 1), "/customerIntervals/0", "9"));
    Levels().LoadLevel(1, 1);
    EXPECT_EQ(Levels().currentLevel->customerIntervals[0], 9);

    // Loading the same level again has to read the remote text anew. The fault is reported by
    // field, and the wave in use holds no 4, so it is not the remote one.
    SetRemote("level_1_1", Edited(LevelFile(1, 1), "/waves/0", R"("4_4_4_4_4_4_4_4")"));
    Levels().LoadLevel(1, 1);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(HasSubstr("waves[0]")));
    EXPECT_THAT(Levels().currentLevel->waves[0], testing::Not(HasSubstr("4")));
}

class ContentOfKitchen : public Content, public testing::WithParamInterface<int> {};

TEST_P(ContentOfKitchen, IsDrawnAndNamed) {
    const KitchenData& kitchen = KitchenData::Load(GetParam());
    EXPECT_EQ(Lines(CheckKitchenArt(kitchen)), "");
    const auto expectText = [](std::string name) {
        // Text keys hold no spaces: in kitchen 1 a name such as "Ice Tea" is looked up as
        // res1_IceTea. The name is passed by value because it is changed here.
        std::erase(name, ' ');
        EXPECT_TRUE(Localization::Has(fmt::format("res{}_{}", GetParam(), name))) << name;
    };
    for (const MachineData& machine : kitchen.restaurant.machines) expectText(machine.machineName);
    for (const IngredientData& ingredient : kitchen.restaurant.ingredients) expectText(ingredient.ingredientName);
}

// The ids are written out, so a new kitchen needs its number here to be checked for art and texts.
INSTANTIATE_TEST_SUITE_P(All, ContentOfKitchen, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 51, 52),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
