#pragma once

#include "engine/core/Ref.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {

/// What all texts of an application share.
class Fonts : public Object {
public:
    Fonts();
    static Fonts& Get();

    Typeface typeface;
    GlyphAtlas atlas;
    /// How often a text has been broken into lines.
    std::uint64_t layoutCount = 0;

private:
    void FollowLanguage();
};

}  // namespace engine
