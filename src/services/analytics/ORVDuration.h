#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace ORV {

enum class ORVDurationMode {
    MultipleKey = 1,
    SingleKey = 2,  // Starting a key forgets all others.
};

/// Stopwatches by key, on the client's count of foreground seconds. A saved timer keeps its seconds in a preference
/// and runs on in the next run.
class ORVDuration {
public:
    ORVDuration(std::string keyData, ORVDurationMode mode, bool hasSave)
        : keyData(std::move(keyData)), mode(mode), hasSave(hasSave) {}
    virtual ~ORVDuration() = default;

    /// From zero, even if the key was running.
    void StartTimer(const std::string& key);
    /// Whole seconds; 0 for an unknown key.
    virtual int GetDuration(const std::string& key);
    /// The key's seconds; the key is then forgotten.
    int End(const std::string& key);
    /// The key runs on from `seconds`.
    void Set(const std::string& key, float seconds);
    void RemoveKey(const std::string& key);
    bool Exist(const std::string& key) const;
    void ClearAll() { watches.clear(); }

    virtual void OnLoadGame() { LoadDataFromCache(); }
    virtual void OnPauseChanged(bool pause) { pause ? SaveAllData() : InitStartTime(); }
    void OnQuit() { SaveAllData(); }

private:
    struct Watch {
        std::string key;
        float stored = 0;
        /// The count of seconds when it last began to run; nothing while it stands still.
        std::optional<int> startTime;
    };

    void InitStartTime();
    void LoadDataFromCache();
    void SaveAllData();

    std::string keyData;
    ORVDurationMode mode;
    bool hasSave;
    bool isLoaded = false;
    std::vector<Watch> watches;
};

/// Gives a timer its one instance for the run.
template <class Timer>
struct SharedTimer {
    static Timer& GetInstance() { return engine::App().Shared<Timer>(); }
};

}  // namespace ORV
