#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseProgressBar;
class DisplayObject;
class DynamicImage;
class ItemList;
class ScrollBar;
class QuestsPopup;
class TextField;
class UserQuestValueObject;

/// One quest of the list: its name and what it asks, how far the player has come, what it brings, and the button
/// that claims it once done or leads to where it is done. A daily quest still locked says when the next comes.
class QuestItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.quests.quest_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "QuestItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    const Ref<UserQuestValueObject>& quest() const { return mQuest; }
    /// Whether the claim button is offered, as the player sees it.
    bool offersClaim() const;
    /// Presses the claim button, as a tap on it does.
    void PressClaim();

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;

private:
    void showProgress();
    void showRewards();
    void showButtons();
    /// The popup whose guide answers the claim; none for a row shown elsewhere.
    Ref<QuestsPopup> owningPopup() const;
    void onClaim(const Ref<BaseButton>& button);
    void onGo(const Ref<BaseButton>& button);

    Ref<UserQuestValueObject> mQuest;
    Ref<BaseButton> mClaimButton;
    Ref<BaseButton> mGoButton;
};

/// The player's quests of some quest paths, introduced by a guide character with a picture and a speech bubble.
/// The list follows the quests as they progress; a finished quest is claimed here. With `showAll` the paths' daily
/// quests that are locked until tomorrow and the paths already done show too, as a promise of what comes next.
class QuestsPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.quests.quests_popup_json_sprite";
    static constexpr const char* PARAM_PATHS = "Paths";
    static constexpr const char* PARAM_PICTURE = "Picture";
    static constexpr const char* PARAM_TITLE = "Title";
    static constexpr const char* PARAM_MESSAGES = "Messages";
    static constexpr const char* PARAM_SHOW_ALL = "ShowAll";
    /// Where the guide's messages of each kind start in a character's list of fifteen.
    static constexpr int32_t FIRST_STARTER_MESSAGE = 0;
    static constexpr int32_t FIRST_CLAIM_MESSAGE = 9;
    static constexpr int32_t FIRST_NO_QUESTS_MESSAGE = 12;

    QuestsPopup();

    /// Queues the popup over the given paths, removing an open one first.
    static void OpenWith(const std::vector<int32_t>& paths, const std::string& pictureId, const std::string& titleKey,
                         const std::vector<std::string>& guideMessages, bool showAll);
    /// Removes every quests popup, shown or requested.
    static void CloseAll();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "QuestsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;

    const Ref<ItemList>& list() const { return mList; }
    /// The quests listed, in their order.
    const std::vector<Ref<UserQuestValueObject>>& shownQuests() const { return mShown; }
    /// The guide's line at the moment.
    const std::string& guideMessage() const { return mGuideMessage; }
    /// A row's claim: its rewards fly up from `origin`, the guide cheers and the manager asks the server.
    void Claim(const Ref<UserQuestValueObject>& quest, const Ref<DisplayObject>& origin);

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void fillList();
    void say(int32_t messageIndex);
    void onQuestsChanged();
    void onClose(const Ref<BaseButton>& button);

    std::vector<int32_t> mPaths;
    std::vector<std::string> mMessages;
    std::vector<Ref<UserQuestValueObject>> mShown;
    std::string mGuideMessage;
    bool mShowAll = false;
    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;  // null when the layout has none
    Ref<TextField> mGuideText;
    Ref<TextField> mEmptyLegend;
    Callback<void()> mQuestsChanged;
};

}  // namespace tl
