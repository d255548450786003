/*
 * Holds the typeface and glyph atlas that texts share, and keeps the Han forms in step with the
 * current language.
 */
#include "engine/text/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/text/Localization.h"

namespace engine {

Fonts::Fonts() : typeface(App().GetAssets().Folder() / "fonts") {
    FollowLanguage();
    Localization::LanguageChanged().Connect(this, [this] { FollowLanguage(); });
}

Fonts& Fonts::Get() {
    return App().Shared<Fonts>();
}

void Fonts::FollowLanguage() {
    const std::string_view code = Localization::Current().code;
    const HanForms forms = code == "JP" ? HanForms::Japanese : code == "KR" ? HanForms::Korean : HanForms::Chinese;
    // Glyphs already packed show the previous forms, so the atlas is cleared at a coming
    // `Prepare`.
    if (typeface.SetHanForms(forms)) atlas.MarkStale();
}

}  // namespace engine
