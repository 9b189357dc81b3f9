#include "client/commonui/loading/GameClearRateDisplayer.h"

#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

GameClearRateDisplayer::GameClearRateDisplayer(const PlovetteJSONSprite& layout)
    : mRate(layout.GetComponentByName<TextField>("clear_rate_text")) {}

void GameClearRateDisplayer::Calculate(const Ref<UserArenaValueObject>& arena) {
    if (!mRate || !arena) {
        return;
    }
    // An unknown rate shows no number rather than a made-up one.
    const bool known = arena->GameModeClearRate >= 0;
    mRate->setVisible(known);
    if (known) {
        mRate->setText(std::to_string(ToInt32(std::round(arena->GameModeClearRate))) + "%");
    }
}

}  // namespace tl
