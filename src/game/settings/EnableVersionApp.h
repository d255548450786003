#pragma once

#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace game {

/// Fills a version label shortly after its scene starts.
class EnableVersionApp final : public Component {
public:
    /// Shows the version with the player's spend label after it ("Ver 1.2.3f1"), and reports the player's class.
    static void SetVersion(Text& txtVersion);

    explicit EnableVersionApp(Text& txtVersion) : txtVersion(txtVersion) {}

private:
    void OnStarted() override;

    Text& txtVersion;
};

}  // namespace game
