/*
 * Adds the gallery pages for the ad cards, the house ads and the consent popup. Each page is a
 * name and a function that sets up a scene and waits for the moment to be shown. The house ads
 * need a campaign in the data folder, so CacheCampaign draws one from the game's own art and
 * writes it there before anything displays it.
 */
#include "engine/scene/SceneManager.h"
#include "game/ads/card/AdCard.h"
#include "game/ads/consent/GDPRPopup.h"
#include "game/ads/house/KIVAdsController.h"
#include "game/widgets/Widgets.h"
#include "platform/files/RecordFile.h"
#include "playtest/Progress.h"
#include "playtest/bot/Campaign.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

void AddCard(Gallery& gallery, const char* name, bool isRewarded, int poster, float seconds) {
    gallery.Add(name, [=](Session& session) {
        session.StartEmpty().AddChild("AdCard").Add<AdCard>(isRewarded, poster, [](bool) {});
        session.Wait(seconds);
    });
}

/// A still video in the uncompressed format that needs no encoder.
std::string AsVideo(const platform::Bitmap& picture) {
    // Each row gives the weights of red, green and blue, in 256ths, and the offset for one plane:
    // brightness, then the two colour differences. White gives 220 * 255 / 256 + 16 = 235 in the
    // first plane and 128 in the others.
    constexpr int kPlanes[3][4] = {{66, 129, 25, 16}, {-38, -74, 112, 128}, {112, -94, -18, 128}};
    // C444 gives every plane one byte per pixel, so the three planes follow at full size without
    // any scaling. The stream has a single frame.
    std::string bytes = fmt::format("YUV4MPEG2 W{} H{} F1:1 Ip A1:1 C444\nFRAME\n", picture.width, picture.height);
    for (const auto& [r, g, b, base] : kPlanes) {
        for (const platform::Rgba& pixel : picture.pixels) {
            bytes += static_cast<char>((r * pixel.r + g * pixel.g + b * pixel.b) / 256 + base);
        }
    }
    return bytes;
}

/// The middle of a picture, `aspect` times as wide as it is high.
platform::Bitmap Middle(const platform::Bitmap& picture, float aspect) {
    // A picture of 1280 by 720 with aspect 9:16 gives a part 405 wide, starting at column 437. If
    // the aspect asks for more than the full width, the picture keeps its own width.
    platform::Bitmap part(std::min(picture.width, static_cast<int>(static_cast<float>(picture.height) * aspect)),
                          picture.height);
    const int left = (picture.width - part.width) / 2;
    for (int y = 0; y < part.height; ++y) std::copy_n(&picture.At(left, y), part.width, &part.At(0, y));
    return part;
}

/// One cached campaign, whose only element is a photograph of the game's own art, drawn over `root`.
void CacheCampaign(Session& session, Node& root, const std::string& type, float aspect) {
    Node& scenery = root.AddCanvas("Scenery");
    ui::AddPicture(scenery, "backdrops/login/scene");
    // The width follows the aspect, so that a narrow cut does not lose the sides of the logo: 506
    // at 9:16, while 16:9 would give 1600 and is held to 1200.
    Node& logo = ui::AddPicture(scenery, "brand/logo", {std::min(900 * aspect, 1200.f), 560}).GetNode();

    const bool isVideo = type == AdsElement::kLandscapeVideo;
    const AdsElement element{.type = type, .name = isVideo ? "sample.mp4" : "sample.png"};
    // The picture is drawn while the logo is up. The logo is destroyed afterwards, which leaves
    // only the backdrop behind the ad.
    const platform::Bitmap picture = Middle(session.Draw(), aspect);
    if (isVideo) {
        platform::WriteFile(*element.GetAdsPath(), AsVideo(picture));
    } else {
        platform::SavePng(picture, *element.GetAdsPath());
    }
    logo.Destroy();

    const AdsCampaign campaign{.id = "sample", .arrImages = {element}};
    platform::SaveRecordFile(session.DataFolder() / "ads_inhouse_data.dat",
                             AdsCampaignCollection{.result = {{campaign}}});
}

/// A controller with that campaign, in front of the art.
KIVAdsController& StageCampaign(Session& session, const std::string& type, float aspect) {
    Node& root = session.StartEmpty();
    CacheCampaign(session, root, type, aspect);
    // The controller is added only after the campaign is on disk, and has some time to run before
    // a page asks it to show an ad.
    auto& controller = root.AddChild("HouseAds").Add<KIVAdsController>();
    session.Wait(1.2f);
    return controller;
}

void AddHousePicture(Gallery& gallery, const char* name, const char* type, float aspect) {
    gallery.Add(name, [=](Session& session) {
        StageCampaign(session, type, aspect).ShowInterstitial({});
        session.Wait(0.5f);
    });
}

void AddHouseVideo(Gallery& gallery, const char* name, float seconds) {
    gallery.Add(name, [=](Session& session) {
        StageCampaign(session, AdsElement::kLandscapeVideo, 16.f / 9).ShowVideoAds({}, {});
        session.Wait(seconds);
    });
}

const Gallery::Pages pages([](Gallery& gallery) {
    AddCard(gallery, "ads/card-rewarded", true, 0, 1.5f);
    // The same kind of card as the one above, but seen after 6 seconds instead of 1.5.
    AddCard(gallery, "ads/card-earned", true, 1, 6);
    AddCard(gallery, "ads/card-interstitial", false, 2, 1);

    AddHousePicture(gallery, "ads/house-landscape", AdsElement::kLandscapePicture, 16.f / 9);
    AddHousePicture(gallery, "ads/house-portrait", AdsElement::kPortraitPicture, 9.f / 16);
    AddHouseVideo(gallery, "ads/house-video", 2.5f);
    // The same video as above, left to run for longer.
    AddHouseVideo(gallery, "ads/house-video-ended", 8);
    gallery.Add("ads/house-icon", [](Session& session) {
        // This page goes through the real menu instead of an empty scene, so the save and the
        // campaign are put in place during set-up, before the menu is reached.
        session.SetUp([&session] {
            AdvanceSaveTo({2, 6});
            CacheCampaign(session, *Scenes().ActiveScene(), AdsElement::kIcon, 1);
        });
        ReachQuietMenu(session);
        session.Wait(2);
    });

    gallery.Add("ads/consent", [](Session& session) {
        ui::AddPicture(session.StartEmpty().AddCanvas("Scenery"), "backdrops/login/scene");
        OpenPanel<GDPRPopup>("GDPRPopup");
        session.Wait(1);
    });
});

}  // namespace
}  // namespace playtest
