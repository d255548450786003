#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct LogState {
    LogState() {
        logger.set_pattern("%T %^%l%$: %v");
        logger.set_level(spdlog::level::trace);
    }

    std::mutex mutex;
    spdlog::logger logger{"brinehall", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Level least = Log::Level::Warning;
    std::vector<LogCapture*> captures;
    /// Each secret with the other forms in which it may be written, longest first.
    std::deque<std::vector<std::string>> secrets;
};

// Tokens are replaced at each login; those of long ago are no longer of use to anyone.
constexpr size_t kMostSecrets = 64;
constexpr std::string_view kSecretShown = "[secret]";

LogState& State() {
    static LogState state;
    return state;
}

constexpr std::array kSinkLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

/// The length of the UTF-8 sequence that starts at `at`, or 0 if none does. Overlong forms, surrogates and code points
/// beyond U+10FFFF are refused.
size_t SequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    const auto follows = [&](size_t i, unsigned least = 0x80, unsigned most = 0xbf) {
        return byte(i) >= least && byte(i) <= most;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return follows(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        const bool second = lead == 0xe0 ? follows(1, 0xa0) : lead == 0xed ? follows(1, 0x80, 0x9f) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const bool second = lead == 0xf0 ? follows(1, 0x90) : lead == 0xf4 ? follows(1, 0x80, 0x8f) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

char32_t CodePointOf(std::string_view sequence) {
    constexpr std::array<unsigned, 5> kLeadBits{0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits.at(sequence.size());
    for (const char c : sequence.substr(1)) point = (point << 6) | (static_cast<unsigned char>(c) & 0x3f);
    return point;
}

/// The ranges of the characters that steer how text around them is shown rather than being seen themselves: the
/// Unicode categories Cc beyond ASCII (the C1 controls), Cf (format) and Zl and Zp (line and paragraph separators).
/// Bidirectional overrides and isolates among them can make a line read other than it is.
constexpr std::array<std::pair<char32_t, char32_t>, 21> kInvisible{{
    {0x80, 0x9f},       {0xad, 0xad},       {0x600, 0x605},     {0x61c, 0x61c},     {0x6dd, 0x6dd},
    {0x70f, 0x70f},     {0x890, 0x891},     {0x8e2, 0x8e2},     {0x180e, 0x180e},   {0x200b, 0x200f},
    {0x2028, 0x202e},   {0x2060, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
}};

bool IsInvisible(char32_t point) {
    return std::ranges::any_of(kInvisible,
                               [point](const auto& range) { return point >= range.first && point <= range.second; });
}

/// As JSON writes it: \uXXXX, with a surrogate pair beyond U+FFFF.
void AppendEscaped(std::string& shown, char32_t point) {
    constexpr char32_t kFirstBeyondBasic = 0x10000;
    if (point < kFirstBeyondBasic) {
        shown += fmt::format("\\u{:04x}", static_cast<unsigned>(point));
        return;
    }
    const char32_t offset = point - kFirstBeyondBasic;
    shown += fmt::format("\\u{:04x}\\u{:04x}", static_cast<unsigned>(0xd800 + (offset >> 10)),
                         static_cast<unsigned>(0xdc00 + (offset & 0x3ff)));
}

/// Adds one UTF-8 sequence, or one stray byte, as it may be shown.
void AppendShown(std::string& shown, std::string_view piece, bool isUtf8) {
    const auto lead = static_cast<unsigned char>(piece[0]);
    if (isUtf8 && lead >= 0x80 && IsInvisible(CodePointOf(piece))) {
        AppendEscaped(shown, CodePointOf(piece));
    } else if (isUtf8 && lead >= ' ' && lead != 0x7f) {
        shown += piece;
    } else if (lead == '\n') {
        shown += "\\n";
    } else if (lead == '\r') {
        shown += "\\r";
    } else if (lead == '\t') {
        shown += "\\t";
    } else {
        shown += fmt::format("\\x{:02x}", lead);
    }
}

/// The line as any sink may show it. Control, format and separator characters and bytes that are not UTF-8 are
/// written as escapes, so that text from outside can neither start a line of its own, steer a terminal, reorder what
/// a reader sees, nor spoil the encoding of the log.
std::string Printable(std::string line) {
    if (std::ranges::all_of(line, [](char c) { return c >= ' ' && c < '\x7f'; })) return line;
    std::string shown;
    shown.reserve(line.size() + line.size() / 4);
    for (size_t at = 0; at < line.size();) {
        const size_t length = SequenceAt(line, at);
        const std::string_view piece = std::string_view(line).substr(at, std::max<size_t>(length, 1));
        AppendShown(shown, piece, length > 0);
        at += piece.size();
    }
    return shown;
}

/// The forms in which a secret may reach a line: as it is, inside a JSON text, and in an address.
std::vector<std::string> FormsOf(std::string_view secret) {
    std::string json;
    std::string jsonWithSlashes;
    std::string percent;
    std::string lowerPercent;
    for (const char c : secret) {
        const bool isSpecial = c == '"' || c == '\\';
        json += isSpecial ? std::string{'\\', c} : std::string{c};
        jsonWithSlashes += isSpecial || c == '/' ? std::string{'\\', c} : std::string{c};
        const bool isUnreserved = std::isalnum(static_cast<unsigned char>(c)) != 0 ||
                                  std::string_view("-._~").find(c) != std::string_view::npos;
        percent += isUnreserved ? std::string{c} : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        lowerPercent += isUnreserved ? std::string{c} : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    std::vector<std::string> forms{std::string(secret), json, jsonWithSlashes, percent, lowerPercent};
    // Longest first, as a shorter form may lie within a longer one.
    std::ranges::sort(forms, [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

std::string Hidden(std::string line, const LogState& state) {
    for (const std::vector<std::string>& forms : state.secrets) {
        for (const std::string& form : forms) {
            for (size_t at = line.find(form); at != std::string::npos; at = line.find(form, at + kSecretShown.size())) {
                line.replace(at, form.size(), kSecretShown);
            }
        }
    }
    return line;
}

}  // namespace

void Log::AddSecret(std::string_view secret) {
    if (secret.size() < kShortestSecret) return;
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    const auto isKnown = [secret](const auto& forms) { return std::ranges::find(forms, secret) != forms.end(); };
    if (std::ranges::any_of(state.secrets, isKnown)) return;
    state.secrets.push_back(FormsOf(secret));
    if (state.secrets.size() > kMostSecrets) state.secrets.pop_front();
}

void Log::SetLevel(Level level) {
    const std::scoped_lock lock(State().mutex);
    State().least = level;
}

// Every sink takes the same printable line.
void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    const bool isCaptured =
        std::ranges::any_of(state.captures, [level](const LogCapture* c) { return level >= c->least; });
    if (!isCaptured && level < state.least) return;
    const std::string line = Printable(Hidden(fmt::vformat(format, args), state));
    for (LogCapture* capture : state.captures) {
        if (level >= capture->least) capture->lines.push_back(line);
    }
    if (level >= state.least) state.logger.log(kSinkLevels.at(static_cast<size_t>(level)), line);
}

LogCapture::LogCapture(Log::Level least) : least(least) {
    const std::scoped_lock lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().captures, this);
}

std::vector<std::string> LogCapture::Take() {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(lines, {});
}

}  // namespace platform
