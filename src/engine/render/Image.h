#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "platform/media/Renderer.h"

namespace engine {

/// Shows a sprite, in the world or on a canvas. On a node without a size it has its natural size and its own pivot.
/// On a node with a size it fills that rectangle: a nine-slice sprite by stretching, any other keeping its shape.
class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    /// The way a partly filled image grows. The radial kinds start at twelve o'clock.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    explicit Image(std::string_view spriteName = {}) : sprite(engine::GetSprite(spriteName)) {}
    /// A rectangle of plain colour.
    explicit Image(Color color) : solid(true) { SetTint(color); }

    const Sprite* GetSprite() const { return sprite; }
    Image& SetSprite(std::string_view name) { return SetSprite(engine::GetSprite(name)); }
    Image& SetSprite(const Sprite* newSprite);
    /// Shows a picture that is not in an atlas, such as a download or a video frame.
    Image& SetTexture(std::shared_ptr<Texture> newTexture);
    /// Gives the node the sprite's size.
    Image& UseNativeSize();
    Image& SetFit(Fit newFit);
    Image& SetBlend(platform::Blend mode);

    Image& SetFill(Fill direction);
    /// Clamped to 0 to 1.
    Image& SetFillAmount(float amount);

    /// Where the whole sprite lies, in the node's pixels.
    Rect DrawnRect() const;
    void Draw(Painter& painter) override;

private:
    struct OwnPicture {
        std::shared_ptr<Texture> texture;
        Sprite sprite;
    };

    Rect FilledPart(const Rect& area) const;
    void DrawSector(Painter& painter, const Rect& area) const;

    const Sprite* sprite = nullptr;
    std::unique_ptr<OwnPicture> ownPicture;
    Fit fit = Fit::Contain;
    Fill fill = Fill::Right;
    platform::Blend blend = platform::Blend::Normal;
    float fillAmount = 1;
    bool solid = false;
};

}  // namespace engine
