#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class ChatLogInputHandler;
class ChatMessageValueObject;
class DisplayObject;
class GameModeUserData;
class Gesture;
class IFriend;
class ItemList;
class SmartInputText;
class TapGesture;
class TweenY;
class UserBehaviorResult;

/// The chat panel of the play scenes' HUDs: a scrolling list of lines (players' messages under their coloured
/// names, system lines in italics) that collapses to a strip and expands with a tap, and the input row through
/// which the player chats in the scene's game room. Sending checks the text (blank, mute, password, characters,
/// rate limits) before it goes out.
class ChatLogDisplayer final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "jsonsprite.chatlog.chat_log_json_sprite";
    static constexpr int32_t DEFAULT_MAX_LINES = 30;
    static constexpr double VISIBLE_LINES_COLLAPSED = 2.77;
    static constexpr int32_t RESTRICTION_NONE = 0;
    static constexpr int32_t RESTRICTION_TOO_SOON = 1;
    static constexpr int32_t RESTRICTION_TOO_MANY = 2;
    /// Players' texts longer than this many UTF-16 units are cut before they reach a line.
    static constexpr int32_t MAX_USER_TEXT_UNITS = 200;
    static constexpr double SLIDE_MS = 250;
    static constexpr double UNSET_TIME = -1;

    using CanSend = Callback<void()>;
    using Outcome = Callback<void(const Ref<UserBehaviorResult>&)>;

    ChatLogDisplayer();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    static const std::vector<std::string>& DEPENDENCIES();

    /// Takes the panel's present y as its expanded place and collapses it.
    void Setup();
    void Enable();
    /// Chatting is not possible for now; a send still waiting for its answer fails, so the row is usable again.
    void Disable();
    bool enabled() const { return mEnabled; }
    /// Sends the input's text; `canSendCallback` runs when it passed every check and goes out, `outcome` hears the
    /// moderation's verdict, or null after a failure.
    void Send(const CanSend& canSendCallback, const Outcome& outcome);
    bool isLocked() const { return mValidating; }

    void LogSystemMessage(const std::string& text, bool highlighted = false);
    void LogSystemMessageColor(const std::string& text, const std::string& color, bool highlighted = false);
    /// A system line whose first "{username}" is the user's coloured name.
    void LogUserSystemMessage(const std::string& text, const Ref<GameModeUserData>& user, bool highlighted = false);
    /// A player's message; `message` is markup that the caller has made safe (`StringFormatter::EscapeLine`).
    void LogUserMessage(const Ref<GameModeUserData>& user, const std::string& message);
    /// Gives every line back to the pool and empties the list.
    void Reset();
    void OnUserBlocked(const Ref<IFriend>& profile);

    /// The colour text (six hex digits) that an actor's name keeps for the whole run.
    static std::string GetNameColorForActorId(int32_t actorId);
    /// A player's name made safe for a line's markup, whatever the player chose as a name.
    static std::string SafeName(const GameModeUserData& user);
    /// Whether every character of a text is one that players may chat with.
    static bool HasOnlyAllowedCharacters(std::string_view text);
    /// The restriction that a send at `now` meets, by the rate rules.
    int32_t RestrictionAt(double now) const;
    /// Counts a line whose send had its outcome at `now`: the rate rules look back at it.
    void CountAcceptedMessage(double now);

    // The components that the input row and the guided tutorial use.
    Ref<DisplayObject> pInputContainer;
    Ref<BaseButton> pChatButton;
    Ref<BaseButton> pCancelChatButton;

    const std::vector<Ref<ChatMessageValueObject>>& lines() const { return mLines; }
    /// Whether the log holds a line to read; its tinted backing shows only then, or while the panel is open.
    bool HasLines() const;
    void ToggleExpanded();

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void readParameters();
    void addLine(const std::string& text, const std::optional<std::string>& profileId);
    void refreshList();
    double scrollRatio() const;
    void scrollToRatio(double ratio);
    double freeSpace() const;
    double listHeight() const;
    void showPending();
    void hidePending();
    void updateBacking();
    void onPendingPressed(const Ref<BaseButton>& button);
    void onListTapped(const Ref<Gesture>& gesture);
    void expand();
    void collapse();
    void slideTo(double y);
    void onSendSucceeded(const Value& result);
    void onSendFailed();
    void showOwnMessageLocally(const Ref<UserBehaviorResult>& result);
    void handleEnterKey();
    std::string systemLine(const std::string& text, const std::string& color, bool highlighted) const;
    std::string coloredName(const Ref<GameModeUserData>& user) const;

    Ref<ItemList> mList;
    Ref<BaseButton> mPendingButton;
    Ref<DisplayObject> mBacking;
    double mBackingTop = 0;  // the backing's extent in its layout: under every row of the list
    double mBackingBottom = 0;
    Ref<TapGesture> mListTap;
    Ref<TweenY> mSlide;
    Ref<ChatLogInputHandler> mInputHandler;
    std::vector<Ref<ChatMessageValueObject>> mLines;
    Outcome mOutcome;
    Callback<void(const Ref<IFriend>&)> mOnBlockChanged;

    int32_t mMaxLines = DEFAULT_MAX_LINES;
    double mDelayBetweenMessages = 0;
    int32_t mMaxMessagesPerWindow = 0;
    double mWindowLength = 0;
    std::string mSystemColor;
    std::string mWelcomeColor;
    bool mExpanded = false;
    double mExpandedY = 0;
    double mCollapsedY = 0;
    bool mEnabled = true;
    double mLastMessageTime = UNSET_TIME;
    double mWindowStart = UNSET_TIME;
    int32_t mWindowCount = 0;
    int32_t mUnread = 0;
    bool mValidating = false;
    bool mHasSpacer = false;
    bool mGone = false;
};

}  // namespace tl
