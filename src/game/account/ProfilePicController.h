#pragma once

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace game {

/// Shows the social account's picture in an image, fetching it first if it is not on the device. For anyone else the
/// image keeps its look.
class ProfilePicController final : public Component {
public:
    explicit ProfilePicController(Image& profilePic) : profilePic(profilePic) {}

private:
    void OnStarted() override;
    Routine ShowWhenCached();
    void LoadProfilePicture();

    Image& profilePic;
};

/// The player's framed picture. A tap on it opens the settings.
Node& AddProfilePic(Node& parent, float size = 128);

}  // namespace game
