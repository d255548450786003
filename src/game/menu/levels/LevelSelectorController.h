#pragma once

#include "game/menu/levels/LevelSelector.h"

namespace game {

class FreeBoosterLevelSelectController;
class KeyBoxBtnController;

/// The level tab of a restaurant's panel. It lists the blocks of levels that the player has reached, and starts the
/// selected level.
class LevelSelectorController final : public LevelSelector {
public:
    void Init(int newChapter);
    void HidePanel() { GetNode().SetActive(false); }

    void OnClickPlay() override;
    /// The key box has opened: shows the next block, or completes the restaurant.
    void OnClickOpenLevelBox();
    void OnFindExtraJob();
    void FocusCurrentLevel();
    int GetFocusLevelIndex() const;
    /// A key box that waits to be opened, else the way on from the selected level.
    const Node* NextUsefulButton() const;
    /// Shows Play, or in its place the button that adds a free booster for a video.
    void SetPlayBtnWithAds();

    /// The scene that a level is played in: some have one of their own, with a tutorial, until they are won.
    static std::string SceneOf(const LevelData& level);

private:
    void OnCreated() override;
    void LoadLevel(int id) override;
    void ShowDetailLevel(int id) override;
    void ShowBlocks(int count, bool hasBox);
    bool OffersFreeBooster() const;
    static void ReportStart(const LevelData& level);
    static void DelayLoadLevel();

    Ref<KeyBoxBtnController> keyBox;
    Ref<FreeBoosterLevelSelectController> playBtnWithAds;
    Ref<Node> helperBtn;
    Ref<Node> notify;
    Ref<Node> extraJob;
    int focusLevelIndex = 1;
};

}  // namespace game
