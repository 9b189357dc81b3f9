#include "client/commonui/loading/GameClearRateDisplayer.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

GameClearRateDisplayer::GameClearRateDisplayer(const PlovetteJSONSprite& layout)
    : mRate(layout.GetComponentByName<TextField>("clear_rate_text")) {}

void GameClearRateDisplayer::Calculate(const Ref<UserArenaValueObject>& arena) {
    if (arena) {
        // A world's statistics come with the players' content records.
        NotBuiltYet("world records");
    }
}

}  // namespace tl
