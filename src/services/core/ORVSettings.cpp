#include "services/core/ORVSettings.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/json/Json.h"
#include "services/core/LogUtil.h"

namespace ORV {
namespace {

constexpr auto ORV_SETTING_RESOURCE = "data/ORVSettings.json";

template <class Unit>
const Unit* FindUnit(const std::vector<Unit>& units, const std::string& name, const char* kind) {
    const auto unit = std::ranges::find(units.rbegin(), units.rend(), name, &Unit::adName);
    if (unit != units.rend()) return &*unit;
    Log::Error("Not found {} with name: '{}'", kind, name);
    return nullptr;
}

}  // namespace

std::optional<ORVSettings> ORVSettings::LoadSettings() {
    const std::optional<std::string> text = engine::App().GetAssets().ReadText(ORV_SETTING_RESOURCE);
    if (!text) return std::nullopt;
    try {
        auto settings = platform::FromJsonText<ORVSettings>(*text);
        settings.maxSdkKey = engine::Platform().Settings().Token("maxSdkKey", settings.maxSdkKey);
        return settings;
    } catch (const platform::JsonError& error) {
        Log::Error("{}: {}", ORV_SETTING_RESOURCE, error.what());
        return std::nullopt;
    }
}

const MAXAdUnit* ORVSettings::GetMAXAdUnit(const std::string& name) const {
    return FindUnit(androidMAXUnitIds, name, "MaxAdUnit");
}

const AdmobAdUnit* ORVSettings::GetAdmobAdUnit(const std::string& name) const {
    return FindUnit(androidAdmobUnitIds, name, "AdmobAdUnit");
}

}  // namespace ORV
