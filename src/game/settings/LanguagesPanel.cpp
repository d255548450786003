/*
 * Lays out one button per language and applies a choice at once, leaving the panel open with the
 * new choice marked.
 */
#include "game/settings/LanguagesPanel.h"

#include "game/widgets/Widgets.h"

namespace game {

void LanguagesPanel::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("settings.language"),
                                             .size = {1440, 0},
                                             .onClose = [this] { Close(); },
                                             .ribbon = ui::Hue::Teal});
    toggles = ui::AddGrid(frame.Content(), 3, 24);
    for (const Language& language : Localization::Languages()) {
        // The node name is the key by which MarkCurrent finds the current language, so it must
        // stay equal to language.name. The handler keeps a reference to the entry, so the list
        // from Languages() has to outlive the panel.
        ui::AddButton(*toggles, std::string(language.name), std::string(language.nativeName),
                      [this, &language] { Choose(language); }, {.size = {410, 120}});
    }
    MarkCurrent();
}

void LanguagesPanel::Choose(const Language& language) {
    Prefs().SetString(Localization::kPreference, language.code);
    Localization::SetLanguage(language.code);
    MarkCurrent();
}

void LanguagesPanel::MarkCurrent() {
    for (const auto& toggle : toggles->Children()) {
        const bool isCurrent = toggle->Name() == Localization::Current().name;
        toggle->Get<ui::PushButton>()
            ->SetHue(isCurrent ? ui::Hue::Gold : ui::Hue::Teal)
            .SetIcon(isCurrent ? "icons/tick" : "");
    }
}

}  // namespace game
