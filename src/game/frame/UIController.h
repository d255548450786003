#pragma once

#include <map>
#include <vector>

#include "game/frame/UIType.h"
#include "game/frame/UIView.h"

namespace game {

/// Typed access to the slot of one kind of panel. `T` need only be complete where the slot is used.
template <class T>
struct UISlot {
    UIType type;

    /// The last panel registered as this kind, or null once that is destroyed.
    T* operator()() const;
    void Set(T& panel) const;
};

/// Knows which panels are open and in what order, so that other code can reach them and the back key can close the
/// one in front. It lasts for the whole run and needs no setting up. A `Panel` keeps its own entry up to date.
class UIController {
public:
    /// The back key closes some kinds of panel only on the menu, and others only in a level.
    enum class Place { Menu, Level };

    static UIController& Instance() { return App().Shared<UIController>(); }

    /// Whether the back key acts. Tutorials clear it while they show.
    static bool CanBack() { return Instance().canBack; }
    static void SetCanBack(bool allow) { Instance().canBack = allow; }

    /// Stores the panel in the slot of its kind and puts it on top of the stack. The kinds without a named slot
    /// (pause, win, lose, quit, update) go on the stack only while `CanBack` holds.
    static void Register(UIType type, UIView& panel);
    /// Takes this panel's entry off the stack, wherever it lies and whether or not `CanBack` holds.
    static void Unregister(const UIView& panel);
    static UIView* Slot(UIType type) { return Instance().slots[type]; }

    /// These two do nothing unless `CanBack` holds.
    static void PushUitoStack(UIType uiType);
    static void PopUiOutStack();
    static void ClearStack() { Stack().clear(); }
    static int StackLenght() { return static_cast<int>(Stack().size()); }
    static UIType GetCurrentUi() { return Stack().empty() ? UIType::none : Stack().back().type; }

    /// What the back key does: it hides the panel in front, or calls `whenNoneIsOpen`.
    static void GoBack(Place place, const Action& whenNoneIsOpen);

    static constexpr UISlot<class ShopController> UIShop{UIType::ShopPanel};
    static constexpr UISlot<class DetailPanelController> UISeleclLevel{UIType::SelectLevelPanel};
    static constexpr UISlot<class UpgradeWithRubyPanel> UIUpgradeWithRuby{UIType::UpgradeWithRubyPanel};
    static constexpr UISlot<class ZoneUnlockPanelController> UIUnlockZone{UIType::ZoneUnlockPanel};
    static constexpr UISlot<class EnergyPanelController> UIEnergy{UIType::EnergyPanel};
    static constexpr UISlot<class FreeCoinPanelController> UIFreecoin{UIType::FreeCoinPanel};
    static constexpr UISlot<class ItemMessagePanel> UIItemMessage{UIType::ItemMessagePanel};
    static constexpr UISlot<class SettingPanelController> UISetting{UIType::SettingPanel};
    static constexpr UISlot<class RewardPanelController> UIReward{UIType::RewardPanel};
    static constexpr UISlot<class FeedbackController> UIFeedback{UIType::FeedBackPanel};
    static constexpr UISlot<class DailyRewardController> UIDailyReward{UIType::DailyRewardPanel};
    static constexpr UISlot<class StarterPackPanelController> UIStarterPack{UIType::StarterPackPanel};
    static constexpr UISlot<class RateUsController> UIRateGame{UIType::RatePanel};
    static constexpr UISlot<class LanguagesPanel> UILanguage{UIType::LanguagePanel};
    static constexpr UISlot<class PackPanelController> UISalePack{UIType::SalePackPanel};
    static constexpr UISlot<class KeyPanelController> UIUnlockKey{UIType::KeyUnlockPanel};
    static constexpr UISlot<class IceCreamPanelController> UICream0{UIType::IceCreamPanel0};
    static constexpr UISlot<class IceCreamPanelController> UICream1{UIType::IceCreamPanel1};
    static constexpr UISlot<class RestaurantUnlockPanel> UIIUnlockRestaurant{UIType::RestaurantUnlockPanel};
    static constexpr UISlot<class NoInternetPanel> UINoInternet{UIType::NoInternetPanel};
    static constexpr UISlot<class NoAdsPanelController> UINoAds{UIType::NoAds};
    static constexpr UISlot<class AchivementPanel> UIAchivement{UIType::AchivementPanel};
    static constexpr UISlot<class EventLevelSelectorController> UIEventSeleclLevel{UIType::EventDetailPanel};
    static constexpr UISlot<class QuestPanelController> UIQuest{UIType::QuestPanel};
    static constexpr UISlot<class LogOutController> UILogOut{UIType::LogoutPanel};
    static constexpr UISlot<class LevelUpPanelController> UILevelUp{UIType::LevelUpPanel};
    static constexpr UISlot<class EventRewardIntroController> UIEventReward{UIType::EventRewardPanel};
    static constexpr UISlot<class ChristmasEventController> UIChrismateEvent{UIType::ChrismateEventPanel};
    static constexpr UISlot<class EventWinPanelController> UIEventWinPanel{UIType::EventWinPanel};
    static constexpr UISlot<class EventLosePanel> UIEventLosePanel{UIType::EventLosePanel};
    static constexpr UISlot<class PiggyBankPanelController> UIPiggybankPanel{UIType::PiggybankPanel};
    static constexpr UISlot<class BuyOrWatchAdsItemPanel> UIWatchAdsOrBuyItem{UIType::WatchOrBuyItemPanel};
    static constexpr UISlot<class GamePlayBuyItemPanelController> UIBuyItem{UIType::BuyItemPanel};
    static constexpr UISlot<class UseItemPanel> UIUseItem{UIType::UseItemPanel};
    static constexpr UISlot<class GamePlayBuyRuby> UIBuyRuby{UIType::BuyRubyPanel};
    static constexpr UISlot<class OrangeHarvestPanelController> UIOrangeHarvestPanel{UIType::OrangeHarvestPanel};
    static constexpr UISlot<class EventPassPanelController> UIEventPassPanel{UIType::EventPassPanel};
    static constexpr UISlot<class ChristmasNightPanelController> UIEventPassChristmasPanel{
        UIType::EventPassChristmasPanel};
    static constexpr UISlot<class PreOrderGiftController> UIPreOrderPackPanel{UIType::PreOrderPanel};
    static constexpr UISlot<class LuckySpinPanel> UILuckySpinPanel{UIType::LuckySpinPanel};
    static constexpr UISlot<class CollectHeartPanelController> UICollectHeartPanel{UIType::CollectHeartPanel};

    // The holiday packs share one panel.
    static constexpr UISlot<UIView> UIWomenDayPackPanel{UIType::WomenDayPackPanel};
    static constexpr UISlot<UIView> UIEasterDayPackPanel{UIType::EasterDayPackPanel};
    static constexpr UISlot<UIView> UIEarthDayPackPanel{UIType::EarthDayPackPanel};
    static constexpr UISlot<UIView> UIFatherDayPackPanel{UIType::FatherDayPackPanel};
    static constexpr UISlot<UIView> UIMotherDayPackPanel{UIType::MotherDayPackPanel};
    static constexpr UISlot<UIView> UIUsDayPackPanel{UIType::UsDayPackPanel};
    static constexpr UISlot<UIView> UILammasDayPackPanel{UIType::LammasDayPackPanel};
    static constexpr UISlot<UIView> UIBlackFriDayPackPanel{UIType::BlackFriDayPackPanel};
    static constexpr UISlot<UIView> UICheeseburgerDayPackPanel{UIType::CheeseburgerDayPackPanel};
    static constexpr UISlot<UIView> UIHalloweenDayPackPanel{UIType::HalloweenDayPackPanel};
    static constexpr UISlot<UIView> UIInternationalChefsDayPackPanel{UIType::InternationalChefsDayPackPanel};
    static constexpr UISlot<UIView> UISingleDayPackPanel{UIType::SingleDayPackPanel};
    static constexpr UISlot<UIView> UIThanksGivingDayPackPanel{UIType::ThanksGivingDayPackPanel};
    static constexpr UISlot<UIView> UIValentineDayPackPanel{UIType::ValentineDayPackPanel};
    static constexpr UISlot<UIView> UINoelDayPackPanel{UIType::NoelDayPackPanel};
    static constexpr UISlot<UIView> UILunarDayPackPanel{UIType::LunarDayPackPanel};

private:
    struct Entry {
        UIType type{};
        /// Unset for a kind that was pushed by itself.
        std::optional<Ref<UIView>> panel;
    };

    /// The entries, bottom first, less those whose panel has been destroyed.
    static std::vector<Entry>& Stack();

    std::vector<Entry> uiStack;
    std::map<UIType, Ref<UIView>> slots;
    bool canBack = true;
};

template <class T>
T* UISlot<T>::operator()() const {
    return dynamic_cast<T*>(UIController::Slot(type));
}

template <class T>
void UISlot<T>::Set(T& panel) const {
    UIController::Register(type, panel);
}

}  // namespace game
