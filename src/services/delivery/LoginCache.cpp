/*
 * Keeps at most one login for each UTC day on disk and reports those of earlier days. Writer and
 * reader both find the current day's file through TodaysFile, so a change to its name affects
 * both. The reader passes each older login to the given send routine and deletes the file once
 * that reports success.
 */
#include "services/delivery/LoginCache.h"

#include <fmt/chrono.h>

#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "services/core/Constants.h"
#include "services/core/LogUtil.h"
#include "services/core/Utils.h"

namespace ORV {
namespace {

namespace fs = std::filesystem;

fs::path TodaysFile(const fs::path& applicationFolder) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Utils::UtcNow()).time_since_epoch();
    return applicationFolder / Constants::LoginFolder / fmt::format("{:%Y-%m-%d}.jsonl", fmt::gmtime(now.count()));
}

// The file is written without a line break at its end; find then returns npos and substr takes the
// whole text.
std::optional<LoginInfo> ReadFirstLine(const fs::path& file) {
    const std::string text = platform::ReadFile(file).value_or("");
    const std::string_view line = Utils::Trim(std::string_view(text).substr(0, text.find('\n')));
    try {
        if (!line.empty()) return platform::FromJsonText<std::optional<LoginInfo>>(line);
    } catch (const platform::JsonError& error) {
        Log::Warning("Deserialize line failed in file {}: {}", file.string(), error.what());
    }
    return std::nullopt;
}

}  // namespace

bool SaveLoginService::WriteFileSync(const fs::path& applicationFolder, const LoginInfo& login) {
    if (!login.IsValid()) return false;
    const fs::path file = TodaysFile(applicationFolder);
    // The first login of the day stays; later ones change nothing and count as saved.
    if (platform::FileExists(file)) return true;
    const std::error_code error = platform::AppendToFile(file, platform::ToJsonText(login));
    if (error) platform::ReportWriteFailure(fmt::format("Write file Login error: {}", file.string()), error);
    return !error;
}

engine::Routine ReadLoginService::ReadFile(fs::path applicationFolder, Send send, bool isLoggedIn) {
    const fs::path today = TodaysFile(applicationFolder);
    for (const fs::path& file : platform::ListFiles(today.parent_path())) {
        // Today's login is not sent: it is deleted if the player is logged in, and otherwise waits
        // for a later day.
        if (file == today) {
            if (isLoggedIn) platform::DeleteFile(file);
            continue;
        }
        bool isDone = false;
        // A file without a readable login is not sent, and isDone stays false, so it is not
        // deleted either.
        if (const auto login = ReadFirstLine(file)) co_await send(*login, isDone);
        if (isDone) platform::DeleteFile(file);
    }
}

}  // namespace ORV
