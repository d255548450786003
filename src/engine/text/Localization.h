#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

struct Language {
    std::string_view code;  ///< Names its file, assets/text/<code>.txt.
    std::string_view name;
    std::string_view nativeName;
    std::string_view locale;
    /// Between the whole part of a number and its fraction.
    std::string_view decimalMark;
    /// Chinese and Japanese set no blanks between words.
    bool spacesWords = true;
};

/// A text given by its key and the values of its places, so that it can be had again in another language:
/// `Loc("win.title")`, `Loc("level.number", 12)`.
struct Loc {
    template <class... Values>
    explicit Loc(std::string key, const Values&... values)
        : key(std::move(key)), arguments{fmt::to_string(values)...} {}
    bool operator==(const Loc&) const = default;

    std::string key;
    std::vector<std::string> arguments;
};

/// The game's texts in the current language. That is at first the one in the preference "language_code", else the
/// system's, else English.
class Localization {
public:
    static constexpr const char* kPreference = "language_code";

    static std::span<const Language> Languages();
    /// By code, name or locale; null when there is none.
    static const Language* FindLanguage(std::string_view language);
    static const Language& Current();
    /// By code or name, for this run. Returns false, and changes nothing, for a language that there is not.
    static bool SetLanguage(std::string_view language);
    static Signal<>& LanguageChanged();

    static bool Has(std::string_view key);
    /// A number in its shortest form, with the current language's decimal mark: "3.2", "3,2".
    static std::string Decimal(float value);
    /// A missing key is reported as a missing asset, and stands for its text.
    static std::string Get(const Loc& text);
    template <class... Values>
    static std::string Get(std::string key, const Values&... values) {
        return Get(Loc(std::move(key), values...));
    }
};

}  // namespace engine
