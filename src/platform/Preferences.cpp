#include "platform/Preferences.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/files/JsonFile.h"

namespace platform {
namespace {

// Each type has its own section, so that 8 and 8.0 stay apart whatever edits the file.
struct StoredPreferences {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;

    void Fields(auto& field) {
        field("ints", ints);
        field("floats", floats);
        field("texts", texts);
    }

    void Add(const std::string& key, int value) { ints[key] = value; }
    void Add(const std::string& key, const std::string& value) { texts[key] = value; }
    void Add(const std::string& key, float value) {
        // JSON cannot hold these, and one bad value must not cost the whole file.
        if (std::isfinite(value)) floats[key] = value;
    }
};

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    const auto stored = LoadJsonFile<StoredPreferences>(this->file);
    values.insert(stored.ints.begin(), stored.ints.end());
    values.insert(stored.floats.begin(), stored.floats.end());
    values.insert(stored.texts.begin(), stored.texts.end());
}

Preferences::~Preferences() {
    Save();
}

std::string Preferences::PeekString(const std::filesystem::path& file, std::string_view key) {
    std::string problem;
    const std::optional<std::string> text = ReadFile(file, kLargestDataFile, problem);
    if (!text) return {};
    try {
        const auto stored = FromJsonText<StoredPreferences>(*text);
        const auto entry = stored.texts.find(std::string(key));
        return entry == stored.texts.end() ? std::string() : entry->second;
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
    if (backgroundWrite.valid()) NoteOutcome(backgroundWrite.get());
    if (std::exchange(changed, false)) NoteOutcome(TryWriteFile(file, Serialize()));
    return !failing;
}

void Preferences::SaveInBackground() {
    if (backgroundWrite.valid()) {
        if (backgroundWrite.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        NoteOutcome(backgroundWrite.get());
    }
    if (std::exchange(changed, false))
        backgroundWrite = std::async(std::launch::async, TryWriteFile, file, Serialize());
}

std::string Preferences::Serialize() const {
    StoredPreferences stored;
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored.Add(entry.first, value); }, entry.second);
    }
    return DumpJson(ToJson(stored), 1) + '\n';
}

// A failed write is tried again at the next save, but reported only once.
void Preferences::NoteOutcome(std::error_code error) {
    if (error && !failing) ReportWriteFailure("Cannot write " + file.string(), error);
    failing = static_cast<bool>(error);
    changed |= failing;
}

}  // namespace platform
