#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Whether a file of the data folder is one that a campaign may keep there: a picture or video that is not the
/// player's own.
bool IsCampaignFile(const std::filesystem::path& file);

/// One picture or video of a cross-promotion campaign.
struct AdsElement {
    static constexpr const char* kIcon = "1";
    static constexpr const char* kPortraitPicture = "4";
    static constexpr const char* kLandscapePicture = "5";
    static constexpr const char* kPortraitVideo = "6";
    static constexpr const char* kLandscapeVideo = "7";

    std::string type;
    std::string url;
    std::string name;
    std::string targetUrl;
    std::string id;

    /// Its file in the data folder. The name comes from the server, so there is none unless it is the plain name of a
    /// picture or video that is not the player's own.
    std::optional<std::filesystem::path> GetAdsPath() const;
    bool IsAdsAvaiable() const;

    void Fields(auto& field) {
        field("type", type);
        field("url", url);
        field("name", name);
        field("targetUrl", targetUrl);
        field("id", id);
    }
};

struct AdsCampaign {
    std::string id;
    std::string pknId;
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    std::int64_t time = 0;  ///< A version stamp.

    bool IsCampaignCached() const;
    /// Whether it holds only what a house ad needs, each in its kind: ids and types of plain characters, and no text
    /// with a secret that the log would hide or a character that changes how the text around it reads.
    bool IsOfItsKind() const;

    void Fields(auto& field) {
        field("id", id);
        field("pknId", pknId);
        field("targetUrl", targetUrl);
        field("arrImages", arrImages);
        field("time", time);
    }
};

/// The campaign server's list, and the content of "ads_inhouse_data.dat".
struct AdsCampaignCollection {
    int code = 0;
    std::optional<std::vector<AdsCampaign>> result;

    /// The files of `fresh`'s campaigns that are new or changed beside this list, or not all kept yet: what taking it
    /// in place of this list has to download.
    std::vector<AdsElement> ToDownload(const AdsCampaignCollection& fresh) const;
    /// Drops every campaign that is not of its kind, and tells how many it dropped.
    size_t DropUnfitCampaigns();

    void Fields(auto& field) {
        field("code", code);
        field("result", result);
    }
};

/// A report to the campaign server.
struct AdsCampaignStatus {
    enum class Act { Shown = 1, ReturnedAfterClick = 2 };
    /// The server's number for every system but Android.
    static constexpr int kOs = 2;

    std::string appId;
    std::string deviceId;
    std::string campId;
    int os = kOs;
    Act act = Act::Shown;
    int type = 0;

    void Fields(auto& field) {
        field("appId", appId);
        field("deviceId", deviceId);
        field("campId", campId);
        field("os", os);
        field("act", act);
        field("type", type);
    }
};

}  // namespace game
