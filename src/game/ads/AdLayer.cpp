/*
 * Brings ads up before the first scene: the card presenter is set first, then the mediation and
 * its tracking start, and last both controllers join one node under the persistent root.
 */
#include "game/ads/AdLayer.h"

#include "engine/scene/SceneManager.h"
#include "game/ads/AdsController.h"
#include "game/ads/card/AdCard.h"
#include "game/ads/mediation/MaxAdsController.h"
#include "game/ads/mediation/ORVMaxInitialization.h"
#include "game/ads/mediation/ORVMaxTracking.h"
#include "platform/Services.h"
#include "platform/desktop/CardAdMediation.h"

namespace game {

void StartAdLayer() {
    Platform().AdCards().SetPresenter(AdCard::Present);
    ORVMaxInitialization::InitMaxSDK();
    ORVMaxTracking::Initialize();
    Node& node = Scenes().PersistentRoot().AddChild("Ads");
    node.Add<MaxAdsController>();
    node.Add<AdsController>();
}

}  // namespace game
