/*
 * Fills a layout's clear-rate text from a world's rate. The constructor looks the two widgets up
 * once, Calculate decides whether there is a rate to show and writes it, and show switches the
 * text and its container together.
 */
#include "client/commonui/loading/GameClearRateDisplayer.h"

#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

GameClearRateDisplayer::GameClearRateDisplayer(const PlovetteJSONSprite& layout)
    : mRate(layout.GetComponentByName<TextField>(RATE_TEXT)),
      mContainer(layout.GetComponentByName<DisplayObject>(RATE_CONTAINER)) {}

void GameClearRateDisplayer::Calculate(const Ref<UserArenaValueObject>& arena) {
    // Without a text or a world the widgets stay as they are.
    if (!mRate || !arena) {
        return;
    }
    const Ref<GameModesCatalogItemCollection>& modes = CatalogsModel::pGameModeCatalog;
    const Ref<GameModeCatalogItemValueObject> mode = modes ? modes->GetValueObject(arena->RelatedGameMode) : nullptr;
    // An unknown rate shows no number rather than a made-up one, and a mode without rates shows none at all.
    const bool known = arena->GameModeClearRate >= 0 && mode && mode->HasClearRate;
    show(known);
    if (known) {
        // Rounded to a whole percent, with halves going up: 45.5 gives "46%". A rate of 0 counts
        // as known and shows "0%", while -1 is hidden above.
        mRate->setText(std::to_string(ToInt32(std::round(arena->GameModeClearRate))) + "%");
    }
}

void GameClearRateDisplayer::Clean() {
    if (mRate) {
        mRate->setText("");
    }
    show(false);
}

void GameClearRateDisplayer::Dispose() {
    mRate = nullptr;
    mContainer = nullptr;
}

void GameClearRateDisplayer::show(bool visible) {
    mRate->setVisible(visible);
    if (mContainer) {
        mContainer->setVisible(visible);
    }
}

}  // namespace tl
