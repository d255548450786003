#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/config/ItemType.h"
#include "game/data/EventDataController.h"
#include "game/data/SaveFile.h"
#include "game/events/daily/DailyRewardController.h"
#include "game/events/harvest/OrangeHarvestEventController.h"
#include "game/events/hearts/ItemCollectHeartController.h"
#include "game/events/pass/Pass.h"
#include "game/events/spin/LuckySpinPanel.h"
#include "game/frame/SceneNames.h"
#include "game/level/panels/WinPanelController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/PopupChain.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/shop/IAPSilentProcesser.h"
#include "game/shop/packs/PackPanelController.h"
#include "game/shop/packs/PreOrderGiftController.h"
#include "platform/desktop/CardAdMediation.h"
#include "platform/files/Files.h"
#include "playtest/LevelEntry.h"
#include "support/LevelFixture.h"
#include "support/SmallDisk.h"

namespace game {
namespace {

using namespace testing;

/// Stands in for a kill after each file that reaches the data folder: from its making until `Take`, just before each
/// rename into place on this thread, the folder is copied as a start after a kill at that moment would find it.
class KillPoints {
public:
    explicit KillPoints(std::filesystem::path folder) : folder(std::move(folder)) {
        fault.emplace([this](platform::WriteStep step, const std::filesystem::path&) {
            if (step == platform::WriteStep::Rename) Copy();
            return false;
        });
    }

    /// A copy before each write, and one of the folder as the last left it. They last as long as this.
    const std::vector<std::filesystem::path>& Take() {
        fault.reset();
        Copy();
        return copies;
    }

private:
    void Copy() {
        const std::filesystem::path copy = kept.Path() / std::to_string(copies.size());
        std::filesystem::create_directory(copy);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != ".lock" && !name.ends_with(".tmp"))
                std::filesystem::copy(entry.path(), copy / name, std::filesystem::copy_options::recursive);
        }
        copies.push_back(copy);
    }

    std::filesystem::path folder;
    platform::TempFolder kept;
    std::vector<std::filesystem::path> copies;
    std::optional<platform::WriteFault> fault;
};

/// The claims that grant once, from the menu's reward pop-up, the shop, the prize wheel and a level's win.
class ClaimMarksTest : public support::LevelFixture {
protected:
    struct Claim {
        const char* name;
        /// Makes the claim due, before the start that the kills go back to.
        std::function<void()> prepare;
        std::function<void()> take;
        std::function<bool()> isOpen;
    };

    ClaimMarksTest() { services->AdCards().ForceOutcome(platform::CardAdMediation::Outcome::None); }

    /// Everything that a prize can be, by name.
    static std::map<std::string, int> Holdings() {
        std::map<std::string, int> held{{"gold", Data().Gold()},
                                        {"ruby", Data().Ruby()},
                                        {"experience", Data().Experience()},
                                        {"unlimited energy", Data().UnlimitedEnergyDuration()},
                                        {"energy cap", DataController::MaxEnergy()},
                                        {"skins", static_cast<int>(Data().gameData.customerCollection.size())},
                                        {"won 1-6", Data().GetLevelState(1, 6)},
                                        {"pass points", Prefs().GetInt(kEventPass.pointsKey)}};
        for (const int id : Data().GetAllItemIds()) held[fmt::format("item {}", id)] = Data().GetItemQuantity(id);
        return held;
    }

    static void TakeReward() { Find<RewardPanelController>()->OnClickClaim(); }

    static void OpenPass(const Pass& pass, bool withGoldPass) {
        Prefs().SetInt(pass.pointsKey, 1000);
        if (withGoldPass) Prefs().SetInt(pass.buyPackKey, 1);
        pass.UnlockReachedTiers();
    }

    /// A spin of the wheel that is owed, if a kill left one, or else is earned by `earn`: open while it has not paid.
    Claim WheelSpin(const char* name, std::function<void()> prepare, const char* earn) {
        auto unpaid = std::make_shared<std::map<std::string, int>>();
        return {name,
                [unpaid, prepare = std::move(prepare)] {
                    prepare();
                    *unpaid = Holdings();
                },
                [this, earn] {
                    services->AdCards().ForceOutcome(platform::CardAdMediation::Outcome::Reward);
                    Random::Seed(7);  // The same prize each time.
                    const bool isOwed = LuckySpinPanel::HasOwedSpin();
                    OpenPanel<LuckySpinPanel>("LuckySpinPanel");
                    if (!isOwed) TapNode(earn);
                    RunUntilShown("RewardPanel");
                    TakeReward();
                    Run(0.4f);
                },
                [unpaid] { return LuckySpinPanel::HasOwedSpin() || Holdings() == *unpaid; }};
    }

    /// Every claim that grants once.
    std::vector<Claim> Claims() {
        std::vector<Claim> claims = OfferClaims();
        std::ranges::move(EventClaims(), std::back_inserter(claims));
        return claims;
    }

    /// The claims of the menu's offers and of the wheel.
    std::vector<Claim> OfferClaims() {
        const SalePack sale{0, 0};
        return {
            {"daily reward", [] {},
             [this] {
                 DailyRewardController::Spawn();
                 TapNode("Claim");
                 TakeReward();
                 Run(0.4f);
             },
             [] { return DailyRewardController::CanClaimReward(); }},
            {"pass tier", [] { OpenPass(kEventPass, false); },
             [] {
                 kEventPass.Claim(Pass::Side::Free, 0, [] {});
                 TakeReward();
             },
             [] { return kEventPass.CanClaim(Pass::Side::Free, 0); }},
            // Raising the cap stores the energy, and that save must hold the rest of the prize too.
            {"pass tier with the raised energy cap", [] { OpenPass(kEventPass, true); },
             [] {
                 kEventPass.Claim(Pass::Side::Gold, 0, [] {});
                 TakeReward();
             },
             [] { return kEventPass.CanClaim(Pass::Side::Gold, 0); }},
            {"sale pack", [] {},
             [this, sale] {
                 OpenPanel<PackPanelController>("Sale", sale);
                 TapNode("Take");
             },
             [sale] { return Prefs().GetInt(sale.Id()) == 0; }},
            {"free spin", [] {},
             [this] {
                 Random::Seed(7);  // The same prize each time.
                 OpenPanel<LuckySpinPanel>("LuckySpinPanel");
                 TapNode("SpinFree");
                 RunUntilShown("RewardPanel");
                 TakeReward();
             },
             [] { return LuckySpinPanel::HasFreeSpin(); }},
            WheelSpin(
                "tenfold spin", [] {}, "SpinTenfold"),
            WheelSpin(
                "video spin", [] { Prefs().SetString(LuckySpinPanel::kFreeSpinKey, "2999/1/1"); }, "SpinAds"),
        };
    }

    /// The claims of the live events, the pre-order and a level's win.
    std::vector<Claim> EventClaims() {
        return {
            {"Orange Harvest tier", [] { Prefs().SetInt("oh_CountLevelPlay", 1000); },
             [] {
                 Node& dock = ui::FrontScene().AddCanvas("Dock");
                 dock.Add<OrangeHarvestEventController>(dock).Harvest();
                 TakeReward();
             },
             [] { return OrangeHarvestEventController::Harvested() == 0; }},
            {"Collect Heart tier", [] { Prefs().SetInt("ch_CountLevelPlay", 100000); },
             [] {
                 ItemCollectHeartController::AddTo(ui::FrontScene().AddCanvas("Track"), 0).BTN_Claim_Vip_Reward();
                 TakeReward();
             },
             [] { return Prefs().GetInt("ch_vip_item_status_0") != 2; }},
            {"pre-order gift", [] { IAPSilentProcesser::ProcessPurchase(PreOrderGiftController::PackId()); },
             [] { OpenPanel<PreOrderGiftController>("Gift").OnClickBuy(); },
             [] { return Prefs().GetInt(PreOrderGiftController::kWaitingKey) == 1; }},
            {"event restaurant's level box",
             [] {
                 for (int id = 1; id <= 5; ++id) EventDataController::Instance().SetLevelState(51, id, 1);
             },
             [this] {
                 Data().CompleteTutorial(kRestaurantTutorial);
                 Scenes().LoadNow(kMainMenuScene);
                 Run(1);
                 for (const auto& panel : FindAll<Panel>()) panel->Close();
                 Run(0.5f);
                 MainMenuController::instance->eventRestaurants->OpenLevels(51);
                 Run(1);
                 TapNode("KeyBox");
                 RunUntilShown("RewardPanel");
                 TakeReward();
                 Run(0.4f);
             },
             [] { return !EventDataController::Instance().HasRestaurantRewarded(51, 0); }},
            {"level's win",
             [] {
                 Prefs().SetInt(kEventPass.shownKey, 1);
                 kEventPass.EndAfter(DataController::LocalStamp(), kEventPass.lengthDays);
                 ASSERT_TRUE(EventPassDataController::GetActiveEvent());
             },
             [this] {
                 playtest::SilenceHints();
                 level.limitType.assign(3, LimitCode::Seconds);
                 level.limit.assign(3, 1);
                 Start();
                 Game().IncreaseGold(150, false);
                 RunUntilShown("Continue");
                 Find<WinPanelController>()->OnClickContinue();
                 RunUntil([] { return Scenes().ActiveSceneName() == kMainMenuScene; });
                 Run(3);
             },
             [] { return Data().GetLevelState(1, 6) == 0; }},
        };
    }

    /// Ends the game, which writes what waits.
    void Quit() {
        app.reset();
        services.reset();
    }

    /// Starts on a folder of its own, with the claim due and on disk.
    void StartWith(const std::filesystem::path& folder, const Claim& claim) {
        deviceFolder = folder;
        Restart();
        Win(1, 5);
        claim.prepare();
        ASSERT_TRUE(Data().SaveData(false));
        ASSERT_TRUE(Prefs().Save());
        ASSERT_TRUE(claim.isOpen());
    }

    /// From a start on `folder`: the claim again, if it is open, and what the player then holds.
    std::map<std::string, int> ClaimAgainOn(const std::filesystem::path& folder, const Claim& claim) {
        deviceFolder = folder;
        Restart();
        if (claim.isOpen()) claim.take();
        EXPECT_FALSE(claim.isOpen());
        return Holdings();
    }
};

TEST_F(ClaimMarksTest, AKillAfterAnyWriteOfAClaimLeavesThePrizeHeldOnceWhenItIsClaimedAgain) {
    for (const Claim& claim : Claims()) {
        SCOPED_TRACE(claim.name);
        const platform::TempFolder start;
        StartWith(start.Path(), claim);
        const auto before = Holdings();

        KillPoints kills(start.Path());
        claim.take();
        ASSERT_FALSE(claim.isOpen());
        const auto paid = Holdings();
        ASSERT_NE(paid, before);
        const auto& points = kills.Take();
        ASSERT_GE(points.size(), 2U);
        for (size_t point = 0; point < points.size(); ++point) {
            EXPECT_EQ(ClaimAgainOn(points[point], claim), paid) << "after the kill before write " << point;
        }
        Quit();
    }
}

// A start after an event restaurant's week has ended begins a new one: a kill after any write of that start brings back
// neither the claim nor the levels of the week that ended.
TEST_F(ClaimMarksTest, AKillAsANewWeekBeginsBringsBackNothingOfTheOldOne) {
    constexpr float kEightDays = 8 * 86400;
    const platform::TempFolder start;
    deviceFolder = start.Path();
    Restart();
    for (int id = 1; id <= 5; ++id) EventDataController::Instance().SetLevelState(51, id, 1);
    EventDataController::Instance().SetRestaurantRewarded(51, 0);
    ASSERT_TRUE(Data().SaveData(false));
    Prefs().SetFloat(EventDataController::EVENT_TIME_STAMP,
                     static_cast<float>(DataController::UtcStamp()) - kEightDays);
    ASSERT_TRUE(Prefs().Save());

    KillPoints kills(start.Path());
    Restart();
    const auto& points = kills.Take();
    ASSERT_GE(points.size(), 3U);
    for (size_t point = 0; point < points.size(); ++point) {
        deviceFolder = points[point];
        Restart();
        EventDataController& events = EventDataController::Instance();
        EXPECT_FALSE(events.HasRestaurantRewarded(51, 0)) << "after the kill before write " << point;
        EXPECT_EQ(events.GetLevelState(51, 1), 0) << "after the kill before write " << point;
        EXPECT_LT(DataController::UtcStamp() - Prefs().GetFloat(EventDataController::EVENT_TIME_STAMP), kEightDays);
    }
    Quit();
}

TEST_F(ClaimMarksTest, ADamagedPreferencesFilePaysNoClaimAgain) {
    for (const Claim& claim : Claims()) {
        SCOPED_TRACE(claim.name);
        const platform::TempFolder start;
        StartWith(start.Path(), claim);
        claim.take();
        const auto paid = Holdings();
        Quit();

        ASSERT_TRUE(platform::WriteFile(start.Path() / "prefs.json", "{\"ints\": {"));
        EXPECT_EQ(ClaimAgainOn(start.Path(), claim), paid);
        EXPECT_THAT(errors.Take(), Contains(HasSubstr("prefs.json")));
        Quit();
    }
}

// The room that the preferences take, and the save does not find.
constexpr size_t kRoomForPreferences = 20 << 10;

TEST_F(ClaimMarksTest, AClaimWhoseSaveFindsNoRoomIsHeldOrOpenOnceThereIsRoom) {
    for (const Claim& claim : Claims()) {
        SCOPED_TRACE(claim.name);
        support::SmallDisk disk(400);
        if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
        StartWith(disk.Path(), claim);
        const auto before = Holdings();

        disk.Fill(kRoomForPreferences);
        claim.take();
        const auto paid = Holdings();
        ASSERT_NE(paid, before);
        EXPECT_THAT(platform::KeptWrites(), Contains(disk.Path() / kSaveFileName)) << "the save must not fit";
        EXPECT_TRUE(Prefs().Save()) << "the preferences must fit";
        Quit();
        disk.MakeRoom();

        EXPECT_EQ(ClaimAgainOn(disk.Path(), claim), paid);
        Quit();
        errors.Take();  // The full disk is logged, as a warning and as the errors of those who cannot keep theirs.
    }
}

}  // namespace
}  // namespace game
