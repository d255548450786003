#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/menu/levels/LevelBtnController.h"
#include "game/menu/levels/LevelDetail.h"

namespace game {

/// What the level lists of the ordinary and the event restaurants share: levels in rows of three with a key box after
/// the last, the selected level described beside them, and the way from Play into the kitchen.
class LevelSelector : public Component {
public:
    static constexpr Vec2 kSize{1472, 650};

    /// Null for a level that is not shown.
    LevelBtnController* GetLevelBtn(int id) const;
    /// Does nothing for a level that is not shown.
    void SelectLevel(int id);
    void FocusLevel(int id);
    void FocusBoxKey();
    LevelDetail& Detail() const { return *detail; }

    virtual void OnClickPlay() = 0;
    /// Whether a level can be started.
    static bool HasEnergy();

protected:
    void OnCreated() override;
    /// Fills the list with levels 1 to `count`. Returns the place after the last, for a key box.
    Node& ShowLevels(int newChapter, int count, bool hasBox);
    bool IsScrolling() const { return list->IsMoving(); }

    /// Pays the energy and the boosters and loads the scene, or offers energy when there is none.
    static void StartLevel(const std::string& scene, const std::string& logSource);

    int chapter = 0;
    /// Play was tapped a moment ago.
    bool isClick = false;

private:
    /// Reads the level's record into `LevelDataController::currentLevel`.
    virtual void LoadLevel(int id) = 0;
    /// Chooses the buttons under the selected level.
    virtual void ShowDetailLevel(int id) = 0;

    void OnSelectLevel(LevelBtnController& levelBtn);
    void ScrollTo(const Node& place);
    /// How far down the content a cell's top and bottom lie, in the units of offsets.
    struct Span {
        float top = 0;
        float bottom = 0;
    };
    Span SpanOf(const Node& cell) const;
    /// Whether a cell lies wholly in view when the list is scrolled by `offset`.
    bool IsWholeAt(const Node& cell, float offset) const;
    /// Whether an edge of the view then cuts through a row.
    bool CutsARowAt(float offset) const;
    void GlideTo(float offset);

    Ref<ScrollView> list;
    Ref<Node> levelContainer;
    Ref<LevelDetail> detail;
    std::vector<Ref<LevelBtnController>> levelBtns;
    Ref<LevelBtnController> currentLevelBtn;
    Ref<Node> boxPlace;
    /// Where the list last glided to, which it is still on its way to while it moves.
    float heading = 0;
};

}  // namespace game
