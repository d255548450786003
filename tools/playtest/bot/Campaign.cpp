/*
 * Plays the whole game through its screens, one small move at a time. Each move is chosen afresh
 * from the scene, the open panels and the save, so a longer errand such as buying an upgrade takes
 * several moves, each of which finds the state the last one left. The campaign loop counts moves,
 * level starts and keys, and fails once they show no progress. Bringing the menu to rest is a loop
 * of its own that shares only the way of leaving panels.
 */
#include "playtest/bot/Campaign.h"

#include "engine/scene/SceneManager.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/SceneNames.h"
#include "game/level/GameController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/upgrades/UpgradeTab.h"
#include "game/menu/zones/Zones.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"
#include "playtest/bot/Autoplay.h"

namespace playtest {

using namespace game;

namespace {

constexpr float kThinkSeconds = 0.6f;
constexpr double kEnergyWaitSeconds = 5 * 1800;
/// Without a level being started.
constexpr int kMostMoves = 300;
/// How long the menu stays clear after a panel closed before it counts as quiet: longer than a pop-up that opens by
/// itself waits after the last one.
constexpr float kQuietSeconds = 1.5f;
/// Without a key being won.
constexpr int kMostAttempts = 25;

/// The buttons that get past a panel, the most wanted first.
constexpr const char* kWaysOn[] = {"TutorialTarget",     "ZoneUnlockPanel/Go",  "RewardPanel/Claim",
                                   "LevelUpPanel/Claim", "FreeItemPanel/Claim", "WinPanel/Continue",
                                   "LosePanel/Upgrade"};
constexpr const char* kWaysOut[] = {"TutorialTarget", "Close", "Continue", "Claim", "OK", "No"};

// The order of the names decides, not that of the areas on screen: where both Close and Claim can
// be tapped, Close is. With none of them in reach it goes back instead.
void LeavePanel(Session& session) {
    for (const char* name : kWaysOut) {
        for (const TapArea* area : Tappable()) {
            if (area->GetNode().Name() == name) return session.TapAt(*TapPoint(*area));
        }
    }
    session.Back();
}

/// Looks at the save to know what to do next, as a player looks at the screen, and does it by tapping.
class Player {
public:
    explicit Player(Session& session) : session(session) {}

    /// Says whether the move was to play a level.
    bool Move() {
        if (const auto* game = Find<GameController>(); game && !game->waiting && !game->isEndGame) {
            // Autoplay also returns when a level merely waits, so one level can take several
            // moves. Comparing with the controller of the last such move reports it as started
            // only once.
            const bool isNew = std::exchange(playing, game) != game;
            Autoplay(session);
            return isNew;
        }
        session.Wait(kThinkSeconds);
        // The search ends at the first button that could be tapped, so a move makes at most one of
        // these taps.
        if (std::any_of(std::begin(kWaysOn), std::end(kWaysOn), [this](auto name) { return TryTap(name); }))
            return false;
        // These two panels call for more than being closed, so they are handled before the general
        // case.
        if (TapPoint("EnergyPanel/Close")) {
            WaitForEnergy();
        } else if (TapPoint("DetailPanel/Close")) {
            UseRestaurant();
        } else if (!OpenPanels().empty()) {
            LeavePanel(session);
        } else if (IsInScene(kMainMenuScene) && !MainMenuController::instance->isRewarding) {
            UseMap();
        }
        return false;
    }

private:
    // The first restaurant whose reward is still to come, or the last one if there is none: with 1
    // and 2 rewarded, it is 3.
    static int Restaurant() {
        int chapter = 1;
        while (chapter < Zones::kLastRestaurant.back() && DataController::Instance().HasRestaurantRewarded(chapter))
            ++chapter;
        return chapter;
    }

    bool TryTap(std::string_view name) {
        const auto point = TapPoint(name);
        if (point) session.TapAt(*point);
        return point.has_value();
    }

    /// Taps a node of a scroll view, or drags the view from `grip` to bring it nearer.
    void Reach(const std::string& name, Vec2 grip, Vec2 axis) {
        if (TryTap(name)) return;
        const Node* node = FindNode(name);
        if (!node) return;
        // Only the part along the axis in which the view scrolls counts. For a node 5 to the right
        // of the grip, the drag goes 2 to the left, pulling the node nearer; its length is 2
        // however far the node is. A node already level with the grip gives no direction, and
        // dividing by its distance would fail.
        const Vec2 away = (node->WorldPosition().XY() - grip) * axis;
        if (away.Length() > 0) session.Drag(grip, grip - away * (2 / away.Length()));
    }

    void ReachInList(const std::string& name) { Reach(name, {-3.5f, -1}, {0, 1}); }

    void WaitForEnergy() {
        session.Tap("EnergyPanel/Close");
        session.SetPaused(true);
        // The clock jumps 9000 seconds while the session is paused, rather than being played
        // through. The report's days are read from the same clock and so include the jump.
        session.Clock().Advance(kEnergyWaitSeconds);
        session.SetPaused(false);
    }

    void UseMap() {
        const bool isHere = Zones::Of(Restaurant()) == Zones::Current();
        Reach(isHere ? fmt::format("Restaurant{}", Restaurant()) : "SwitchZone", {}, {1, 0});
    }

    void UseRestaurant() {
        DataController& data = DataController::Instance();
        const DetailPanelController& panel = *DetailPanelController::detailPanelController;
        // A panel of another restaurant is only closed here; a later move then picks the right one
        // on the map.
        if (data.currentChapter != Restaurant()) return session.Tap("DetailPanel/Close");
        // The key of the level just won is still flying to its box.
        if (panel.IsShowDetailLevel() && LevelDataController::Instance().lastestPassedLevel) return;
        // Upgrades come before levels: as long as one can be paid, no level is started.
        if (BuyUpgrade(panel)) return;
        if (!panel.IsShowDetailLevel()) return session.Tap("LevelsTab");

        const int level = data.GetFocusKeyLevel(data.currentChapter);
        // Without a button for the level, or with its key already granted, the key box is the
        // goal. Otherwise one move selects the level and a later one presses Play.
        if (!panel.levelSelectorController->GetLevelBtn(level) || data.IsKeyGranted(data.currentChapter, level)) {
            ReachInList("KeyBox");
        } else if (LevelDataController::Instance().currentLevel->id != level) {
            ReachInList(fmt::format("Level{}", level));
        } else if (!TryTap("DetailPanel/Play")) {
            TryTap("PlayWithBooster");
        }
    }

    /// Takes one step towards the recommended upgrade, if it can be paid in gold.
    bool BuyUpgrade(const DetailPanelController& panel) {
        const DataController& data = DataController::Instance();
        const int id = data.GetRecommendUpgradeId();
        if (id == RestaurantData::kNoUpgrade) return false;
        const bool isMachine = data.CurrentRestaurant().IsMachineId(id);
        const UpgradeKind& kind = isMachine ? kMachines : kIngredients;
        if (!kind.IsAffordable(id)) return false;

        // Three stages over as many moves or more: open the tab that has the node, select the
        // item, then buy it. True is returned at each of them, even if nothing could be tapped,
        // which keeps the caller from going on to a level.
        if (const std::string name = fmt::format("{}{}", kind.nodeName, id); !FindNode(name)) {
            session.Tap(isMachine ? "MachinesTab" : "IngredientsTab");
        } else if (panel.activeUpgradeTab->current->id != id) {
            ReachInList(name);
        } else {
            TryTap("DetailPanel/Upgrade");
        }
        return true;
    }

    Session& session;
    Ref<const GameController> playing;
};

// A win counts only once the player is back in the menu and no collected gold is left to pay out.
bool HasWonAndCollected(LevelName level) {
    return IsInScene(kMainMenuScene) && LevelDataController::Instance().collectedGold == 0 &&
           DataController::Instance().GetLevelState(level.chapter, level.id) > 0;
}

}  // namespace

void ReachQuietMenu(Session& session) {
    session.WaitUntil([] { return IsInScene(kMainMenuScene); }, "the menu");
    // Starting at the full time lets a menu that is clear at first sight pass at once. After a
    // panel was closed it takes three clear looks in a row: 0.6, 1.2, then 1.8 seconds.
    float quiet = kQuietSeconds;
    for (int moves = 0; moves < kMostMoves; ++moves) {
        session.Wait(kThinkSeconds);
        // A lesson of the menu can lead the player into a level.
        if (!IsInScene(kMainMenuScene)) Fail("the menu was left for {}", Scenes().ActiveSceneName());
        if (!OpenPanels().empty() || IsShown("TutorialTarget")) {
            LeavePanel(session);
            quiet = 0;
        } else if ((quiet += kThinkSeconds) >= kQuietSeconds && !MainMenuController::instance->isRewarding &&
                   TapPoint("Zones")) {
            return;
        }
    }
    Fail("the menu does not come to rest; the screen is {}", DescribeScreen());
}

CampaignReport PlayCampaign(Session& session, LevelName last) {
    const platform::Instant start = session.Clock().UtcNow();
    session.SetAds(Session::AdOutcome::None);
    session.WaitUntil([] { return DataController::instance && DataController::instance->IsLoaded(); }, "the save");
    // This has to follow the wait for the save, since the number of levels is read from the loaded
    // data.
    if (last.id < 1 || last.id > DataController::Instance().RequireRestaurant(last.chapter).levelProgressLock.back()) {
        Fail("there is no level {}-{}", last.chapter, last.id);
    }

    CampaignReport report;
    Player player(session);
    int moves = 0;
    int attemptsAtLastKey = 0;
    while (!HasWonAndCollected(last)) {
        if (player.Move()) {
            ++report.attempts;
            moves = 0;
        }
        // The keys are the save's total, so those it held before the campaign are reported too.
        // Any change in them starts the count of attempts anew.
        if (const int keys = DataController::Instance().GetTotalKeyGranted();
            std::exchange(report.keys, keys) != keys) {
            attemptsAtLastKey = report.attempts;
        }
        // The 26th level start since the keys last changed fails, as does a long run of moves
        // without a start.
        if (++moves > kMostMoves || report.attempts - attemptsAtLastKey > kMostAttempts) {
            Fail("stuck at {} keys after {} attempts; the screen is {}", report.keys, report.attempts,
                 DescribeScreen());
        }
    }
    report.days = std::chrono::duration<double, std::chrono::days::period>(session.Clock().UtcNow() - start).count();
    return report;
}

}  // namespace playtest
