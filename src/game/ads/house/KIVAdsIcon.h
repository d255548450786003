#pragma once

#include "engine/render/Image.h"
#include "game/ads/house/KIVAdsView.h"

namespace game {

/// A campaign's icon as a round button among other buttons. It stays hidden unless an icon is ready and level 1-1 has
/// been won.
class KIVAdsIcon final : public KIVAdsView {
public:
    /// Adds the button, hidden, to the end of `dock`.
    explicit KIVAdsIcon(Node& dock);

private:
    void OnStarted() override;
    void ShowAnIcon();

    /// The button, which is hidden and shown as a whole.
    Ref<Node> frame;
    Ref<Image> adsImage;
};

}  // namespace game
