#pragma once

#include <string>
#include <vector>

#include "game/frame/TavrenMessageType.h"

namespace game {

/// Machines or ingredients: the questions that an upgrade tab asks, answered for the chosen restaurant.
class UpgradeKind {
public:
    /// Begins the name of each one's button.
    const char* nodeName;
    /// What a purchase is logged as.
    const char* source;
    const char* lockedMessageKey;
    TavrenMessageType message;

    /// In the order they are shown.
    virtual std::vector<int> Ids() const = 0;
    virtual bool IsUnlocked(int id) const = 0;
    virtual int Level(int id) const = 0;
    virtual void SetLevel(int id, int level) const = 0;
    /// Of the next upgrade.
    virtual int Price(int id) const = 0;
    virtual int Experience(int id) const = 0;
    virtual int RecommendedId() const = 0;
    virtual std::string Picture(int id) const = 0;

    /// In the current language, or as the record has it.
    std::string Name(int id) const;
    bool IsAtTop(int id) const;
    /// Unlocked, and its next upgrade can be paid in gold.
    bool IsAffordable(int id) const;
    bool IsUpgradeAvailable() const;

protected:
    constexpr UpgradeKind(const char* nodeName, const char* source, const char* lockedMessageKey,
                          TavrenMessageType message)
        : nodeName(nodeName), source(source), lockedMessageKey(lockedMessageKey), message(message) {}
    ~UpgradeKind() = default;

private:
    virtual std::string RecordName(int id) const = 0;
};

extern const UpgradeKind& kMachines;
extern const UpgradeKind& kIngredients;

}  // namespace game
