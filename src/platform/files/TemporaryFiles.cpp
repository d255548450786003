#include "platform/files/TemporaryFiles.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Hash.h"
#include "platform/Log.h"
#include "platform/files/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// How deep below a folder its stale temporary files are looked for: the data folder keeps files two folders down.
constexpr int kTemporaryDepth = 3;
constexpr size_t kWriterIdLength = 12;
constexpr size_t kMostMachineIdBytes = 64;
constexpr auto kTemporarySuffix = ".tmp";

std::atomic<std::uint64_t> temporarySerial{0};

/// Names this machine in the temporary files that it writes, so that machines that share a folder never write through
/// the same name. A digest, since a shared folder need not learn the machine's own id.
const std::string& WriterId() {
    static const std::string id = [] {
        std::string problem;
        std::string facts = ReadFile("/etc/machine-id", kMostMachineIdBytes, problem).value_or("");
        std::array<char, 256> host{};
        if (gethostname(host.data(), host.size() - 1) == 0) facts += host.data();
        return facts.empty() ? RandomHex(kWriterIdLength / 2) : Sha256Hex(facts).substr(0, kWriterIdLength);
    }();
    return id;
}

/// The process that wrote a temporary file of this machine, judged by its name; nothing for anyone else's.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_suffix(std::string_view(kTemporarySuffix).size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view process = name.substr(dot + 1);
    name = name.substr(0, dot);
    if (!name.ends_with("." + WriterId())) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), pid);
    if (error != std::errc() || pid <= 0 || end == process.data() + process.size() || *end != '-') return std::nullopt;
    const std::string_view serial = process.substr(end - process.data() + 1);
    if (serial.empty() || serial.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

fs::path TemporaryName(const fs::path& path) {
    return fmt::format("{}.{}.{}-{}{}", path.string(), WriterId(), getpid(), temporarySerial++, kTemporarySuffix);
}

void ClearStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, error);
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (entry.depth() + 1 >= kTemporaryDepth) entry.disable_recursion_pending();
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
        std::error_code ignored;
        if (!writer || IsRunning(*writer) || !entry->is_regular_file(ignored)) continue;
        if (unlink(entry->path().c_str()) != 0) {
            Log::Warning("Cannot remove the stale {}: {}", entry->path().string(), std::strerror(errno));
        }
    }
}

}  // namespace platform
