/*
 * Turns one record of the scoreboard list into the texts, highlight and opacity of a row.
 * OnInnerComponentsCreated finds the columns and then refreshes, and OnSetData reads the record;
 * both call a hook through which a subclass handles its own columns.
 */
#include "client/game/scenes/game/popups/GameRankingItemRenderer.h"

#include <utility>

#include "client/game/scenes/game/popups/GameRankingBasePopup.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

GameRankingItemRenderer::GameRankingItemRenderer(std::string layout) : mLayout(std::move(layout)) {
    // The rows are read, not pressed.
    setClickSoundId({});
}

void GameRankingItemRenderer::OnInnerComponentsCreated() {
    mPlace = GetComponentByName<TextField>("ranking_place_text");
    mName = GetComponentByName<TextField>("ranking_name_text");
    mScore = GetComponentByName<TextField>("ranking_score_text");
    mOwnHighlight = GetComponentByName<DisplayObject>("ranking_own_highlight");
    mContent = GetComponentByName<DisplayObject>("ranking_row_content");
    // Comes before the refresh, so that the subclass's columns have been looked up by the time
    // data is written to them.
    OnRowComponentsCreated();
    RefreshData();
}

void GameRankingItemRenderer::ShowText(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

void GameRankingItemRenderer::OnSetData(const Value& data) {
    const Ref<GameModeUserData> user = data.get(GameRankingBasePopup::ROW_USER).asObjectOf<GameModeUserData>();
    const int32_t place = data.get(GameRankingBasePopup::ROW_PLACE).asInt();
    const Ref<UserModel>& own = GameModels::pUser;
    // A place of 0 or less leaves the text empty; RowsOf numbers from 1, so its rows all show a
    // number.
    ShowText(mPlace, place > 0 ? std::to_string(place) : std::string());
    ShowText(mName, user ? user->Name().value_or("") : std::string());
    ShowText(mScore, user ? std::to_string(user->Score) : std::string());
    OnRowData(user);
    if (mOwnHighlight) {
        // An empty row, or a missing local user, turns the highlight off, which also clears it
        // when the row is given other data.
        mOwnHighlight->setVisible(user && own && user->ActorId == own->ActorId);
    }
    if (mContent) {
        mContent->setAlpha(user ? 1 : EMPTY_ROW_ALPHA);
    }
}

}  // namespace tl
