#pragma once

#include "bake/Sprite.h"

namespace bake {

/// One picture of all the sprites, for their artist: each with its name, its size and a cross at its pivot.
Bitmap DrawContactSheet(std::vector<Sprite> sprites);

}  // namespace bake
