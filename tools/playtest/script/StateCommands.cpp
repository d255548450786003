/*
 * Gives scripts the commands that set up the game's state and check it. Changes to the save,
 * items, preferences and progress are made inside a callable given to Session::SetUp, while
 * `remote`, `setting` and `file` write to the data folder and refuse once the session runs. The
 * `expect` commands for save, items and preferences start the session, read the live value and
 * compare it as JSON, so a failure can show what was found.
 */
#include "game/data/DataController.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "playtest/LevelEntry.h"
#include "playtest/bot/FirstPlay.h"
#include "playtest/script/Command.h"

namespace playtest {
namespace {

using engine::Prefs;
using game::DataController;
using platform::Json;

// Takes all that is left of the line, so the value has to be the last argument.
Json ReadValue(Arguments& arguments) {
    return platform::ParseJson(arguments.Rest());
}

void ExpectEqual(const Json& actual, const Json& expected) {
    if (actual != expected) Fail("it is {}", platform::DumpJson(actual));
}

/// A field of the save by its name, or by a path such as "levelStates/0/state".
Json& SaveField(Json& save, const std::string& name) {
    // `levelStates/0/state` becomes the JSON pointer /levelStates/0/state. The field must exist
    // already, so a misspelt name fails instead of adding a new member.
    const Json::json_pointer path("/" + name);
    if (!save.contains(path)) Fail("the save has no field \"{}\"", name);
    return save[path];
}

void SetSave(Session& session, Arguments& arguments) {
    // The callable holds the arguments by reference, so it has to run before this command returns.
    session.SetUp([&arguments] {
        game::GameData& data = DataController::Instance().GetGameData();
        Json save = platform::ToJson(data);
        // Refers into the local copy `save`. The game's data changes only when ReadJson writes the
        // whole copy back.
        Json& field = SaveField(save, arguments.Word());
        field = ReadValue(arguments);
        platform::ReadJson(save, data);
    });
}

void ExpectSave(Session& session, Arguments& arguments) {
    session.Start();
    Json save = platform::ToJson(DataController::Instance().GetGameData());
    const Json& field = SaveField(save, arguments.Word());
    ExpectEqual(field, ReadValue(arguments));
}

void SetItem(Session& session, Arguments& arguments) {
    session.SetUp([&arguments] {
        const auto id = static_cast<int>(arguments.Number());
        DataController& data = DataController::Instance();
        // AddItem takes a difference, not a total: to reach 5 from 3 it is given 2, and from 8 it
        // is given -3.
        data.AddItem(id, static_cast<int>(arguments.Number()) - data.GetItemQuantity(id));
    });
}

void ExpectItem(Session& session, Arguments& arguments) {
    session.Start();
    const int quantity = DataController::Instance().GetItemQuantity(static_cast<int>(arguments.Number()));
    ExpectEqual(quantity, ReadValue(arguments));
}

void SetPreference(Session& session, Arguments& arguments) {
    session.SetUp([&arguments] {
        const std::string key = arguments.Word();
        const Json value = ReadValue(arguments);
        // The form of the JSON value picks the type that is stored: "a" is a string, 1.0 a float
        // and 1 an integer.
        if (value.is_string()) return Prefs().SetString(key, value.get<std::string>());
        value.is_number_float() ? Prefs().SetFloat(key, value.get<float>()) : Prefs().SetInt(key, value.get<int>());
    });
}

void ExpectPreference(Session& session, Arguments& arguments) {
    session.Start();
    const std::string key = arguments.Word();
    const Json value = ReadValue(arguments);
    // A missing key compares as null, so `expect pref NAME null` checks that a preference is not
    // set.
    if (!Prefs().HasKey(key)) return ExpectEqual(nullptr, value);
    if (value.is_string()) return ExpectEqual(Prefs().GetString(key), value);
    // The expected number is narrowed to float as well. Otherwise 0.1 would never match, since the
    // nearest float differs from the nearest double.
    if (value.is_number_float()) return ExpectEqual(Prefs().GetFloat(key), value.get<float>());
    ExpectEqual(Prefs().GetInt(key), value);
}

/// Sets one member of a JSON file that the game reads from its data folder when it starts.
void SetMember(Session& session, const char* fileName, const std::string& key, Json value) {
    if (session.IsRunning()) Fail("this sets the game up, so it must come before the game starts");
    const auto file = session.DataFolder() / fileName;
    // A missing file counts as an empty object. As the members already there are kept, several
    // commands can build up one file.
    Json object = platform::ParseJson(platform::ReadFile(file).value_or("{}"));
    // The key is a member's plain name, not a path as in SaveField: a slash in it is part of the
    // name. An earlier value is replaced.
    object[key] = std::move(value);
    std::filesystem::create_directories(session.DataFolder());
    if (!platform::WriteFile(file, platform::DumpJson(object))) Fail("cannot write {}", file.string());
}

/// Writes a file of the data folder before the game starts, as damage or another program would leave it.
void SetFile(Session& session, Arguments& arguments) {
    if (session.IsRunning()) Fail("this sets the game up, so it must come before the game starts");
    const std::string name = arguments.Word();
    if (!platform::IsPlainFileName(name)) Fail("\"{}\" is not a plain file name", name);
    const Json content = ReadValue(arguments);
    // The content is written as a JSON string, whose escapes can express what one script line
    // cannot hold, such as a line break.
    if (!content.is_string()) Fail("expected the file's content as a text");
    std::filesystem::create_directories(session.DataFolder());
    if (!platform::WriteFile(session.DataFolder() / name, content.get<std::string>())) Fail("cannot write {}", name);
}

void SetRemote(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    // The value stays text whatever it looks like: `remote KEY 5` stores the string "5", where
    // `setting KEY 5` stores the number 5.
    SetMember(session, "remote_config.json", key, arguments.Rest());
}

void SetSetting(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    SetMember(session, "settings.json", key, ReadValue(arguments));
}

void SetProgress(Session& session, Arguments& arguments) {
    // Parsed ahead of SetUp and captured by value, so the callable does not depend on the
    // arguments.
    const LevelName level = ParseLevelName(arguments.Word());
    session.SetUp([level] { AdvanceSaveTo(level); });
}

/// `level 1-8`, or with changes to its record: `level 1-8 {"conditionType": [1, 1, 1]}`.
void GoToLevel(Session& session, Arguments& arguments) {
    // A reference to the level's record, not a copy. Changes from the line go into it before
    // EnterLevel, so that the level is entered with them.
    game::LevelData& level = ChooseLevel(session, ParseLevelName(arguments.Word()));
    if (!arguments.AtEnd()) platform::ReadJson(ReadValue(arguments), level);
    EnterLevel(session);
}

void SetTime(Session& session, Arguments& arguments) {
    if (!session.Clock().Set(arguments.Word())) Fail("expected a time such as 2027-03-02T10:00:00+01:00");
}

// The outcome is a template argument for the same reason as the test in WaitFor: the table holds
// plain function pointers.
template <Session::AdOutcome outcome>
void SetAds(Session& session, Arguments&) {
    session.SetAds(outcome);
}

}  // namespace

std::vector<Command> StateCommands() {
    return {
        {"progress", SetProgress},
        {"level", GoToLevel},
        {"lesson",
         [](Session& session, Arguments& arguments) { FollowFirstPlay(session, ParseLevelName(arguments.Word())); }},
        {"save", SetSave},
        {"item", SetItem},
        {"pref", SetPreference},
        {"remote", SetRemote},
        {"setting", SetSetting},
        {"file", SetFile},
        {"expect save", ExpectSave},
        {"expect item", ExpectItem},
        {"expect pref", ExpectPreference},
        {"allow error", [](Session& session, Arguments& arguments) { session.AllowError(arguments.Word()); }},
        {"time", SetTime},
        {"clock", [](Session& session, Arguments& arguments) { session.Clock().Advance(arguments.Number()); }},
        {"network on", [](Session& session, Arguments&) { session.SetNetwork(true); }},
        {"network off", [](Session& session, Arguments&) { session.SetNetwork(false); }},
        {"ads card", SetAds<Session::AdOutcome::Card>},
        {"ads reward", SetAds<Session::AdOutcome::Reward>},
        {"ads skip", SetAds<Session::AdOutcome::Skip>},
        {"ads fail", SetAds<Session::AdOutcome::Fail>},
        {"ads none", SetAds<Session::AdOutcome::None>},
    };
}

}  // namespace playtest
