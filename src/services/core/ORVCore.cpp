#include "services/core/ORVCore.h"

#include "engine/scene/SceneManager.h"
#include "services/core/LogUtil.h"

namespace ORV {

ORVCore& ORVCore::Instance() {
    if (!instance) {
        Log::Error("ORV is NOT set up!!! Please drag ORVObject to the scene and fill in appId");
        engine::Scenes().PersistentRoot().AddChild("ORV Decoy").Add<ORVCore>().isDecoy = true;
    }
    return *instance;
}

void ORVCore::OnCreated() {
    if (instance) {
        ORVCore& loser = instance->isDecoy ? *instance : *this;
        loser.GetNode().SetActive(false).Destroy();
        if (&loser == this) return;
    }
    instance = this;
    SetInstance(this);
    GetNode().KeepAcrossScenes();
    SetRequestContentType(RequestContentType::MessagePack);
    ORVBehaviour::OnCreated();
}

}  // namespace ORV
