/*
 * Plays by asking a bot before each step where to tap, and tapping there or letting the session
 * step on, until the caller's condition holds.
 */
#include "playtest/bot/Autoplay.h"

#include "game/level/GameController.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"

namespace playtest {

using namespace game;

namespace {

void PlayUntil(Session& session, Bot bot, const std::function<bool()>& isOver) {
    while (!isOver()) {
        const auto point = bot.NextTap();
        point ? session.TapAt(*point) : session.Step();
    }
}

}  // namespace

void Autoplay(Session& session) {
    constexpr double kLongestPlay = 400;
    session.WaitUntil([] { return Find<GameController>() != nullptr; }, "a level");
    const Ref<GameController> game = Find<GameController>();
    const double deadline = Time::RealNow() + kLongestPlay;
    PlayUntil(session, Bot(), [&] {
        if (Time::RealNow() > deadline) Fail("the level does not end; the screen is {}", DescribeScreen());
        // The controller may be gone by now, so it is tested before its fields are read. The end
        // of the game alone does not stop play: a panel has to be open as well.
        return !game || game->waiting || (game->isEndGame && !OpenPanels().empty());
    });
}

void AutoplayFor(Session& session, float seconds, float tapsPerSecond) {
    const double end = Time::RealNow() + seconds;
    PlayUntil(session, Bot(tapsPerSecond), [end] { return Time::RealNow() >= end; });
}

}  // namespace playtest
