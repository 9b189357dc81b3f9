/*
 * Gives a lobby character its robot, a quest notification on its name tag and something to open
 * when its shortcut is used. The character's code steers all of it: it picks the robot, the quest
 * paths to watch and the screen. The notification is worked out once on start and again with each
 * quest change, until OnDispose takes the callback off the signal.
 */
#include "client/game/components/worlditems/npcs/LobbyRobotAnchorBehavior.h"

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/worlditems/npcs/LobbyNpcRobotBehaviors.h"
#include "client/managers/quest/QuestManager.h"
#include "client/utils/BindWeak.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"

namespace tl {
namespace {

// OnExecuteShortcut matches npcCode() against these values; a character whose code is missing here
// falls to its default case.
constexpr int32_t ANCHOR_CODE_VUVE = 0;
constexpr int32_t ANCHOR_CODE_HARVALD = 3;
constexpr int32_t ANCHOR_CODE_VUZ = 4;
constexpr int32_t ANCHOR_CODE_VIRED = 5;
constexpr int32_t ANCHOR_CODE_VIDOR_CRAFTING = 8;
constexpr int32_t ANCHOR_CODE_VIDOR_REDEEM = 9;
constexpr int32_t ANCHOR_CODE_VIDOR_REDEEM_TOO = 11;
constexpr int32_t ANCHOR_CODE_VIVERO = 12;
constexpr int32_t ANCHOR_CODE_ZORIRU = 13;
constexpr const char* VUZ_PICTURE = "big_asset.tutorial_thumb_vuz";
constexpr const char* VUZ_TITLE = "KT_QUESTS_VUZ";

// The menus differ only in their configuration class, so the type is the parameter and each is
// built with the same arguments.
template <class Configuration>
void OpenChoiceOverlay() {
    ChoiceOverlayBasePopup::OpenWith(New<Configuration>(nullptr, nullptr, 0));
}

}  // namespace

void LobbyRobotAnchorBehavior::OnInitialize() {
    LobbyRobotBaseNPCBehavior::OnInitialize();
    Start();
}

Ref<RobotAvatar> LobbyRobotAnchorBehavior::GetRobot() {
    return RobotAvatarFactory::GetNPC(npcCode(), range());
}

void LobbyRobotAnchorBehavior::OnStart() {
    // Stored so that OnDispose can remove this very callback.
    mQuestsChanged = BindWeak(this, &LobbyRobotAnchorBehavior::refreshNotification);
    QuestManager::GetInstance()->pQuestChangedSignal->add(mQuestsChanged);
    // Catches quests that were completed before the subscription.
    refreshNotification();
}

// Uses the same paths and the same question as the exclamation mark, so tag and mark follow the
// same quests. The flag is stored even when mNameTag is empty or of another kind, and only the
// tag's own update is skipped then.
void LobbyRobotAnchorBehavior::refreshNotification() {
    const std::vector<int32_t>& paths = LobbyAnchorCharacterExclamationMarkBehavior::PathsOf(npcCode());
    mNotification = !paths.empty() && QuestManager::GetInstance()->HasAnyCompletedQuestInPaths(paths);
    if (const auto tag = As<UserNameNPCTagTooltip>(mNameTag)) {
        tag->setNotification(mNotification);
    }
}

// The checks go by rank: an inactive character does nothing, a quest in progress comes next, and
// the character's own menu is last. Code 0, for example, opens the game modes, but shows the
// cinematic instead while one of its quests is in progress.
void LobbyRobotAnchorBehavior::OnExecuteShortcut() {
    if (!pActive) {
        return;
    }
    if (QuestManager::GetInstance()->HasNPCQuestInProgress(npcCode())) {
        CharacterCinematicIntroPopup::ShowForNPC(mRobot, mCatalogItem);
        return;
    }
    switch (npcCode()) {
    case ANCHOR_CODE_VUVE:
        OpenChoiceOverlay<ChoiceOverlayConfigurationGameModes>();
        break;
    case ANCHOR_CODE_HARVALD:
        OpenChoiceOverlay<ChoiceOverlayConfigurationBuild>();
        break;
    case ANCHOR_CODE_VUZ:
        QuestsPopup::OpenWith(QuestsCatalogItemValueObject::PATHS_VUZ, VUZ_PICTURE, VUZ_TITLE,
                              QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_VUZ),
                              true);
        break;
    case ANCHOR_CODE_VIRED:
        OpenChoiceOverlay<ChoiceOverlayConfigurationShop>();
        break;
    case ANCHOR_CODE_VIDOR_CRAFTING:
        OpenChoiceOverlay<ChoiceOverlayConfigurationCrafting>();
        break;
    // Two codes lead to the same redeem screen, while the crafting code above has a menu of its
    // own.
    case ANCHOR_CODE_VIDOR_REDEEM:
    case ANCHOR_CODE_VIDOR_REDEEM_TOO:
        CollectiblesPopup::OpenRedeem();
        break;
    case ANCHOR_CODE_VIVERO:
        OpenChoiceOverlay<ChoiceOverlayConfigurationVip>();
        break;
    case ANCHOR_CODE_ZORIRU:
        OpenChoiceOverlay<ChoiceOverlayConfigurationSafety>();
        break;
    default:
        // The butler, the bouncer, the season's guest and the second Harvald open nothing.
        break;
    }
}

// The callback is empty if OnStart never ran. It leaves the signal before the base class cleans
// up, so no quest change can reach refreshNotification during or after that.
void LobbyRobotAnchorBehavior::OnDispose() {
    if (mQuestsChanged) {
        QuestManager::GetInstance()->pQuestChangedSignal->remove(mQuestsChanged);
        mQuestsChanged = nullptr;
    }
    LobbyRobotBaseNPCBehavior::OnDispose();
}

}  // namespace tl
