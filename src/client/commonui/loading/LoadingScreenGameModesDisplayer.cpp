/*
 * Fills the loading screen's game area from an arena and the catalogue entry of its mode, then
 * opens the information part registered for that mode number. The constructor collects the
 * layout's components and builds the table of parts. Show opens a part without closing others, so
 * Reset must run between two showings of different modes. The arena, the catalogue entry and most
 * layout components may be missing, and each is checked on its own.
 */
#include "client/commonui/loading/LoadingScreenGameModesDisplayer.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/loading/GameClearRateDisplayer.h"
#include "client/commonui/loading/LoadingScreenGameModeDisplayer.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// Ties a mode number to the layout component that informs about it; parkour chooses the displayer
// class made for it.
struct GameModeInformationPart {
    int32_t gameMode;
    const char* component;
    bool parkour;
};

// The home shares the chat room's part through a displayer of its own.
constexpr GameModeInformationPart GAME_MODE_INFORMATION_PARTS[] = {
    {0, "death_match_information", false},
    {3, "chat_mode_information", false},
    {4, "parkour_mode_information", true},
    {LoadingScreenGameModesDisplayer::HOME_MODE, "chat_mode_information", false},
};

}  // namespace

LoadingScreenGameModesDisplayer::LoadingScreenGameModesDisplayer(const PlovetteJSONSprite& layout)
    : mContainer(layout.GetComponentByName<DisplayObject>("game_mode")),
      mTitle(layout.GetComponentByName<TextField>("game_mode_title")),
      mItemImage(layout.GetComponentByName<LazyUserContentImage>("item_image")),
      mArenaName(layout.GetComponentByName<TextField>("arena_name")),
      mExtraDataBackground(layout.GetComponentByName<DisplayObject>("extra_data_background")),
      mDescription(layout.GetComponentByName<TextField>(DESCRIPTION)), mClearRate(New<GameClearRateDisplayer>(layout)) {
    for (const GameModeInformationPart& part : GAME_MODE_INFORMATION_PARTS) {
        const Ref<DisplayObject> container = layout.GetComponentByName<DisplayObject>(part.component);
        // Every table row gets an entry even if its component is null, since the displayer itself
        // copes with a null container. Modes 3 and 10 name the same component but get separate
        // displayers.
        mInformation[part.gameMode] =
            part.parkour ? Ref<LoadingScreenGameModeDisplayer>(New<LoadingScreenParkourDisplayer>(container))
                         : New<LoadingScreenGameModeDisplayer>(container);
    }
    Reset();
}

void LoadingScreenGameModesDisplayer::Show(const Ref<UserArenaValueObject>& arena, int32_t gameMode) {
    // With no catalogue entry for the mode, the title is left alone, the extra data background is
    // hidden and the description is emptied.
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(gameMode);
    if (mode && mTitle) {
        // The entry's Id is text, so the home mode is compared as "10". A home whose owner name is
        // empty falls back to the mode's plain name.
        const bool ownedHome = mode->Id == std::to_string(HOME_MODE) && arena && !arena->OwnerName.empty();
        mTitle->setText(ownedHome ? localizeWithUsername(localize("KT_HOMES_LOADING_SCREEN_TITLE"), arena->OwnerName)
                                  : localize(mode->Name));
    }
    // A null arena skips the picture, the name and the clear rate, but the area itself still
    // opens.
    if (arena) {
        if (mItemImage) {
            mItemImage->LoadContent(arena);
        }
        if (mArenaName) {
            mArenaName->setText(arena->ContentName);
        }
        // This writes into the caller's arena object, not into a copy, and is done before the
        // clear rate is calculated from that arena.
        arena->RelatedGameMode = gameMode;
        mClearRate->Calculate(arena);
    }
    if (mExtraDataBackground) {
        mExtraDataBackground->setVisible(mode && mode->HasClearRate);
    }
    if (mContainer) {
        mContainer->setVisible(true);
    }
    auto part = mInformation.find(gameMode);
    // The description depends on a registered part as well as on the catalogue entry: mode 4 shows
    // its text, while mode 5, which is not in the table, shows none even if the catalogue
    // describes it.
    const bool informed = part != mInformation.end();
    if (informed) {
        part->second->OpenWith(arena);
    }
    showDescription(informed && mode ? localize(mode->Description) : std::string());
}

void LoadingScreenGameModesDisplayer::showDescription(const std::string& text) {
    if (mDescription) {
        mDescription->setText(text);
        // Visibility follows the text, so passing an empty string is the way to hide the line.
        mDescription->setVisible(!text.empty());
    }
}

void LoadingScreenGameModesDisplayer::Reset() {
    if (mContainer) {
        mContainer->setVisible(false);
    }
    if (mItemImage) {
        mItemImage->Clean();
    }
    // All parts are hidden rather than the last one opened, because the shown mode is not
    // remembered. Hiding the component shared by modes 3 and 10 twice does no harm.
    for (const auto& [mode, part] : mInformation) {
        part->Hide();
    }
    showDescription(std::string());
}

void LoadingScreenGameModesDisplayer::Update(double /*time*/, double /*deltaTime*/) {}

}  // namespace tl
