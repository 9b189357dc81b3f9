/*
 * Fills a leaderboard row from a user record and marks the player's own. Once the parts are found,
 * OnSetData runs on pData, so a record that came earlier still shows.
 */
#include "client/commonui/ui/browser/cells/BrowserLeaderboardItemRenderer.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Skips a field that the layout lacks.
void SetTextOf(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

}  // namespace

void BrowserLeaderboardItemRenderer::OnInnerComponentsCreated() {
    mPosition = GetComponentByName<TextField>("leaderboard_position_text");
    mName = GetComponentByName<TextField>("leaderboard_name_text");
    mLevel = GetComponentByName<TextField>("leaderboard_level_text");
    mValue = GetComponentByName<TextField>("leaderboard_value_text");
    mOwnMark = GetComponentByName<DisplayObject>("leaderboard_own_background");
    OnSetData(pData);
}

void BrowserLeaderboardItemRenderer::OnSetData(const Value& data) {
    // A null record blanks all four texts and hides the mark, so a reused cell keeps nothing of
    // its former row.
    const Ref<GameUserRecordData> row = data.asObjectOf<GameUserRecordData>();
    // A player's name is shown as it is, never read as markup.
    SetTextOf(mPosition, row ? row->FormattedPosition : std::string());
    SetTextOf(mName, row ? row->UserName : std::string());
    SetTextOf(mLevel, row ? std::to_string(row->UserLevel) : std::string());
    SetTextOf(mValue, row ? row->FormattedValue : std::string());
    if (mOwnMark) {
        // Matched by actor id, not by name; while no user is set, no row is marked.
        mOwnMark->setVisible(row && GameModels::pUser && row->ActorId == GameModels::pUser->ActorId);
    }
}

}  // namespace tl
