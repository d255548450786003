#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "game/ads/house/AdsCampaign.h"
#include "platform/json/Json.h"

namespace {

// A reply of 4.7 MB, and a file as large as the game reads.
constexpr std::int64_t kReplyMembers = 400'000;
constexpr std::int64_t kLargestFileMembers = 1'200'000;
constexpr std::int64_t kCampaignMembers = 60'000;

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

}  // namespace
