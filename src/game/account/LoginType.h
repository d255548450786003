#pragma once

#include "game/Prelude.h"

namespace game {

/// How the player is signed in. It lasts from run to run, in the preference LOGIN_TYPE.
enum class LoginType { Unset = 0, Social = 1, Guest = 2, Apple = 3 };

inline constexpr const char* LOGIN_TYPE = "LOGIN_TYPE";
/// The preference that is 1 while the menu owes the player a signed-in or signed-out notice.
inline constexpr const char* kAccountStatusChanged = "account_status_changed";

inline LoginType GetLoginType() {
    return static_cast<LoginType>(Prefs().GetInt(LOGIN_TYPE));
}

inline void SetLoginType(LoginType type) {
    Prefs().SetInt(LOGIN_TYPE, static_cast<int>(type));
}

inline bool IsSignedIn() {
    return GetLoginType() == LoginType::Social || GetLoginType() == LoginType::Apple;
}

}  // namespace game
