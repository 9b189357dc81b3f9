/*
 * Checks the rows of the ranking list and the restart line shown after a round. Both come from
 * static functions, so no popup is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/scenes/battle/popups/BattlePostRoundPopup.h"
#include "client/game/scenes/game/popups/GameRankingBasePopup.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

std::vector<Ref<GameModeUserData>> Players(int32_t count) {
    std::vector<Ref<GameModeUserData>> players;
    for (int32_t index = 0; index < count; ++index) {
        players.push_back(New<GameModeUserData>());
    }
    return players;
}

// A padding row carries a place but no user entry, so the missing key is what marks a row as
// empty.
int32_t EmptyRows(const Value& rows) {
    int32_t empty = 0;
    for (const Value& row : rows.asList()) {
        empty += row.has(GameRankingBasePopup::ROW_USER) ? 0 : 1;
    }
    return empty;
}

TEST(ScoreboardTest, TheListHoldsOneRowMoreThanAPageAndPlacesCountOn) {
    struct Case {
        int32_t participants;
        size_t rows;
        int32_t empty;
    };
    // With a page of 8 the list has at least 9 rows: 2 players leave 7 empty, 9 fill it exactly,
    // and 12 extend it to 12 without padding.
    const Case cases[] = {{0, 9, 9}, {2, 9, 7}, {8, 9, 1}, {9, 9, 0}, {12, 12, 0}};
    for (const Case& entry : cases) {
        const Value rows = GameRankingBasePopup::RowsOf(Players(entry.participants), 8);
        EXPECT_EQ(rows.size(), entry.rows) << entry.participants;
        EXPECT_EQ(EmptyRows(rows), entry.empty) << entry.participants;
        EXPECT_EQ(rows[0].get(GameRankingBasePopup::ROW_PLACE).asInt(), 1);
        // The last place equals the row count, so padding rows are numbered as well.
        EXPECT_EQ(rows[rows.size() - 1].get(GameRankingBasePopup::ROW_PLACE).asInt(),
                  static_cast<int32_t>(rows.size()));
    }
}

TEST(ScoreboardTest, TheRestartLineCountsWholeSecondsAndThenSaysItIsRestarting) {
    const std::string inFour = BattlePostRoundPopup::RestartText(4500);
    // 4500 ms reads as 4, rounded down, unlike the battle clock. The blanks round the digit keep
    // it from matching part of a longer number.
    EXPECT_NE(inFour.find(" 4 "), std::string::npos) << inFour;
    // Zero and negative times share one text, which holds no count at all.
    EXPECT_EQ(BattlePostRoundPopup::RestartText(0), BattlePostRoundPopup::RestartText(-300));
    EXPECT_EQ(BattlePostRoundPopup::RestartText(0).find(" 0 "), std::string::npos);
}

}  // namespace
}  // namespace tl
