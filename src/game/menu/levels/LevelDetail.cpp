/*
 * Builds the card once in OnCreated, then refills the title, the stars and the goals whenever
 * Describe is given a level. Goal codes pick their tips by position in small tables, and a code
 * without an entry adds no goal. The booster buttons survive a new description and hear of a level
 * change through DropBoosters.
 */
#include "game/menu/levels/LevelDetail.h"

#include "game/config/ItemType.h"
#include "game/data/GameStore.h"
#include "game/level/LevelIcons.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

// The tips, by code from 1.
constexpr std::array kObjectiveTips{"tooltip_earn_coin", "tooltip_earn_like", "tooltip_earn_dish"};
// Position carries the meaning: code 1 reads the first entry and code 2 the second, so reordering
// the entries would give codes the wrong tips.
constexpr std::array kLimitTips{"tooltip_time_limit", "tooltip_cus_limit"};
constexpr std::array kConditionTips{"tooltip_burn_limit", "tooltip_throw_limit", "tooltip_leave_limit"};

/// Null for a code that means nothing.
const char* TipFor(const auto& tips, auto code) {
    // Code 0 wraps round to the largest size_t, so the one comparison below rejects it along with
    // codes that are too high. Code 3 gives index 2, which is the last objective tip but null for
    // the two limits.
    const size_t index = static_cast<size_t>(code) - 1;
    return index < tips.size() ? tips[index] : nullptr;
}

}  // namespace

void Bounce(Node& button) {
    constexpr float kStep = 0.1f;
    Animate(button, "bounce")
        .ScaleTo(button, 1.2f, kStep, Ease::QuintOut)
        .ScaleTo(button, 0.95f, kStep, Ease::QuintInOut)
        .ScaleTo(button, 1, kStep, Ease::QuintIn);
}

void LevelDetail::OnCreated() {
    ui::AddBackground(GetNode(), "ui/card");
    // In the level selector the card is 1472 - 780 - 24 = 668 wide, which leaves 620 for the
    // column.
    const float width = GetNode().Size().x - 48;
    Node& column = ui::AddColumn(GetNode(), 10, {width, 0}).Dock(anchor::kTop, {0, -24});
    Node& heading = ui::AddRow(column, 24, {width, 96});
    title = ui::AddLabel(heading, {}, ui::Plain(54));
    subLevelBtns = ui::AddRow(heading, 6);

    // Goals and boosters share this column so that they can be hidden together while the title and
    // stars stay. The Play row hangs on the card itself and has to be hidden separately.
    detailLevel = ui::AddColumn(column, 14);
    goals = ui::AddRow(*detailLevel, 14, {width, 130});
    ui::AddLabel(*detailLevel, Loc("levels.boosters"), ui::kNote);
    Node& row = ui::AddRow(*detailLevel, 20).SetName("Boosters");
    for (const int id : ItemBtnController::kBoosters) boosters.emplace_back(ItemBtnController::AddTo(row, id));

    buttons = ui::AddRow(GetNode(), 16).Dock(anchor::kBottom, {0, 34});
    playBtn = ui::AddButton(*buttons, "Play", Loc("common.play"), onPlay, {.icon = "icons/energy", .size = {380, 124}})
                  .GetNode();
}

void LevelDetail::Describe(const LevelData& level) {
    title->SetText(Loc("levels.level", level.id));
    AddWins(level);
    goals->DestroyChildren();
    if (const char* tip = TipFor(kObjectiveTips, level.ObjectiveType())) {
        // Only the objective passes an amount; the limit and the condition show an icon alone and
        // explain themselves in the tip.
        AddGoal("Objective", ObjectiveSprite(level.ObjectiveType()), level.Objective(),
                Localization::Get(tip, level.Objective()));
    }
    if (const char* tip = TipFor(kLimitTips, level.LimitType()))
        AddGoal("Limit", LimitSprite(level.LimitType()), {}, Localization::Get(tip));
    if (const char* tip = TipFor(kConditionTips, level.ConditionType())) {
        AddGoal("Condition", ConditionSprite(level.ConditionType()), {}, Localization::Get(tip));
    }
}

void LevelDetail::AddWins(const LevelData& level) {
    const int state = GameStore::For(level.chapter).GetLevelState(level.chapter, level.id);
    subLevelBtns->DestroyChildren();
    for (int win = 1; win <= (level.IsEvent() ? 1 : LevelData::kDifficulties); ++win) {
        Node& star = ui::AddIcon(*subLevelBtns, win <= state ? "icons/star" : "icons/star_empty", 88).GetNode();
        // The key hangs on the star of the win that gives it: with one win and a key of 2, the
        // first star is full and the second is empty with the key on it.
        if (win == level.key) ui::AddIcon(star, "icons/key", 54).GetNode().SetPosition(Vec2{22, -24});
    }
}

void LevelDetail::AddGoal(const std::string& name, std::string_view icon, std::optional<int> amount,
                          const std::string& tip) {
    Node& goal = ui::AddCardRow(*goals, {0, 130}, "ui/well", 10).SetName(name);
    ui::AddIcon(goal, icon, 92);
    if (amount) ui::AddLabel(goal, *amount, ui::Outlined(54));
    // An amount of 40 puts " 40" after the icon. The tap handler keeps its own copy of the text,
    // since it runs long after this string and `tip` are gone.
    const std::string heading =
        fmt::format("<size=150%><sprite={}>{}</size>\n", icon, amount ? fmt::format(" {}", *amount) : "");
    // Above the goals lie the tabs and the level's heading; below them only the boosters, which the tip may hide.
    ui::MakeTappable(goal, [&goal, words = heading + tip] { ui::ShowTooltip(goal, words, 480, ui::TipPlace::Below); });
}

// The list calls this only when the chapter or level differs from the loaded one, so tapping the
// same level again does not reset the boosters.
void LevelDetail::DropBoosters() {
    for (const auto& booster : boosters) booster->OnSelectLevelChange();
}

}  // namespace game
