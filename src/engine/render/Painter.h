#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/HeldBackdrop.h"
#include "engine/render/Sprite.h"
#include "engine/render/StillLayer.h"
#include "engine/scene/Stage.h"
#include "platform/media/Renderer.h"

namespace engine {

using platform::Blend;

/// Draws the application: it has each `Graphic` add its shapes, back to front, and merges those that share a
/// texture into one batch, unless another shape lies between them. Shapes are given in the pixels of the graphic's
/// node. A sprite that lets nothing through, drawn at full strength, is drawn without blending.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Draws one whole frame.
    void Paint(platform::Renderer& renderer);
    /// Display pixels that the last frame covered in one layer of the stage: blended with what lay beneath, or
    /// written over it. A turned shape counts the rectangle around it, and clearing the display is not counted.
    struct Fill {
        int layer = 0;
        double blended = 0;
        double written = 0;
    };

    /// The batches that the last frame took.
    size_t BatchCount() const { return batchCount; }
    /// From the back layer to the front, leaving out layers that drew nothing.
    std::span<const Fill> Fills() const { return fills; }

    /// At its natural size, with its pivot at the origin of `placement`.
    void DrawSprite(const Sprite& sprite, const Affine& placement = {}, Color color = {});
    /// Stretched over `area`, keeping any nine-slice borders. Only what lies in `visible` is drawn.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Rect& visible, Color color = {});
    /// A plain colour when `texture` is null. `uv.min` goes with `area.min`.
    void DrawQuad(Texture* texture, const Rect& area, const Rect& uv, Color color = {});
    void FillRect(const Rect& area, Color color) { DrawQuad(nullptr, area, {}, color); }
    /// Triangles that share the first corner.
    void DrawFan(Texture* texture, std::span<const Corner> corners, Color color = {});
    /// Holds for the rest of this graphic.
    void SetBlend(Blend mode) { blend = mode; }

    /// From the node's pixels to the display.
    const Affine& ToDisplay() const { return toDisplay; }
    /// Display pixels for each of the node's pixels.
    float PixelScale() const { return std::sqrt(std::abs(toDisplay.Determinant())); }

private:
    struct Batch {
        Texture* texture = nullptr;
        platform::PixelRect clip;
        Blend blend{};
        /// Around all its shapes, on the display.
        Rect bounds;
        /// The sum of its shapes' areas, so more than `bounds` where they overlap.
        float drawn = 0;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };

    using Items = std::span<const Stage<Graphic>::Item>;
    using Batches = std::span<const Batch>;

    void Paint(const Stage<Graphic>::Item& item, const Affine& worldToDisplay);
    bool CoversDisplay() const;
    /// Paints the layer that is the first item and all that lies beneath it; gives how many items that took.
    size_t PaintStill(platform::Renderer& renderer, StillLayer& layer, Items items, const Affine& worldToDisplay);
    /// Shows the backdrop's picture in place of all that has been drawn so far, taking a new one where needed.
    void PaintHeld(platform::Renderer& renderer, HeldBackdrop& backdrop, const Stage<Graphic>::Item& item,
                   const Affine& worldToDisplay);
    /// Shows `picture` at `area` in place of the batches from `first` on, unblended. The caller counts the fill that
    /// this spares.
    void ShowPicture(Texture& picture, const platform::PixelRect& area, size_t first);
    /// Draws the shapes onto the bare display and reads them back. Without shapes there is no picture.
    void DrawPicture(platform::Renderer& renderer, StillLayer& layer, Batches shapes);
    /// Draws the shapes onto the bare display and reads `area` back; empty if it cannot be read.
    platform::Bitmap DrawAndRead(platform::Renderer& renderer, Batches shapes, const platform::PixelRect& area);
    static std::uint64_t Digest(Batches shapes);
    /// Tells apart frames whose shapes differ other than by where they lie and how opaque they are. The texture does
    /// not count, since a sprite's small one has the look of its large one.
    static std::uint64_t Look(Batches shapes);
    void Begin(const Graphic& graphic, const Placement& placement, const Affine& worldToDisplay);
    /// Keeps later shapes out of the batches made so far; gives their number.
    size_t Seal() { return sealed = batchCount; }
    void Submit(platform::Renderer& renderer, std::span<const Batch> drawn);
    Texture* TextureFor(const Sprite& sprite, float scale) const;
    /// A shape of `sprite`, if it is one, which is drawn unblended where it is opaque.
    void DrawShape(Texture* texture, const Sprite* sprite, std::span<const Corner> corners, Color color);
    Batch& BatchFor(Texture* texture, Blend mode, const Rect& bounds);
    void AddFill(Blend mode, double pixels);

    Stage<Graphic> stage;
    /// The first `batchCount` are in use; the others keep their memory for later frames.
    std::vector<Batch> batches;
    size_t batchCount = 0;
    size_t sealed = 0;
    std::vector<Fill> fills;
    int stageLayer = 0;
    Affine toDisplay;
    Color tint;
    platform::PixelRect clip;
    Blend blend = Blend::Normal;
};

}  // namespace engine
