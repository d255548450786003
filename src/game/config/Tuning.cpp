/*
 * Fetches a tuning text and passes it to a parser, trying the remote value first and the shipped
 * JSON file second. A parser refuses a text by throwing, which is how ReadTuning's checks send a
 * bad remote value back to the shipped one.
 */
#include "game/config/Tuning.h"

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "platform/Services.h"
#include "platform/outside/RemoteConfig.h"

namespace game {

std::string Tuning::RemoteText() const {
    return key.empty() ? "" : Platform().RemoteConfig().GetString(key);
}

std::optional<std::string> Tuning::ShippedText() const {
    return App().GetAssets().ReadText(fmt::format("data/{}.json", resource));
}

// `parse` may run twice, so it should set its result only as its last step. False means that the
// shipped text failed as well.
bool Tuning::Parse(const std::function<void(std::string_view)>& parse) const {
    try {
        if (const std::string remote = RemoteText(); !remote.empty()) {
            parse(remote);
            return true;
        }
    } catch (const std::exception& failure) {
        Log::Error("The remote value \"{}\" is ignored: {}", key, failure.what());
    }
    try {
        const auto shipped = ShippedText();
        // Thrown to the handler just below, so a missing file is logged in the same way as a
        // malformed one.
        if (!shipped) throw std::runtime_error("there is no such file");
        parse(*shipped);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("data/{}.json: {}", resource, failure.what());
        return false;
    }
}

std::vector<Tuning> Tuning::AllIn(const std::string& folder) {
    std::vector<Tuning> tables;
    // With an error code, a folder that is not there gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& file :
         std::filesystem::directory_iterator(App().GetAssets().Folder() / "data" / folder, missing)) {
        // The empty key rules out a remote value. A file "a.json" in folder "LevelsData" gets the
        // resource "LevelsData/a".
        if (file.path().extension() == ".json") tables.push_back({"", folder + "/" + file.path().stem().string()});
    }
    return tables;
}

}  // namespace game
