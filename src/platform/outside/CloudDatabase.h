#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// One JSON text for each user id, kept away from this device. Operations take effect in the order they were asked.
class CloudDatabase {
public:
    struct Snapshot {
        bool failed = false;
        /// Nothing when the user has no node.
        std::optional<std::string> json;
    };
    using Done = std::function<void(bool succeeded)>;

    virtual ~CloudDatabase() = default;

    virtual void Read(const std::string& userId, std::function<void(Snapshot)> done) = 0;
    /// `done` may be empty.
    virtual void Write(const std::string& userId, std::string json, Done done) = 0;
    virtual void Remove(const std::string& userId, Done done) = 0;
};

}  // namespace platform
