/*
 * Animates a pig made of one picture under the component's node. Moves and squashes act on the
 * figure, while rubies, hammer, shards and the ruby pile hang on the node itself, so they are not
 * distorted with it. Smash leads into Shatter, which hides the figure for good as far as this code
 * goes.
 */
#include "game/shop/piggy/Pig.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/shop/PackLayout.h"
#include "game/shop/piggy/PiggyBank.h"

namespace game {
namespace {

constexpr Vec2 kSlot{-52, 246};
constexpr Vec2 kBelly{0, 140};
/// The glaze of each level, for its shards.
constexpr std::uint32_t kGlazes[] = {0xfba5bc, 0xfdba8a, 0x8ce3c2, 0xaad8f8, 0xd4b7f8, 0xe28d58, 0xced8de, 0xfac741};

float Chance(float from, float to) {
    return Random::Cosmetic().Range(from, to);
}

void ThrowShard(Node& parent, Color glaze) {
    constexpr float kFall = 900;
    Image& image = ui::AddIcon(parent, "shop/piggy/shard", Chance(50, 100));
    image.SetTint(glaze);
    Node& shard = image.GetNode();
    const Vec2 start = kBelly + Vec2{Chance(-130, 130), Chance(-70, 90)};
    // The sideways speed grows with the distance from the middle, so shards burst outwards: one
    // that starts at x = 100 moves right at 300, one at -100 moves left.
    const Vec2 speed{start.x * 3, Chance(350, 750)};
    const float turn = Chance(-500, 500);
    const auto fly = [=, &shard](float t) {
        // At t = 0.5 a shard thrown up at 500 has risen 250 and fallen 225, so it is 25 above its
        // start, with an alpha of 0.875.
        shard.SetPosition(start + speed * t - Vec2{0, kFall * t * t}).SetRotation(turn * t).SetAlpha(1 - t * t * t);
    };
    Animate(shard).Run(0.9f, Ease::Linear, fly).Call([&shard] { shard.Destroy(); });
}

}  // namespace

Pig& Pig::AddTo(Node& parent) {
    Pig& pig = parent.AddChild("Pig").Add<Pig>();
    pig.figure = ui::AddPicture(pig.GetNode(), PiggyBank::Sprite()).GetNode();
    return pig;
}

void Pig::JumpIn() {
    figure->SetPosition(Vec2{0, 800});
    // The hop starts on landing, so its sound and squash mark the impact.
    Animate(this, "move").MoveTo(figure, {}, 0.35f, Ease::QuadIn).Call([this] { Hop(); });
}

void Pig::Hop() {
    AudioController::PlaySfx("sfx/piggy");
    Squash(0.22f);
    Animate(this, "move").Wait(0.1f).MoveTo(figure, {0, 80}, 0.2f).MoveTo(figure, {}, 0.45f, Ease::BounceOut);
}

void Pig::Squash(float depth) {
    // A depth of 0.22 makes the figure 1.22 wide and 0.78 high at once; only the return to 1 is
    // animated.
    figure->SetScale(Vec2{1 + depth, 1 - depth});
    Animate(this, "squash").ScaleTo(figure, 1, 0.25f, Ease::BackOut);
}

void Pig::Swallow(float seconds) {
    constexpr float kInterval = 0.08f;
    // One second gives 12 rubies. The last begins to fall at 0.88 seconds and so lands after the
    // given time is over; a time below 0.08 gives none.
    for (int i = 0; i < static_cast<int>(seconds / kInterval); ++i) {
        Node& ruby = ui::AddIcon(GetNode(), "icons/ruby", 64).GetNode().SetAlpha(0);
        ruby.SetPosition(kSlot + Vec2{Chance(-220, 270), 160});
        Tween& fall = Animate(ruby).Wait(static_cast<float>(i) * kInterval).FadeTo(ruby, 1, kInterval);
        fall.With().MoveTo(ruby, kSlot, 0.35f, Ease::BackIn).Call([this, &ruby] {
            ruby.Destroy();
            Squash(0.05f);
        });
    }
}

Routine Pig::Smash(int rubies) {
    constexpr int kBlows = 3;
    constexpr float kRaised = -20;
    constexpr float kStruck = 78;
    Node& hammer = ui::AddPicture(GetNode(), "shop/piggy/hammer").GetNode().SetPosition(Vec2{230, 280});
    // The cracks belong to the figure, so they squash with it and vanish when it is hidden.
    Node& cracks = ui::AddPicture(*figure, "shop/piggy/cracks").GetNode().SetAlpha(0);
    ui::PopIn(hammer);
    for (int blow = 1; blow <= kBlows; ++blow) {
        co_await Finished(
            Animate(hammer).RotateTo(hammer, kRaised, 0.35f).RotateTo(hammer, kStruck, 0.1f, Ease::QuadIn));
        AudioController::PlaySfx("sfx/chop");
        // The first blow shows the cracks at half strength and the second in full. The third leads
        // straight to Shatter.
        cracks.SetAlpha(static_cast<float>(blow) / (kBlows - 1));
        Squash(0.16f);
    }
    hammer.Destroy();
    Shatter(rubies);
}

void Pig::Shatter(int rubies) {
    constexpr int kShards = 16;
    AudioController::PlaySfx("sfx/box_open");
    figure->SetActive(false);
    ui::PopIn(AddRubyPile(GetNode(), rubies, 380).GetNode().SetPosition(kBelly));
    // The level must lie between 1 and 8 to index the glazes. It is read now, whereas the picture
    // was chosen in AddTo, so a change of level in between would give shards of another colour.
    const Color glaze = Color::Hex(kGlazes[DataController::Instance().PbLevel() - 1]);
    for (int i = 0; i < kShards; ++i) ThrowShard(GetNode(), glaze);
    ui::ThrowConfetti();
}

}  // namespace game
