/*
 * Reads a zone's plan by name and turns its props into pictures on the map. AddProps filters them
 * by season and adds the side copies, AddProp places and scales one picture, and SetMoving then
 * starts the motion that the plan names. An empty or unknown motion leaves the prop still.
 */
#include "game/menu/map/MapPlan.h"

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

// The negative height turns the picture upside down for the downstroke, so one sprite serves for
// both wing positions. A random beat keeps a flock out of step.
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
    // Speed divides here, so 3 gives 3 and 0.5 gives 18; a plan must not give a spinning prop a
    // speed of 0.
    if (motion == "spin") ui::Spin(node, 9 / prop.speed);
    if (motion == "shimmer") Shimmer(node);
    if (motion == "cloud") node.Add<CloudMovementController>(prop.speed);
    if (motion == "bob" || motion == "sail") {
        ui::Bob(node, 5, 2.8f);
        ui::Sway(node, 2.5f, 3.4f);
    }
    // Boats are drawn heading right, and everything drifts left.
    if (motion == "sail") node.SetScale(node.Scale() * Vec2{-1, 1}).Add<CloudMovementController>(0.3f * prop.speed);
    // Drift follows the scale instead of the plan's speed: a bird at scale 0.5 moves at 0.35 units
    // a second, slower than a large one.
    if (motion == "glide") {
        node.Add<CloudMovementController>(0.7f * prop.scale);
        ui::Bob(node, 22, 4);
        Flap(node, prop.scale);
    }
}

void AddProp(Node& parent, const MapProp& prop, float shift) {
    Image& image = ui::AddPicture(parent, "menu/" + prop.sprite, {prop.width, prop.height});
    if (prop.width > 0) image.SetFit(Image::Fit::Stretch);
    Node& node = image.GetNode().SetPosition(prop.Position() + Vec2{shift, 0});
    // The scale has to be set before the motion starts, because "sail" mirrors whatever scale it
    // finds.
    SetMoving(node.SetScale(Vec2{prop.flip ? -prop.scale : prop.scale, prop.scale}), prop);
}

}  // namespace

MapPlan MapPlan::Load(const std::string& name) {
    return ReadTuning<MapPlan>({.resource = "Maps/" + name});
}

void AddProps(Node& parent, const std::vector<MapProp>& props) {
    const std::string_view season = ChristmasCalendarDataController::IsSkinWorn() ? "winter" : "summer";
    for (const MapProp& prop : props) {
        if (!prop.season.empty() && prop.season != season) continue;
        // A prop at x 100 with a repeat of 2000 also appears at -1900 and 2100.
        AddProp(parent, prop, 0);
        if (prop.repeat > 0) {
            AddProp(parent, prop, -prop.repeat);
            AddProp(parent, prop, prop.repeat);
        }
    }
}

}  // namespace game
