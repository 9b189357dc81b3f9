#include "client/game/scenes/battle/popups/BattleRankingItemRenderer.h"

#include "client/game/scenes/game/popups/GameRankingBasePopup.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BattleRankingItemRenderer::BattleRankingItemRenderer() {
    // The rows are read, not pressed.
    setClickSoundId({});
}

void BattleRankingItemRenderer::OnInnerComponentsCreated() {
    mPlace = GetComponentByName<TextField>("ranking_place_text");
    mName = GetComponentByName<TextField>("ranking_name_text");
    mKills = GetComponentByName<TextField>("ranking_kills_text");
    mDeaths = GetComponentByName<TextField>("ranking_deaths_text");
    mScore = GetComponentByName<TextField>("ranking_score_text");
    mOwnHighlight = GetComponentByName<DisplayObject>("ranking_own_highlight");
    mContent = GetComponentByName<DisplayObject>("ranking_row_content");
    RefreshData();
}

void BattleRankingItemRenderer::OnSetData(const Value& data) {
    const Ref<GameModeUserData> user = data.get(GameRankingBasePopup::ROW_USER).asObjectOf<GameModeUserData>();
    const int32_t place = data.get(GameRankingBasePopup::ROW_PLACE).asInt();
    const Ref<UserModel>& own = GameModels::pUser;
    const auto show = [](const Ref<TextField>& field, const std::string& text) {
        if (field) {
            field->setText(text);
        }
    };
    show(mPlace, place > 0 ? std::to_string(place) : std::string());
    show(mName, user ? user->Name().value_or("") : std::string());
    show(mKills, user ? std::to_string(user->Kills) : std::string());
    show(mDeaths, user ? std::to_string(user->Deaths) : std::string());
    show(mScore, user ? std::to_string(user->Score) : std::string());
    if (mOwnHighlight) {
        mOwnHighlight->setVisible(user && own && user->ActorId == own->ActorId);
    }
    if (mContent) {
        mContent->setAlpha(user ? 1 : EMPTY_ROW_ALPHA);
    }
}

}  // namespace tl
