/*
 * Builds a machine's picture as layers under one body node and changes it by pose. PlayAnimation()
 * sets what holds for a whole pose: the layers shown, the look of the dishes and the one-off
 * animations. Between pose changes, SetProgress() fills the dishes and Update() drives the swaying
 * and the wisps from a clock of its own. The station's effects decide which of these parts take
 * part.
 */
#include "game/kitchen/machines/MachineAnimationController.h"

#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/Station.h"

namespace game {

namespace {

constexpr Wisps::Style kSteam{"kitchens/common/steam", 3, 0.9f, 0.6f, 1.5f, 0.75f};
constexpr Wisps::Style kSmoke{"kitchens/common/smoke", 4, 0.9f, 0.55f, 1.3f, 0.7f};
// With a rise of zero, Wisps::Pose() takes its flicker branch, which does not read the alpha.
constexpr Wisps::Style kFlames{"kitchens/common/flame", 5, 1.5f, 0, 0.3f, 1};
constexpr Wisps::Style kBubbles{"kitchens/common/bubble", 5, 1.0f, 0.3f, 0.7f, 0.9f};
/// Brings wisps in front of every station, where they are drawn in one batch.
constexpr float kWispDepth = -4;
constexpr float kRiseHeight = 0.36f;

}  // namespace

void MachineAnimationController::OnCreated() {
    body = GetNode().AddChild("Body");
    // Food that rises comes before the machine picture among the body's children, other food after
    // the machine and the glass. The null check further down keeps the node from being made twice.
    if (data.effects.rise) food = body->AddChild("Food", false);
    AddPicture(*body, "Machine", bodySprite);
    if (data.effects.fill)
        AddPicture(*body, "Glass", IngredientSprite(data.foodId, "_raw")).GetNode().SetPosition(data.foodAt);
    if (!food) food = body->AddChild("Food", false);
    working = AddPicture(*body, "Working", StationSprite(data, "_working")).GetNode().SetActive(false);
    front = AddPicture(*body, "Front", StationSprite(data, "_front")).GetNode();
    AddWisps();
}

void MachineAnimationController::AddWisps() {
    const Vec3 overFood{data.foodAt + Vec2{0, 0.35}, kWispDepth};
    // Made for every machine, since Update() uses it without a check; the other wisps are
    // optional.
    smoke.emplace(GetNode(), overFood, kSmoke);
    if (data.effects.steam) steam.emplace(GetNode(), overFood, kSteam);
    if (data.effects.bubbles) bubbles.emplace(GetNode(), Vec3{data.foodAt, kWispDepth}, kBubbles);
    if (data.effects.flame) flames.emplace(GetNode(), Vec3{data.foodAt.x, data.foodAt.y - 0.62f, 0.01f}, kFlames);
}

// Replaces the dishes but gives them no look. ShowFood() does that, so a PlayAnimation() with a
// pose other than Idle has to follow.
void MachineAnimationController::SetFood(const std::vector<int>& ingredientIds, const std::vector<Vec2>& places) {
    food->DestroyChildren();
    dishes.clear();
    for (const Vec2 place : places) {
        dishes.emplace_back(DishView::AddTo(*food, ingredientIds));
        dishes.back()->GetNode().SetPosition(place);
    }
}

void MachineAnimationController::PlayAnimation(MachinePose newPose, float newTimeScale) {
    // Compared before pose is overwritten, so that playing Ready twice does not repeat the bounce.
    const bool isDone = newPose == MachinePose::Ready && pose != MachinePose::Ready;
    pose = newPose;
    timeScale = newTimeScale;
    working->SetActive(pose == MachinePose::Working);
    ShowFood();
    // Update() moves the body only while Working, so this call brings it back to rest on leaving
    // that pose: the strength is then 0 and each wave is 0.
    MoveBody();
    if (isDone) Animate(this, "done").ScaleTo(body->SetScale(Vec2{1.08, 0.92}), 1, 0.45f, Ease::ElasticOut);
}

void MachineAnimationController::ShowFood() {
    food->SetActive(pose != MachinePose::Idle);
    if (pose == MachinePose::Idle) return;
    const bool isWorking = pose == MachinePose::Working;
    const FoodLook cooking = isWorking                    ? FoodLook::Raw
                             : pose == MachinePose::Ready ? FoodLook::Cooked
                                                          : FoodLook::Burned;
    // A filling machine shows the finished drink from the start and lets the fill level tell the
    // progress; the others change from raw to cooked or burned.
    for (const auto& dish : dishes) dish->Show(data.effects.fill ? FoodLook::Served : cooking);
    SetProgress(isWorking ? 0 : 1);
    if (!data.effects.rise) return;
    // Work starts with the food raised by 0.36 and lowers it to 0; Ready and Burned bring it up to
    // 0.36 again.
    if (isWorking) food->SetPosition(Vec2{0, kRiseHeight});
    Animate(this, "rise").MoveTo(food, {0, isWorking ? 0 : kRiseHeight}, 0.25f, Ease::BackOut);
}

void MachineAnimationController::SetProgress(float share) {
    if (!data.effects.fill) return;
    for (const auto& dish : dishes) dish->SetFill(share);
}

void MachineAnimationController::Update() {
    // Runs on in every pose, so that steam keeps moving over ready food and smoke over burned
    // food.
    time += Time::Delta() * timeScale;
    const bool isWorking = pose == MachinePose::Working;
    if (isWorking) MoveBody();
    smoke->Pose(pose == MachinePose::Burned, time);
    if (steam) steam->Pose(isWorking || pose == MachinePose::Ready, time);
    if (flames) flames->Pose(isWorking, time);
    if (bubbles) bubbles->Pose(isWorking, time);
}

void MachineAnimationController::MoveBody() const {
    const MachineEffects& effects = data.effects;
    const float strength = pose == MachinePose::Working ? 1 : 0;
    // A sine of the given size: wave(2.5f, 14) takes 0.4 seconds for a full swing and reaches 14
    // degrees after 0.1 seconds.
    const auto wave = [&](float hertz, float size) { return strength * size * std::sin(2 * kPi * hertz * time); };
    if (effects.shake) body->SetPosition(Vec2{wave(9, 0.01f), wave(7, 0.006f)});
    if (effects.rattle) body->SetPosition(Vec2{0, wave(5, 0.12f)}).SetRotation(wave(2.5f, 14));
    // Tilts by 25 degrees while working and sways between 20 and 30.
    if (effects.pour) body->SetRotation(strength * 25 + wave(0.8f, 5));
    // The absolute value lets the lid hop up from its seat but never sink below it.
    if (effects.lid) front->SetPosition(Vec2{0, std::abs(wave(3, 0.04f))}).SetRotation(wave(3, 2));
}

}  // namespace game
