#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class PopupQueueHandler;
class WireObject;

/// One weekly high-score win of the player.
struct WeeklyWinnerData {
    int32_t pCategory = 0;
    int32_t pRank = 0;
    int32_t pScore = 0;
};

/// The player's weekly high-score wins not shown yet, and whether the weekly reset notice is due; the lobby
/// turns them into start-up popups, each shown once.
class WeeklyWinnersModel final : public virtual Object {
public:
    static constexpr std::string_view RESULT_HIGHSCORES_RESET = "hr";
    static constexpr std::string_view RESULT_HIGHSCORES_WINNERS = "hsw";
    static constexpr std::string_view RESULT_HIGHSCORES_WINNERS_CATEGORY = "hswc";
    static constexpr std::string_view RESULT_HIGHSCORES_WINNERS_RANK = "hswr";
    static constexpr std::string_view RESULT_HIGHSCORES_SCORE = "hsws";

    void FillWith(const WireObject& params);
    void TryToEnqueueWinners(const Ref<PopupQueueHandler>& queue);
    void TryToEnqueueReset(const Ref<PopupQueueHandler>& queue);
    const std::vector<WeeklyWinnerData>& winnersToShow() const { return mWinnersToShow; }
    bool showReset() const { return mShowReset; }
    void Clean();

private:
    std::vector<WeeklyWinnerData> mWinnersToShow;
    bool mShowReset = false;
};

}  // namespace tl
