#pragma once

#include "game/Prelude.h"

namespace game {

/// What can be opened and closed.
class IBaseView {
public:
    virtual void OnHide() = 0;
    virtual void OnShow() = 0;
    virtual void OnShow(Node& parent) = 0;

protected:
    ~IBaseView() = default;
};

/// A panel as the panel stack sees it. Nearly all derive from it through `Panel`, which does the common work.
class UIView : public Component, public IBaseView {
public:
    /// The back key calls this.
    void OnHide() override {}
    void OnShow() override {}
    void OnShow(Node& /*parent*/) override {}

    /// While true, the back key leaves the panel alone.
    virtual bool IsBusy() const { return false; }
};

}  // namespace game
