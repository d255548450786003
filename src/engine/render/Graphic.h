#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that draws.
class Graphic : public Component {
public:
    /// Draws in the node's own pixels. It must not change the scene, and is never called in a run without a display.
    virtual void Draw(Painter& painter) = 0;

    /// Multiplies all that the component draws.
    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }

private:
    Color tint;
};

}  // namespace engine
