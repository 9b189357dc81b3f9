#pragma once

#include <string>

#include "client/commonui/ui/browser/ugc/BrowserUserContentPanelDisplayers.h"

namespace tl {

class BrowserUserContentRecordTimeDisplayer;
class UserArenaValueObject;

/// The side panel of a parkour world's best times beside its detail popup: the world's all-time and daily bests
/// and the player's own ("gplr"), then the friends' bests ("gpfr"), one line a friend. Both are asked for when the
/// panel first opens.
class BrowserUserContentBestTimesDisplayer final : public BrowserUserContentPanelDisplayerBase {
public:
    static constexpr const char* PREFIX = "best_times";
    /// The most friends listed.
    static constexpr int32_t FRIENDS_SHOWN = 6;
    static constexpr const char* NO_FRIENDS = "KT_PARKOUR_NO_FRIENDS_TIMES";

    explicit BrowserUserContentBestTimesDisplayer(const Ref<DynamicSprite>& popup);

    void Show(const Ref<UserContentValueObject>& content) override;
    void Toggle() override;
    /// The friends' lines: the name, then the time, best first.
    static std::string FriendLines(const Value& rows);

protected:
    void OnDispose() override;

private:
    void requestTimes();
    void onBestTimes(const Value& collection);
    void onFriends(const Value& rows);

    Ref<UserArenaValueObject> mWorld;
    Ref<BrowserUserContentRecordTimeDisplayer> mAllTime;
    Ref<BrowserUserContentRecordTimeDisplayer> mDaily;
    Ref<BrowserUserContentRecordTimeDisplayer> mPersonal;
    Ref<TextField> mFriends;
    bool mRequested = false;
};

}  // namespace tl
