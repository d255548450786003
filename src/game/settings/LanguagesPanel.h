#pragma once

#include "engine/text/Localization.h"
#include "game/widgets/Panel.h"

namespace game {

/// The choice of language. Each is shown under its own name, and takes effect at the tap.
class LanguagesPanel final : public Panel {
public:
    LanguagesPanel() : Panel(UIType::LanguagePanel) {}

private:
    void Build() override;
    void Choose(const Language& language);
    void MarkCurrent();

    Ref<Node> toggles;
};

}  // namespace game
