/*
 * Replaces a placeholder icon with the picture of a player signed in through a social account. On
 * start, and only for that login type, a routine requests the picture if its file is missing,
 * looks for the file every 0.1 seconds and decodes it once it is there. Other players keep the
 * mascot that AddProfilePic puts in the frame.
 */
#include "game/account/ProfilePicController.h"

#include "engine/render/Texture.h"
#include "game/account/DatabaseController.h"
#include "game/settings/SettingPanelController.h"
#include "game/widgets/Widgets.h"
#include "platform/files/Files.h"

namespace game {

void ProfilePicController::OnStarted() {
    if (GetLoginType() == LoginType::Social) StartRoutine(ShowWhenCached());
}

Routine ProfilePicController::ShowWhenCached() {
    constexpr float kLookInterval = 0.1f;
    const std::filesystem::path file = DatabaseController::ProfilePicturePath();
    if (!platform::FileExists(file)) DatabaseController::Instance().GetFacebookProfilePicture();
    while (!platform::FileExists(file)) co_await Seconds(kLookInterval);
    LoadProfilePicture();
}

void ProfilePicController::LoadProfilePicture() {
    auto picture = platform::DecodeImageFile(DatabaseController::ProfilePicturePath());
    // A file that cannot be decoded leaves the image as it was.
    if (picture) profilePic.SetTexture(std::make_shared<Texture>(std::move(*picture)));
}

Node& AddProfilePic(Node& parent, float size) {
    constexpr float kPictureShare = 0.76f;
    Node& frame = ui::AddBox(parent, {size, size}, "ProfilePic");
    ui::AddBackground(frame, "ui/cell_teal");
    frame.Add<ProfilePicController>(ui::AddIcon(frame, "icons/skin_mascot", size * kPictureShare));
    ui::MakeTappable(frame, SettingPanelController::Show);
    return frame;
}

}  // namespace game
