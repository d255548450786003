/*
 * Screens each request before handing it to a client loaded from a separate module. Send either
 * queues a refusal with its reason or loads the module on demand and forwards the request. Poll
 * then answers the queued refusals and moves the loaded client along, so a refused transfer also
 * stays unfinished until the next Poll.
 */
#include "platform/net/ModuleHttpClient.h"

#include "platform/files/Module.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

// The length of 3 is spelled out because a plain literal would end at its null character and let
// that one through.
bool BreaksHeaderLine(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

ModuleHttpClient::ModuleHttpClient(const Reachability& network) : ModuleHttpClient(network, ModuleFile("net")) {}

ModuleHttpClient::ModuleHttpClient(const Reachability& network, std::filesystem::path module)
    : network(network), module(std::move(module)) {}

ModuleHttpClient::~ModuleHttpClient() = default;

HttpTransfer ModuleHttpClient::Send(HttpRequest request) {
    const auto slot = std::make_shared<HttpTransfer::Slot>();
    const char* reason = ReasonToRefuse(request);
    if (!reason && !Load()) reason = "The network module cannot be loaded";
    if (reason) {
        refusals.emplace_back(slot, reason);
        return HttpTransfer(slot);
    }
    return client->Send(std::move(request));
}

void ModuleHttpClient::Poll() {
    // The shared slot is still valid if the sender has dropped its transfer. Status stays 0, which
    // reads as a failed connection.
    for (const auto& [slot, reason] : refusals) *slot = HttpResponse{.error = reason};
    refusals.clear();
    if (client) client->Poll();
}

const char* ModuleHttpClient::ReasonToRefuse(const HttpRequest& request) const {
    if (!IsHttpUrl(request.url)) return "Not an http(s) address";
    // ParseUrl cannot come back empty here, since IsHttpUrl has just parsed the same text.
    if (ParseUrl(request.url)->host.ends_with(".invalid")) return "No host is set for this service";
    if (!network.IsReachable()) return "The network is not available";
    for (const auto& [name, value] : request.headers) {
        if (BreaksHeaderLine(name) || BreaksHeaderLine(value)) return "A header holds a line break";
    }
    return nullptr;
}

bool ModuleHttpClient::Load() {
    // A failure is remembered, so loading is tried once and later requests are refused without
    // another attempt.
    if (client || loadFailed) return client != nullptr;
    // Never closed: the TLS libraries do not expect to be unloaded.
    void* entry = LoadModuleEntry(module, kEntryPoint, "Nothing can be sent over the network");
    if (!entry) {
        loadFailed = true;
        return false;
    }
    client.reset(reinterpret_cast<Open*>(entry)());
    return true;
}

}  // namespace platform
