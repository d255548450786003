#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

/// Gives the tap area on its node its feedback: a squash while it is held, and a sound when it is clicked.
class ButtonClickAudio : public Component {
public:
    struct Options {
        std::string btnClickAudio = "sfx/click";
        bool isNotScale = false;
        /// What is squashed, if not the button's own node.
        Ref<Node> face;
    };

    explicit ButtonClickAudio(Options options) : options(std::move(options)) {}

private:
    void OnCreated() override;
    void Squash();
    void SpringBack();

    Options options;
};

}  // namespace game
