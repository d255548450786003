#pragma once

#include <string>

#include "engine/animation/Rig.h"
#include "game/Prelude.h"

namespace game {

/// The rules of the piggy bank, over its fields in the save. Won levels fill it within a window of time; from three
/// fifths of its capacity it can be broken for its rubies, and the next bank is larger.
class PiggyBank {
public:
    /// Preferences: the bank has been full in this cycle; its celebration has been shown; and the pop-up chain waits
    /// for the bank's panel to close.
    static constexpr const char* kWasFullKey = "has_full_pb";
    static constexpr const char* kCelebratedKey = "open_full_piggy";
    static constexpr const char* kChainWaitsKey = "isShowFullPiggy";

    static constexpr float kBreakableShare = 0.6f;

    /// How full it is, from 0 to 1.
    static float Fill();
    static bool CanBreak() { return Fill() >= kBreakableShare; }
    /// The rubies from which it can be broken.
    static int LeastToBreak();
    /// The picture of the bank at its present level.
    static std::string Sprite();
    /// The same as a rig, idling, with its feet at `place`.
    static Rig& AddPig(Node& parent, Vec2 place, float scale = 1);

    /// What a won level adds.
    static int RubiesPerWin();
    /// The deposit that first fills the bank restarts its window at two hours. Nothing is saved.
    static void Deposit(int rubies);

    /// Once a launch and after each break, an empty bank with a day's time replaces one whose time has run out.
    static void StartCycleIfDue();
    /// Takes the time since the last step off the window.
    static void CountDown();
    /// Without taking a step.
    static double SecondsLeft();
    /// Pays out and moves to the next level.
    static void Break();
};

}  // namespace game
