#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class BattleMessagesDisplayer;
class ChatLogDisplayer;
class DisplayObject;
class EditorChangeActionsDisplayer;
class GameScene;
class NotificationIcon;
class SoundConfig;
class TimedDisplayer;
class UnitProgressHealthBar;
class UserVehicleValueObject;

/// The base of every play scene's HUD: it wires what the play layouts share by name (the chat log, the own health
/// bar, the robot-change, edit-robot and clear-effects panels that stay for a while when shown, the options button
/// and the centre banner), and a subclass names its layout and adds its own controls.
class GameSceneHUD : public DynamicSprite {
public:
    static constexpr double CHANGE_ROBOT_UI_DURATION = 5000;
    static constexpr double EDIT_ROBOT_UI_DURATION = 5000;
    static constexpr double CLEAR_SOCIAL_UI_DURATION = 5000;
    /// Between accepted robot-change presses.
    static constexpr double CHANGE_ROBOT_UI_DELAY = 750;
    static constexpr double NO_PRESS = -1;
    static constexpr int32_t PLAYER_EFFECT_TYPE = 1;

    explicit GameSceneHUD(const Ref<GameScene>& scene);
    void OnConstructed() override;

    void ShowChangeRobotUI();
    void HideChangeRobotUI();
    void ToggleChangeRobotUI();
    void ShowEditRobotUI();
    void HideEditRobotUI();
    void ToggleEditRobotUI();
    void ShowSocialClearUI();
    void HideSocialClearUI();
    void ToggleSocialClearUI();

    /// Queues a message on the centre banner; nothing when the layout has none. Texts are localised markup.
    void EnqueueMessage(const std::optional<std::string>& title = std::nullopt,
                        const std::optional<std::string>& message = std::nullopt, double time = 750,
                        double tweenTimeIn = 500, double tweenTimeOut = 500, const Ref<SoundConfig>& sound = nullptr);
    void ResetMessageQueue();
    const Ref<BattleMessagesDisplayer>& messagesQueue() const { return mMessages; }

    /// The play controls step aside, or come back over `duration` ms; the base has none.
    virtual void Hide() {}
    virtual void Show(double /*duration*/ = 250) {}

    /// Whether a next or previous press at the frame clock's `now` is accepted; refused presses change nothing.
    bool AcceptRobotChangePress(double now);

    Ref<DisplayObject> pChatLogContainer;
    Ref<ChatLogDisplayer> pChatLogDisplayer;
    Ref<UnitProgressHealthBar> pUserHealthBar;
    Ref<BaseButton> pOptionsButton;
    /// The editors' change buttons, when the layout has their row.
    Ref<EditorChangeActionsDisplayer> pChangeDisplayer;
    static constexpr const char* CHANGE_DISPLAYER_NAME = "dynamically_created_change_displayer";

    bool changeRobotShowing() const;
    bool editRobotShowing() const;
    bool socialClearShowing() const;
    void NextRobot();
    void PrevRobot();

    static constexpr const char* LEAVE_TEXT = "KT_EXIT_WITHOUT_SAVING";
    static constexpr const char* LEAVE_TITLE = "KT_EXIT";

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    /// Keeps the parts at the top of the screen below the activity bar.
    void followActivityBar();
    void OnDispose() override;

    Ref<GameScene> scene() const;

    using ButtonHandler = Callback<void(const Ref<BaseButton>&)>;
    /// The layout's button of that name with its presses going to the handler; null when the layout has none.
    Ref<BaseButton> ConnectButton(std::string_view name, const ButtonHandler& handler);
    /// Asks whether to leave for the lobby, and leaves on yes: the lobby buttons of the social scenes.
    static void AskToLeaveForLobby(const char* text = LEAVE_TEXT, const char* title = LEAVE_TITLE);
    /// Opens the invitation of friends into the room.
    static void InviteFriends();

private:
    void prepareRobotButtons();
    /// A next (+1) or previous (-1) press: through the gate, then to the neighbouring robot, wrapping round.
    void stepRobot(int32_t step);
    void changeToRobotAt(int32_t index);
    void onRobotListChanged();
    void onNextPressed(const Ref<BaseButton>& button);
    void onPrevPressed(const Ref<BaseButton>& button);
    void onEditRobotPressed(const Ref<BaseButton>& button);
    void onClearEffectsPressed(const Ref<BaseButton>& button);
    void onOptionsPressed(const Ref<BaseButton>& button);
    bool ownRobotFlying() const;

    Weak<GameScene> mScene;
    bool mSkinChangesAllowed = true;
    double mLastPressTime = NO_PRESS;
    Ref<DisplayObject> mRobotChangeContainer;
    Ref<TimedDisplayer> mRobotChangePanel;
    Ref<BaseButton> mNextRobotButton;
    Ref<BaseButton> mPrevRobotButton;
    Ref<TimedDisplayer> mEditRobotPanel;
    Ref<BaseButton> mEditRobotButton;
    Ref<NotificationIcon> mEditRobotNotification;
    Ref<TimedDisplayer> mClearEffectsPanel;
    Ref<BaseButton> mClearEffectsButton;
    Ref<BattleMessagesDisplayer> mMessages;
    int32_t mCurrentIndex = -1;
    Callback<void()> mOnRobotListChanged;
    /// The parts that hang from the top of the screen, with their own heights; they move down under the activity
    /// bar while it shows.
    std::vector<std::pair<Ref<DisplayObject>, double>> mTopParts;
    double mTopOffset = 0;
};

}  // namespace tl
