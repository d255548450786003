#pragma once

#include "game/frame/Singleton.h"

namespace game {

/// The menu's button for the removed-ads offer. Whether it shows is decided once a visit.
class NoAdsBtnController final : public Singleton<NoAdsBtnController> {
public:
    /// The preference that holds the UTC stamp of the last video watched for a day without ads.
    static constexpr const char* kVideoKey = "noads_video";

    explicit NoAdsBtnController(Node& dock);

    static void OnClickShowNoAdsPanel();
    void OnHide() { button->SetActive(false); }

private:
    static bool IsOffered();

    Ref<Node> button;
};

}  // namespace game
