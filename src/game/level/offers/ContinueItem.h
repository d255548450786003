#pragma once

#include "engine/text/Localization.h"

namespace game {

/// One of the three items that keep a lost level going: what it is called and what it does, in full or as the smaller
/// gift for a video.
class ContinueItem {
public:
    enum class Strength { Full, Video };

    explicit ContinueItem(int id) : id(id) {}

    /// Why play has stopped.
    engine::Loc Reason() const;
    engine::Loc Effect(Strength strength = Strength::Full) const;
    /// Lets the level go on, and reports the use.
    void Apply(Strength strength = Strength::Full) const;

    const int id;
};

}  // namespace game
