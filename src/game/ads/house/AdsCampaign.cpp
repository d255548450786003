#include "game/ads/house/AdsCampaign.h"

#include <algorithm>
#include <array>
#include <set>

#include "game/Prelude.h"
#include "game/account/DatabaseController.h"
#include "platform/Letters.h"
#include "platform/Printable.h"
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

/// Letters, digits, '-', '_' and '.': what an id or a number needs, and nothing that a report or a log could misread.
bool IsPlainId(std::string_view id) {
    constexpr size_t kLongestId = 64;
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    return id.size() <= kLongestId && std::ranges::all_of(id, isPlain);
}

/// Text that no campaign needs, and that would carry what it holds into the file and on to the log.
bool IsUnfitText(std::string_view text) {
    return platform::HoldsInvisible(text) || Log::HoldsSecret(text);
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

bool AdsCampaign::IsOfItsKind() const {
    const auto isElementOfItsKind = [](const AdsElement& element) {
        return IsPlainId(element.type) && IsPlainId(element.id) &&
               std::ranges::none_of(std::array{&element.url, &element.name, &element.targetUrl},
                                    [](const std::string* text) { return IsUnfitText(*text); });
    };
    return IsPlainId(id) && IsPlainId(pknId) && !IsUnfitText(targetUrl) &&
           std::ranges::all_of(arrImages, isElementOfItsKind);
}

size_t AdsCampaignCollection::DropUnfitCampaigns() {
    return result ? std::erase_if(*result, [](const AdsCampaign& campaign) { return !campaign.IsOfItsKind(); }) : 0;
}

std::vector<AdsElement> AdsCampaignCollection::ToDownload(const AdsCampaignCollection& fresh) const {
    // Found by id and version, so that the time grows about as the lists do.
    std::set<std::pair<std::string_view, std::int64_t>> known;
    if (result) {
        for (const AdsCampaign& campaign : *result) known.emplace(campaign.id, campaign.time);
    }
    std::vector<AdsElement> downloads;
    if (!fresh.result) return downloads;
    for (const AdsCampaign& campaign : *fresh.result) {
        if (known.contains({campaign.id, campaign.time}) && campaign.IsCampaignCached()) continue;
        downloads.insert(downloads.end(), campaign.arrImages.begin(), campaign.arrImages.end());
    }
    return downloads;
}

}  // namespace game
