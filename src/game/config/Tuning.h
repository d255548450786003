#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Where one tuning text comes from: the remote value of `key` if there is one, else the shipped `resource`.
/// ReadTuning.h turns it into a record.
struct Tuning {
    std::string key;       ///< Empty when only the resource counts.
    std::string resource;  ///< Its path under assets/data, without ".json".

    /// Empty when there is none.
    std::string RemoteText() const;
    std::optional<std::string> ShippedText() const;

    /// The same table as it was shipped, whatever the remote configuration says.
    Tuning Shipped() const { return {"", resource}; }

    /// Offers `parse` the remote text and then the shipped one, until it takes one without throwing. Each refusal is
    /// logged as an error, and so is a missing resource.
    bool Parse(const std::function<void(std::string_view text)>& parse) const;

    /// Every shipped table directly in a folder.
    static std::vector<Tuning> AllIn(const std::string& folder);
};

}  // namespace game
