#include "game/ads/house/AdsCampaign.h"

#include <algorithm>
#include <set>

#include "game/Prelude.h"
#include "game/account/DatabaseController.h"
#include "platform/Letters.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/files/Files.h"

namespace game {
namespace {

using platform::LowerCase;

/// Going by the kind of file also protects whatever the game comes to keep in its folder later.
bool IsMedia(const std::filesystem::path& file) {
    static const std::set<std::string> kExtensions = {".png", ".jpg", ".jpeg", ".gif",  ".webp", ".bmp",
                                                      ".mp4", ".m4v", ".mov",  ".webm", ".mkv",  ".avi"};
    return kExtensions.contains(LowerCase(file.extension()));
}

bool IsPlayersPicture(const std::string& name) {
    const std::filesystem::path accountPicture = Platform().Settings().accountPicture;
    return LowerCase(name) == DatabaseController::ProfilePicturePath().filename() ||
           LowerCase(name) == LowerCase(accountPicture.filename());
}

}  // namespace

bool IsCampaignFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return platform::IsPlainFileName(name) && IsMedia(name) && !IsPlayersPicture(name);
}

std::optional<std::filesystem::path> AdsElement::GetAdsPath() const {
    if (!platform::IsPlainFileName(name) || !IsCampaignFile(name)) return std::nullopt;
    return Platform().DataFolder() / name;
}

bool AdsElement::IsAdsAvaiable() const {
    const auto path = GetAdsPath();
    return path && platform::IsRegularFile(*path);
}

bool AdsCampaign::IsCampaignCached() const {
    return std::all_of(arrImages.begin(), arrImages.end(), std::mem_fn(&AdsElement::IsAdsAvaiable));
}

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
    const auto same = [&](const AdsCampaign& known) { return known.id == campaign.id && known.time == campaign.time; };
    return !result || std::none_of(result->begin(), result->end(), same);
}

}  // namespace game
