#pragma once

#include <array>

namespace game {

/// The scene that the game starts in. It shows the logo.
inline constexpr const char* kFirstScene = "Startup";
/// The picture sheets of its first frame. The logo and the rest follow a moment later, and decoding them at the same
/// time would only slow the window's opening.
inline constexpr std::array<const char*, 1> kFirstSceneSheets{"backdrops/login"};
inline constexpr const char* kLoginScene = "Login";
/// The login screen again, after the account was deleted.
inline constexpr const char* kReLoginScene = "ReLogin";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kZonesScene = "Zones";
/// The guided first level.
inline constexpr const char* kFirstPlayScene = "Restaurant1_1";

}  // namespace game
