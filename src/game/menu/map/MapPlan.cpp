#include "game/menu/map/MapPlan.h"

#include <algorithm>

#include "engine/render/StillLayer.h"
#include "game/config/ReadTuning.h"
#include "game/events/christmas/ChristmasCalendarDataController.h"
#include "game/menu/map/CloudMovementController.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

void Shimmer(Node& node) {
    const float period = Random::Cosmetic().Range(1.2f, 2.2f);
    Animate(node).Loop().FadeTo(node, 0.1f, period, Ease::SineInOut).FadeTo(node, 0.8f, period, Ease::SineInOut);
    ui::Bob(node, 5, 2 * period);
}

void Flap(Node& node, float scale) {
    const float beat = Random::Cosmetic().Range(0.3f, 0.45f);
    Animate(node)
        .Loop()
        .ScaleTo(node, Vec2{scale, -0.4f * scale}, beat, Ease::SineInOut)
        .ScaleTo(node, scale, beat, Ease::SineInOut)
        .Wait(beat);
}

void SetMoving(Node& node, const MapProp& prop) {
    const std::string& motion = prop.motion;
    if (motion == "sway") ui::Sway(node, 1.6f, 3.6f);
    if (motion == "float") ui::Bob(node, 18, 6);
    if (motion == "spin") ui::Spin(node, 9 / prop.speed);
    if (motion == "shimmer") Shimmer(node);
    if (motion == "cloud") node.Add<CloudMovementController>(prop.speed);
    if (motion == "bob" || motion == "sail") {
        ui::Bob(node, 5, 2.8f);
        ui::Sway(node, 2.5f, 3.4f);
    }
    // Boats are drawn heading right, and everything drifts left.
    if (motion == "sail") node.SetScale(node.Scale() * Vec2{-1, 1}).Add<CloudMovementController>(0.3f * prop.speed);
    if (motion == "glide") {
        node.Add<CloudMovementController>(0.7f * prop.scale);
        ui::Bob(node, 22, 4);
        Flap(node, prop.scale);
    }
}

// Beyond the sway of a prop, and the bob and flap of a bird, which are all a few pixels.
constexpr float kReachMargin = 30;
// Drifting props come round again, so they may pass anywhere at their height.
constexpr float kAnywhere = 1e6f;

/// All that a prop may cover as it moves, in its parent's pixels.
Rect Reach(const Node& node, const Image& image, const std::string& motion) {
    const Rect drawn = node.LocalTransform().Bounds(image.DrawnRect());
    if (motion.empty()) return drawn;
    if (motion == "spin") {
        // It turns about its pivot.
        const Rect local = image.DrawnRect();
        float radius = 0;
        for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}})
            radius = std::max(radius, corner.Length());
        const Vec2 scale = node.Scale();
        return Rect::Around(node.Position(), Vec2{2, 2} * radius * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
    Rect reach{drawn.min - Vec2{kReachMargin, kReachMargin}, drawn.max + Vec2{kReachMargin, kReachMargin}};
    if (motion == "cloud" || motion == "sail" || motion == "glide") reach.min.x = -kAnywhere, reach.max.x = kAnywhere;
    return reach;
}

Node& AddProp(Node& parent, const MapProp& prop, float shift) {
    Image& image = ui::AddPicture(parent, "menu/" + prop.sprite, {prop.width, prop.height});
    if (prop.width > 0) image.SetFit(Image::Fit::Stretch);
    Node& node = image.GetNode().SetPosition(prop.Position() + Vec2{shift, 0});
    SetMoving(node.SetScale(Vec2{prop.flip ? -prop.scale : prop.scale, prop.scale}), prop);
    return node;
}

/// Lays the props in drawing order. A prop that does not move joins the ground, the still layer drawn first, when it
/// covers nothing that has been drawn since, so that it looks the same there; the ground then holds most of what
/// stands still. Other runs of props that do not move make still layers of their own.
class PropLayout {
public:
    explicit PropLayout(Node& parent) : parent(parent) {}

    void Add(const MapProp& prop) {
        std::vector<float> shifts{0};
        if (prop.repeat > 0) shifts.insert(shifts.end(), {-prop.repeat, prop.repeat});
        Node& holder = prop.motion.empty() ? Ground() : parent;
        std::vector<Node*> laid;
        std::vector<Rect> reaches;
        for (const float shift : shifts) {
            laid.push_back(&AddProp(holder, prop, shift));
            reaches.push_back(Reach(*laid.back(), *laid.back()->Get<Image>(), prop.motion));
        }
        if (!prop.motion.empty()) later = nullptr;
        if (&holder == ground && !Overlaps(reaches)) return;
        if (&holder == ground) {
            if (!later) later = &parent.AddChild("Still").Add<StillLayer>().GetNode();
            for (Node* node : laid) node->SetParent(*later);
        }
        sinceGround.insert(sinceGround.end(), reaches.begin(), reaches.end());
    }

private:
    Node& Ground() {
        if (!ground) ground = &parent.AddChild("Still").Add<StillLayer>().GetNode();
        return *ground;
    }

    bool Overlaps(const std::vector<Rect>& reaches) const {
        return std::ranges::any_of(reaches, [this](const Rect& rect) {
            return std::ranges::any_of(sinceGround,
                                       [&](const Rect& other) { return !rect.Intersect(other).IsEmpty(); });
        });
    }

    Node& parent;
    Node* ground = nullptr;
    /// The still layer of the run of props being laid after the ground.
    Node* later = nullptr;
    /// All that props drawn after the ground may cover.
    std::vector<Rect> sinceGround;
};

}  // namespace

MapPlan MapPlan::Load(const std::string& name) {
    return ReadTuning<MapPlan>({.resource = "Maps/" + name});
}

void AddProps(Node& parent, const std::vector<MapProp>& props) {
    const std::string_view season = ChristmasCalendarDataController::IsSkinWorn() ? "winter" : "summer";
    PropLayout layout(parent);
    for (const MapProp& prop : props) {
        if (prop.season.empty() || prop.season == season) layout.Add(prop);
    }
}

}  // namespace game
