/*
 * Runs the consent flow as a chain of callbacks: InitUMP stores the three actions, Init asks for
 * an update, ShowForm pauses around the form, and Finish tells the caller.
 */
#include "game/ads/consent/UMPManager.h"

#include "platform/Services.h"
#include "platform/outside/Consent.h"

namespace game {

void UMPManager::OnCreated() {
    Singleton::OnCreated();
    GetNode().KeepAcrossScenes();
}

void UMPManager::InitUMP(Action callback, Action pauseFunc, Action resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void UMPManager::Init() {
    platform::Consent::Request request{.underAgeOfConsent = false};
    if (_isDebug) request.testDeviceIds = _testDeviceIds;
    // The reply may come after this object is gone, so the callback holds a Ref and tests it
    // before use.
    Platform().Consent().Update(request, [self = Ref<UMPManager>(this)](const auto& error) {
        if (self) error ? self->Finish() : self->ShowForm();
    });
}

void UMPManager::ShowForm() {
    PauseGame();
    Platform().Consent().ShowFormIfRequired([self = Ref<UMPManager>(this)](const auto& error) {
        if (!self) return;
        self->ResumeGame();
        // The game has resumed by now. Without an error and without permission to request ads, the
        // caller's callback does not run.
        if (error || Platform().Consent().CanRequestAds()) self->Finish();
    });
}

void UMPManager::PauseGame() const {
    if (_pauseFunc) _pauseFunc();
}

void UMPManager::ResumeGame() const {
    if (_resumeFunc) _resumeFunc();
}

void UMPManager::Finish() const {
    if (_callback) _callback();
}

}  // namespace game
