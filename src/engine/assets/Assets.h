#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/StringMap.h"
#include "engine/render/Sprite.h"

namespace engine {

class Atlas;

/// The baked assets, found by name and read when first asked for.
class Assets {
public:
    explicit Assets(std::filesystem::path folder);
    ~Assets();

    /// Starts decoding the pages of a sheet on other threads, before there is a window to draw them in.
    static void DecodeAhead(const std::filesystem::path& folder, std::string_view sheet);

    const std::filesystem::path& Folder() const { return folder; }
    /// A file by its path under the asset folder ("data/items.json"). Empty when there is none.
    std::optional<std::string> ReadText(std::string_view path) const;
    /// Null when there is none; nothing is logged for that.
    const Sprite* FindSprite(std::string_view name);
    /// The sprites of one sheet ("icons"). Null when there is no such sheet.
    const Atlas* FindAtlas(std::string_view sheet);
    /// Null, and reported, when there is none.
    const std::filesystem::path* SoundFile(std::string_view name);

    /// Logs an error the first time something is asked for that the assets lack.
    void ReportMissing(std::string_view kind, std::string_view name);
    const std::set<std::string>& Missing() const { return missing; }

    /// After a scene has gone: frees the atlas pages that the next drawn frame does not use.
    void TrimAfterNextDraw() { trimPending = true; }
    void OnFrameDrawn();

private:
    static std::filesystem::path IndexFile(const std::filesystem::path& folder, std::string_view sheet);
    std::unique_ptr<Atlas> LoadAtlas(std::string_view sheet) const;

    std::filesystem::path folder;
    StringMap<std::unique_ptr<Atlas>> atlases;
    StringMap<std::optional<std::filesystem::path>> sounds;
    std::set<std::string> missing;
    bool trimPending = false;
};

}  // namespace engine
