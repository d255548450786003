/*
 * Plays the game with weighted random inputs and collects what goes wrong. RunMonkeys splits the
 * inputs among workers, each with a Monkey, a seed and a session of its own, and merges their
 * findings. Within a Monkey, Play repeats PerformOne, which draws an antic, performs it, waits
 * briefly and calls Check; now and then ReachMenu has to find its way back to the main menu.
 * Problems travel as exceptions up to Play, which records them with the trail of recent inputs.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <deque>
#include <map>

#include "engine/scene/Stage.h"
#include "game/data/DataController.h"
#include "game/data/SaveFile.h"
#include "game/frame/SceneNames.h"
#include "game/level/GameController.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "playtest/Failure.h"
#include "playtest/Progress.h"
#include "playtest/Sight.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Workers.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kInputsBetweenEscapes = 250;
constexpr int kEscapeAttempts = 1500;
constexpr size_t kRememberedInputs = 12;

// Crosses from worker to parent as JSON, so a member left out of Fields would be lost in the
// merge.
struct Findings {
    int inputs = 0;
    std::vector<std::string> errors;
    std::vector<std::string> stuck;
    /// Scenes and panels, with the inputs that each got.
    std::map<std::string, int> screens;

    void Fields(auto& field) {
        field("inputs", inputs);
        field("errors", errors);
        field("stuck", stuck);
        field("screens", screens);
    }
};

class Monkey {
public:
    // The findings belong to the caller, and the session and the antics' draws start from the same
    // seed.
    Monkey(const SessionOptions& options, Findings& findings)
        : session(options), random(options.seed), findings(findings) {}

    /// Returns early at the first finding.
    void Play(const std::string& progress, int inputs);

private:
    struct Antic {
        int weight;
        const char* name;
        void (Monkey::*perform)();
    };

    void PerformOne();
    void Check();
    void Quit();
    void CheckSaves() const;
    bool ReachMenu();
    std::string Trail() const;

    // Spread evenly over the canvas, whose centre is the origin here.
    Vec2 AnyPoint() { return CanvasToWorld(kCanvasSize * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}); }
    Vec2 AnyTarget();
    void TapTarget() { session.TapAt(AnyTarget()); }
    void TapAnywhere() { session.TapAt(AnyPoint()); }
    void DoubleTap();
    void Drag();
    void Back() { session.Back(); }
    void Linger() { session.Wait(random.Range(1.f, 6.f)); }
    void Cook();
    void Pause();
    void JumpClock();
    void Restart();
    // Only a draw of 0 out of 0 to 3 turns the network off, so it is on three times in four.
    void SwitchNetwork() { session.SetNetwork(random.Range(0, 4) != 0); }
    void SwitchAds();

    Session session;
    RandomStream random;
    Findings& findings;
    std::deque<std::string> trail;
};

void Monkey::Play(const std::string& progress, int inputs) {
    try {
        if (!progress.empty()) session.SetUp([&progress] { AdvanceSaveTo(ParseLevelName(progress)); });
        Restart();
        for (int done = 1; findings.inputs < inputs; ++done) {
            ++findings.inputs;
            PerformOne();
            const bool isLast = findings.inputs >= inputs;
            // The last input is followed by an escape too: 600 inputs are checked after 250, 500
            // and 600.
            if ((done % kInputsBetweenEscapes == 0 || isLast) && !ReachMenu())
                return findings.stuck.push_back(Trail() + DescribeScreen());
        }
        // Inside the try, so that a damaged save found on quitting is recorded like any other
        // error.
        Quit();
    } catch (const std::exception& failure) {
        findings.errors.push_back(Trail() + failure.what());
    }
}

void Monkey::PerformOne() {
    static constexpr Antic kAntics[] = {
        {600, "tap", &Monkey::TapTarget},
        {60, "stray tap", &Monkey::TapAnywhere},
        {90, "double tap", &Monkey::DoubleTap},
        {40, "drag", &Monkey::Drag},
        {80, "back", &Monkey::Back},
        {50, "wait", &Monkey::Linger},
        {30, "cook", &Monkey::Cook},
        {15, "pause", &Monkey::Pause},
        {10, "clock", &Monkey::JumpClock},
        {3, "restart", &Monkey::Restart},
        {7, "network", &Monkey::SwitchNetwork},
        {15, "ads", &Monkey::SwitchAds},
    };
    int total = 0;
    for (const Antic& antic : kAntics) total += antic.weight;
    const Antic* antic = kAntics;
    // Walks the table, taking off each weight that the draw reaches. The weights add up to 1000; a
    // draw of 700 leaves 100 after "tap" and 40 after "stray tap", which is below 90, so it picks
    // "double tap". As the draw is below the total, the walk can't pass the end.
    for (int draw = random.Range(0, total); draw >= antic->weight; ++antic) draw -= antic->weight;

    const std::vector<std::string> panels = OpenPanels();
    const std::string screen = panels.empty() ? Scenes().ActiveSceneName() : panels.back();
    ++findings.screens[screen];
    // Noted before the antic runs, so that a failure names the input that caused it and AnyTarget
    // can add its target to this entry.
    trail.push_back(fmt::format("{} in {}", antic->name, screen));
    if (trail.size() > kRememberedInputs) trail.pop_front();
    (this->*antic->perform)();
    // Mostly quick, to land inside transitions.
    session.Wait(random.Value() * random.Value());
    Check();
}

void Monkey::Check() {
    // An input may have asked the game to quit. The game is then started again, which checks the
    // saves, and play goes on.
    if (App().IsQuitRequested()) return Restart();
    const game::DataController& data = game::DataController::Instance();
    if (!data.IsLoaded()) return;
    if (data.Gold() < 0 || data.Ruby() < 0 || data.Energy() < 0) {
        Fail("gold {}, rubies {}, energy {}", data.Gold(), data.Ruby(), data.Energy());
    }
    for (const int item : data.GetAllItemIds()) {
        if (data.GetItemQuantity(item) < 0) Fail("{} of item {}", data.GetItemQuantity(item), item);
    }
}

void Monkey::Quit() {
    session.Quit();
    CheckSaves();
}

// Reads the saves as the next start will. A damaged one would be kept aside there, and the player's progress lost.
void Monkey::CheckSaves() const {
    for (const char* name : {game::kSaveFileName, game::kEventSaveFileName}) {
        const std::filesystem::path file = session.DataFolder() / name;
        // A save that has not been written yet is no error.
        if (!platform::FileExists(file)) continue;
        try {
            const std::optional<std::string> bytes = platform::ReadFile(file);
            if (!bytes) Fail("{} cannot be read", name);
            game::DecodeSave(*bytes);
        } catch (const platform::JsonError& error) {
            Fail("{} is damaged: {}", name, error.what());
        }
    }
}

// As a lost player would: the back key, whatever can be tapped, and cooking when there is a level to finish.
bool Monkey::ReachMenu() {
    for (int attempt = 0; attempt < kEscapeAttempts; ++attempt) {
        // The scene alone is not enough: a panel in front, or fewer than two things to tap, means
        // that the menu is not reached yet.
        if (IsInScene(game::kMainMenuScene) && OpenPanels().empty() && Tappable().size() > 1) return true;
        // Replaces the earlier inputs, so a report from here names only this search and its latest
        // target. It also gives AnyTarget the entry that it appends to.
        trail = {"looking for the menu"};
        // Tapping is listed twice and so makes up half of the attempts.
        constexpr std::array kWays{&Monkey::Back, &Monkey::TapTarget, &Monkey::TapTarget, &Monkey::Cook};
        (this->*kWays.at(random.Range(0, static_cast<int>(kWays.size()))))();
        session.Wait(0.5f);
        Check();
    }
    return false;
}

std::string Monkey::Trail() const {
    return fmt::format("seed {}, input {}, after {}: ", session.Options().seed, findings.inputs,
                       fmt::join(trail, ", "));
}

// Hit testing every area is slow, so this tries them in a random order and stops at the first that can be reached.
Vec2 Monkey::AnyTarget() {
    Stage<TapArea> stage;
    auto candidates = stage.Collect();
    while (!candidates.empty()) {
        const auto candidate = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
        if (const auto point = TapPoint(*candidate->component)) {
            // Needs a non-empty trail, which PerformOne and ReachMenu both see to.
            trail.back() += " on " + candidate->component->GetNode().Name();
            return *point;
        }
        // Each area is tried at most once, so the loop ends even if none can be reached, and a
        // random point is used instead.
        candidates.erase(candidate);
    }
    return AnyPoint();
}

void Monkey::DoubleTap() {
    // Both taps use this one point, even if the first changes what lies under it.
    const Vec2 point = AnyTarget();
    session.TapAt(point);
    session.Wait(random.Range(0.f, 0.25f));
    session.TapAt(point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    session.Drag(from, AnyPoint());
}

void Monkey::Cook() {
    // Outside a running level, or with a panel open, this does nothing, though it still counts as
    // an input.
    const auto* level = Find<game::GameController>();
    if (level && !level->isEndGame && OpenPanels().empty())
        AutoplayFor(session, random.Range(5.f, 60.f), Bot::kFullPace);
}

void Monkey::Pause() {
    constexpr float kLongestAbsence = 7200;
    session.SetPaused(true);
    // The clock moves while the game is paused, so the game finds the whole absence at once when
    // it resumes.
    session.Clock().Advance(random.Range(0.f, kLongestAbsence));
    session.SetPaused(false);
}

void Monkey::JumpClock() {
    // The negative jumps turn the clock back.
    constexpr std::array kJumps{-86400, -600, 600, 3600, 43200, 86400, 8 * 86400};
    session.Clock().Advance(kJumps.at(random.Range(0, static_cast<int>(kJumps.size()))));
}

void Monkey::Restart() {
    // Quitting first means that each restart also checks the saves that the old run left.
    Quit();
    session.WaitUntil([] { return IsInScene(game::kLoginScene); }, "the login screen");
}

void Monkey::SwitchAds() {
    using Outcome = Session::AdOutcome;
    // Reward is listed twice, which gives it two chances in six.
    constexpr std::array kOutcomes{Outcome::Card, Outcome::Reward, Outcome::Reward,
                                   Outcome::Skip, Outcome::Fail,   Outcome::None};
    session.SetAds(kOutcomes.at(random.Range(0, static_cast<int>(kOutcomes.size()))));
}

}  // namespace

platform::Json RunMonkeys(const SessionOptions& session, const MonkeyOptions& options) {
    // A given data folder would be shared by all workers, so then only one plays.
    const int workers = session.dataFolder.empty() ? WorkerCount(options.jobs) : 1;
    const auto playShare = [&](int worker) {
        SessionOptions own = session;
        // Gives each worker a different run; Trail reports this seed, not the one passed in.
        own.seed += worker;
        Findings share;
        // Adding the worker's number before dividing spreads the remainder: 10 inputs among 4
        // workers become 2, 2, 3 and 3.
        Monkey(own, share).Play(options.progress, (options.inputs + worker) / workers);
        return platform::ToJsonText(share);
    };
    Findings all;
    for (const std::string& text : RunWorkers(workers, playShare)) {
        const auto share = platform::FromJsonText<Findings>(text);
        all.inputs += share.inputs;
        all.errors.insert(all.errors.end(), share.errors.begin(), share.errors.end());
        all.stuck.insert(all.stuck.end(), share.stuck.begin(), share.stuck.end());
        for (const auto& [screen, inputs] : share.screens) all.screens[screen] += inputs;
    }
    platform::Json result = platform::ToJson(all);
    // Stuck screens fail the run just as errors do.
    result["ok"] = all.errors.empty() && all.stuck.empty();
    return result;
}

}  // namespace playtest
