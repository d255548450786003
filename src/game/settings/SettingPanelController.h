#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// The settings: sound and vibration, language, the account, ways to reach the makers, and the testers' buttons.
class SettingPanelController final : public Panel {
public:
    /// Opens the panel, unless it is open.
    static void Show();
    static void OnClickRateUs();

    SettingPanelController() : Panel(UIType::SettingPanel) {}

private:
    // In SettingPanelLayout.cpp
    void Build() override;
    void AddLinks(Node& parent);
    void AddAccountButtons(Node& parent);
    void AddTestGroup(Node& parent);

    void OnOpened() override;
    void UpdateLanguage();
    void UpdateAccount();
    void OnLoginClick();
    void OnClickLogOut();
    void OnLogoutApple();
    static void OnClickLanguageBtn();
    static void OnClickDelete();
    static void OnClickContactUs();

    Ref<Text> textLanguage;
    Ref<Text> txtVersion;
    Ref<ui::Badge> newVersionNotification;
    Ref<ui::Badge> giftNotification;
    Ref<Node> BtnFBLogin;
    Ref<Node> BtnFBLogged;
    Ref<Node> TestGroup;
};

}  // namespace game
