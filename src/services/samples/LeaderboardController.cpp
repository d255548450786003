/*
 * Loads the leaderboard once the login is through, and again after each accepted score or press of
 * Reload.
 */
#include "services/samples/LeaderboardController.h"

#include "services/core/ORVCore.h"
#include "services/ranking/ORVLeaderboard.h"

namespace ORV::samples {

void LeaderboardController::OnCreated() {
    Page().AddButton("Reload", [this] { Load(); });
    scoreField = Page().AddField("Score");
    Page().AddButton("Update", [this] { SendScore(); });
    txtLeaderboard = Page().AddLine("Waiting for the login.");
}

engine::Routine LeaderboardController::LoadOnceLoggedIn() {
    while (!ORVCore::Instance().IsLoggedIn()) co_await engine::NextFrame();
    Load();
}

// Clears the old rows at once, so the text stays empty until the reply fills it.
void LeaderboardController::Load() {
    txtLeaderboard->SetText("");
    ORVLeaderboard::GetLeaderBoardGlobal(WhileHere([this](const LeaderboardInfo& board) {
        std::string rows;
        for (const LeaderboardItem& row : board.leaderboard) rows += fmt::format("{} - {}\n", row.userName, row.score);
        txtLeaderboard->SetText(rows);
    }));
}

// Text that gives no integer sends nothing. A typed 0 is still sent, since the test asks whether
// there is a number, not what it is.
void LeaderboardController::SendScore() {
    const auto score = Utils::ParseInteger<std::int64_t>(scoreField->Value());
    if (score) ORVLeaderboard::UpdateScore(*score, WhileHere([this] { Load(); }));
}

}  // namespace ORV::samples
