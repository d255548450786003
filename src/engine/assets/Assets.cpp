/*
 * Finds sprites, sheets and sounds by name and remembers the outcome, failures included, so the
 * disk is asked once per sheet or sound. A sprite lookup goes from FindSprite through FindAtlas to
 * LoadAtlas, which reads the sheet's index. FindSprite and FindAtlas leave a missing name
 * unlogged; GetSprite and SoundFile pass it to ReportMissing.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Atlas.h"
#include "engine/core/Application.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/media/Bitmap.h"

namespace engine {

const Sprite* GetSprite(std::string_view name) {
    // An empty name means no sprite on purpose, so it is not reported.
    if (name.empty()) return nullptr;
    const Sprite* sprite = App().GetAssets().FindSprite(name);
    if (!sprite) App().GetAssets().ReportMissing("sprite", name);
    return sprite;
}

bool HasSprite(std::string_view name) {
    return App().GetAssets().FindSprite(name) != nullptr;
}

Assets::Assets(std::filesystem::path folder) : folder(std::move(folder)) {}

Assets::~Assets() = default;

void Assets::DecodeAhead(const std::filesystem::path& folder, std::string_view sheet) {
    const std::filesystem::path file = IndexFile(folder, sheet);
    const auto index = platform::ReadFile(file);
    try {
        for (const auto& page :
             index ? Atlas::PageFiles(*index, file.parent_path()) : std::vector<std::filesystem::path>{})
            platform::DecodeAhead(page);
    } catch (const std::exception&) {
        // Reported when the sheet is loaded.
    }
}

std::filesystem::path Assets::IndexFile(const std::filesystem::path& folder, std::string_view sheet) {
    return folder / fmt::format("art/{}.json", sheet);
}

std::optional<std::string> Assets::ReadText(std::string_view path) const {
    return platform::ReadFile(folder / path);
}

const Sprite* Assets::FindSprite(std::string_view name) {
    // Splits at the last slash, so a sheet name may hold slashes itself: "ui/icons/coin" is "coin"
    // on the sheet "ui/icons".
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const Atlas* atlas = FindAtlas(name.substr(0, slash));
    return atlas ? atlas->Find(name.substr(slash + 1)) : nullptr;
}

const Atlas* Assets::FindAtlas(std::string_view sheet) {
    auto atlas = atlases.find(sheet);
    // A null atlas is stored too, which keeps later lookups on a missing or malformed sheet from
    // reading its index again.
    if (atlas == atlases.end()) atlas = atlases.emplace(sheet, LoadAtlas(sheet)).first;
    return atlas->second.get();
}

std::unique_ptr<Atlas> Assets::LoadAtlas(std::string_view sheet) const {
    const std::filesystem::path file = IndexFile(folder, sheet);
    const auto index = platform::ReadFile(file);
    try {
        // A missing index gives null in silence; a malformed one makes the Atlas constructor throw
        // and is logged below.
        return index ? std::make_unique<Atlas>(sheet, *index, file.parent_path()) : nullptr;
    } catch (const std::exception& failure) {
        platform::Log::Error("{}: {}", file.string(), failure.what());
        return nullptr;
    }
}

const std::filesystem::path* Assets::SoundFile(std::string_view name) {
    if (name.empty()) return nullptr;
    auto sound = sounds.find(name);
    if (sound == sounds.end()) {
        const std::filesystem::path file = folder / fmt::format("audio/{}.ogg", name);
        const bool exists = std::filesystem::exists(file);
        if (!exists) ReportMissing("sound", name);
        sound = sounds.emplace(name, exists ? std::optional(file) : std::nullopt).first;
    }
    return sound->second ? &*sound->second : nullptr;
}

void Assets::ReportMissing(std::string_view kind, std::string_view name) {
    // The set holds kind and name together, so a sprite and a sound of the same name are each
    // logged once.
    const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
    if (isNew) platform::Log::Error("Missing {}", *entry);
}

void Assets::OnFrameDrawn() {
    // Clears the request as it reads it, so one call to TrimAfterNextDraw leads to one trim.
    if (!std::exchange(trimPending, false)) return;
    for (const auto& [sheet, atlas] : atlases) {
        // Sheets that failed to load are in the map as null.
        if (atlas) atlas->ReleaseIdlePages();
    }
}

}  // namespace engine
