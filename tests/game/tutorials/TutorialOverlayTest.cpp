#include "engine/render/Painter.h"
#include "game/menu/FlyingProp.h"
#include "game/tutorials/TutorialOverlay.h"
#include "game/widgets/Widgets.h"
#include "playtest/SoftwareRenderer.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class TutorialOverlayTest : public support::EngineFixture {};

/// The layer that a node is drawn on: that of the nearest node that names one, or the world's.
int LayerOf(const Node& node) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step->Layer()) return *step->Layer();
    }
    return 0;
}

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

TEST_F(TutorialOverlayTest, NothingThatFliesToTheCountersIsDrawnOverALesson) {
    Node& hud = root->AddCanvas("Hud", ui::layer::kHud);
    const Node& counter = ui::AddBox(hud, {120, 60}, "Counter").SetPosition(Vec2{700, 480});
    FlyingProp{.sprite = "icons/gold"}.LaunchSpread(4, {-3, -2, 0}, counter);
    ui::FlyIn({.sprite = "icons/ruby", .from = {-3, -2}, .to = counter.WorldPosition().XY()});
    Run(0.2f);
    // The lesson stops the clock while they are on their way.
    Time::SetScale(0);
    const Node& lesson = TutorialOverlay::Show(*root, "Lesson", {.textKey = "common.tap_to_continue"}).GetNode();
    Step();

    int flying = 0;
    for (const Ref<Graphic>& graphic : FindAll<Graphic>()) {
        const Node& node = graphic->GetNode();
        if (IsWithin(node, lesson) || IsWithin(node, hud)) continue;
        ++flying;
        EXPECT_LT(LayerOf(node), LayerOf(lesson)) << node.Name() << " in " << node.Parent()->Name();
    }
    EXPECT_GT(flying, 4);

    Time::SetScale(1);
    Run(3);
    EXPECT_THAT(ui::FlightsCanvas().Children(), testing::IsEmpty()) << "each lands once the clock runs";
}

TEST_F(TutorialOverlayTest, ItsLightTakesInTheObjectsThatLieMostlyInsideIt) {
    Node& canvas = root->AddCanvas("Scene", ui::layer::kHud);
    const auto add = [&canvas](const char* name, Vec2 size, Vec2 place) -> const Node& {
        return ui::AddIcon(canvas, "icons/gold", 0).GetNode().SetName(name).SetSize(size).SetPosition(place);
    };
    // The focus is 200 pixels square at the middle. One bubble lies mostly in its light, a sign mostly outside it; the
    // focus lies on a board too large to light whole, and a backdrop is scenery.
    const Node& bubble = add("Bubble", {120, 120}, {100, 0});
    const Node& sign = add("Sign", {160, 100}, {0, -150});
    add("Board", {560, 200}, {250, 0});
    add("Backdrop", {1200, 700}, {});
    const Node& lesson = TutorialOverlay::Show(*root, "Lesson",
                                               {.textKey = "common.tap_to_continue",
                                                .focus = Rect::Around({}, CanvasToWorld({200, 200}))})
                             .GetNode();
    const ui::TutorialMask& mask = *lesson.GetInChildren<ui::TutorialMask>();
    const auto local = [&mask](const Node& node) {
        const Rect area = node.WorldRect();
        return Rect{mask.ToLocal(area.min), mask.ToLocal(area.max)};
    };
    const Rect hole = mask.Hole();
    EXPECT_EQ(hole.Union(local(bubble)), hole) << "the bubble is lit whole";
    EXPECT_FALSE(local(sign).Intersect(hole).IsEmpty()) << "the light reaches into the sign";
    EXPECT_NE(hole.Union(local(sign)), hole) << "but does not grow to take it";
    EXPECT_LT(hole.Size().x, 560) << "nor the board";
}

TEST_F(TutorialOverlayTest, WhatLiesBehindAPanelsShadeDoesNotWidenTheLight) {
    // A sign on the menu reaches into the light of a focus on a panel's card, behind the panel's shade.
    Node& menu = root->AddCanvas("Menu", ui::layer::kHud);
    ui::AddIcon(menu, "icons/gold", 0).GetNode().SetName("Sign").SetSize({300, 80}).SetPosition(Vec2{-200, 0});
    Node& panel = root->AddCanvas("Panel", ui::layer::kPanels);
    panel.AddChild("Shade").FillScreen().Add<Image>(ui::kShade);
    const Node& card = ui::AddIcon(panel, "icons/gold", 0).GetNode().SetName("Card").SetSize({200, 200});
    const Node& lesson =
        TutorialOverlay::Show(*root, "Lesson", {.textKey = "common.tap_to_continue", .focus = card.WorldRect()})
            .GetNode();
    Run(0.5f);
    const ui::TutorialMask& mask = *lesson.GetInChildren<ui::TutorialMask>();
    const Vec2 size = mask.Hole().Size() - WorldToCanvas(card.WorldRect().Size());
    EXPECT_NEAR(size.x, 36, 0.1f) << "the hole is the focus's, with its margin";
    EXPECT_NEAR(size.y, 36, 0.1f);
}

TEST_F(TutorialOverlayTest, ItLightsTheWholeBoardThatItsFocusLiesOn) {
    // The board of a guest who orders a drink and a dish, with the focus on the drink at its top.
    Node& canvas = root->AddCanvas("Scene", ui::layer::kHud);
    const Node& board = ui::AddIcon(canvas, "level/play/board", 0).GetNode().SetSize({186, 252}).SetPosition(Vec2{});
    const Node& lesson =
        TutorialOverlay::Show(*root, "Lesson",
                              {.textKey = "common.tap_to_continue",
                               .focus = Rect::Around(CanvasToWorld({0, 53}), CanvasToWorld({120, 120}))})
            .GetNode();
    const ui::TutorialMask& mask = *lesson.GetInChildren<ui::TutorialMask>();
    const Rect area = board.WorldRect();
    const Rect drawn{mask.ToLocal(area.min), mask.ToLocal(area.max)};
    EXPECT_EQ(mask.Hole().Union(drawn), mask.Hole());
}

TEST_F(TutorialOverlayTest, ItsShadeChangesOnlyWithTheDistanceFromTheLight) {
    // On a white ground, two plain signs that overlap lie mostly outside the light of a focus 200 pixels square at the
    // middle, so that it does not take them in.
    Node& canvas = root->AddCanvas("Scene", ui::layer::kHud);
    canvas.AddChild("Ground").FillScreen().Add<Image>(Color{});
    std::vector<Ref<Node>> signs;
    for (const auto& [place, size] : {std::pair{Vec2{0, -150}, Vec2{160, 100}}, {Vec2{60, -140}, Vec2{100, 100}}}) {
        Node& sign = canvas.AddChild("Sign").SetSize(size).SetPosition(place);
        sign.Add<Image>(Color{});
        signs.emplace_back(sign);
    }
    const Node& lesson = TutorialOverlay::Show(*root, "Lesson",
                                               {.textKey = "common.tap_to_continue",
                                                .focus = Rect::Around({}, CanvasToWorld({200, 200}))})
                             .GetNode();
    Run(0.5f);
    const ui::TutorialMask& mask = *lesson.GetInChildren<ui::TutorialMask>();

    const Vec2 pixels = App().GetScreen().Pixels();
    playtest::SoftwareRenderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    Painter().Paint(renderer);
    // How much of the shade lies over a point of the mask, from 0 for none to 1 for the shade around it.
    const auto shadeAt = [&](Vec2 local) {
        const Vec2 pixel = App().GetScreen().WorldToPixels() * (mask.GetNode().PixelTransform() * local);
        const auto red = [&renderer](Vec2 at) {
            return static_cast<float>(renderer.Picture().At(static_cast<int>(at.x), static_cast<int>(at.y)).r);
        };
        constexpr float kWhite = 255;
        return (kWhite - red(pixel)) / (kWhite - red({pixels.x / 2 + pixels.x * 0.3f, pixels.y * 0.9f}));
    };

    // Where the signs meet the light, and where they overlap, in the light and across its soft edge, the shade is as
    // it is without them: nothing marks their outline.
    const Rect hole = mask.Hole();
    std::vector<std::pair<Vec2, float>> withSigns;
    for (const float depth : {2.f, 8.f, -20.f, -40.f}) {
        for (const float x : {-40.f, 40.f, 90.f}) withSigns.emplace_back(Vec2{x, hole.min.y + depth}, 0);
    }
    for (auto& [place, shade] : withSigns) shade = shadeAt(place);
    for (const Ref<Node>& sign : signs) sign->SetActive(false);
    Step();
    Painter().Paint(renderer);
    for (const auto& [place, shade] : withSigns) {
        EXPECT_NEAR(shade, shadeAt(place), 0.01f) << place.x << ", " << place.y;
    }
    EXPECT_LT(shadeAt({40, hole.min.y + 8}), 0.2f) << "the light reaches over them";
    for (const Ref<Node>& sign : signs) sign->SetActive(true);
    Step();
    Painter().Paint(renderer);

    // Across the right side the light takes in the hole whole and the shade comes in by degrees rather than at a line.
    EXPECT_LT(shadeAt({hole.max.x - 4, 0}), 0.2f);
    std::optional<float> faint;
    std::optional<float> deep;
    for (float x = hole.max.x - 40; x < hole.max.x + 120 && !deep; x += 1) {
        const float shade = shadeAt({x, 0});
        if (shade >= 0.1f && !faint) faint = x;
        if (shade >= 0.9f) deep = x;
    }
    ASSERT_TRUE(faint && deep);
    EXPECT_GE(*deep - *faint, 24) << "the shade rises from a tenth to nine tenths within a few pixels";

    // Out from the light into the shade around it, across a side and across a corner, the shade only deepens, and by
    // no step that would show as a line where the soft edge meets the plain shade.
    const struct {
        const char* way = nullptr;
        Vec2 from;
        Vec2 step;
    } ways[] = {{"across the side", {hole.max.x - 40, 0}, {1, 0}},
                {"across the corner", {hole.max.x, hole.min.y}, {1, -1}}};
    for (const auto& [way, from, step] : ways) {
        SCOPED_TRACE(way);
        float last = shadeAt(from);
        for (int i = 1; i < 200; ++i) {
            const float shade = shadeAt(from + step * static_cast<float>(i));
            EXPECT_GT(shade, last - 0.03f) << "the shade lightens again at " << i;
            EXPECT_LT(shade, last + 0.12f) << "the shade steps up at " << i;
            last = shade;
        }
        EXPECT_NEAR(last, 1, 0.04f);
    }
}

}  // namespace
}  // namespace game
