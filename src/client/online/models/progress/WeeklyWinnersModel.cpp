/*
 * Collects weekly wins and the reset notice from server replies until a popup queue takes them.
 * Queueing clears what was handed over, so a repeated call adds nothing until FillWith brings
 * more.
 */
#include "client/online/models/progress/WeeklyWinnersModel.h"

#include "client/commonui/ui/timebased/WeeklyResetInformationPopup.h"
#include "client/commonui/ui/timebased/WeeklyWinnersInformationPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "protocol/WireValue.h"

namespace tl {

void WeeklyWinnersModel::FillWith(const WireObject& params) {
    // A reply without the flag leaves an earlier one standing, so a notice still due is not lost.
    if (params.containsKey(RESULT_HIGHSCORES_RESET)) {
        mShowReset = params.getBool(RESULT_HIGHSCORES_RESET);
    }
    for (const WireValue& element : params.getArray(RESULT_HIGHSCORES_WINNERS)) {
        // Entries that are not objects are skipped, and valid ones join the wins still waiting.
        if (element.type() != WireType::Object) {
            continue;
        }
        const WireObject& win = element.asObject();
        mWinnersToShow.push_back({win.getInt(RESULT_HIGHSCORES_WINNERS_CATEGORY),
                                  win.getInt(RESULT_HIGHSCORES_WINNERS_RANK), win.getInt(RESULT_HIGHSCORES_SCORE)});
    }
}

void WeeklyWinnersModel::TryToEnqueueWinners(const Ref<PopupQueueHandler>& queue) {
    // Without a queue the wins are kept for a later call.
    if (!queue || mWinnersToShow.empty()) {
        return;
    }
    for (const WeeklyWinnerData& win : mWinnersToShow) {
        WeeklyWinnersInformationPopup::OpenWithQueue(queue, win.pCategory, win.pRank, win.pScore);
    }
    mWinnersToShow.clear();
}

void WeeklyWinnersModel::TryToEnqueueReset(const Ref<PopupQueueHandler>& queue) {
    if (!queue || !mShowReset) {
        return;
    }
    // Below the root's notices, as the reset's layer.
    queue->AddPopup(ClassOf<BasePopup>::Of<WeeklyResetInformationPopup>(), ClassOf<BasePopupTransition>(), Value(),
                    PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
    // Cleared only after queueing, so a call without a queue leaves the notice due.
    mShowReset = false;
}

void WeeklyWinnersModel::Clean() {
    mWinnersToShow.clear();
    mShowReset = false;
}

}  // namespace tl
