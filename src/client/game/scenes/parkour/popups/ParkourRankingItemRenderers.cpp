/*
 * Fills the rows of the best-times lists. Both subclasses turn their kind of data, a friend's
 * record or a player in the room, into the same five values and hand them to ShowRow, the one
 * place that writes to the row's components. The base looks those components up first and then
 * refreshes, so the data reaches components that exist.
 */
#include "client/game/scenes/parkour/popups/ParkourRankingItemRenderers.h"

#include "base/Log.h"
#include "client/commonui/browser/BrowserUserContentRecordTimeDisplayer.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

/// A row's time; no run takes no time, so a time of 0 is one that the room did not give.
std::string RowTimeText(double time) {
    return time <= 0 ? std::string(BrowserUserContentRecordTimeDisplayer::NO_TIME)
                     : StringFormatter::FormatMillisecondsInMSM(time);
}

}  // namespace

ParkourTimeItemRenderer::ParkourTimeItemRenderer() {
    // The rows are read, not pressed.
    setClickSoundId({});
}

void ParkourTimeItemRenderer::OnInnerComponentsCreated() {
    mName = GetComponentByName<TextField>("row_name_text");
    mLevel = GetComponentByName<TextField>("row_level_text");
    mTime = GetComponentByName<TextField>("row_time_text");
    mFlag = GetComponentByName<DynamicImage>("row_flag_image");
    mOwnHighlight = GetComponentByName<DisplayObject>("row_own_highlight");
    // Has to follow the lookups: ShowRow skips a component that is still null, so an earlier
    // refresh would leave the row unfilled.
    RefreshData();
}

void ParkourTimeItemRenderer::ShowRow(const std::string& name, int32_t level, const std::string& region, double time,
                                      bool own) {
    // Each component found is set on every call, to blank or hidden where a value is missing, so
    // nothing of an earlier record stays in view when the row gets new data.
    if (mName) {
        mName->setText(name);
    }
    if (mLevel) {
        // A level of 0 or less shows as blank: 12 gives "12", 0 gives an empty text.
        mLevel->setText(level > 0 ? std::to_string(level) : std::string());
    }
    if (mTime) {
        mTime->setText(RowTimeText(time));
    }
    if (mFlag) {
        // Without a region there is no picture name to build, so the flag is hidden and nothing is
        // loaded.
        mFlag->setVisible(!region.empty());
        if (!region.empty()) {
            mFlag->Load(BrowserUserContentRecordTimeDisplayer::FLAG_PREFIX + region);
        }
    }
    if (mOwnHighlight) {
        mOwnHighlight->setVisible(own);
    }
}

void ParkourTimeItemRenderer::OnInnerDispose() {
    mName = nullptr;
    mLevel = nullptr;
    mTime = nullptr;
    mFlag = nullptr;
    mOwnHighlight = nullptr;
}

void ParkourFriendTimeItemRenderer::OnSetData(const Value& data) {
    const Ref<GameUserRecordData> record = data.asObjectOf<GameUserRecordData>();
    // Data that holds no record gives a blank row instead of an error.
    if (!record) {
        ShowRow({}, 0, {}, GameUserRecordData::NO_RAW_VALUE, false);
        return;
    }
    ShowRow(record->UserName, record->UserLevel, record->SocialRegion, record->RawValue, false);
}

void ParkourPlayerTimeItemRenderer::OnSetData(const Value& data) {
    const Ref<GameModeUserData> player = data.asObjectOf<GameModeUserData>();
    if (!player) {
        ShowRow({}, 0, {}, ParkourData::NO_TIME, false);
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const std::string name = player->Name().value_or(std::string());
    // The row is highlighted when its actor id is that of the local user; with no user loaded, no
    // row is.
    ShowRow(name, player->Level, player->SocialRegion.value_or(std::string()), player->Parkour->PersonalBest,
            user && player->ActorId == user->ActorId);
    LogInfo("parkour: the players' row of {} shows {}", name, RowTimeText(player->Parkour->PersonalBest));
}

}  // namespace tl
