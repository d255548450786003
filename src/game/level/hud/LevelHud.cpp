/*
 * Builds the level's top strip once in OnCreated and afterwards changes it through three calls:
 * objective gain, remaining limit and boosters in use. Gains run through a short animation whose
 * steps all end in ShowGain, which sets bar, number and shownGain together and sets off the
 * celebration. The limit is drawn when its value changes, with colour, punch and sounds chosen
 * from the kind of limit and how little is left.
 */
#include "game/level/hud/LevelHud.h"

#include <fmt/format.h>

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/GameController.h"
#include "game/level/LevelIcons.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr float kIconSize = 104;
constexpr float kStripHeight = 82;
constexpr float kLimitX = -440;
constexpr float kLimitWidth = 200;
constexpr float kObjectiveWidth = 510;
constexpr float kConditionX = 336;
constexpr float kBoostersX = -944;
constexpr float kPauseX = 885;

constexpr float kCountSeconds = 0.1f;
constexpr int kWarningSeconds = 10;
constexpr int kTickingSeconds = 5;

// Strips share one height and one y, so a caller gives just the x and the width.
Node& AddStrip(Node& parent, const char* name, std::string_view sprite, float x, float width) {
    Node& strip = ui::AddBox(parent, {width, kStripHeight}, name).SetPosition(Vec2{x, LevelHud::kY});
    ui::AddBackground(strip, sprite);
    return strip;
}

// Pins the icon to the strip's left end. It is taller than the strip, 104 against 82, and so
// stands out above and below.
Node& AddEndIcon(Node& strip, std::string_view sprite) {
    return ui::Pin(ui::AddIcon(strip, sprite, kIconSize).GetNode(), anchor::kLeft, {8, 2});
}

/// An icon on a disc, so that it stands out from any room.
Node& AddMedal(Node& parent, const char* name, std::string_view sprite, float size) {
    Node& medal = ui::AddIcon(parent, "level/play/item_dish", size).GetNode().SetName(name);
    ui::AddIcon(medal, sprite, size * 0.76f).GetNode().SetPosition(Vec2{0, 2});
    return medal;
}

}  // namespace

LevelHud::LevelHud(GameController& game) : game(game) {}

void LevelHud::OnCreated() {
    Node& canvas = GetNode();
    boosterRow = ui::AddRow(canvas, 4).SetPivot(anchor::kLeft).SetPosition(Vec2{kBoostersX, kY});
    AddLimit();
    AddObjective();
    // A level without a condition gets no medal, and its place stays empty.
    if (const ConditionCode condition = game->levelData.ConditionType(); condition != ConditionCode::None) {
        AddMedal(canvas, "Condition", ConditionSprite(condition), kIconSize).SetPosition(Vec2{kConditionX, kY});
    }
    ui::AddRoundButton(
        canvas, "Pause", "icons/pause", [this] { game->OnClickPause(); }, ui::Hue::Teal, ui::kSmallRoundSize)
        .GetNode()
        .SetPosition(Vec2{kPauseX, kY - 6});
    if (DataController::instance->IsTestUser()) AddTesterButton();
}

void LevelHud::AddLimit() {
    Node& strip = AddStrip(GetNode(), "Limit", "level/play/pill", kLimitX, kLimitWidth);
    limitIcon = AddEndIcon(strip, LimitSprite(game->levelData.LimitType()));
    limitText = ui::AddLabel(strip, "", ui::Plain(48), {120, 64});
    limitText->GetNode().SetPosition(Vec2{24, 4});
}

void LevelHud::AddObjective() {
    Node& strip = AddStrip(GetNode(), "Objective", "level/play/trough", 0, kObjectiveWidth);
    objectiveProgress = strip.AddChild("Fill").SetPosition(Vec2{19, 3}).Add<Image>("level/play/goal_fill");
    objectiveIcon = AddEndIcon(strip, ObjectiveSprite(game->levelData.ObjectiveType()));
    objectiveProgressText = ui::AddLabel(strip, "", ui::Outlined(42), {380, 60});
    objectiveProgressText->GetNode().SetPosition(Vec2{19, 4});
    // This has to come last, as ShowGain writes to the fill and the text made above.
    ShowGain(0);
}

void LevelHud::AddTesterButton() {
    ui::AddButton(GetNode(), "Cheat", Loc("level.tester_win"), [this] { game->OnClickCompleteLevel(); },
                  {.hue = ui::Hue::Violet, .size = {140, 96}})
        .GetNode()
        .SetPosition(Vec2{kPauseX, kY - 120});
}

void LevelHud::UpdateObjectiveGain(int gain) {
    AudioController::PlaySfx("sfx/objective");
    ui::Punch(*objectiveIcon);
    const auto to = static_cast<float>(gain);
    // Counting starts from shownGain, the value on show, so a gain that arrives in the middle of a
    // count goes on from there without a jump.
    Animate(this, "gain").Run(kCountSeconds, Ease::Linear, [this, from = shownGain, to](float t) {
        // The root makes the count fast at first and slow at the end. From 40 to 60, a quarter of
        // the time gives a share of 0.5, so the number reads 50 and its scale is 1.125.
        const float share = std::sqrt(t);
        objectiveProgressText->GetNode().SetScale(Lerp(1.25f, 1.f, share));
        // The last step uses the target itself, since ShowGain cuts off fractions and a rounding
        // error in Lerp could leave the number one short.
        ShowGain(t < 1 ? Lerp(from, to, share) : to);
    });
}

// The bar takes the fraction while the text drops it: 57.8 of 60 fills about 0.96 and reads 57/60.
// The objective is a divisor here and must be above zero.
void LevelHud::ShowGain(float gain) {
    const int objective = game->levelData.Objective();
    shownGain = gain;
    objectiveProgress->SetFillAmount(gain / static_cast<float>(objective));
    objectiveProgressText->SetText(fmt::format("{}/{}", static_cast<int>(gain), objective));
    // The exchange sets the flag on the first time the goal is reached, so later gains beyond it
    // don't celebrate again.
    if (gain >= static_cast<float>(objective) && !std::exchange(isGoalMet, true)) CelebrateGoal();
}

// The strip is reached as the parent of the objective icon, so that icon has to stay a direct
// child of its strip.
void LevelHud::CelebrateGoal() {
    Node& strip = *objectiveIcon->Parent();
    objectiveProgress->SetSprite("level/play/goal_done");
    // About the icon, clear of the count.
    ui::AddSparkles(*objectiveIcon, {kStripHeight * 1.6f, kStripHeight * 1.2f}, 4);
    ui::PopIn(ui::Pin(ui::AddIcon(strip, "level/play/tick", 68).GetNode(), anchor::kRight, {-26, 6}));
    ui::BurstSparkles(strip.WorldPosition().XY(), 240);
    AudioController::PlaySfx("sfx/star");
}

// An unchanged value returns at once, so repeated calls with it don't replay a punch or a sound.
// With a time limit, 12 is drawn in ink without effects, 10 turns ruby with a punch and the
// warning, and from 5 down each new value ticks as well. A limit that is not in seconds stays in
// ink and punches at each change.
void LevelHud::DisplayGameLimit(int left) {
    if (std::exchange(shownLimit, left) == left) return;
    limitText->SetText(left);
    const bool isTimed = game->levelData.LimitType() == LimitCode::Seconds;
    const bool isUrgent = isTimed && left <= kWarningSeconds;
    limitText->SetColor(isUrgent ? ui::kRuby : ui::kInk);
    // Before play begins the number and its colour are set, but nothing moves or sounds.
    if (!game->isPlaying) return;
    if (isUrgent || !isTimed) ui::Punch(*limitIcon, 1.15f);
    if (isTimed && left == kWarningSeconds) AudioController::PlaySfx("sfx/time_warning");
    if (isTimed && left <= kTickingSeconds) AudioController::PlaySfx("sfx/tick");
}

// The list replaces the whole row, so a caller passes all the boosters to be shown and not just a
// new one.
void LevelHud::ShowBoosters(const std::vector<int>& itemIds) {
    boosterRow->DestroyChildren();
    for (const int itemId : itemIds) AddMedal(*boosterRow, "Booster", ItemLook(itemId).Icon(), 82);
}

}  // namespace game
