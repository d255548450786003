/*
 * Describes the sample scenes in one table and starts the program from it. StartSamples registers
 * a builder for each row, adds the main scene by hand, calls Install and only then starts the main
 * scene. The menu there reads the same table, so a new row gives both a scene and its button.
 */
#include "services/samples/SampleScenes.h"

#include "engine/scene/SceneManager.h"
#include "services/ads/ORVAdsIcon.h"
#include "services/core/ORVInitialization.h"
#include "services/samples/AdSamples.h"
#include "services/samples/LeaderboardController.h"
#include "services/samples/MainSampleController.h"
#include "services/samples/ORVSample.h"
#include "services/samples/SmallBenches.h"

namespace ORV::samples {
namespace {

using engine::Node;

// The page is added first because the samples look it up on their own node. The fold then adds
// them from left to right.
template <class... Components>
Node& AddPage(Node& root, const std::string& title) {
    Node& canvas = root.AddCanvas("Page");
    canvas.Add<SamplePage>(title);
    (canvas.Add<Components>(), ...);
    return canvas;
}

void BuildAdsScene(Node& root, const std::string& title) {
    // A node apart from the page, because the router either carries its node across scenes or
    // destroys it, and neither may happen to the page.
    Node& ads = root.AddChild("Ads");
    ads.Add<CustomAdsController>(ads.Add<AdInhouseController>());
    ads.Add<SampleIronSourceAdsController>();
    ads.Add<SampleMAXAdsController>();
    Node& page = AddPage<ORVAdsEventController, TestAdsController>(root, title);
    page.AddChild("IconAd")
        .SetSize({200, 200})
        .Dock(engine::anchor::kBottomLeft, {236, 60})
        .SetLayer(11)
        .Add<ORVAdsIcon>();
}

struct SampleScene {
    const char* name;
    const char* title;
    std::function<void(Node& root, const std::string& title)> build;
};

const SampleScene kScenes[] = {
    {"SampleAdsScene", "House ads", BuildAdsScene},
    {"LeaderBoardScene", "Leaderboard", AddPage<LeaderboardController>},
    {"TestNotification", "Notifications and events", AddPage<ORVSample>},
    {"DurationScene", "Timers and device", AddPage<ORVDurationSample, Test>},
    {"EventBatchScene", "Event batch", AddPage<TestEventBatch, TestSetting>},
};

/// The main page's buttons to the other samples.
class SampleMenu : public Sample {
    void OnCreated() override {
        for (const SampleScene& scene : kScenes) Page().AddSceneButton(scene.title, scene.name);
    }
};

}  // namespace

void StartSamples() {
    for (const SampleScene& scene : kScenes) {
        // The captured reference stays valid because kScenes lives as long as the program.
        engine::Scenes().Register(scene.name, [&scene](Node& root) { scene.build(root, scene.title); });
    }
    engine::Scenes().Register(
        kMainScene, [](Node& root) { AddPage<MainSampleController, SampleMenu>(root, "Back-end client samples"); });
    ORVInitialization::Install();
    engine::App().Start(kMainScene);
}

}  // namespace ORV::samples
