/*
 * Fetches and shows parkour times in a side panel. Show only notes the world; the first Toggle
 * that leaves the panel open sends two independent requests, whose answers fill three record rows
 * and the text with the friends' lines. mRequested keeps later openings from asking again until
 * Show is called anew.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentBestTimesDisplayer.h"

#include <utility>

#include "client/commonui/browser/BrowserUserContentRecordTimeDisplayer.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BrowserUserContentBestTimesDisplayer::BrowserUserContentBestTimesDisplayer(const Ref<DynamicSprite>& popup)
    : BrowserUserContentPanelDisplayerBase(popup, PREFIX) {
    // Without a popup the rows and the friends' text stay null, which onBestTimes and onFriends
    // test for.
    if (!popup) {
        return;
    }
    mAllTime = New<BrowserUserContentRecordTimeDisplayer>(popup, BrowserUserContentRecordTimeDisplayer::KIND_ALL_TIME);
    mDaily = New<BrowserUserContentRecordTimeDisplayer>(popup, BrowserUserContentRecordTimeDisplayer::KIND_DAILY);
    mPersonal = New<BrowserUserContentRecordTimeDisplayer>(popup, BrowserUserContentRecordTimeDisplayer::KIND_PERSONAL);
    mFriends = popup->GetComponentByName<TextField>("best_times_friends_text");
}

void BrowserUserContentBestTimesDisplayer::Show(const Ref<UserContentValueObject>& content) {
    // Content that is not an arena makes mWorld null, and requestTimes then sends nothing.
    // Clearing mRequested makes the next opening ask again, even for the same world.
    mWorld = As<UserArenaValueObject>(content);
    mRequested = false;
}

void BrowserUserContentBestTimesDisplayer::Toggle() {
    BrowserUserContentPanelDisplayerBase::Toggle();
    // IsOpen is read after the base class has switched the panel, so closing it sends no request.
    if (!mRequested && IsOpen()) {
        mRequested = true;
        requestTimes();
    }
}

void BrowserUserContentBestTimesDisplayer::requestTimes() {
    if (!mWorld || !ServiceManager::pContentService) {
        return;
    }
    // The callbacks hold this strong reference, so the object outlives its requests even when the
    // popup has let go of it. The callbacks check mDisposed before they touch a component.
    const Ref<BrowserUserContentBestTimesDisplayer> self(this);
    ServiceManager::pContentService->GetParkourTimes(
        mWorld, ContentService::SuccessCallback([self](const Value& collection) { self->onBestTimes(collection); }),
        nullptr);
    // A failed request counts as no friend having run the course.
    ServiceManager::pContentService->GetParkourFriendsTimes(
        mWorld, FRIENDS_SHOWN, ContentService::SuccessCallback([self](const Value& rows) { self->onFriends(rows); }),
        ContentService::ErrorCallback([self](const Ref<ServerError>&) { self->onFriends(Value::MakeList()); }));
}

void BrowserUserContentBestTimesDisplayer::onBestTimes(const Value& collection) {
    const Ref<GameUserRecordDataCollection> records = collection.asObjectOf<GameUserRecordDataCollection>();
    // The three rows are created together and released together, so testing mAllTime covers mDaily
    // and mPersonal too.
    if (mDisposed || !records || !mAllTime) {
        return;
    }
    mAllTime->SetRecordData(records->GetRecord(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST));
    mDaily->SetRecordData(records->GetRecord(GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST));
    mPersonal->SetRecordData(records->GetRecord(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST));
}

std::string BrowserUserContentBestTimesDisplayer::FriendLines(const Value& rows) {
    std::string lines;
    int32_t shown = 0;
    for (const Value& row : rows.isList() ? rows.asList() : Value::List()) {
        const Ref<GameUserRecordData> record = row.asObjectOf<GameUserRecordData>();
        // The rows keep the order in which they came; nothing is sorted here. A row without a
        // record takes no place: of eight rows whose second holds none, the first and the third to
        // seventh are shown, which makes six.
        if (!record || shown == FRIENDS_SHOWN) {
            continue;
        }
        if (!lines.empty()) {
            lines += "\n";
        }
        lines += record->UserName + "   " + BrowserUserContentRecordTimeDisplayer::TimeOf(record);
        ++shown;
    }
    return lines;
}

void BrowserUserContentBestTimesDisplayer::onFriends(const Value& rows) {
    if (mDisposed || !mFriends) {
        return;
    }
    const std::string lines = FriendLines(rows);
    // Players' names show as plain text.
    mFriends->setText(lines.empty() ? localize(NO_FRIENDS) : lines);
}

void BrowserUserContentBestTimesDisplayer::OnDispose() {
    for (Ref<BrowserUserContentRecordTimeDisplayer>* row : {&mAllTime, &mDaily, &mPersonal}) {
        // The member is emptied before its row is disposed, so a second call finds nothing left to
        // dispose.
        if (Ref<BrowserUserContentRecordTimeDisplayer> held = std::exchange(*row, nullptr)) {
            held->Dispose();
        }
    }
    mWorld = nullptr;
    mFriends = nullptr;
}

}  // namespace tl
