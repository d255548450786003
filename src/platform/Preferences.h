#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Small values kept between runs: ints, 32-bit floats and texts, by key. A key holds one value, and reading it as
/// another type gives the fallback. Everything lives in memory; changes reach the file within about a second.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file is reported and kept aside, and the preferences start empty.
    explicit Preferences(std::filesystem::path file);

    /// What the file was kept as when it was found damaged at the start; empty when it was not.
    const std::filesystem::path& KeptAside() const { return keptAside; }

    /// One text from a file that another process may own: nothing is written, and a damaged file stays as it is and
    /// reads as empty.
    static std::string PeekString(const std::filesystem::path& file, std::string_view key);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// The value of whatever type, or null.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes any changes now, and returns once they are on disk. False when they are not: the write failed, now or in
    /// the background before, and is tried again at the next save. Preferences grown larger than a start reads back
    /// fail so too, and the file keeps what it held.
    bool Save();

    /// Starts writing any changes on another thread, so that the frame does not wait for the disk.
    void SaveInBackground();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    /// The file's text: indented for people who read it, unless that would make it larger than is read back.
    std::string Serialize() const;
    void NoteOutcome(std::error_code error);

    std::filesystem::path file;
    std::filesystem::path keptAside;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool failing = false;
    std::future<std::error_code> backgroundWrite;
};

}  // namespace platform
