#include "playtest/bot/Bot.h"

#include "game/level/GameController.h"

namespace playtest {

using namespace game;

namespace {

constexpr double kReactionSeconds = 0.3;
constexpr double kLookSeconds = 0.1;
constexpr double kDoubleTapGap = 1 / Bot::kFullPace;
/// Frames do not fall exactly on the moments that the bot waits for.
constexpr double kSlack = 1e-4;

}  // namespace

std::optional<Vec2> Bot::NextTap() {
    const double now = Time::RealNow() + kSlack;
    if (now < nextLook) return std::nullopt;
    nextLook = Time::RealNow() + kLookSeconds;
    if (secondTap) return std::exchange(secondTap, std::nullopt);

    const std::vector<Target> targets = Look();
    std::map<const Object*, double> stillWanted;
    for (const Target& target : targets) {
        stillWanted[target.subject] = wantedSince.emplace(target.subject, Time::RealNow()).first->second;
    }
    wantedSince = std::move(stillWanted);
    if (now < nextTap) return std::nullopt;

    for (const Target& target : targets) {
        if (now - wantedSince[target.subject] < kReactionSeconds) continue;
        nextTap = Time::RealNow() + secondsPerTap * (target.isDouble ? 2.f : 1.f);
        // There is no use in looking until just in time to react.
        nextLook = std::max(nextLook, nextTap - kReactionSeconds);
        wantedSince.clear();
        if (target.isDouble) {
            secondTap = target.point;
            nextLook = Time::RealNow() + kDoubleTapGap;
        }
        return target.point;
    }
    return std::nullopt;
}

std::vector<Bot::Target> Bot::Look() {
    std::vector<Target> targets;
    if (Time::Scale() == 0) {
        // A tutorial has stopped the game, and its hand shows the way on.
        if (const Node* shown = FindNode("TutorialTarget")) targets.push_back({shown, shown->WorldPosition().XY()});
        return targets;
    }
    const Kitchen* kitchen = Find<Kitchen>();
    if (!kitchen || !CurrentGame().isPlaying) return targets;
    for (const Wish& wish : Planner(*kitchen).Wishes()) {
        targets.push_back({wish.station, wish.station->GetNode().WorldPosition().XY(), wish.isDouble});
    }
    return targets;
}

}  // namespace playtest
