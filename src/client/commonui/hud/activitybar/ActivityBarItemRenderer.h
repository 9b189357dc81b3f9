#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObjectEffects;
class GameUserSnapshotDisplayer;
class IFriend;
class Sprite;
class TextField;
class UIEffectsController;

/// A friend in the activity bar's row: face, name (gold for a VIP) and the shaking icon of a friend request or of
/// the number of unread chat messages.
class ActivityBarItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "activity_bar_item_renderer_json_sprite";
    static constexpr uint32_t NAME_COLOUR = 0xFFFFFF;
    static constexpr uint32_t VIP_NAME_COLOUR = 0xEDEA05;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Shows a friend; one given before the layout is ready shows once it is.
    void SetFriend(const Ref<IFriend>& profile);
    const Ref<IFriend>& pFriend() const { return mFriend; }
    /// Shows the request icon, else the unread chat count, and shakes whichever shows.
    void SetupLastActivity();
    bool showsRequestIcon() const;
    bool showsChatIcon() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void showFriend();
    void onPendingMessagesChanged(int32_t count);
    void onMembershipLoaded(const Ref<IFriend>& profile);

    Ref<IFriend> mFriend;
    Ref<TextField> mName;
    Ref<GameUserSnapshotDisplayer> mPicture;
    Ref<Sprite> mChatIcon;
    Ref<TextField> mChatText;
    Ref<Sprite> mRequestIcon;
    Ref<DisplayObjectEffects> mIconEffects;
    Ref<UIEffectsController> mIconShake;
    Callback<void(int32_t)> mOnPendingMessages;
    bool mListening = false;
};

}  // namespace tl
