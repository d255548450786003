#pragma once

#include "services/core/ORVBehaviour.h"

namespace ORV {

/// The client's concrete component. The first one made lasts for the whole run, and later ones remove themselves.
class ORVCore final : public ORVBehaviour {
public:
    /// Without a live component this logs an error and makes a decoy, which never logs in and gives way to the first
    /// proper one.
    static ORVCore& Instance();

    using ORVBehaviour::GetLoginInfo;

private:
    void OnCreated() override;
    LoginInfo GetLoginInfo(const std::string& appId) const override { return LoginInfo(appId); }

    static inline engine::Ref<ORVCore> instance;
    bool isDecoy = false;
};

}  // namespace ORV
