/*
 * Lays out the settings panel as a tree of nodes. Build puts the switches, links, account buttons,
 * testers' row and version line into one frame, in that order, and each Add method fills its own
 * rows. Labels, badges and rows that must be reachable later are stored in the panel's Ref fields,
 * which are set only once Build has run.
 */
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/Links.h"
#include "game/settings/SettingPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

using ui::Hue;

constexpr float kGap = 20;
// Three columns and their two gaps come to 3 * 400 + 2 * 20 = 1240, the width that the rows of two
// buttons are sized to match.
constexpr float kColumnWidth = 400;
constexpr float kButtonHeight = 108;

// Returns the button, so that a caller can keep its label or hang a badge on its node.
ui::PushButton& AddEntry(Node& parent, std::string name, const ui::Words& label, std::string icon, Action onClick,
                         Hue hue = Hue::Teal, float width = kColumnWidth) {
    return ui::AddButton(parent, std::move(name), label, std::move(onClick),
                         {.hue = hue, .icon = std::move(icon), .size = {width, kButtonHeight}});
}

/// A switch whose icon is struck out while it is off.
void AddSwitchCard(Node& parent, std::string name, const Loc& label, std::string_view sprite, bool isOn,
                   void (*set)(bool)) {
    Node& card = ui::AddCardColumn(parent, {kColumnWidth, 0}, "ui/well", 6);
    ui::AddLabel(card, label, ui::kBody, {kColumnWidth - 60, 52});
    Node& row = ui::AddRow(card, 30);
    Node& icon = ui::AddIcon(row, sprite, 100).GetNode();
    Node& cross = ui::Pin(ui::AddIcon(icon, "icons/cross", 60).GetNode(), anchor::kBottomRight, {-14, 20});
    cross.SetActive(!isOn);
    // The lambda holds references to the icon and the cross. Both hang under the same row as the
    // switch, so neither may be destroyed ahead of it.
    ui::AddSwitch(row, std::move(name), isOn, [set, &icon, &cross](bool on) {
        set(on);
        cross.SetActive(!on);
        ui::Punch(icon);
    });
}

void AddSwitches(Node& parent) {
    using Audio = AudioController;
    Node& row = ui::EvenLabelSizes(ui::AddRow(parent, kGap));
    AddSwitchCard(row, "Music", Loc("settings.music"), "icons/music", Audio::Music(), Audio::SetMusic);
    AddSwitchCard(row, "Sound", Loc("settings.sound"), "icons/sound", Audio::SFX(), Audio::SetSFX);
    AddSwitchCard(row, "Vibration", Loc("settings.vibration"), "icons/vibration", Audio::Vibration(),
                  Audio::SetVibration);
}

}  // namespace

void SettingPanelController::Build() {
    ui::Frame& frame = ui::AddFrame(
        Body(), {.title = Loc("settings.title"), .size = {1390, 0}, .onClose = [this] { Close(); }, .spacing = kGap});
    AddSwitches(frame.Content());
    AddLinks(frame.Content());
    AddAccountButtons(frame.Content());
    AddTestGroup(frame.Content());
    txtVersion = ui::AddLabel(frame.Content(), "", ui::kNote);
}

void SettingPanelController::AddLinks(Node& parent) {
    // Two of these fill a row of three: (1200 + 20) / 2 = 610, and 610 + 20 + 610 = 1240.
    constexpr float kWide = (3 * kColumnWidth + kGap) / 2;
    Node& upper = ui::EvenLabelSizes(ui::AddRow(parent, kGap));

    // The label reads EN until something else is written through textLanguage.
    textLanguage = AddEntry(upper, "Language", "EN", "icons/globe", OnClickLanguageBtn, Hue::Teal, kWide).Label();
    AddEntry(upper, "RateUs", Loc("settings.rate"), "icons/star", OnClickRateUs, Hue::Teal, kWide);

    Node& lower = ui::EvenLabelSizes(ui::AddRow(parent, kGap));
    AddEntry(lower, "ContactUs", Loc("settings.contact"), "icons/mail", OnClickContactUs);
    AddEntry(lower, "Privacy", Loc("settings.privacy"), "icons/lock", OpenPrivacyPage);
    Node& updates = AddEntry(lower, "NewVersion", Loc("settings.update"), "icons/upgrade", OpenStorePage).GetNode();
    newVersionNotification = ui::AddBadge(updates);
}

void SettingPanelController::AddAccountButtons(Node& parent) {
    const auto openAccount = [this] { OnLoginClick(); };
    // The signed-out and the signed-in buttons get a row each, kept in separate fields so that
    // either can be shown without the other. Both are built here and neither is hidden here.
    BtnFBLogin = ui::AddRow(parent, kGap);
    // 610 is the value of kWide in AddLinks, so the two should change together.
    AddEntry(*BtnFBLogin, "Login", Loc("account.sign_in"), "icons/cloud", openAccount, Hue::Blue, 610);

    Node& row = ui::EvenLabelSizes(ui::AddRow(parent, kGap));
    BtnFBLogged = row;
    Node& account = AddEntry(row, "Account", Loc("account.title"), "icons/user", openAccount, Hue::Blue).GetNode();
    giftNotification = ui::AddBadge(account);
    AddEntry(
        row, "LogOut", Loc("account.sign_out"), "icons/logout", [this] { OnClickLogOut(); }, Hue::Blue);
    AddEntry(row, "DeleteAccount", Loc("account.delete"), "icons/trash", OnClickDelete, Hue::Red);
}

void SettingPanelController::AddTestGroup(Node& parent) {
    // The lambdas below capture the controller itself, not this local name, so they still work
    // after the method has returned.
    DataController& data = DataController::Instance();
    Node& row = ui::EvenLabelSizes(ui::AddRow(parent, kGap));
    TestGroup = row;
    AddEntry(
        row, "CheatRuby", "+200", "icons/ruby", [&data] { data.CheatRuby(); }, Hue::Violet);
    AddEntry(
        row, "RemoveRuby", "-200", "icons/ruby", [&data] { data.RemoveRuby(); }, Hue::Violet);
    AddEntry(
        row, "ClearAllData", Loc("settings.clear"), "icons/trash", [&data] { data.ResetAllData(); }, Hue::Violet);
}

}  // namespace game
