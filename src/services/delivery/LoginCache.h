#pragma once

#include <filesystem>
#include <functional>

#include "engine/routine/Routine.h"
#include "services/records/LoginInfo.h"

// The first failed login of each UTC day is kept in "LoginData" under the data folder, so that the back end still
// learns, on a later day, that the player was there.
namespace ORV {

class SaveLoginService {
public:
    /// True when today's file exists afterwards.
    static bool WriteFileSync(const std::filesystem::path& applicationFolder, const LoginInfo& login);
};

class ReadLoginService {
public:
    using Send = std::function<engine::Routine(const LoginInfo& login, bool& delivered)>;

    /// Deletes those of other days once they are delivered, and today's unsent once `isLoggedIn`: until a login has
    /// succeeded it is the record that the next failure would write again, which a full disk may not allow.
    static engine::Routine ReadFile(std::filesystem::path applicationFolder, Send send, bool isLoggedIn);
};

}  // namespace ORV
