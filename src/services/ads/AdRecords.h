#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ORV {

enum class ORVAdsType { Icon = 1, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape };
std::string NameOf(ORVAdsType type);

/// The server may send other numbers, which all count as out-house.
enum class AdSourceType { InHouse, OutHouse };

enum class AdsActionType { Show = 1, Click };

/// Where the media files of house ads are kept.
std::filesystem::path HouseAdFolder();

struct AdsConfig {
    int fileLimitCount = 60;  // The media folder is emptied when it holds this many files.
    bool enableFirstRequestAds = true;

    void Fields(auto& field) {
        field("fileLimitCount", fileLimitCount);
        field("enableFirstRequestAds", enableFirstRequestAds);
    }
};

/// One ad of a campaign, as the server describes it.
struct AdsItem {
    ORVAdsType type{};
    std::string url;
    std::string name;
    std::string installLink;

    /// Whether its media file was downloaded before.
    bool IsAdsAvaiable() const;

    void Fields(auto& field) {
        field("type", type);
        field("url", url);
        field("name", name);
        field("installLink", installLink);
    }
};

struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;

    void Fields(auto& field) {
        field("id", id);
        field("ads", ads);
    }
};

struct ActionAdsData {
    std::string campId;
    AdsActionType act{};
    ORVAdsType type{};

    void Fields(auto& field) {
        field("campId", campId);
        field("act", act);
        field("type", type);
    }
};

/// A house ad that is ready to be shown.
struct ORVAdsData {
    std::string id;  // Of its campaign.
    ORVAdsType type{};
    std::string fileName;
    std::string urlRedirect;
    std::string filePath;

    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }

    void Fields(auto& field) {
        field("id", id);
        field("type", type);
        field("fileName", fileName);
        field("urlRedirect", urlRedirect);
        field("filePath", filePath);
    }
};

}  // namespace ORV
