#pragma once

#include "bake/Sprite.h"

namespace bake {

/// Packs the sprites and writes the index NAME.json with its pages NAME.0.png, NAME.1.png ... beside it.
void WriteAtlas(std::vector<Sprite> sprites, const std::filesystem::path& indexFile);

}  // namespace bake
