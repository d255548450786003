#include "game/menu/levels/LevelSelector.h"

#include "engine/ui/LayoutGroup.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/MessageManager.h"
#include "game/frame/SceneController.h"
#include "game/menu/Ledger.h"
#include "game/menu/energy/EnergyController.h"
#include "game/menu/levels/LevelBlocks.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr int kLevelsInRow = 3;
constexpr float kListWidth = 780;
constexpr float kListHeight = LevelSelector::kSize.y - 16;
constexpr float kRowSpacing = 13;
/// Above the first row and below the last. As wide as the gap between rows, so that a view whose edge lies in a gap
/// shows nothing of the row beyond it.
constexpr float kMargin = kRowSpacing;
/// Three rows with the margin above and below them fill the view, so that a list scrolled by whole rows, as it is
/// wherever it glides to and at either end, cuts none.
constexpr int kRowsInView = 3;
static_assert(2 * kMargin + kRowsInView * LevelBtnController::kSize.y + (kRowsInView - 1) * kRowSpacing == kListHeight);
/// Less than a pixel of the display, which a glide may stop short by.
constexpr float kTolerance = 1;

}  // namespace

void LevelSelector::OnCreated() {
    Node& well = ui::AddBox(GetNode(), {kListWidth, kSize.y}, "Well").Dock(anchor::kLeft);
    ui::AddBackground(well, "ui/well");
    list = ui::AddScrollList(well, "LevelList", {kListWidth - 24, kListHeight});
    list->Content().Get<Column>()->SetOptions({.padding = Insets::All(kMargin)});
    levelContainer = list->Content().AddChild("Levels");
    levelContainer->Add<Grid>(kLevelsInRow, LayoutOptions{.spacing = kRowSpacing, .align = anchor::kTopLeft});
    Node& card = ui::AddBox(GetNode(), {kSize.x - kListWidth - 24, kSize.y}, "Detail").Dock(anchor::kRight);
    detail = card.Add<LevelDetail>([this] { OnClickPlay(); });
}

Node& LevelSelector::ShowLevels(int newChapter, int count, bool hasBox) {
    chapter = newChapter;
    levelContainer->DestroyChildren();
    levelBtns.clear();
    const int currentLevel = LevelBlocks(chapter).CurrentLevel();
    for (int id = 1; id <= count; ++id) {
        Node& slot = ui::AddBox(*levelContainer, LevelBtnController::kSize, fmt::format("Level{}", id));
        auto& button = slot.Add<LevelBtnController>(chapter, id, currentLevel);
        button.selected.Connect(this, [this](LevelBtnController& tapped) { OnSelectLevel(tapped); });
        levelBtns.emplace_back(button);
    }
    boxPlace = ui::AddBox(*levelContainer, LevelBtnController::kSize, "KeyBox").SetActive(hasBox);
    list->Content().Get<Column>()->Refresh();
    return *boxPlace;
}

LevelBtnController* LevelSelector::GetLevelBtn(int id) const {
    return id >= 1 && id <= std::ssize(levelBtns) ? levelBtns[id - 1].Get() : nullptr;
}

void LevelSelector::SelectLevel(int id) {
    if (LevelBtnController* button = GetLevelBtn(id)) button->OnSelectLevel();
}

void LevelSelector::FocusLevel(int id) {
    if (const LevelBtnController* button = GetLevelBtn(id)) ScrollTo(button->GetNode());
}

void LevelSelector::FocusBoxKey() {
    ScrollTo(*boxPlace);
}

void LevelSelector::ScrollTo(const Node& place) {
    // A level whole in view, where the list is or is heading, stays there, unless the view cuts a row, as it may once
    // the player has dragged the list. Another level comes in as the second row shown, with the row above it at the
    // top and the row below it at the foot, or as near to that as the list's ends allow: always a whole row's step
    // from either end, where every row shown is whole.
    const float from = list->IsMoving() ? heading : list->Offset();
    if (IsWholeAt(place, from) && !CutsARowAt(from)) return GlideTo(from);
    const auto& cells = levelContainer->Children();
    const auto at = std::ranges::find_if(cells, [&place](const auto& cell) { return cell.get() == &place; });
    const auto index = std::distance(cells.begin(), at);
    if (at == cells.end() || index < kLevelsInRow) return GlideTo(0);
    GlideTo(list->OffsetAligning(*cells[index - kLevelsInRow], *cells.front()));
}

LevelSelector::Span LevelSelector::SpanOf(const Node& cell) const {
    // Measured down from the top of the content in its own pixels, as offsets are, whatever the panel's scale.
    const Rect area = cell.LocalRect();
    Vec2 top{area.Centre().x, area.max.y};
    Vec2 bottom{area.Centre().x, area.min.y};
    for (const Node* step = &cell; step && step != &list->Content(); step = step->Parent()) {
        top = step->LocalTransform() * top;
        bottom = step->LocalTransform() * bottom;
    }
    return {-top.y, -bottom.y};
}

bool LevelSelector::IsWholeAt(const Node& cell, float offset) const {
    const Span span = SpanOf(cell);
    return span.top >= offset - kTolerance && span.bottom <= offset + list->GetNode().Size().y + kTolerance;
}

bool LevelSelector::CutsARowAt(float offset) const {
    const float foot = offset + list->GetNode().Size().y;
    const auto straddles = [](const Span& span, float edge) {
        return span.top < edge - kTolerance && span.bottom > edge + kTolerance;
    };
    return std::ranges::any_of(levelContainer->Children(), [&](const auto& cell) {
        if (!cell->IsActive()) return false;
        const Span span = SpanOf(*cell);
        return straddles(span, offset) || straddles(span, foot);
    });
}

void LevelSelector::GlideTo(float offset) {
    heading = std::clamp(offset, 0.f, list->Range());
    list->GlideTo(heading);
}

void LevelSelector::OnSelectLevel(LevelBtnController& levelBtn) {
    const auto& current = LevelDataController::Instance().currentLevel;
    if (!current || current->chapter != chapter || current->id != levelBtn.index) detail->DropBoosters();
    if (currentLevelBtn) currentLevelBtn->OnLostFocus();
    currentLevelBtn = levelBtn;
    LoadLevel(levelBtn.index);
    detail->Describe(current.value());
    ShowDetailLevel(levelBtn.index);
    ScrollTo(levelBtn.GetNode());
    MessageManager::SendMessage({TavrenMessageType::OnOpenLevelSelect, {chapter, levelBtn.index}});
}

bool LevelSelector::HasEnergy() {
    const DataController& data = DataController::Instance();
    return data.IsUnlimitedEnergy() || data.Energy() >= 1;
}

void LevelSelector::StartLevel(const std::string& scene, const std::string& logSource) {
    if (SceneController::Instance().IsChanging()) return;
    LevelDataController& levels = LevelDataController::Instance();
    levels.ClearResult();
    if (!HasEnergy()) return EnergyController::OpenBuyEnergyPanel();

    DataController& data = DataController::Instance();
    if (!data.IsUnlimitedEnergy()) data.SetEnergy(data.Energy() - 1);
    for (const int id : levels.items) {
        data.UseItem(id, 1);
        LogSpent(data.GetItemName(id), logSource, 1);
    }
    data.SaveData(true);
    SceneController::Instance().LoadScene(scene, true);
}

}  // namespace game
