#pragma once

#include <cstdint>
#include <string>

namespace ORV {

enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

/// The part of a mail that MessagePack carries.
struct MailContent {
    std::string id;
    std::string title;
    std::string body;
    MailContentType type{};
    std::string reward;
    std::string link;
    std::int64_t createdAt = 0;

    void Fields(auto& field) {
        field("id", id);
        field("title", title);
        field("body", body);
        field("type", type);
        field("reward", reward);
        field("link", link);
        field("createdAt", createdAt);
    }
};

/// A message in the player's mail box, with what this device knows about it.
struct MailBoxItem : MailContent {
    bool read = false;
    bool used = false;
    std::string metaData;

    void Fields(auto& field) {
        MailContent::Fields(field);
        field("read", read);
        field("used", used);
        field("metaData", metaData);
    }
};

}  // namespace ORV
