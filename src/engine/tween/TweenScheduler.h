#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// Owns the running tweens and advances them once a frame, oldest first.
class TweenScheduler {
public:
    Tween& Add(Owner owner, std::string_view key);
    void Kill(const Object* owner, std::string_view key);
    void Advance();

private:
    std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace engine
