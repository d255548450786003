#pragma once

#include <string>

namespace ORV {

enum class Environment { Production, Development };

inline const char* NameOf(Environment environment) {
    return environment == Environment::Development ? "Development" : "Production";
}

/// The base address of each back-end role.
struct DomainConfig {
    std::string game;
    std::string orvProd;
    std::string orvDev;
    std::string sso;
    std::string ads;
    std::string orvAnalytic;
    std::string orvSessionTime;

    void Fields(auto& field) {
        field("game", game);
        field("orvProd", orvProd);
        field("orvDev", orvDev);
        field("sso", sso);
        field("ads", ads);
        field("orvAnalytic", orvAnalytic);
        field("orvSessionTime", orvSessionTime);
    }
};

/// The server's configuration of this client.
struct ConfigResponse {
    Environment environment = Environment::Production;
    std::string data;
    bool enableLogError = false;
    DomainConfig domains;
    int backgroundInterval = 2000;  // Milliseconds.
    int backgroundIntervalMax = 5000;

    void Fields(auto& field) {
        field("environment", environment);
        field("data", data);
        field("enableLogError", enableLogError);
        field("domains", domains);
        field("backgroundInterval", backgroundInterval);
        field("backgroundIntervalMax", backgroundIntervalMax);
    }
};

}  // namespace ORV
