/*
 * Announces a weekly win in a popup that waits its turn in a queue. OpenWithQueue packs category,
 * rank and score into a parameter map, and OnComponentsCreated later reads the same keys from
 * pParams and writes localized texts into the layout. The numbers therefore travel only through
 * that map, and OK does nothing but close the popup.
 */
#include "client/commonui/ui/timebased/WeeklyWinnersInformationPopup.h"

#include <string>

#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {
// The category number completes the key: category 3 is looked up as "KT_WEEKLY_WINNER_CATEGORY_3".
constexpr const char* CATEGORY_PREFIX = "KT_WEEKLY_WINNER_CATEGORY_";
constexpr const char* ANY_CATEGORY_TEXT = "KT_WEEKLY_WINNER_ANY_CATEGORY";
constexpr const char* PLACE_TEXT = "KT_WEEKLY_WINNER_PLACE";
constexpr const char* SCORE_TEXT = "KT_WEEKLY_WINNER_SCORE";
}  // namespace

void WeeklyWinnersInformationPopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue, int32_t category, int32_t rank,
                                                  int32_t score) {
    // Without a queue the win is not announced at all; there is no direct opening as a fallback.
    if (queue) {
        // Keys and integer values must match what OnComponentsCreated reads back with asInt.
        queue->AddPopup(ClassOf<BasePopup>::Of<WeeklyWinnersInformationPopup>(), ClassOf<BasePopupTransition>(),
                        Value::MakeMap({{PARAM_CATEGORY, category}, {PARAM_RANK, rank}, {PARAM_SCORE, score}}),
                        PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

void WeeklyWinnersInformationPopup::OnComponentsCreated() {
    // A category that the texts do not name is told as a weekly leaderboard.
    const std::string categoryKey = CATEGORY_PREFIX + std::to_string(pParams.get(PARAM_CATEGORY).asInt());
    const std::string category = localize(categoryKey);
    if (const Ref<TextField> board = GetComponentByName<TextField>("category_text")) {
        // A lookup result equal to its own key is taken as the sign that no text exists for this
        // category.
        board->setText(category == categoryKey ? localize(ANY_CATEGORY_TEXT) : category);
    }
    if (const Ref<TextField> place = GetComponentByName<TextField>("rank_text")) {
        // The translated text decides where the number stands: with rank 3, each "{0}" in it
        // becomes "3".
        place->setText(Text::ReplaceAll(localize(PLACE_TEXT), "{0}", std::to_string(pParams.get(PARAM_RANK).asInt())));
    }
    if (const Ref<TextField> score = GetComponentByName<TextField>("score_text")) {
        score->setText(Text::ReplaceAll(localize(SCORE_TEXT), "{0}", std::to_string(pParams.get(PARAM_SCORE).asInt())));
    }
    if (const Ref<BaseButton> ok = GetComponentByName<BaseButton>("ok_button")) {
        ok->triggeredSignal()->add(Bind(this, &WeeklyWinnersInformationPopup::onOk));
    }
}

void WeeklyWinnersInformationPopup::onOk(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

}  // namespace tl
