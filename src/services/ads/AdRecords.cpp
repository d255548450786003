/*
 * Names the ad types and checks on disk whether an ad's media is present, so a file deleted since
 * counts as missing.
 */
#include "services/ads/AdRecords.h"

#include "engine/core/Application.h"
#include "platform/Services.h"
#include "platform/files/Files.h"
#include "services/core/MemberName.h"

namespace ORV {

std::string NameOf(ORVAdsType type) {
    // The names must follow the enum's order, which starts at Icon with 1.
    return MemberName(
        type, ORVAdsType::Icon,
        {"Icon", "Banner", "Square", "AdFullPortrait", "AdFullLandscape", "VideoAdPortrait", "VideoAdLandscape"});
}

std::filesystem::path HouseAdFolder() {
    return engine::Platform().DataFolder() / "adinhouse";
}

bool AdsItem::IsAdsAvaiable() const {
    return platform::IsPlainFileName(name) && platform::IsRegularFile(HouseAdFolder() / name);
}

bool ORVAdsData::IsAdsAvaiable() const {
    return !filePath.empty() && platform::IsRegularFile(filePath);
}

}  // namespace ORV
