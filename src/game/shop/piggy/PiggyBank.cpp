/*
 * Keeps the bank's rubies, level and window in the save, and its flags for a full bank in the
 * preferences. A window is a duration in seconds plus the stamp from which it counts. CountDown
 * moves both forward together, and SecondsLeft combines them without changing either. Break leaves
 * the state in which StartCycleIfDue will open a new cycle.
 */
#include "game/shop/piggy/PiggyBank.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/shop/Offer.h"

namespace game {
namespace {

constexpr int kCycleSeconds = 24 * 3600;
constexpr int kFullSeconds = 2 * 3600;
/// A bank takes this many wins to fill, plus one for each of its levels.
constexpr int kBaseWins = 4;

DataController& Data() {
    return DataController::Instance();
}

void StartWindow(int seconds) {
    Data().SetPbTimeDuration(seconds);
    Data().SetPbTimeStamp(DataController::LocalStamp());
}

}  // namespace

float PiggyBank::Fill() {
    return static_cast<float>(Data().PbRuby()) / static_cast<float>(Data().CurrentPbStorage());
}

int PiggyBank::LeastToBreak() {
    return static_cast<int>(std::lround(static_cast<float>(Data().CurrentPbStorage()) * kBreakableShare));
}

std::string PiggyBank::Sprite() {
    return fmt::format("shop/piggy/level{}", Data().PbLevel());
}

Rig& PiggyBank::AddPig(Node& parent, Vec2 place, float scale) {
    Node& pig = parent.AddChild("Pig").SetPosition(place).SetScale(scale);
    return pig.Add<Rig>("pig", std::to_string(Data().PbLevel())).Loop("idle");
}

int PiggyBank::RubiesPerWin() {
    // A capacity of 300 at level 2 gives 300 / 6 = 50 rubies a win.
    return Data().CurrentPbStorage() / (Data().PbLevel() + kBaseWins);
}

void PiggyBank::Deposit(int rubies) {
    Data().SetPbRuby(Data().PbRuby() + rubies);
    // The flag keeps later deposits in the same cycle from restarting the two hours.
    if (!Data().IsFullPB() || Prefs().GetInt(kWasFullKey) != 0) return;
    Prefs().SetInt(kWasFullKey, 1);
    // Clearing this mark lets the button celebrate the bank that has just filled.
    Prefs().SetInt(kCelebratedKey, 0);
    StartWindow(kFullSeconds);
}

void PiggyBank::StartCycleIfDue() {
    if (!Data().isFirstOpenPB || Data().PbTimeDuration() > 0) return;
    Prefs().SetInt(kWasFullKey, 0);
    Data().SetPbRuby(0);
    StartWindow(kCycleSeconds);
    Data().isFirstOpenPB = false;
    Data().SaveData(true);
}

void PiggyBank::CountDown() {
    const bool wasRunning = Data().PbTimeDuration() > 0;
    // The fraction of a second stays on the stamp, or steps a second apart would let the clock fall behind.
    const double elapsed = std::trunc(DataController::LocalStamp() - Data().PbTimeStamp());
    // With 100 seconds left from stamp 1000, a step at 1010.7 leaves 90 from stamp 1010, and
    // SecondsLeft gives 89.3. The clamp is there because converting a double outside the range of
    // int is undefined.
    Data().SetPbTimeDuration(static_cast<int>(std::clamp<double>(Data().PbTimeDuration() - elapsed, INT_MIN, INT_MAX)));
    Data().SetPbTimeStamp(Data().PbTimeStamp() + elapsed);
    // The next launch goes by the saved duration.
    if (wasRunning && Data().PbTimeDuration() <= 0) Data().SaveData(false);
}

double PiggyBank::SecondsLeft() {
    return Data().PbTimeStamp() + Data().PbTimeDuration() - DataController::LocalStamp();
}

void PiggyBank::Break() {
    // The sum is copied first, because the grant empties the bank and the logging below still
    // needs it.
    const int total = Data().PbRuby();
    TakeOffer(ProductId(fmt::format("piggy{}", Data().PbLevel())), [total] {
        GrantRubies(total, "piggy_bank_panel");
        // StartCycleIfDue needs both the spent duration and the raised flag to begin the next
        // cycle.
        Data().SetPbTimeDuration(0);
        Data().isFirstOpenPB = true;
        Data().SetPbRuby(0);
        Data().SetPbLevel(Data().PbLevel() + 1);
    });
    LogOfferRubies(total);
    FirebaseTrackings::LogEventPiggy(total);
}

}  // namespace game
