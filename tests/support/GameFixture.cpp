#include "support/GameFixture.h"

#include "game/frame/Boot.h"
#include "platform/outside/RemoteConfig.h"

namespace support {

void GameFixture::RestartUnloaded() {
    EngineFixture::Restart(game::Install);
    Step();
}

void GameFixture::Restart() {
    RestartUnloaded();
    Data().LoadLocalData();
    Data().PrepareDependants();
    Data().currentChapter = 1;
}

void GameFixture::SetRemote(const std::string& key, const std::string& text) {
    platform::RemoteConfig::Values values = services->RemoteConfig().AllValues();
    values[key] = text;
    services->RemoteConfig().SetDefaults(std::move(values));
}

void GameFixture::Win(int chapter, int lastLevel, int times) {
    for (int level = 1; level <= lastLevel; ++level) game::GameStore::For(chapter).SetLevelState(chapter, level, times);
}

}  // namespace support
