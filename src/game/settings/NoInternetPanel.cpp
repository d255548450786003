/*
 * Gives callers a single test for network access that opens an explanatory dialog when it fails,
 * so they need only stop on false.
 */
#include "game/settings/NoInternetPanel.h"

#include "game/widgets/Widgets.h"
#include "platform/Services.h"
#include "platform/net/Reachability.h"

namespace game {

bool NoInternetPanel::RequireNetwork() {
    if (Platform().Network().IsReachable()) return true;
    OpenPanel<NoInternetPanel>("NoInternetPanel");
    return false;
}

void NoInternetPanel::Build() {
    ui::AddDialog(Body(), {.title = Loc("offline.title"),
                           .icon = "icons/no_internet",
                           .message = Loc("offline.note"),
                           .onOk = [this] { Close(); }});
}

}  // namespace game
