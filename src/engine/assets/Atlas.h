#pragma once

#include <deque>
#include <vector>

#include "engine/core/StringMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// The sprites of one baked sheet, and the pages they lie on.
class Atlas {
public:
    /// Reads the baker's index. Throws when it is malformed.
    Atlas(std::string_view sheet, std::string_view indexText, const std::filesystem::path& pageFolder);

    /// The page files that a baker's index names. Throws when it is malformed.
    static std::vector<std::filesystem::path> PageFiles(std::string_view indexText,
                                                        const std::filesystem::path& pageFolder);

    const Sprite* Find(std::string_view id) const;
    const StringMap<Sprite>& Sprites() const { return sprites; }
    void ReleaseIdlePages();

private:
    std::deque<Texture> pages;
    std::deque<Texture> smallPages;
    StringMap<Sprite> sprites;
};

}  // namespace engine
