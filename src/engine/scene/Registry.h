#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Every living `T`, oldest first. Searches keep an `Index` of their matches, which looks only at what was added
/// since it was last used: adding costs nothing for each search, and searching never walks the scene.
template <class T>
class Registry {
public:
    struct Entry {
        std::uint64_t serial;
        Ref<T> item;
    };

    struct Index {
        std::vector<Ref<T>> matches;
        std::uint64_t seen = 0;
    };

    void Add(T& item) { entries.push_back({++lastSerial, item}); }
    void Prune() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
    }
    const std::vector<Entry>& Entries() const { return entries; }

    template <class Test>
    const std::vector<Ref<T>>& Search(Index& index, Test matches) const {
        std::erase_if(index.matches, [](const Ref<T>& item) { return !item; });
        const auto isSeen = [&index](const Entry& entry) { return entry.serial <= index.seen; };
        for (auto entry = std::partition_point(entries.begin(), entries.end(), isSeen); entry != entries.end();
             ++entry) {
            if (entry->item && matches(*entry->item)) index.matches.push_back(entry->item);
        }
        index.seen = lastSerial;
        return index.matches;
    }

private:
    std::vector<Entry> entries;
    std::uint64_t lastSerial = 0;
};

}  // namespace engine
