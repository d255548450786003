#include "engine/render/Image.h"
#include "engine/render/StillLayer.h"
#include "game/menu/map/MapPlan.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using MapProps = support::GameFixture;

MapProp Prop(std::string sprite, Vec2 at, std::string motion = {}) {
    MapProp prop;
    prop.sprite = std::move(sprite);
    prop.x = at.x;
    prop.y = at.y;
    prop.motion = std::move(motion);
    return prop;
}

TEST_F(MapProps, WhatStandsStillJoinsTheGroundUnlessItCoversWhatIsDrawnSince) {
    // In drawing order: the land, a cloud that drifts along the sky, a house far below the cloud's way, a house in
    // its way, and a house that the one before covers.
    AddProps(*root,
             {Prop("coast0/land", {0, 0}), Prop("props/cloud1", {0, 400}, "cloud"), Prop("coast0/house1", {600, -300}),
              Prop("coast0/house2", {-900, 420}), Prop("coast0/house3", {-880, 280})});
    const auto& drawn = root->Children();
    ASSERT_EQ(drawn.size(), 3u);
    const auto spritesIn = [](const Node& layer) {
        EXPECT_TRUE(layer.Get<StillLayer>());
        std::vector<std::string> sprites;
        for (const auto& prop : layer.Children()) sprites.push_back(prop->Get<Image>()->GetSprite()->name);
        return sprites;
    };
    EXPECT_EQ(spritesIn(*drawn[0]), (std::vector<std::string>{"menu/coast0/land", "menu/coast0/house1"}));
    EXPECT_FALSE(drawn[1]->Get<StillLayer>());
    EXPECT_EQ(spritesIn(*drawn[2]), (std::vector<std::string>{"menu/coast0/house2", "menu/coast0/house3"}));
}

}  // namespace
}  // namespace game
