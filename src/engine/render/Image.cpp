/*
 * Turns a sprite, a texture or a plain colour into one painter call. The setters only store state
 * and return the image for chaining; nothing is worked out until Draw. Draw takes the rectangle
 * that the whole sprite covers from DrawnRect, then either cuts it along one axis with FilledPart
 * or draws a partial radial fill as a fan.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

Image& Image::SetSprite(const Sprite* newSprite) {
    sprite = newSprite;
    return *this;
}

Image& Image::SetTexture(std::shared_ptr<Texture> newTexture) {
    if (!newTexture) return SetSprite(nullptr);
    // The raw pointer is taken before the move below empties `newTexture`; `ownPicture` then holds
    // the texture for as long as its sprite points to it.
    const Sprite whole{.texture = newTexture.get(), .bounds = Rect::Around({}, newTexture->Size())};
    ownPicture = std::make_unique<OwnPicture>(OwnPicture{std::move(newTexture), whole});
    return SetSprite(&ownPicture->sprite);
}

Image& Image::UseNativeSize() {
    if (sprite) GetNode().SetSize(sprite->Size());
    return *this;
}

Image& Image::SetFit(Fit newFit) {
    fit = newFit;
    return *this;
}

Image& Image::SetBlend(platform::Blend mode) {
    blend = mode;
    return *this;
}

Image& Image::SetFill(Fill direction) {
    fill = direction;
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // NaN fails the comparison, so it becomes 0 as negative amounts do.
    fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
    return *this;
}

Rect Image::DrawnRect() const {
    const Rect area = GetNode().LocalRect();
    if (!sprite) return area;
    if (area.Size() == Vec2{}) return sprite->bounds;
    if (fit == Fit::Stretch || sprite->IsSliced()) return area;
    // A 50 by 50 sprite in a 200 by 100 node gives ratios 4 and 2: Contain draws it 100 by 100,
    // Cover 200 by 200.
    const auto [least, most] = std::minmax({area.Size().x / sprite->Size().x, area.Size().y / sprite->Size().y});
    return Rect::Around(area.Centre(), sprite->Size() * (fit == Fit::Contain ? least : most));
}

void Image::Draw(Painter& painter) {
    if (fillAmount == 0 || (!sprite && !solid)) return;
    painter.SetBlend(blend);
    const Rect area = DrawnRect();
    const bool isRadial = fill == Fill::Clockwise || fill == Fill::CounterClockwise;
    if (isRadial && fillAmount < 1) return DrawSector(painter, area);
    if (!sprite) return painter.FillRect(FilledPart(area), {});
    const bool isCropped = fit == Fit::Cover && GetNode().Size() != Vec2{};
    // Cover overflows the node, so the fill is measured over the node's rectangle, which also
    // crops the sprite.
    painter.DrawSprite(*sprite, area, FilledPart(isCropped ? GetNode().LocalRect() : area));
}

Rect Image::FilledPart(const Rect& area) const {
    switch (fill) {
        case Fill::Right: return {area.min, area.At({fillAmount, 1})};
        case Fill::Left: return {area.At({1 - fillAmount, 0}), area.max};
        case Fill::Up: return {area.min, area.At({1, fillAmount})};
        case Fill::Down: return {area.At({0, 1 - fillAmount}), area.max};
        default: return area;
    }
}

// A fan from the centre through every eighth of a turn, which takes in the rectangle's corners.
void Image::DrawSector(Painter& painter, const Rect& area) const {
    constexpr int kEighths = 8;
    const Rect uv = sprite ? sprite->uv : Rect{};
    // Room for the centre, at most eight eighths and the final rim point.
    std::array<Painter::Corner, kEighths + 2> corners{{{area.Centre(), uv.Centre()}}};
    size_t count = 1;
    const auto addRim = [&](float turns) {
        const Vec2 ray{std::sin(turns * 2 * kPi) * (fill == Fill::Clockwise ? 1.f : -1.f), std::cos(turns * 2 * kPi)};
        // Dividing by the longer component pushes the ray out to the rectangle's edge; an eighth
        // of a turn lands on a corner.
        const Vec2 share = anchor::kCentre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        corners.at(count++) = {area.At(share), uv.At(share)};
    };
    // The strict comparison keeps the end from being added twice: 0.25 adds eighths 0 and 1, then
    // the rim at 0.25.
    for (int eighth = 0; static_cast<float>(eighth) < fillAmount * kEighths; ++eighth) {
        addRim(static_cast<float>(eighth) / kEighths);
    }
    addRim(fillAmount);
    painter.DrawFan(sprite ? sprite->texture : nullptr, {corners.data(), count});
}

}  // namespace engine
