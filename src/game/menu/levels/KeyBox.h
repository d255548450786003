#pragma once

#include "engine/render/Image.h"
#include "game/widgets/displays/ProgressBar.h"

namespace game {

/// The chest after the last level of a list. It counts the keys of the levels up to it, and opens once it has all.
class KeyBox : public Component {
public:
    virtual void OnClickBox();
    bool IsComplete() const { return totalKeys >= totalLevels; }

protected:
    void OnCreated() override;
    void ShowCount(int keys) { keyCount->SetProgress(keys, totalLevels); }

    int totalKeys = 0;
    int totalLevels = 0;
    Ref<Node> key;

private:
    virtual void ExplainMissingKeys() = 0;
    virtual void OnBoxOpened() = 0;

    Ref<Image> box;
    Ref<ui::ProgressBar> keyCount;
    bool hasClickOpenBox = false;
};

}  // namespace game
