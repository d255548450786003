/*
 * Shows the two saves as cards side by side and carries out the player's pick. The cards are
 * toggles under one group, so picking one drops the other, and both report through the same
 * handler that `AddChoice` connects. Afterwards the cloud card's state alone tells the choice: on
 * means the cloud copy, off means the local save.
 */
#include "game/account/AccountAlert.h"

#include "game/account/DatabaseController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"

namespace game {

AccountAlert& AccountAlert::Spawn(const GameData& localData, const GameData& remoteData) {
    return OpenPanel<AccountAlert>("AccountAlert", localData, remoteData);
}

void AccountAlert::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("account.choose"),
                                             .size = {1240, 0},
                                             .onClose = [this] { OnClickClose(); },
                                             .ribbon = ui::Hue::Teal});
    ui::AddLabel(frame.Content(), Loc("account.choose_note"));
    Node& row = ui::AddRow(frame.Content(), 36);
    row.Add<ToggleGroup>();
    AddChoice(row, "LocalSave", Loc("account.device"), "icons/vibration", local);
    cloudToggle = AddChoice(row, "CloudSave", Loc("account.cloud"), "icons/cloud", remote);
    continueBtn = ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinue(); },
                                {.size = {400, 112}});
    // No card starts on, and an unpicked cloud card would read as a choice of the local save. The
    // first pick enables the button.
    continueBtn->SetInteractable(false);
}

Toggle& AccountAlert::AddChoice(Node& row, std::string name, const Loc& title, std::string_view icon,
                                const Summary& save) {
    constexpr float kStatWidth = 460;
    Node& card = ui::AddCardColumn(row, {530, 0}).SetName(std::move(name));
    // Looked up before the icons go in, while the card holds only what `AddCardColumn` made.
    Image& face = *card.GetInChildren<Image>();
    ui::AddIcon(card, icon, 120);
    ui::AddLabel(card, title, ui::kHeading, {kStatWidth, 60});
    ui::AddStatRow(card, "icons/experience", Loc("account.level"), save.level, kStatWidth);
    ui::AddStatRow(card, "icons/gold", Loc("common.gold"), save.gold, kStatWidth);
    ui::AddStatRow(card, "icons/ruby", Loc("common.rubies"), save.ruby, kStatWidth);
    Node& tick =
        ui::Pin(ui::AddIcon(card, "icons/tick", 110).GetNode(), anchor::kTopRight, {-60, -55}).SetActive(false);

    Toggle& toggle = card.Add<Toggle>();
    toggle.changed.Connect(this, [this, &face, &tick](bool on) {
        face.SetSprite(on ? "ui/card_gold" : "ui/card");
        tick.SetActive(on);
        // The card that is switched off reports too, with `on` false, so the sound and the pop
        // come once for a pick.
        if (on) OnClickToggle(tick);
    });
    return toggle;
}

void AccountAlert::OnClickToggle(Node& tick) {
    ui::PopIn(tick);
    AudioController::PlaySfx("sfx/toggle");
    continueBtn->SetInteractable(true);
}

void AccountAlert::OnClickClose() {
    // A sign-in has already made the player a guest by now, but a run's check has not. There this
    // line is what stops uploads, since `PostData` turns guests away.
    if (Close()) SetLoginType(LoginType::Guest);
}

void AccountAlert::OnClickContinue() {
    if (!Close()) return;
    DatabaseController::Instance().ProgressAfterLogin(cloudToggle->IsOn());
    DataController::Instance().SaveData(true);
}

}  // namespace game
