#pragma once

#include "engine/render/Image.h"
#include "game/kitchen/KitchenData.h"

namespace game {

/// What a station's units stand on, such as a stove, drawn for its machine's upgrade level.
class MachineSpriteController : public Image {
public:
    explicit MachineSpriteController(const StationData& data, std::string_view ending = "_base");
};

/// The same for the board under a set of plates.
using PlateSpriteController = MachineSpriteController;

/// An empty cup under a dispenser's spout, drawn for its drink's upgrade level, with the stream that falls into it.
class CaiLyMachine : public Component {
public:
    explicit CaiLyMachine(const StationData& data) : data(data) {}

protected:
    void OnCreated() override;

private:
    const StationData& data;
};

}  // namespace game
