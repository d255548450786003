#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/PaintCheck.h"
#include "engine/render/Sprite.h"
#include "engine/render/StillPicture.h"
#include "engine/scene/Stage.h"
#include "platform/media/Renderer.h"

namespace engine {

using platform::Blend;

/// Draws the application: it has each `Graphic` add its shapes, back to front, and merges those that share a
/// texture into one batch, unless another shape lies between them. Shapes are given in the pixels of the graphic's
/// node. A sprite that lets nothing through, drawn at full strength, is drawn without blending. What stands still is
/// shown as one picture (`StillPicture`), and so is all that lies beneath a fully shown `HeldBackdrop`. The last frame
/// is kept (`KeptFrame`), and a calm frame draws again only where something changed.
class Painter : private KeptFrame::Frame, private PaintCheck::Frame {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Draws one whole frame.
    void Paint(platform::Renderer& renderer);
    /// From now on, asks `isSizeShown` whether the window system gives the display the size that the frame is drawn
    /// for: before a picture of what stands still is drawn, and once it is read back. While it does not, the display
    /// holds what the driver left of another size, so no picture is taken from it, and one read then is not kept.
    void AskSizeShown(std::function<bool()> isSizeShown) { sizeShown = std::move(isSizeShown); }
    /// From now on, checks each frame that is not drawn whole against drawing it whole (`PaintCheck`), into `file`.
    /// The check asks `isSizeShown`, or else what `AskSizeShown` gave.
    void CheckInto(const std::filesystem::path& file, std::function<bool()> isSizeShown = {}) {
        if (!isSizeShown) isSizeShown = [this] { return IsSizeShown(); };
        check = std::make_unique<PaintCheck>(file, std::move(isSizeShown));
    }
    /// Null unless frames are checked.
    const PaintCheck* Check() const { return check.get(); }
    /// Display pixels that the last frame covered in one layer of the stage: blended with what lay beneath, or
    /// written over it. A turned shape counts the rectangle around it, and clearing the display is not counted. A
    /// still picture counts in the layer of the first graphic that it shows.
    using Fill = LayerFill;

    /// The batches that the last frame took.
    size_t BatchCount() const { return drawnBatches; }
    /// From the back layer to the front, leaving out layers that drew nothing.
    std::span<const Fill> Fills() const { return composed.fills; }

    /// One shape that the last frame drew, on the display: a fan of triangles that share the first corner.
    struct DrawnShape {
        const Graphic* graphic = nullptr;
        Texture* texture = nullptr;
        platform::PixelRect clip;
        Blend blend{};
        std::span<const platform::Vertex> corners;
    };
    /// All that the graphics drew in the last frame, back to front, whether the still picture showed it or not.
    std::vector<DrawnShape> DrawnShapes() const;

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
    /// One shape as it falls on the display: its corners are in `corners`.
    struct Shape {
        Texture* texture = nullptr;
        platform::PixelRect clip;
        Blend blend{};
        Rect bounds;
        int layer = 0;
        size_t firstCorner = 0;
        size_t cornerCount = 0;
    };

    struct Batch {
        Texture* texture = nullptr;
        platform::PixelRect clip;
        Blend blend{};
        /// Around all its shapes, on the display.
        Rect bounds;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };

    /// The batches that draw what is composed, and their fill.
    struct Composition {
        /// The first `count` are in use; the others keep their memory for later frames.
        std::vector<Batch> batches;
        size_t count = 0;
        std::vector<Fill> fills;
    };

    using Batches = std::span<const Batch>;

    /// Has each graphic add its shapes, and notes what it drew.
    void Record();
    void Record(const Stage<Graphic>::Item& item, const Affine& worldToDisplay, bool hidden);
    /// What a frame's batches draw: the frame with the still picture in place of the drawings that it shows, the
    /// drawings chosen for a new picture, or the frame drawn whole. Only what lies in `within` is drawn, if given.
    enum class Composing { Frame, Picture, Whole };
    using Parts = std::span<const platform::PixelRect>;
    void Compose(Composition& into, Composing what, std::optional<Parts> within = std::nullopt);
    void AddDrawing(Composition& into, const Drawing& drawing, Composing what, std::optional<Parts> within);
    /// Adds what of `shape` lies in `part`: cut to it, if it is an upright rectangle, or else clipped to it.
    void AddPiece(Composition& into, const Shape& shape, const platform::PixelRect& part);
    void AddToBatches(Composition& into, const Shape& shape, std::span<const platform::Vertex> shown);
    void AddToBatches(Composition& into, const Shape& shape) { AddToBatches(into, shape, CornersOf(shape)); }
    std::span<const platform::Vertex> CornersOf(const Shape& shape) const {
        return std::span(corners).subspan(shape.firstCorner, shape.cornerCount);
    }
    /// Shows the still picture unblended, in the first batch, where it lies within `within`, if given.
    void ShowPicture(Composition& into, Texture& picture, std::optional<Parts> within);
    bool CoversDisplay() const;
    /// The fill of drawing this frame whole.
    double WholeFill() const;
    size_t BatchesIn(Parts parts) override;
    size_t DrawIn(platform::Renderer& renderer, Parts parts) override;
    void CountIn(std::span<const platform::PixelRect> parts, std::vector<Fill>& counted) const override;
    void Upload(platform::Renderer& renderer) override;
    bool IsCovered() const override { return covered; }
    /// Draws the batches onto the bare display and reads `area` back; empty if it cannot be read.
    platform::Bitmap DrawAndRead(platform::Renderer& renderer, const platform::PixelRect& area);
    /// Whether the frame shows a held picture beneath a shade.
    bool IsHeld() const;
    PaintCheck::Kind Drawn() const override;
    platform::Bitmap Shown(platform::Renderer& renderer) override;
    void FindFrozen(std::vector<Rect>& frozen) const override;
    void FindCut(std::vector<platform::PixelRect>& cut) const override;
    void DrawWhole(platform::Renderer& renderer, platform::DeviceTexture* into, Parts frozen) override;
    static platform::PixelRect DisplayPixels();
    bool IsSizeShown() const { return !sizeShown || sizeShown(); }
    std::uint64_t Digest(const Drawing& drawing) const;
    /// Tells apart what the hidden drawings show, other than by where they lie and how opaque they are. The texture
    /// does not count, since a sprite's small one has the look of its large one.
    HeldLook HiddenLook() const;
    void Begin(const Graphic& graphic, const Placement& placement, const Affine& worldToDisplay);
    void Submit(platform::Renderer& renderer, const Composition& composition);
    Texture* TextureFor(const Sprite& sprite, float scale) const;
    /// A shape of `sprite`, if it is one, which is drawn unblended where it is opaque.
    void DrawShape(Texture* texture, const Sprite* sprite, std::span<const Corner> corners, Color color);
    Batch& BatchFor(Composition& into, Texture* texture, Blend mode, const Rect& bounds);
    static void AddFill(std::vector<Fill>& counted, int layer, Blend mode, double pixels);

    Stage<Graphic> stage;
    /// What this frame drew, graphic by graphic, and all its shapes and their corners.
    std::vector<Drawing> drawings;
    std::vector<Shape> shapes;
    std::vector<platform::Vertex> corners;
    /// For a moment: the parts of the display near a drawing, and the pieces of the still picture shown.
    std::vector<platform::PixelRect> nearParts;
    std::vector<platform::PixelRect> picturePieces;
    StillPicture still;
    KeptFrame kept;
    /// Whether the still picture covers the display in this frame, so that nothing need be cleared.
    bool covered = false;
    /// What the frame draws; its fill is the last frame's.
    Composition composed;
    /// What the check draws, apart, so that the frame's own batches and fill stay as they were.
    Composition checking;
    /// The batches that the last frame drew, on the display and into the kept frame.
    size_t drawnBatches = 0;
    std::function<bool()> sizeShown;
    std::unique_ptr<PaintCheck> check;
    std::uint64_t framesPainted = 0;
    /// The backdrop of the shade that holds what lies beneath it in this frame, if any.
    const Graphic* holder = nullptr;
    int stageLayer = 0;
    Affine toDisplay;
    Color tint;
    platform::PixelRect clip;
    Blend blend = Blend::Normal;
};

}  // namespace engine
