#include "services/analytics/ORVDuration.h"

#include <algorithm>
#include <cmath>

#include "platform/Preferences.h"
#include "platform/json/Json.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVBehaviour.h"

namespace ORV {
namespace {

// Some thirty years. It keeps an edited preference from overflowing an int.
constexpr float kLongestSeconds = 1e9;

int Now() {
    const ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    return sdk ? sdk->TimeCount() : 0;
}

}  // namespace

void ORVDuration::StartTimer(const std::string& key) {
    if (mode == ORVDurationMode::SingleKey) ClearAll();
    Set(key, 0);
}

int ORVDuration::GetDuration(const std::string& key) {
    const auto watch = std::ranges::find(watches, key, &Watch::key);
    if (watch == watches.end()) return 0;
    const int running = watch->startTime ? Now() - *watch->startTime : 0;
    const float seconds = std::clamp(watch->stored + static_cast<float>(running), -kLongestSeconds, kLongestSeconds);
    return static_cast<int>(std::lrint(seconds));  // Halves go to the even neighbour.
}

int ORVDuration::End(const std::string& key) {
    const int seconds = GetDuration(key);
    RemoveKey(key);
    return seconds;
}

void ORVDuration::Set(const std::string& key, float seconds) {
    const auto watch = std::ranges::find(watches, key, &Watch::key);
    (watch == watches.end() ? watches.emplace_back() : *watch) = {key, seconds, Now()};
}

void ORVDuration::RemoveKey(const std::string& key) {
    std::erase_if(watches, [&key](const Watch& watch) { return watch.key == key; });
}

bool ORVDuration::Exist(const std::string& key) const {
    return std::ranges::find(watches, key, &Watch::key) != watches.end();
}

void ORVDuration::InitStartTime() {
    for (Watch& watch : watches) watch.startTime = Now();
}

void ORVDuration::LoadDataFromCache() {
    isLoaded = true;
    const std::string text = hasSave ? engine::Prefs().GetString(keyData) : std::string();
    if (text.empty()) return;
    try {
        const platform::Json saved = platform::ParseJson(text);
        if (!saved.is_object()) throw platform::JsonError("expected an object");
        std::vector<Watch> loaded;
        for (const auto& member : saved.items()) {
            loaded.push_back({member.key(), platform::FromJson<float>(member.value()), Now()});
        }
        watches = std::move(loaded);
    } catch (const platform::JsonError& error) {
        Log::Error("ORVDuration From Cache: {}", error.what());
    }
}

void ORVDuration::SaveAllData() {
    platform::Json saved = platform::Json::object();
    for (Watch& watch : watches) {
        const int seconds = GetDuration(watch.key);
        watch.stored = static_cast<float>(seconds);
        watch.startTime.reset();
        saved[watch.key] = seconds;
    }
    // A run that ends before its first frame has loaded nothing, and must not wipe what earlier runs counted.
    if (hasSave && isLoaded) engine::Prefs().SetString(keyData, platform::DumpJson(saved));
}

}  // namespace ORV
