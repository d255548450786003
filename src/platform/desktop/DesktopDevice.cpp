/*
 * Gathers facts about the machine, opens links that pass a check, and drives a rumble device
 * through SDL. The facts are collected at the first Info() and kept, so the id file is read or
 * made once for each object. The rumble device is likewise opened at the first Vibrate() that is
 * not headless. OpenLink() records a link once MayOpen() has accepted it, whether or not opening
 * it then succeeds.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <locale>

#include "platform/Hash.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

constexpr size_t kIdBytes = 16;
constexpr float kRumbleStrength = 0.6f;
constexpr Uint32 kRumbleMilliseconds = 200;

bool IsDeviceId(std::string_view id) {
    return id.size() == 2 * kIdBytes && id.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

/// The id made at the first start. A damaged one is kept aside and reported, and a new one takes its place.
std::string LoadOrMakeId(const std::filesystem::path& file) {
    if (FileExists(file)) {
        // This wording serves a file that can be read but whose content fails IsDeviceId().
        std::string problem = "it does not hold 32 hexadecimal digits";
        const std::optional<std::string> id = ReadFile(file, 2 * kIdBytes, problem);
        if (id && IsDeviceId(*id)) return *id;
        KeepAside(file, problem);
    }
    std::string id = RandomHex(kIdBytes);
    WriteFile(file, id);
    return id;
}

/// The rest of the first line of a system file that starts with `label`.
std::string SystemFact(const char* file, std::string_view label = {}) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(label)) continue;
        // For "model name : X" the search starts behind the label and skips blanks, tabs and the
        // colon, leaving "X". With an empty label the first line is taken.
        return line.erase(0, line.find_first_not_of(" \t:", label.size()));
    }
    return {};
}

char DecimalSeparator() {
    try {
        // The empty name asks for the locale of the user's environment, which may differ from the
        // one the program runs in.
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // The environment names a locale that is not installed.
    }
}

/// Whether the link names a regular file within `folder`, once every link and ".." on its way is followed.
bool IsFileWithin(const std::string& link, const std::filesystem::path& folder) {
    const std::optional<std::filesystem::path> file = FilePathOf(link);
    if (!file || folder.empty()) return false;
    std::error_code error;
    // Both paths are resolved before they are compared, so a link inside the folder that leads out
    // of it counts as outside.
    const std::filesystem::path real = std::filesystem::canonical(*file, error);
    if (error || !std::filesystem::is_regular_file(real, error)) return false;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    // Paths are compared part by part, and the file is within when all of the root's parts are
    // matched: /a/b holds /a/b/c but not /a/bc, which a comparison of plain text would let in.
    return !error && std::ranges::mismatch(root, real).in1 == root.end();
}

bool MayOpen(const std::string& link, const std::filesystem::path& shippedFolder) {
    // As unsigned char, the bytes of UTF-8 letters are above 127; as signed ones they would be
    // negative and count as controls.
    const bool hasControls = std::any_of(link.begin(), link.end(), [](unsigned char c) { return c < ' '; });
    return !hasControls && (IsHttpUrl(link) || link.starts_with("mailto:") || link.starts_with("market://") ||
                            IsFileWithin(link, shippedFolder));
}

}  // namespace

/// The first force-feedback device, if there is one.
class DesktopDevice::Rumble {
public:
    Rumble() {
        if (isStarted && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        if (haptic) SDL_HapticRumbleInit(haptic);
    }
    ~Rumble() {
        // SDL_Quit shuts down every subsystem, so if it ran first there is no device left to
        // close.
        if (!isStarted || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
        if (haptic) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play() {
        if (haptic) SDL_HapticRumblePlay(haptic, kRumbleStrength, kRumbleMilliseconds);
    }

private:
    // Declared first because members are set up in this order before the constructor's body, which
    // relies on it.
    bool isStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    SDL_Haptic* haptic = nullptr;
};

DesktopDevice::DesktopDevice(std::filesystem::path idFile, std::filesystem::path shippedFolder, bool headless)
    : idFile(std::move(idFile)), shippedFolder(std::move(shippedFolder)), headless(headless) {}

// Defined here, where Rumble is a complete type, as unique_ptr needs in order to delete it.
DesktopDevice::~DesktopDevice() = default;

const DeviceInfo& DesktopDevice::Info() {
    if (info) return *info;
    utsname system{};
    uname(&system);
    return info.emplace(DeviceInfo{
        .uniqueId = LoadOrMakeId(idFile),
        .name = system.nodename,
        .model = SystemFact("/sys/class/dmi/id/product_name"),
        .type = "Desktop",
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .operatingSystemFamily = "Linux",
        .processorType = SystemFact("/proc/cpuinfo", "model name"),
        .processorCount = SDL_GetCPUCount(),
        .memoryMegabytes = SDL_GetSystemRAM(),
        .decimalSeparator = DecimalSeparator(),
        .appVersion = BRINEHALL_APP_VERSION,
        .appIdentifier = "com.brinehall.game",
    });
}

bool DesktopDevice::OpenLink(const std::string& link) {
    if (!MayOpen(link, shippedFolder)) {
        Log::Warning("Refused to open a link that is not http(s), mailto, market or a file that the game ships");
        return false;
    }
    lastLink = link;
    if (headless || SDL_OpenURL(link.c_str()) == 0) return true;
    Log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

void DesktopDevice::Vibrate() {
    if (headless) return;
    // The object is kept even if no device was found, so later calls do not search again.
    if (!rumble) rumble = std::make_unique<Rumble>();
    rumble->Play();
}

}  // namespace platform
