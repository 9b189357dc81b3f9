/*
 * Gives a lobby character its robot, name tag, greeting and tap handling. Start asks the subclass
 * for a robot through GetRobot, dresses and places it, and hangs the name tag on it. It runs again
 * on an approach that passes the greeting checks, so a robot that was not available earlier gets
 * another chance. The item forwards its own frame updates to the robot, and a tap on the tag ends
 * in the season quest's popup or in the subclass's OnExecuteShortcut. Clean empties mRobot and
 * mNameTag, the two members that tell the other methods whether the character is standing.
 */
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"

#include <cmath>
#include <fmt/format.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/BlockedLineOfSightTooltipBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "client/game/components/worlditems/npcs/LobbyNpcRobotBehaviors.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

/// Set, the character's name tag does not react to taps.
constexpr const char* TOOLTIP_INTERACTION = "tooltipIneraction";

}  // namespace

LobbyRobotBaseNPCBehavior::LobbyRobotBaseNPCBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC) {}

void LobbyRobotBaseNPCBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    // Without a catalogue item the code and the message count stay 0, and a count of 0 keeps
    // OnTrigger from greeting.
    if (mCatalogItem) {
        mNpcCode = mCatalogItem->GetPropertyAsInt("behavior");
        mRandomMessageCount = mCatalogItem->GetPropertyAsInt("randommessagecount");
    }
}

// A missing item or scale counts as normal size. The limit itself still has a shadow: scale 3
// passes, 3.5 does not.
bool LobbyRobotBaseNPCBehavior::ShouldAddShadow() const {
    return !mCatalogItem || !mCatalogItem->HasProperty("scale") ||
           mCatalogItem->GetPropertyAsNumber("scale") <= SHADOW_MAX_SCALE;
}

void LobbyRobotBaseNPCBehavior::Start() {
    // An existing robot makes further calls harmless; a null one lets the call go on and ask
    // GetRobot again.
    if (mRobot) {
        return;
    }
    // Set even when GetRobot returns null: the character then counts as spawned and merely lacks
    // its robot.
    mSpawned = true;
    mRobot = GetRobot();
    if (mRobot) {
        setUpRobot();
    }
    // Clean does not reset mStarted, so OnStart runs once in the behaviour's life, even if the
    // robot is taken away and made again. It also runs when no robot came, so an override must
    // cope with a null mRobot.
    if (!mStarted) {
        mStarted = true;
        OnStart();
    }
}

void LobbyRobotBaseNPCBehavior::setUpRobot() {
    const Ref<GameScene> scene = GameScene::current();
    // The own robot is held weakly and may be gone; the character then gets no behaviour that
    // follows it and keeps its default heading.
    const Ref<RobotAvatar> own = mMainUserRobot.lock();
    RobotAvatar& robot = *mRobot;
    if (mCatalogItem && mCatalogItem->HasProperty("scale")) {
        const double scale = mCatalogItem->GetPropertyAsNumber("scale");
        robot.setScale(scale, scale, scale);
    }
    if (own) {
        // This character gets the fright behaviour in place of the usual look-at one, not on top
        // of it.
        if (mNpcCode == CODE_VIDOR_CRAFTING) {
            robot.AddBehavior(New<LobbyAnchorFrightenBehavior>(own, LOOK_AT_SQUARED_DISTANCE));
        } else {
            robot.AddBehavior(New<LookAtBehaviorByDistance>(own, LOOK_AT_SQUARED_DISTANCE));
        }
    }
    if (mNpcCode == CODE_VIVERO) {
        robot.AddBehavior(New<LobbyMusicObjectBehavior>(mCatalogItem));
    }
    robot.AddBehavior(New<LobbyAnchorCharacterExclamationMarkBehavior>(mNpcCode));
    robot.AddBehavior(New<BlockedLineOfSightTooltipBehavior>(robot.pToolTipPivot));
    // The robot may become ready long after this call, or after Clean has disposed it, hence the
    // check. The callback captures nothing and works on the object it is handed, so it does not
    // depend on this behaviour still existing.
    robot.WhenReady(Callback<void(Ref<GameObject>)>([](Ref<GameObject> ready) {
        if (const auto readyRobot = As<RobotAvatar>(ready); readyRobot && !readyRobot->pDisposed) {
            readyRobot->AddBodyBehaviors();
        }
    }));
    // The robot is lowered by half the item's height, converted from grid cells to world units:
    // with a height of 4 and a grid of 10 it stands 20 below pWorldY. Without a config or an item
    // the offset is 0.
    const double grid = mVoxelConfig ? mVoxelConfig->pGridSize : 0;
    const double height = mCatalogItem ? mCatalogItem->Height : 0;
    robot.setPosition(pWorldX, pWorldY - height / 2 * grid, pWorldZ, false);
    if (own) {
        const Vec3 at = own->position();
        // The target takes the robot's own height, so it turns about the vertical axis without
        // tilting up or down. That height is read back from the robot, so the position has to be
        // set before this.
        robot.lookAt(at.x, robot.position().y, at.z);
    }
    if (scene) {
        robot.setParent(scene->pKorvaneView);
    }
    LogInfo("lobby: character {} stands at ({:.0f}, {:.0f})", mNpcCode, pWorldX, pWorldZ);
    createNameTag();
}

void LobbyRobotBaseNPCBehavior::createNameTag() {
    // The tag hangs on the robot's tooltip pivot and cannot exist without it. An existing tag is
    // kept, so one character does not put two into the TooltipManager.
    if (!mRobot || mNameTag) {
        return;
    }
    auto tag = New<UserNameNPCTagTooltip>(mRobot->pToolTipPivot, Ref<LobbyRobotBaseNPCBehavior>(this));
    tag->setNotification(false);
    if (mCatalogItem && mCatalogItem->GetPropertyAsBoolean(TOOLTIP_INTERACTION)) {
        tag->touchable = false;
    }
    mNameTag = tag;
    TooltipManager::GetInstance()->AddTooltip(tag);
}

void LobbyRobotBaseNPCBehavior::OnUpdate(double time, double deltaTime) {
    if (mRobot) {
        mRobot->Update(time, deltaTime);
    }
}

void LobbyRobotBaseNPCBehavior::OnLateUpdate(double time, double deltaTime) {
    WorldItemTriggeredBehavior::OnLateUpdate(time, deltaTime);
    if (mRobot) {
        mRobot->LateUpdate(time, deltaTime);
    }
}

// The sign of the dot product tells whether the item lies in the half space ahead of the own
// robot. Facing (0, 0, 1) with the item at offset (3, 0, 4) gives 4 / 5 = 0.8, so it faces it; an
// item exactly to the side gives 0 and does not count.
bool LobbyRobotBaseNPCBehavior::ownRobotFacesItem() const {
    const Ref<RobotAvatar> own = mMainUserRobot.lock();
    if (!own) {
        return false;
    }
    Vec3 facing;
    own->getDir(facing, false);
    const Vec3 at = own->position();
    Vec3 toItem(pWorldX - at.x, pWorldY - at.y, pWorldZ - at.z);
    const double length = std::sqrt(toItem.x * toItem.x + toItem.y * toItem.y + toItem.z * toItem.z);
    // Standing exactly on the item leaves no direction and would divide by zero.
    if (length == 0) {
        return false;
    }
    return (facing.x * toItem.x + facing.y * toItem.y + facing.z * toItem.z) / length > 0;
}

void LobbyRobotBaseNPCBehavior::OnTrigger() {
    LogInfo("lobby: the player comes near character {}", mNpcCode);
    const double now = DeltaTime::pLastTime;
    // Both conditions also hold back Start below. After a greeting at 25000 the next approach that
    // counts comes at 35000 or later.
    if (now - mLastGreetingTime < GREETING_INTERVAL || !ownRobotFacesItem()) {
        return;
    }
    // The time is taken before the checks that follow, so an approach that ends without words uses
    // up the interval too.
    mLastGreetingTime = now;
    Start();
    // A character with a quest in progress stays silent. The count must be positive for the
    // first-visit text as well, and greetingKey relies on it for its range.
    if (QuestManager::GetInstance()->HasNPCQuestInProgress(mNpcCode) || mRandomMessageCount <= 0) {
        return;
    }
    const Ref<RobotAvatarActivityBehavior> speaker = activity();
    if (!speaker) {
        return;
    }
    // The player's name goes into the bubble's markup: it is escaped and kept to one line.
    const std::string name =
        StringFormatter::EscapeLine(GameModels::pUser ? GameModels::pUser->UserName : "", MAX_GREETED_NAME_UNITS);
    const std::string text = localizeWithUsername(SeasonManager::GetInstance()->GetSeasonText(greetingKey()), name);
    LogInfo("lobby: character {} greets the player", mNpcCode);
    const std::optional<std::string> voice =
        mCatalogItem ? mCatalogItem->GetPropertyAsString("voice") : std::optional<std::string>();
    speaker->ShowMessage(text, EXPRESSION_TALK, false, voice);
}

void LobbyRobotBaseNPCBehavior::OnUntriggered() {
    LogInfo("lobby: the player leaves character {}", mNpcCode);
}

// Code 4 with 3 random messages gives a key from KT_LOBBY_NPC_04_RANDOM_00 to
// KT_LOBBY_NPC_04_RANDOM_02; in the first lobby visit it is KT_LOBBY_NPC_04_INTRODUCTION instead.
// The caller must make sure that mRandomMessageCount is above 0, or the upper bound drops to -1.
std::string LobbyRobotBaseNPCBehavior::greetingKey() const {
    const std::string prefix = fmt::format("KT_LOBBY_NPC_{:02d}", mNpcCode);
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    if (session && session->pFirstTimeInLobby) {
        return prefix + "_INTRODUCTION";
    }
    const int32_t pick = ToInt32(RandomCustom::NumberBetween(0, mRandomMessageCount - 1));
    return prefix + fmt::format("_RANDOM_{:02d}", pick);
}

Ref<RobotAvatarActivityBehavior> LobbyRobotBaseNPCBehavior::activity() const {
    return mRobot ? As<RobotAvatarActivityBehavior>(mRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))
                  : nullptr;
}

void LobbyRobotBaseNPCBehavior::SayMessage(const std::string& text) {
    // Without a robot, or with one that has no activity behaviour, the text is dropped and not
    // kept for later.
    if (const Ref<RobotAvatarActivityBehavior> speaker = activity()) {
        speaker->ShowMessage(text, EXPRESSION_TALK);
    }
}

void LobbyRobotBaseNPCBehavior::ExecuteShortcut() {
    if (!pActive) {
        return;
    }
    // The greeting invites the player to tap the name: once tapped, it has said its piece and leaves the view to
    // what the tap opens (a popup, or the photographer's viewfinder).
    if (const Ref<RobotAvatarActivityBehavior> speaker = activity()) {
        speaker->Clean();
    }
    // A running season quest takes the tap for itself: the character's own feature opens only when
    // there is none.
    if (const Ref<QuestsCatalogItemValueObject> quest =
            QuestManager::GetInstance()->GetSeasonNPCQuestInProgress(mNpcCode)) {
        CharacterCinematicIntroPopup::ShowForQuest(mRobot, mCatalogItem, quest);
        return;
    }
    OnExecuteShortcut();
}

void LobbyRobotBaseNPCBehavior::Activate(int32_t reason) {
    WorldItemTriggeredBehavior::Activate(reason);
    // pActive is read after the base call, so the tag comes back only if the behaviour really
    // ended up on.
    if (mNameTag && pActive) {
        mNameTag->Enable();
    }
}

void LobbyRobotBaseNPCBehavior::Deactivate(int32_t reason) {
    WorldItemTriggeredBehavior::Deactivate(reason);
    if (mNameTag) {
        mNameTag->Disable();
    }
}

void LobbyRobotBaseNPCBehavior::Clean() {
    // Both members are moved out before their objects are disposed, so a second call finds nothing
    // to do and a later Start can build the character anew.
    mSpawned = false;
    if (Ref<RobotAvatar> robot = std::move(mRobot)) {
        robot->Dispose();
    }
    if (Ref<BaseTooltip> tag = std::move(mNameTag)) {
        // The manager lets go of the tag first, so it does not hold a disposed tooltip.
        TooltipManager::GetInstance()->RemoveTooltip(tag);
        tag->Dispose();
    }
}

void LobbyRobotBaseNPCBehavior::OnDispose() {
    // Clean is virtual, so a subclass's own release runs here too, before the base class is torn
    // down.
    Clean();
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
