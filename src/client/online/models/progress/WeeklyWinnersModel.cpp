#include "client/online/models/progress/WeeklyWinnersModel.h"

#include "base/NotBuiltYet.h"
#include "protocol/WireValue.h"

namespace tl {

void WeeklyWinnersModel::FillWith(const WireObject& params) {
    if (params.containsKey(RESULT_HIGHSCORES_RESET)) {
        mShowReset = params.getBool(RESULT_HIGHSCORES_RESET);
    }
    for (const WireValue& element : params.getArray(RESULT_HIGHSCORES_WINNERS)) {
        if (element.type() != WireType::Object) {
            continue;
        }
        const WireObject& win = element.asObject();
        mWinnersToShow.push_back({win.getInt(RESULT_HIGHSCORES_WINNERS_CATEGORY),
                                  win.getInt(RESULT_HIGHSCORES_WINNERS_RANK), win.getInt(RESULT_HIGHSCORES_SCORE)});
    }
}

void WeeklyWinnersModel::TryToEnqueueWinners(const Ref<PopupQueueHandler>& queue) {
    if (!queue || mWinnersToShow.empty()) {
        return;
    }
    // The winner popups come with the information popups; until then the wins stay pending.
    NotBuiltYet("weekly winner popups");
}

void WeeklyWinnersModel::TryToEnqueueReset(const Ref<PopupQueueHandler>& queue) {
    if (!queue || !mShowReset) {
        return;
    }
    NotBuiltYet("weekly winner popups");
}

void WeeklyWinnersModel::Clean() {
    mWinnersToShow.clear();
    mShowReset = false;
}

}  // namespace tl
