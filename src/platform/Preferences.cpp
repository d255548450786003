#include "platform/Preferences.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Log.h"
#include "platform/files/JsonFile.h"
#include "platform/files/WriteInFlight.h"
#include "platform/json/Json.h"

namespace platform {
namespace {

// Each type has its own section, so that 8 and 8.0 stay apart whatever edits the file. A key found in two sections
// keeps the value of the first.
constexpr const char* kIntsSection = "ints";
constexpr const char* kFloatsSection = "floats";
constexpr const char* kTextsSection = "texts";
/// The section of each type of Preferences::Value, in its order.
constexpr std::array kSectionOfType = {kIntsSection, kFloatsSection, kTextsSection};
static_assert(std::is_same_v<Preferences::Value, std::variant<int, float, std::string>>);

using Values = std::map<std::string, Preferences::Value, std::less<>>;

/// Reads the members of one section into `values` as `T`. The file is written in the order of its keys, so each
/// member goes in where the last one went, and a file of a million members reads in time.
template <class T>
void ReadSection(Json& file, const char* name, Values& values) {
    const auto section = file.find(name);
    if (section == file.end() || section->is_null()) return;
    try {
        json_detail::Require(section->is_object(), "an object");
        auto hint = values.end();
        for (auto member = section->begin(); member != section->end(); ++member) {
            T value{};
            if constexpr (std::same_as<T, std::string>) {
                json_detail::Require(member->is_string(), "a text");
                value = std::move(member->template get_ref<std::string&>());
            } else {
                json_detail::ReadNamed(*member, member.key(), value);
            }
            hint = std::next(values.emplace_hint(hint, member.key(), std::move(value)));
        }
    } catch (const JsonError& error) {
        throw error.Within(name);
    }
}

Values ValuesOf(std::string_view text) {
    Values values;
    Json file = ParseJson(text);
    json_detail::Require(file.is_object(), "an object");
    ReadSection<int>(file, kIntsSection, values);
    ReadSection<float>(file, kFloatsSection, values);
    ReadSection<std::string>(file, kTextsSection, values);
    return values;
}

/// A text as JSON. The keys and most values are plain, and are written as they are; anything else is escaped by the
/// JSON library, which also replaces invalid UTF-8.
void AppendText(std::string& out, std::string_view text) {
    const bool plain =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        out += DumpJson(Json(std::string(text)));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

/// Where the file breaks its lines: as the JSON library writes it with an indent of one, for people who read it, or
/// with no white space, for a file that would otherwise outgrow what is read back.
struct Layout {
    const char* firstMember;
    const char* nextMember;
    const char* afterName;
    const char* openSection;
    const char* closeSection;
    const char* nextSection;
    const char* closeFile;
};
constexpr Layout kIndented{"\n  ", ",\n  ", ": ", "{\n \"", "\n }", ",\n \"", "\n}\n"};
constexpr Layout kCompact{"", ",", ":", "{\"", "}", ",\"", "}\n"};

/// The members of one section, made without building a JSON value of the whole file first.
class Section {
public:
    explicit Section(const Layout& layout) : layout(layout) {}

    void Add(std::string_view key, int value) { AddRaw(key, std::to_string(value)); }
    void Add(std::string_view key, float value) {
        // JSON cannot hold these, and one bad value must not cost the whole file.
        if (std::isfinite(value)) AddRaw(key, DumpJson(Json(json_detail::Shortest(value))));
    }
    void Add(std::string_view key, const std::string& value) {
        Begin(key);
        AppendText(text, value);
    }

    /// The section called `name`, after what comes before it.
    void AppendTo(std::string& out, const char* name) const {
        out += out.empty() ? layout.openSection : layout.nextSection;
        out += name;
        out += '"';
        out += layout.afterName;
        out += '{';
        out += text;
        out += text.empty() ? "}" : layout.closeSection;
    }

private:
    void Begin(std::string_view key) {
        text += text.empty() ? layout.firstMember : layout.nextMember;
        AppendText(text, key);
        text += layout.afterName;
    }
    void AddRaw(std::string_view key, const std::string& value) {
        Begin(key);
        text += value;
    }

    const Layout& layout;
    std::string text;
};

std::string TextOf(const Values& values, const Layout& layout) {
    std::array sections{Section(layout), Section(layout), Section(layout)};
    static_assert(sections.size() == std::variant_size_v<Preferences::Value>);
    for (const auto& entry : values) {
        Section& section = sections.at(entry.second.index());
        std::visit([&](const auto& typed) { section.Add(entry.first, typed); }, entry.second);
    }
    std::string text;
    for (std::size_t type = 0; type < sections.size(); ++type) sections[type].AppendTo(text, kSectionOfType[type]);
    return text + layout.closeFile;
}

/// Writes the file's text, unless it is larger than a start reads back: the file would then cost the next start every
/// preference, where the last one that fits keeps all but the latest changes.
std::error_code WriteText(const std::filesystem::path& file, const std::string& text) {
    if (text.size() > kLargestDataFile) return std::make_error_code(std::errc::file_too_large);
    return TryWriteFile(file, text);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    if (std::optional<Values> stored = DecodeDataFile(this->file, ValuesOf, &keptAside)) values = std::move(*stored);
}

Preferences::~Preferences() {
    Save();
}

std::string Preferences::PeekString(const std::filesystem::path& file, std::string_view key) {
    try {
        const Values stored = ValuesOf(ReadDataFile(file));
        const auto entry = stored.find(key);
        const std::string* text = entry == stored.end() ? nullptr : std::get_if<std::string>(&entry->second);
        return text ? *text : std::string();
    } catch (const JsonError&) {
        return {};  // Its owner reports it.
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
    } else if (entry->second == value) {
        return;
    } else {
        entry->second = std::move(value);
    }
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    values.erase(entry);
    changed = true;
}

void Preferences::DeleteAll() {
    values.clear();
    changed = true;
}

bool Preferences::Save() {
    // The text is made within the write, so that a quit that must end soon waits for the whole of it.
    const WriteInFlight writing;
    if (backgroundWrite.valid()) NoteOutcome(backgroundWrite.get());
    if (std::exchange(changed, false)) NoteOutcome(WriteText(file, Serialize()));
    return !failing;
}

void Preferences::SaveInBackground() {
    if (backgroundWrite.valid()) {
        if (backgroundWrite.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        NoteOutcome(backgroundWrite.get());
    }
    if (std::exchange(changed, false)) backgroundWrite = std::async(std::launch::async, WriteText, file, Serialize());
}

std::string Preferences::Serialize() const {
    std::string text = TextOf(values, kIndented);
    return text.size() <= kLargestDataFile ? text : TextOf(values, kCompact);
}

// A failed write is tried again at the next save, but reported only once.
void Preferences::NoteOutcome(std::error_code error) {
    if (error && !failing) ReportWriteFailure("Cannot write " + file.string(), error);
    failing = static_cast<bool>(error);
    changed |= failing;
}

}  // namespace platform
