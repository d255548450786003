#pragma once

#include "game/frame/Singleton.h"

namespace game {

/// Has the consent-management service bring the player's consent up to date, with its own form where one is required.
class UMPManager : public Singleton<UMPManager> {
public:
    /// `callback` runs when ads may be requested, or when the service fails. The other two run around the form.
    void InitUMP(Action callback, Action pauseFunc, Action resumeFunc);
    void Init();
    void PauseGame() const;
    void ResumeGame() const;

    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;

private:
    void OnCreated() override;
    void ShowForm();
    void Finish() const;

    Action _callback;
    Action _pauseFunc;
    Action _resumeFunc;
};

}  // namespace game
