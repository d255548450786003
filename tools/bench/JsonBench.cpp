#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "game/ads/house/AdsCampaign.h"
#include "platform/Preferences.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/json/Json.h"

namespace {

// A reply of 4.7 MB, and a file as large as the game reads.
constexpr std::int64_t kReplyMembers = 400'000;
constexpr std::int64_t kLargestFileMembers = 1'200'000;
constexpr std::int64_t kCampaignMembers = 60'000;
// Campaigns of one file each, whose record is about the most that the game reads of the list, a megabyte.
constexpr std::int64_t kRepliedCampaigns = 8'000;
// An object that loses half of its members one by one, and preferences of 14.3 MB, under the largest file read.
constexpr std::int64_t kErasedFromMembers = 20'000;
constexpr std::int64_t kPreferenceMembers = 800'000;

/// `count` pairs of short texts, as the members of one object or as the items of a list. The two have the same
/// texts and nearly the same size, so the list is a plain parse to hold the object against.
std::string Pairs(std::int64_t count, bool asObject) {
    std::string text(1, asObject ? '{' : '[');
    for (std::int64_t at = 0; at < count; ++at) {
        text += fmt::format("{}\"k{}\"{}\"{}\"", at == 0 ? "" : ",", at, asObject ? ':' : ',', at % 10);
    }
    text += asObject ? '}' : ']';
    return text;
}

void Parse(benchmark::State& state, bool asObject) {
    const std::string text = Pairs(state.range(0), asObject);
    for (auto _ : state) benchmark::DoNotOptimize(platform::ParseJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

/// The plain parse that the object below is held against.
void ParseJsonList(benchmark::State& state) {
    Parse(state, false);
}
BENCHMARK(ParseJsonList)->Arg(kReplyMembers)->Arg(kLargestFileMembers)->Unit(benchmark::kMillisecond);

/// An object with as many members as ParseJsonList has pairs. The target is twice the time of that list.
void ParseJsonObject(benchmark::State& state) {
    Parse(state, true);
}
BENCHMARK(ParseJsonObject)->Arg(kReplyMembers)->Arg(kLargestFileMembers)->Unit(benchmark::kMillisecond);

/// A list of campaigns whose one campaign has many members that the game does not know, read into its record as the
/// menu does at every opening. The target is 50 ms.
void ReadCampaignListWithManyMembers(benchmark::State& state) {
    std::string campaign = Pairs(state.range(0), true);
    campaign.insert(1, R"("id":"c1","arrImages":[],)");
    const std::string reply = fmt::format(R"({{"code":0,"result":[{}]}})", campaign);
    for (auto _ : state) benchmark::DoNotOptimize(platform::FromJsonText<game::AdsCampaignCollection>(reply));
}
BENCHMARK(ReadCampaignListWithManyMembers)->Arg(kCampaignMembers)->Unit(benchmark::kMillisecond);

/// A list of `count` campaigns of one file each, whose ids start with `prefix`.
game::AdsCampaignCollection Campaigns(std::int64_t count, std::string_view prefix) {
    game::AdsCampaignCollection campaigns{.result = std::vector<game::AdsCampaign>()};
    for (std::int64_t at = 0; at < count; ++at) {
        const std::string id = fmt::format("{}{}", prefix, at);
        campaigns.result->push_back({.id = id, .arrImages = {{.id = id}}, .time = at});
    }
    return campaigns;
}

/// What a reply as long as the largest that is read, of campaigns that the list kept from before has none of, asks to
/// download. The target is the time of reading that reply's record from its text.
void FindCampaignDownloads(benchmark::State& state) {
    const game::AdsCampaignCollection kept = Campaigns(state.range(0), "old");
    const game::AdsCampaignCollection fresh = Campaigns(state.range(0), "new");
    for (auto _ : state) benchmark::DoNotOptimize(kept.ToDownload(fresh));
}
BENCHMARK(FindCampaignDownloads)->Arg(kRepliedCampaigns)->Unit(benchmark::kMillisecond);

/// The same reply's record read from its text, which the search beside the kept list is held against.
void ReadCampaignsOfALargestReply(benchmark::State& state) {
    const std::string reply = platform::ToJsonText(Campaigns(state.range(0), "new"));
    state.counters["MB"] = static_cast<double>(reply.size()) / 1e6;
    for (auto _ : state) benchmark::DoNotOptimize(platform::FromJsonText<game::AdsCampaignCollection>(reply));
}
BENCHMARK(ReadCampaignsOfALargestReply)->Arg(kRepliedCampaigns)->Unit(benchmark::kMillisecond);

/// Erases every other member of an object from the middle out, one by one, each by its name.
void EraseHalf(benchmark::State& state, bool fromObject) {
    const platform::Json whole = platform::ParseJson(Pairs(state.range(0), fromObject));
    for (auto _ : state) {
        state.PauseTiming();
        platform::Json json = whole;
        state.ResumeTiming();
        for (std::int64_t round = 0; round < state.range(0) / 2; ++round) {
            if (fromObject) {
                json.erase(fmt::format("k{}", state.range(0) / 4 + round));
            } else {
                // The name and the value of the pair at the same place as the object's member.
                const auto at = json.begin() + state.range(0) / 2;
                json.erase(at, at + 2);
            }
        }
        benchmark::DoNotOptimize(json);
    }
}

/// The least that erasing members one by one costs: the items after each move up, in a list of as many texts.
void EraseHalfOfAList(benchmark::State& state) {
    EraseHalf(state, false);
}
BENCHMARK(EraseHalfOfAList)->Arg(kErasedFromMembers)->Unit(benchmark::kMillisecond);

/// The same for the members of an object, which also keeps its index. The target is twice the time of that list.
void EraseHalfOfAnObject(benchmark::State& state) {
    EraseHalf(state, true);
}
BENCHMARK(EraseHalfOfAnObject)->Arg(kErasedFromMembers)->Unit(benchmark::kMillisecond);

/// A preferences file of as many texts, as the game writes it.
std::string PreferencesText(std::int64_t count) {
    const platform::TempFolder folder;
    {
        platform::Preferences prefs(folder / "prefs.json");
        for (std::int64_t at = 0; at < count; ++at) prefs.SetString(fmt::format("k{}", at), "x");
    }
    return *platform::ReadFile(folder / "prefs.json");
}

/// What the start does with a large prefs.json. The target is twice the time of ParseJsonObject of as many members.
void ReadPreferencesWithManyMembers(benchmark::State& state) {
    const platform::TempFolder folder;
    platform::WriteFile(folder / "prefs.json", PreferencesText(state.range(0)));
    for (auto _ : state) {
        const platform::Preferences prefs(folder / "prefs.json");
        benchmark::DoNotOptimize(prefs.Find("k0"));
    }
    state.counters["MB"] = static_cast<double>(platform::ReadFile(folder / "prefs.json")->size()) / 1e6;
}
BENCHMARK(ReadPreferencesWithManyMembers)->Arg(kPreferenceMembers)->Unit(benchmark::kMillisecond);

/// The least that writing the file costs: its bytes, written as every file is.
void WriteBytesOfPreferencesWithManyMembers(benchmark::State& state) {
    const platform::TempFolder folder;
    const std::string text = PreferencesText(state.range(0));
    for (auto _ : state) platform::WriteFile(folder / "prefs.json", text);
}
BENCHMARK(WriteBytesOfPreferencesWithManyMembers)->Arg(kPreferenceMembers)->Unit(benchmark::kMillisecond);

/// What a quit does after one change to a large prefs.json. The target is four times the time of writing its bytes,
/// so that a quit is done well within its grace.
void WritePreferencesWithManyMembers(benchmark::State& state) {
    const platform::TempFolder folder;
    platform::WriteFile(folder / "prefs.json", PreferencesText(state.range(0)));
    platform::Preferences prefs(folder / "prefs.json");
    int round = 0;
    for (auto _ : state) {
        prefs.SetInt("round", ++round);
        prefs.Save();
    }
}
BENCHMARK(WritePreferencesWithManyMembers)->Arg(kPreferenceMembers)->Unit(benchmark::kMillisecond);

}  // namespace
