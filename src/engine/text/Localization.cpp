/*
 * Looks up texts in the table of one language at a time, kept in the `Texts` that the application
 * shares. Its constructor picks a first language and reads that language's file. A later change
 * reloads the same object in place and then emits its signal, so that listeners can fetch their
 * texts again.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/text/TextTable.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/media/Locale.h"

namespace engine {
namespace {

// The first entry is the fallback when no wish matches. Pointers to these entries serve as the
// languages' identity.
constexpr Language kLanguages[] = {
    {"EN", "English", "English", "en", "."},         {"FR", "French", "Français", "fr", ","},
    {"ID", "Indonesian", "Indonesia", "id", ","},    {"DE", "German", "Deutsch", "de", ","},
    {"ES", "Spanish", "Español", "es", ","},         {"IT", "Italian", "Italiano", "it", ","},
    {"CN", "Chinese", "简体中文", "zh", ".", false}, {"KR", "Korean", "한국어", "ko", "."},
    {"JP", "Japanese", "日本語", "ja", ".", false},  {"RU", "Russian", "Русский", "ru", ","},
    {"PT", "Portuguese", "Português", "pt", ","},    {"VN", "Vietnamese", "Tiếng Việt", "vi", ","},
};

const Language& FirstLanguage() {
    std::vector<std::string> wishes;
    if (!Platform().IsHeadless()) wishes = platform::PreferredLanguages();
    // In front, so that the saved choice wins over the system's. Wishes that match nothing are
    // passed over: "sv", "fr" gives French.
    wishes.insert(wishes.begin(), Prefs().GetString(Localization::kPreference));
    for (const std::string& wish : wishes) {
        if (const Language* language = Localization::FindLanguage(wish)) return *language;
    }
    return kLanguages[0];
}

struct Texts {
    Texts() { Load(FirstLanguage()); }

    // Emits nothing itself. A file that cannot be read is reported, and the language changes all
    // the same.
    void Load(const Language& newLanguage) {
        language = &newLanguage;
        const std::string file = fmt::format("text/{}.txt", language->code);
        const std::optional<std::string> content = App().GetAssets().ReadText(file);
        if (!content) App().GetAssets().ReportMissing("file", file);
        table = ParseTextTable(content.value_or(""), file);
    }

    const Language* language = nullptr;
    TextTable table;
    Signal<> changed;
};

Texts& Loaded() {
    return App().Shared<Texts>();
}

}  // namespace

std::span<const Language> Localization::Languages() {
    return kLanguages;
}

const Language* Localization::FindLanguage(std::string_view language) {
    if (language == "Espanol") language = "Spanish";
    // The match is exact: "EN" is found as a code and "en" as a locale, but "En" is not found.
    for (const Language& known : kLanguages) {
        if (language == known.code || language == known.name || language == known.locale) return &known;
    }
    return nullptr;
}

const Language& Localization::Current() {
    return *Loaded().language;
}

bool Localization::SetLanguage(std::string_view language) {
    const Language* found = FindLanguage(language);
    // Comparing addresses is enough, as both point into `kLanguages`. Asking for the current
    // language returns true without a reload.
    if (found && found != &Current()) {
        // Must come before the signal, because listeners read the new table.
        Loaded().Load(*found);
        Loaded().changed.Emit();
    }
    return found != nullptr;
}

Signal<>& Localization::LanguageChanged() {
    return Loaded().changed;
}

bool Localization::Has(std::string_view key) {
    return Loaded().table.contains(key);
}

std::string Localization::Decimal(float value) {
    std::string text = fmt::to_string(value);
    if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, Current().decimalMark);
    return text;
}

std::string Localization::Get(const Loc& text) {
    const TextTable& table = Loaded().table;
    // The arguments became strings when the `Loc` was made, so a change of language alters only
    // the entry around them.
    if (const auto entry = table.find(text.key); entry != table.end()) return FillPlaces(entry->second, text.arguments);
    App().GetAssets().ReportMissing("text", text.key);
    return text.key;
}

}  // namespace engine
