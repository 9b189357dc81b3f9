/*
 * Gives placed meshes, robots, pets and arenas their behaviours, chosen by the type of the
 * catalogue item behind them. For placed meshes, AddBehaviorsToArena finds each one's linked
 * partner and AddBehaviorToMesh splits world items from social items. Each side then either
 * branches in code or reads a table of names, which AddNamed turns into objects, trying
 * AddNamedSocial next and ReportUnmade last. Used effects come in through the three AddSocial
 * methods, which share the WorksInCurrentMode test, and a mass transform feeds back into the robot
 * path. Names are added in the order written, which matters because a bundle walks its behaviours
 * from the last added to the first.
 */
#include "client/game/components/objects/BehaviorFactory.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/DefaultClickableBoxBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarCheerBehavior.h"
#include "client/game/components/meshes/LazyMeshBatchBehavior.h"
#include "client/game/components/objects/RemoveGameObjectBehavior.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/socialitems/ZozozaVadmClickeableObjectBehavior.h"
#include "client/game/components/socialitems/ZozozaVadmConsumableBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmCostumeBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmLauncherBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmParticlesBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmPartyBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmPictureBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmPuffBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmRescaleBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmRobotEffectBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmRoomEffectBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmTextSignBehavior.h"
#include "client/game/components/socialitems/ZozozaVadmTooltipBehavior.h"
#include "client/game/components/socialitems/mining/MiningToolDynamiteBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/WorldItemPhysicsBehavior.h"
#include "client/game/components/worlditems/common/SpawnPointWorldItemBehavior.h"
#include "client/game/components/worlditems/common/WorldItemFloatingBehavior.h"
#include "client/game/components/worlditems/common/WorldItemSoundBehavior.h"
#include "client/game/components/worlditems/doors/WorldItemDoorBehavior.h"
#include "client/game/components/worlditems/gates/GateWorldItemBehaviors.h"
#include "client/game/components/worlditems/gates/KeyWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/DirectionalArrowWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/FanWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/FireEmitterWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/GravityModifierWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/PortalWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/TrampolineWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/AnchorCharacterPositionWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/IntroRobotGroupWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyAreaTriggerWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyGameContentTriggerWorldItemBehaviors.h"
#include "client/game/components/worlditems/lobby/LobbyMusicPlayerWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyUserContentTriggerWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyWheelWorldItemBehavior.h"
#include "client/game/components/worlditems/mining/MiningExtractorBehavior.h"
#include "client/game/components/worlditems/mining/MiningWorldItemBehaviors.h"
#include "client/game/components/worlditems/music/DanceNearbyBehavior.h"
#include "client/game/components/worlditems/npcs/LobbyRobotAnchorBehavior.h"
#include "client/game/components/worlditems/npcs/LobbyRobotLazyNPCBehavior.h"
#include "client/game/components/worlditems/parkour/ParkourItemBehaviors.h"
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"
#include "client/game/components/worlditems/parkour/ParkourTutorialVuveAdviceBehavior.h"
#include "client/game/components/worlditems/portals/LobbyFakePortalWorldItemBehavior.h"
#include "client/game/components/worlditems/portals/LobbyPortalWorldItemBehaviors.h"
#include "client/game/components/worlditems/portals/LobbyQuickPlayGameModeWorldItemBehavior.h"
#include "client/game/components/worlditems/portals/PortalToArenaBehavior.h"
#include "client/game/components/worlditems/portals/PortalToGameModeBehavior.h"
#include "client/game/components/worlditems/quests/PortalToNexusWorldItemBehavior.h"
#include "client/game/components/worlditems/quests/WorldItemQuestDropBehavior.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

namespace {

using WorldItem = WorldItemCatalogItemValueObject;
using SocialItem = ZozozaVadmCatalogItemValueObject;

// Names in the sets below that stand for a behaviour this factory makes itself.
constexpr std::string_view SHADOW = "shadow";
// Named once because the table row and the branch in AddNamed must spell it alike: a name that
// matches no branch compiles all the same and ends as a report instead of a behaviour.
constexpr std::string_view GAME_MODE_PORTAL = "PortalToGameModeBehavior";
/// The portal to a world that a player placed: entered by a tap on it rather than by a touch.
constexpr std::string_view SOCIAL_WORLD_PORTAL = "PortalToArenaBehavior:social";
// The view for both "shadow" and "still shadow"; a set that wants another one spells it after a
// colon, as in "shadow:shadow_type_16".
constexpr std::string_view DEFAULT_SHADOW_VIEW = "shadow_type_01";
/// The floating motion of a black hole, which spins eight times as fast.
constexpr std::string_view BLACK_HOLE_FLOATING = "WorldItemFloatingBehavior:fast";
constexpr double BLACK_HOLE_SPIN = 8;
/// A pet that a player placed in a world.
constexpr std::string_view PLACED_PET = "PetWorldItemBehavior";

/// One world-item type: its behaviours in order, and whether a physics body comes last.
struct WorldItemSet {
    // The key that SetOfType compares; it returns the first row that matches, so a second row with
    // the same type would have no effect.
    int32_t type;
    // Names for AddNamed, added from left to right. The list only refers to its backing array,
    // which lives as long as the table at namespace scope; a set built inside a function and
    // returned by value would be left pointing at a dead array.
    std::initializer_list<std::string_view> behaviors;
    // Kept apart from the names so that the body always follows them. Type 62 adds floating, then
    // the shadow, then the body; type 49, with false here, gets no body.
    bool physicsBody;
};

/// The world-item types with behaviours of their own. Types 0, 3, 48 and 50 pair with a partner or pick by
/// catalogue id and are made in code; any other type takes the plain world-item behaviour under its type.
const WorldItemSet WORLD_ITEM_SETS[] = {
    {WorldItem::TYPE_FIRE_EMITTER, {"FireEmitterWorldItemBehavior", "LazyMeshBatchBehavior"}, true},
    {WorldItem::TYPE_TESLA_TOWER, {"TeslaTowerWorldItemBehavior", "LazyMeshBatchBehavior"}, true},
    {4, {"LobbyAreaTriggerWorldItemBehavior", SHADOW}, false},
    {5, {"LobbyUserContentTriggerWorldItemBehavior"}, true},
    {6, {"LobbyGameContentTriggerWorldItemBehavior"}, true},
    {7, {"LobbyUserAvatarTriggerWorldItemBehavior"}, true},
    {8, {"PickableCoinWorldItemBehavior", SHADOW, "LazyMeshBatchBehavior"}, false},
    {WorldItem::TYPE_SPAWN_POINT, {"SpawnPointWorldItemBehavior"}, false},
    {11, {"AnchorCharacterPositionWorldItemBehavior"}, false},
    {12, {"IntroTriggeredEventWorldItemBehavior"}, false},
    {13, {"PortalToNexusWorldItemBehavior"}, true},
    {14, {"IntroBuildersGroupWorldItemBehavior"}, true},
    {15, {"IntroBlastersGroupWorldItemBehavior"}, true},
    {16, {"IntroRobotNPCBehavior"}, true},
    {17, {"LobbyRobotAnchorBehavior", "DefaultClickableBoxBehavior"}, true},
    {18, {"ParkourStartItemBehavior"}, true},
    {19, {"ParkourEndItemBehavior"}, true},
    {22, {"PortalToArenaBehavior", "LobbyFeaturedArenaWorldItemBehavior"}, true},
    {23, {"LobbyMusicPlayerWorldItemBehavior", "DanceNearbyBehavior"}, true},
    {24, {"ParkourRespawnPointItemBehavior"}, true},
    {25, {"TrampolineWorldItemBehavior"}, true},
    {26, {"FanWorldItemBehavior"}, true},
    {27, {"MagnetWorldItemBehavior", "LazyMeshBatchBehavior"}, true},
    {35, {"ParkourTutorialVuveAdviceBehavior"}, true},
    {36, {"DirectionalArrowWorldItemBehavior", "LazyMeshBatchBehavior", SHADOW}, true},
    {37, {"LobbyRedeemMachineWorldItemBehavior"}, true},
    {38, {"LobbyPetNPCBehavior"}, true},
    {39, {"LobbyBundlePreviewTriggerWorldItemBehavior"}, true},
    {41, {"MiningExtractorBehavior"}, true},
    {44, {GAME_MODE_PORTAL, "LobbyQuickPlayGameModeWorldItemBehavior"}, true},
    {46, {"MiningUpgraderWorldItemBehavior"}, true},
    {47, {"MiningInfoSignWorldItemBehavior"}, true},
    {49, {PLACED_PET}, false},
    {51, {"BearTrapWorldItemBehavior", "shadow:shadow_type_16"}, true},
    {52, {"WorldItemFloatingBehavior", "KeyWorldItemBehavior", SHADOW}, true},
    {53, {"KeyGateWorldItemBehavior"}, true},
    {54, {"shadow:shadow_type_15", "AutoTurretWorldItemBehavior"}, true},
    {56, {"LobbyGdprTvWorldItemBehavior"}, true},
    {57, {"LobbyTopHighscoresTriggerWorldItemBehavior"}, true},
    {60, {"LobbyArcaneCrystalWorldItemBehavior"}, true},
    {61, {"LobbyFreeGiftWorldItemBehavior"}, true},
    {62, {"WorldItemFloatingBehavior", SHADOW}, true},
    {63, {"GravityModifierWorldItemBehavior"}, true},
    {64, {"LobbyWheelWorldItemBehavior"}, true},
    {65, {"WorldItemTransparentViewBehavior"}, true},
    {66, {"LobbyVideoPlayerWorldItemBehavior"}, true},
    {67, {"LobbyFakePortalWorldItemBehavior"}, true},
    {69, {"WorldItemParticleBehavior"}, true},
    {70, {"LobbyRobotRandomNPCBehavior"}, true},
    {71, {"WorldItemQuestAreaBehavior"}, true},
    {72, {"LobbyRobotLazyNPCBehavior"}, true},
    {73, {"WorldItemQuestDropBehavior"}, true},
    {74, {"VipGateWorldItemBehavior"}, true},
    {75, {"GravityGateWorldItemBehavior"}, true},
    {76, {BLACK_HOLE_FLOATING, "BlackHoleWorldItemBehavior", "still shadow"}, true},
    {77, {"LobbyRobotRandomUniqueNPCBehavior"}, true},
    {78, {"LobbyContentBillboardWorldItemBehavior"}, true},
    {79, {"LobbyMusicPlayerWorldItemBehavior"}, true},
    {80, {"WorldItemQuestClickableBehavior"}, true},
    {81, {"ServerEffectGateWorldItemBehavior"}, true},
    {82, {"WorldItemSoundBehavior"}, true},
    {83, {"LobbySimpleMeshWorldItemBehavior"}, true},
    {85, {"WorldItemDoorBehavior"}, true},
    {95, {"LobbySpecificGameContentTriggerWorldItemBehavior"}, true},
};

/// The behaviours of the sets above whose rules are not designed, reported through NotBuiltYet when a set asks for
/// one: what the item is, and nothing more, is known of each. Until they are designed each such item stands as a
/// plain item with its other behaviours.
struct UndesignedBehavior {
    // Must match the name in the set letter for letter, since ReportUnmade compares whole strings.
    std::string_view name;
    // Completes the sentence "the ...'s rules are not designed yet", so it is written without an
    // article and in the singular.
    std::string_view item;
};

// Consulted only after AddNamed and AddNamedSocial have both declined a name, or directly for the
// two healing items, which no set lists. An entry here does not stop a behaviour from being made:
// once AddNamed has a branch for the name, the entry is simply not reached.
constexpr UndesignedBehavior UNDESIGNED_BEHAVIORS[] = {
    {"AutoTurretWorldItemBehavior", "automatic turret"},
    {"BearTrapWorldItemBehavior", "bear trap"},
    {"BlackHoleWorldItemBehavior", "black hole"},
    {"HealingBotWorldItemBehavior", "healing bot"},
    {"HealingTowerWorldItemBehavior", "healing tower"},
    {"IntroRobotNPCBehavior", "introduction robot character"},
    {"LobbyArcaneCrystalWorldItemBehavior", "lobby crystal"},
    {"LobbyBundlePreviewTriggerWorldItemBehavior", "bundle pedestal"},
    {"LobbyContentBillboardWorldItemBehavior", "content billboard"},
    {"LobbyFreeGiftWorldItemBehavior", "free gift"},
    {"LobbyGdprTvWorldItemBehavior", "privacy notice screen"},
    {"LobbyPetNPCBehavior", "lobby pet character"},
    {"LobbyRedeemMachineWorldItemBehavior", "redeem machine"},
    {"LobbyRobotRandomNPCBehavior", "random character"},
    {"LobbyRobotRandomUniqueNPCBehavior", "random unique character"},
    {"LobbyTopHighscoresTriggerWorldItemBehavior", "board of the best players"},
    {"LobbyUserAvatarTriggerWorldItemBehavior", "pedestal of a player's robot"},
    {"LobbyVideoPlayerWorldItemBehavior", "video screen"},
    {"MagnetWorldItemBehavior", "magnet"},
    {"MiningToolAddBlockBehavior", "block-adding mining tool"},
    {"PickableCoinWorldItemBehavior", "coin to pick up"},
    {"WorldItemParticleBehavior", "particle emitter"},
    {"WorldItemQuestAreaBehavior", "quest area"},
    {"WorldItemQuestClickableBehavior", "quest item to tap"},
    {"WorldItemTransparentViewBehavior", "see-through item"},
};

/// Reports once that a behaviour of a set is not made, and why.
void ReportUnmade(std::string_view name) {
    // Searches by the `name` member through a projection and yields a pointer into the array, or
    // its end when the name is absent. The end must not be read, hence the test before `item` is
    // used.
    const auto* undesigned = std::ranges::find(UNDESIGNED_BEHAVIORS, name, &UndesignedBehavior::name);
    // A name in neither the factory's branches nor the table, such as a misspelt one, is reported
    // bare, which tells it apart from a behaviour known to await its rules.
    if (undesigned == std::end(UNDESIGNED_BEHAVIORS)) {
        NotBuiltYet(name);
        return;
    }
    // For "MagnetWorldItemBehavior" this gives "MagnetWorldItemBehavior: the magnet's rules are
    // not designed yet". The views are turned into strings first because a string_view cannot be
    // joined with + here.
    NotBuiltYet(std::string(name) + ": the " + std::string(undesigned->item) + "'s rules are not designed yet");
}

/// One social-item type and its behaviours before the removal behaviour that every placed social item gets.
struct SocialItemSet {
    // Compared with the catalogue item's Type in addSocialItemSet, where the first matching row
    // ends the search.
    int32_t type;
    // The removal behaviour must not be listed here: addSocialItemSet adds it itself after
    // whichever branch it took.
    std::initializer_list<std::string_view> behaviors;
};

// Covers the types whose behaviours depend on the type alone. Selfie snapshots, the two consumable
// types and the bag of collectibles also depend on a unique id or on the placement's data, so
// addSocialItemSet tests for them before it looks here; a row for one of them would not be
// reached. A type found in neither place gets the removal behaviour alone.
const SocialItemSet SOCIAL_ITEM_SETS[] = {
    {SocialItem::TYPE_BIRTHDAY_CAKE,
     {"ZozozaVadmBirthdayCakeStateModifier", "ZozozaVadmMusicObjectBehavior", "ZozozaVadmTooltipBehavior",
      "ZozozaVadmClickeableObjectBehavior"}},
    {SocialItem::TYPE_DISCO_BALL, {"ZozozaVadmMusicObjectBehavior", "ZozozaVadmDiscoBallBehavior"}},
    {SocialItem::TYPE_CONFETTI, {"ZozozaVadmConfettiBehavior"}},
    {SocialItem::TYPE_FIREWORKS,
     {"ZozozaVadmFireworksBehavior", "ZozozaVadmTooltipBehavior", "ZozozaVadmClickeableObjectBehavior"}},
    {SocialItem::TYPE_POT_O_BEANS,
     {"ZozozaVadmPotOBeansBehavior", "ZozozaVadmTooltipBehavior", "ZozozaVadmClickeableObjectBehavior"}},
    {SocialItem::TYPE_PORTAL_TO_WORLD,
     {"WorldItemFloatingBehavior", SOCIAL_WORLD_PORTAL, "ZozozaVadmPortalToWorld", "ZozozaVadmClickeableObjectBehavior",
      "ZozozaVadmTooltipBehavior", "still shadow"}},
    {SocialItem::TYPE_TEXT_SIGN,
     {"ZozozaVadmBaseBehavior", "WorldItemFloatingBehavior", "ZozozaVadmTextSignBehavior", "ZozozaVadmTooltipBehavior",
      "still shadow"}},
    {SocialItem::TYPE_CONTENT_SIGN,
     {"WorldItemFloatingBehavior", "ZozozaVadmImageSignBehavior", "ZozozaVadmClickeableObjectBehavior",
      "ZozozaVadmTooltipBehavior", "still shadow"}},
    {SocialItem::TYPE_DYNAMITE_EFFECT, {"MiningToolDynamiteBehavior"}},
    {SocialItem::TYPE_ADD_BLOCKS, {"MiningToolAddBlockBehavior"}},
    {SocialItem::TYPE_PET_FOOD, {"ZozozaVadmConsumableStateModifier"}},
    {SocialItem::TYPE_PET_EFFECT_FOOD, {"ZozozaVadmConsumableStateModifier"}},
    {SocialItem::TYPE_BAG_OF_GIFTS,
     {"ZozozaVadmConsumableStateModifier", "ZozozaVadmTooltipBehavior", "ZozozaVadmClickeableObjectBehavior"}},
    {SocialItem::TYPE_GENERIC_EFFECT_SOUND, {"ZozozaVadmEffectSoundBehavior"}},
};

/// The tooltip that a placed social item of a type shows.
ZozozaVadmTooltipKind TooltipKindOf(int32_t type) {
    // A type that gets a tooltip but has no case here, such as the birthday cake or the fireworks,
    // falls to the plain interaction tooltip. A new social type with its own kind of tooltip needs
    // a case as well as a row in its set.
    switch (type) {
    case SocialItem::TYPE_PORTAL_TO_WORLD:
        return ZozozaVadmTooltipKind::WorldPortal;
    case SocialItem::TYPE_TEXT_SIGN:
        return ZozozaVadmTooltipKind::TextMessage;
    case SocialItem::TYPE_CONTENT_SIGN:
        return ZozozaVadmTooltipKind::ContentInteraction;
    case SocialItem::TYPE_SELFIE_SNAPSHOT:
        return ZozozaVadmTooltipKind::Bitmap;
    default:
        return ZozozaVadmTooltipKind::Interaction;
    }
}

/// Adds one named behaviour of a placed social item's set; false for a name that is none of them.
bool AddNamedSocial(const Ref<VoxelMeshObject>& mesh, std::string_view name) {
    // These behaviours are built from the social record, so a mesh with any other record is turned
    // down at once. That is also the way of a world item's unmade name:
    // "BearTrapWorldItemBehavior" fails this cast, false goes back to AddNamed, and the name is
    // reported.
    const auto social = As<SocialItem>(mesh->baseCatalogItem());
    if (!social) {
        return false;
    }
    // The names are compared one by one and the first match adds its behaviour, so true means that
    // the mesh has already been changed. The caller must not add anything more for the same name.
    if (name == "ZozozaVadmConsumableStateModifier") {
        mesh->AddBehavior(New<ZozozaVadmConsumableStateModifier>(social));
    } else if (name == "ZozozaVadmBirthdayCakeStateModifier") {
        mesh->AddBehavior(New<ZozozaVadmBirthdayCakeStateModifier>(social));
    } else if (name == "ZozozaVadmPotOBeansBehavior") {
        mesh->AddBehavior(New<ZozozaVadmPotOBeansBehavior>(social));
    } else if (name == "ZozozaVadmTextSignBehavior") {
        mesh->AddBehavior(New<ZozozaVadmTextSignBehavior>(social));
    } else if (name == "ZozozaVadmFireworksBehavior") {
        mesh->AddBehavior(New<ZozozaVadmFireworksBehavior>(social));
    } else if (name == "ZozozaVadmSprayBehavior") {
        mesh->AddBehavior(New<ZozozaVadmSprayBehavior>(social));
    } else if (name == "ZozozaVadmImageSignBehavior") {
        mesh->AddBehavior(New<ZozozaVadmImageSignBehavior>(social));
    } else if (name == "ZozozaVadmPolaroidBehavior") {
        mesh->AddBehavior(New<ZozozaVadmPolaroidBehavior>(social));
    } else if (name == "ZozozaVadmSelfieBehavior") {
        mesh->AddBehavior(New<ZozozaVadmSelfieBehavior>(social));
    } else if (name == "ZozozaVadmPortalToWorld") {
        mesh->AddBehavior(New<ZozozaVadmPortalToWorld>(social));
    } else if (name == "ZozozaVadmMusicObjectBehavior") {
        mesh->AddBehavior(New<ZozozaVadmMusicObjectBehavior>(social));
    } else if (name == "ZozozaVadmDiscoBallBehavior") {
        mesh->AddBehavior(New<ZozozaVadmDiscoBallBehavior>(social));
    } else if (name == "ZozozaVadmConfettiBehavior") {
        mesh->AddBehavior(New<ZozozaVadmConfettiBehavior>(social));
    } else if (name == "ZozozaVadmEffectSoundBehavior") {
        mesh->AddBehavior(New<ZozozaVadmEffectSoundBehavior>(social));
    } else if (name == "ZozozaVadmClickeableObjectBehavior") {
        mesh->AddBehavior(New<ZozozaVadmClickeableObjectBehavior>(social));
    } else if (name == "ZozozaVadmTooltipBehavior") {
        // The kind is fixed here from the item's type, so one name in the sets serves every
        // tooltip: a text sign gets TextMessage and a bag of gifts Interaction.
        mesh->AddBehavior(New<ZozozaVadmTooltipBehavior>(social, TooltipKindOf(social->Type)));
    } else if (name == "ZozozaVadmBaseBehavior") {
        // The plain social base turns the view by the placement's rotation; it stands under the item's type.
        mesh->AddBehavior(New<ZozozaVadmBaseBehavior>(social->Type, social));
    } else {
        // Nothing has been added at this point, which lets the caller treat false as "still to be
        // reported".
        return false;
    }
    return true;
}

/// Adds one named behaviour of a set: those this program has are made, the others are reported once.
void AddNamed(const Ref<VoxelMeshObject>& mesh, std::string_view name) {
    // The colon belongs to the prefix, so plain "shadow" does not match it and "still shadow",
    // which starts otherwise, does not either. The three forms can therefore be tested in any
    // order.
    constexpr std::string_view SHADOW_WITH_VIEW = "shadow:";
    if (name == SHADOW) {
        // Whether an editor is open is asked once, when the behaviour is made, and handed over as
        // a plain value. Opening or leaving an editor later does not change the value passed here.
        mesh->AddBehavior(
            New<ShadowBehavior>(BehaviorFactory::IsEditorRunning(), false, false, std::string(DEFAULT_SHADOW_VIEW)));
    } else if (name.starts_with(SHADOW_WITH_VIEW)) {
        // Cuts the seven characters of "shadow:" and passes on the rest: "shadow:shadow_type_15"
        // yields "shadow_type_15". The text is not checked, so "shadow:" alone would pass an empty
        // view name.
        mesh->AddBehavior(New<ShadowBehavior>(BehaviorFactory::IsEditorRunning(), false, false,
                                              std::string(name.substr(SHADOW_WITH_VIEW.size()))));
    } else if (name == "still shadow") {
        // Differs from "shadow" only in its first argument, which is false even while an editor is
        // open.
        mesh->AddBehavior(New<ShadowBehavior>(false, false, false, std::string(DEFAULT_SHADOW_VIEW)));
    } else if (name == "LazyMeshBatchBehavior") {
        mesh->AddBehavior(New<LazyMeshBatchBehavior>());
    } else if (name == GAME_MODE_PORTAL) {
        mesh->AddBehavior(New<PortalToGameModeBehavior>(true, true));
    } else if (name == "LobbyQuickPlayGameModeWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyQuickPlayGameModeWorldItemBehavior>());
    } else if (name == "SpawnPointWorldItemBehavior") {
        mesh->AddBehavior(New<SpawnPointWorldItemBehavior>());
    } else if (name == "WorldItemSoundBehavior") {
        mesh->AddBehavior(New<WorldItemSoundBehavior>());
    } else if (name == "AnchorCharacterPositionWorldItemBehavior") {
        mesh->AddBehavior(New<AnchorCharacterPositionWorldItemBehavior>());
    } else if (name == "IntroTriggeredEventWorldItemBehavior") {
        mesh->AddBehavior(New<IntroTriggeredEventWorldItemBehavior>());
    } else if (name == "IntroBuildersGroupWorldItemBehavior") {
        mesh->AddBehavior(New<IntroBuildersGroupWorldItemBehavior>());
    } else if (name == "IntroBlastersGroupWorldItemBehavior") {
        mesh->AddBehavior(New<IntroBlastersGroupWorldItemBehavior>());
    } else if (name == "PortalToNexusWorldItemBehavior") {
        mesh->AddBehavior(New<PortalToNexusWorldItemBehavior>());
    } else if (name == "WorldItemQuestDropBehavior") {
        mesh->AddBehavior(New<WorldItemQuestDropBehavior>());
    } else if (name == "LobbyAreaTriggerWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyAreaTriggerWorldItemBehavior>());
    } else if (name == "LobbyRobotAnchorBehavior") {
        mesh->AddBehavior(New<LobbyRobotAnchorBehavior>());
    } else if (name == "DefaultClickableBoxBehavior") {
        mesh->AddBehavior(New<DefaultClickableBoxBehavior>());
    } else if (name == "LobbyRobotLazyNPCBehavior") {
        mesh->AddBehavior(New<LobbyRobotLazyNPCBehavior>());
    } else if (name == "WorldItemFloatingBehavior") {
        mesh->AddBehavior(New<WorldItemFloatingBehavior>());
    } else if (name == "ParkourStartItemBehavior") {
        mesh->AddBehavior(New<ParkourStartItemBehavior>());
    } else if (name == "ParkourEndItemBehavior") {
        mesh->AddBehavior(New<ParkourEndItemBehavior>());
    } else if (name == "ParkourRespawnPointItemBehavior") {
        mesh->AddBehavior(New<ParkourRespawnPointItemBehavior>());
    } else if (name == "ParkourTutorialVuveAdviceBehavior") {
        mesh->AddBehavior(New<ParkourTutorialVuveAdviceBehavior>());
    } else if (name == "WorldItemDoorBehavior") {
        mesh->AddBehavior(New<WorldItemDoorBehavior>());
    } else if (name == "DanceNearbyBehavior") {
        // Takes the mesh's catalogue item in its constructor, unlike the world-item behaviours
        // around it, so the record must already be on the mesh when the set is added.
        mesh->AddBehavior(New<DanceNearbyBehavior>(mesh->baseCatalogItem()));
    } else if (name == "TeslaTowerWorldItemBehavior") {
        mesh->AddBehavior(New<TeslaTowerWorldItemBehavior>());
    } else if (name == "FireEmitterWorldItemBehavior") {
        mesh->AddBehavior(New<FireEmitterWorldItemBehavior>());
    } else if (name == "FanWorldItemBehavior") {
        mesh->AddBehavior(New<FanWorldItemBehavior>());
    } else if (name == "TrampolineWorldItemBehavior") {
        mesh->AddBehavior(New<TrampolineWorldItemBehavior>());
    } else if (name == "GravityModifierWorldItemBehavior") {
        mesh->AddBehavior(New<GravityModifierWorldItemBehavior>());
    } else if (name == "PortalToArenaBehavior") {
        mesh->AddBehavior(New<PortalToArenaBehavior>(true));
    } else if (name == SOCIAL_WORLD_PORTAL) {
        // Shares its class with the "PortalToArenaBehavior" branch and differs in its arguments
        // alone. The ":social" suffix exists only so that a set can pick this form; it is part of
        // the compared name and is not parsed as the shadow's suffix is.
        mesh->AddBehavior(New<PortalToArenaBehavior>(false, false, true));
    } else if (name == "LobbyFeaturedArenaWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyFeaturedArenaWorldItemBehavior>());
    } else if (name == "LobbyFakePortalWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyFakePortalWorldItemBehavior>());
    } else if (name == "LobbyUserContentTriggerWorldItemBehavior") {
        mesh->AddBehavior(
            New<LobbyUserContentTriggerWorldItemBehavior>(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_USER_CONTENT));
    } else if (name == "LobbyGameContentTriggerWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyGameContentTriggerWorldItemBehavior>());
    } else if (name == "LobbySpecificGameContentTriggerWorldItemBehavior") {
        mesh->AddBehavior(New<LobbySpecificGameContentTriggerWorldItemBehavior>());
    } else if (name == "LobbyWheelWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyWheelWorldItemBehavior>());
    } else if (name == "LobbyMusicPlayerWorldItemBehavior") {
        mesh->AddBehavior(New<LobbyMusicPlayerWorldItemBehavior>());
    } else if (name == "LobbySimpleMeshWorldItemBehavior") {
        mesh->AddBehavior(New<LobbySimpleMeshWorldItemBehavior>());
    } else if (name == "KeyWorldItemBehavior") {
        mesh->AddBehavior(New<KeyWorldItemBehavior>());
    } else if (name == "KeyGateWorldItemBehavior") {
        mesh->AddBehavior(New<KeyGateWorldItemBehavior>());
    } else if (name == "VipGateWorldItemBehavior") {
        mesh->AddBehavior(New<VipGateWorldItemBehavior>());
    } else if (name == "GravityGateWorldItemBehavior") {
        mesh->AddBehavior(New<GravityGateWorldItemBehavior>());
    } else if (name == "ServerEffectGateWorldItemBehavior") {
        mesh->AddBehavior(New<ServerEffectGateWorldItemBehavior>());
    } else if (name == "DirectionalArrowWorldItemBehavior") {
        mesh->AddBehavior(New<DirectionalArrowWorldItemBehavior>());
    } else if (name == "MiningToolDynamiteBehavior") {
        // The cast holds a record whenever the name comes from the dynamite row of
        // SOCIAL_ITEM_SETS, since addSocialItemSet is entered only for social items. Listing this
        // name in a world-item set would pass null.
        mesh->AddBehavior(
            New<MiningToolDynamiteBehavior>(As<ZozozaVadmCatalogItemValueObject>(mesh->baseCatalogItem())));
    } else if (name == "MiningExtractorBehavior") {
        mesh->AddBehavior(New<MiningExtractorBehavior>());
    } else if (name == "MiningUpgraderWorldItemBehavior") {
        mesh->AddBehavior(New<MiningUpgraderWorldItemBehavior>());
    } else if (name == "MiningInfoSignWorldItemBehavior") {
        mesh->AddBehavior(New<MiningInfoSignWorldItemBehavior>());
    } else if (name == BLACK_HOLE_FLOATING) {
        // The same class as plain "WorldItemFloatingBehavior", given 1, 1 and 8 in place of its
        // default arguments.
        mesh->AddBehavior(New<WorldItemFloatingBehavior>(1, 1, BLACK_HOLE_SPIN));
    } else if (name == PLACED_PET) {
        // A pet placed in a world has no rules yet (whether it follows, dances or answers taps): it stands as a
        // plain item until they are designed.
        NotBuiltYet("PetWorldItemBehavior: a placed pet's rules are not designed yet");
    } else if (!AddNamedSocial(mesh, name)) {
        // Reached when no branch above matched and AddNamedSocial, called in the condition itself,
        // added nothing. The mesh keeps the rest of its set, as the caller's loop goes on with the
        // next name.
        ReportUnmade(name);
    }
}

// One place for the body, used both by the sets and by the types made in code. Callers add it
// after the item's other behaviours, so a bundle's walk, which starts at the last one added, comes
// to the body before them.
void AddPhysicsBody(const Ref<VoxelMeshObject>& mesh) {
    mesh->AddBehavior(New<WorldItemPhysicsBehavior>());
}

// Returns a pointer into the constant table, valid for as long as the program runs, or null for a
// type without a row. The caller takes null to mean the plain world-item behaviour, so it is an
// ordinary result and not an error.
const WorldItemSet* SetOfType(int32_t type) {
    for (const WorldItemSet& set : WORLD_ITEM_SETS) {
        if (set.type == type) {
            return &set;
        }
    }
    return nullptr;
}

// A coordinate of -1 on any axis means no link: (4, 0, -1) is unlinked, while (0, 0, 0) is a real
// cell and counts as linked. It says only that a link is recorded, not that a mesh stands in that
// cell.
bool IsLinked(const BaseVoxelMeshValueObject& record) {
    return record.ConnectedToGridX != -1 && record.ConnectedToGridY != -1 && record.ConnectedToGridZ != -1;
}

}  // namespace

// Gives every mesh directly in the arena its behaviours, with its linked partner where it has one.
// The partner is looked up in the arena's grid, so the meshes must all be placed before this is
// called; a link to one placed later is not found.
void BehaviorFactory::AddBehaviorsToArena(const Ref<Arena>& arena) {
    if (!arena) {
        return;
    }
    // `arena` is only a reference to the caller's handle, which could be reset while behaviours
    // are being added. This handle of its own keeps the arena alive until the loop is done.
    Ref<Arena> keep = arena;
    // Lets a mesh that appears twice among the children receive its set only once. It lasts for
    // this one call: a second call on the same arena starts empty and adds everything again.
    std::vector<Ref<VoxelMeshObject>> handled;
    // A copy, because adding behaviours may add or remove objects in the arena, and a change to
    // the list being walked would invalidate the loop. Objects added meanwhile are not visited.
    const std::vector<Ref<GameObject>> children = arena->gameObjects();
    for (const Ref<GameObject>& child : children) {
        // Children that are not voxel meshes come out as null and are passed over by the next
        // test.
        const Ref<VoxelMeshObject> mesh = As<VoxelMeshObject>(child);
        if (!mesh || std::find(handled.begin(), handled.end(), mesh) != handled.end()) {
            continue;
        }
        Ref<VoxelMeshObject> partner;
        // A mesh without a placement record, or with one that names no link, goes on with a null
        // partner and is given its behaviours like any other.
        if (mesh->pVO && IsLinked(*mesh->pVO)) {
            partner =
                arena->GetMeshAt(mesh->pVO->ConnectedToGridX, mesh->pVO->ConnectedToGridY, mesh->pVO->ConnectedToGridZ);
            // A link that leads to no mesh leaves this one without any behaviours, not even a
            // physics body, rather than treating it as an unlinked item.
            if (!partner) {
                continue;
            }
        }
        // Only the mesh itself is marked, not its partner: the other end of a pair still needs a
        // turn of its own, in which the roles are swapped if it links back.
        handled.push_back(mesh);
        AddBehaviorToMesh(mesh, partner);
    }
}

// True while any of the four editor scenes is current. It is read at the moment of the call and
// nothing is cached, so the answer can differ between two items added at different times.
bool BehaviorFactory::IsEditorRunning() {
    return ArenaCreatorScene::current() || PrefabCreatorScene::current() || VehicleCreatorScene::current() ||
           PetEditorScene::current();
}

// Picks the half of the factory by the class of the catalogue record, not by its type number,
// since world items and social items are each looked up by `Type` in tables of their own.
// `connectedTo` may be null and is used for world items alone. A mesh whose record is of neither
// class is left as it is.
void BehaviorFactory::AddBehaviorToMesh(const Ref<VoxelMeshObject>& mesh, const Ref<VoxelMeshObject>& connectedTo) {
    if (!mesh) {
        return;
    }
    const Ref<BaseCatalogItemValueObject>& record = mesh->baseCatalogItem();
    // The world-item test comes first and its result is not kept: addWorldItemSet reads what it
    // needs through the base record, while the social half needs the record by its own class.
    if (As<WorldItemCatalogItemValueObject>(record)) {
        addWorldItemSet(mesh, connectedTo);
    } else if (const auto social = As<ZozozaVadmCatalogItemValueObject>(record)) {
        addSocialItemSet(mesh, social);
    }
}

// Works in three steps: the types made in code return from the switch, the others look for a row
// in WORLD_ITEM_SETS, and a type without a row becomes a plain world item. A type handled in the
// switch must not also get a row, as the row would not be read. The caller has already made sure
// that the record exists.
void BehaviorFactory::addWorldItemSet(const Ref<VoxelMeshObject>& mesh, const Ref<VoxelMeshObject>& connectedTo) {
    const Ref<BaseCatalogItemValueObject>& record = mesh->baseCatalogItem();
    const int32_t type = record->Type;
    switch (type) {
    case WorldItem::TYPE_PORTAL:
        // A portal without a partner has nowhere to lead, so it gets its physics body and neither
        // the portal behaviour nor the batch one.
        if (connectedTo) {
            // The behaviour is given the other end itself, not its coordinates, so each portal of
            // a pair is built knowing where it leads.
            mesh->AddBehavior(New<PortalWorldItemBehavior>(connectedTo));
            // Both ends of a pair are drawn by the batch, each once.
            mesh->AddBehavior(New<LazyMeshBatchBehavior>());
            connectedTo->AddBehavior(New<LazyMeshBatchBehavior>());
        }
        AddPhysicsBody(mesh);
        return;
    case WorldItem::TYPE_HEALING_TOWER:
        // Both items share one catalogue type and are told apart by unique id alone. Either name
        // has an entry in UNDESIGNED_BEHAVIORS, so the report names the right item.
        ReportUnmade(record->UniqueId == HEALING_BOT_UNIQUE_ID ? "HealingBotWorldItemBehavior"
                                                               : "HealingTowerWorldItemBehavior");
        AddPhysicsBody(mesh);
        return;
    case 48:
        // An end without a partner, or one whose partner already carries the emitter, skips the
        // report and goes straight to its physics body.
        if (connectedTo && !connectedTo->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_LASER_EMITTER)) {
            // The pair's beam has no rules yet (what it hits, what a hit does): until they are designed the two
            // ends stand as plain items.
            NotBuiltYet("LaserEmitterWorldItemBehavior: the laser pair's beam is not designed yet");
        }
        AddPhysicsBody(mesh);
        return;
    case 50:
        // Which end sends and which receives, and what the active flag switches, are not designed yet: until then
        // each end stands as a plain item.
        NotBuiltYet("OneWayPortalBehavior: the one-way portal's rules are not designed yet");
        AddPhysicsBody(mesh);
        return;
    default:
        break;
    }
    // The types with special handling have all returned by now, so a null here means only that the
    // type has no row.
    const WorldItemSet* set = SetOfType(type);
    if (!set) {
        // A marker without a class of its own, found across the arena by its catalogue type.
        mesh->AddBehavior(New<WorldItemBehavior>(type));
        // Leaves before the physics step: a type without a row gets this one behaviour and no
        // body. A new type that must collide therefore needs a row with `physicsBody` set.
        return;
    }
    // The order of the names is kept on the mesh and reversed in the bundle's walk. Type 52 adds
    // floating, key, shadow and body, so an update reaches the body first and the floating last,
    // leaving out those without a hook for that pass. Reordering a row changes which behaviour
    // acts on the other's result within a frame.
    for (std::string_view name : set->behaviors) {
        AddNamed(mesh, name);
    }
    // Comes after the loop and not inside it, so that the body is the last behaviour added
    // whatever the row holds.
    if (set->physicsBody) {
        AddPhysicsBody(mesh);
    }
}

// Chooses the behaviours by type and, for some types, by unique id or by the placement's extra
// data, then adds the removal behaviour in every case. None of the branches may return early, or
// the item would be left without it.
void BehaviorFactory::addSocialItemSet(const Ref<VoxelMeshObject>& mesh,
                                       const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) {
    const int32_t type = catalogItem->Type;
    const int32_t uniqueId = catalogItem->UniqueId;
    // Null both for a mesh without a placement record and for a record without extra data, so the
    // uses below need to test only this one handle.
    const Ref<MeshExtraData> extra = mesh->pVO ? mesh->pVO->ExtraData : nullptr;
    if (type == SocialItem::TYPE_SELFIE_SNAPSHOT) {
        // A snapshot that already carries picture data floats as a polaroid that can be tapped and
        // has a tooltip. Without the data it gets the selfie behaviour instead and neither of
        // those two.
        if (extra && extra->pBinaryData) {
            for (std::string_view name : {"WorldItemFloatingBehavior", "ZozozaVadmPolaroidBehavior",
                                          "ZozozaVadmTooltipBehavior", "ZozozaVadmClickeableObjectBehavior"}) {
                AddNamed(mesh, name);
            }
        } else {
            AddNamed(mesh, "ZozozaVadmSelfieBehavior");
        }
        // Common to both states of a snapshot, and added last of its own behaviours in either.
        AddNamed(mesh, "still shadow");
    } else if (type == SocialItem::TYPE_CONSUMABLE_ITEM || type == SocialItem::TYPE_RANDOM_CONSUMABLE) {
        // The shrink and grow sprays have the same type as other consumables, so only their unique
        // ids can single them out. Each consumable gets either the spray behaviour or the state
        // modifier, not both, and then shares the tooltip and the tap.
        if (uniqueId == SocialItem::SHRINK_SPRAY_UNIQUE_ID || uniqueId == SocialItem::GROW_SPRAY_UNIQUE_ID) {
            AddNamed(mesh, "ZozozaVadmSprayBehavior");
            // Built here and not through AddNamed, whose "shadow:" form would pass on whether an
            // editor is open; this shadow keeps that argument false in an editor too.
            mesh->AddBehavior(New<ShadowBehavior>(false, false, false, "shadow_type_13"));
        } else {
            AddNamed(mesh, "ZozozaVadmConsumableStateModifier");
        }
        AddNamed(mesh, "ZozozaVadmTooltipBehavior");
        AddNamed(mesh, "ZozozaVadmClickeableObjectBehavior");
    } else if (type == SocialItem::TYPE_BAG_OF_COLLECTIBLES) {
        for (std::string_view name :
             {"ZozozaVadmConsumableStateModifier", "ZozozaVadmTooltipBehavior", "ZozozaVadmClickeableObjectBehavior"}) {
            AddNamed(mesh, name);
        }
        // The cart behaves like every other bag of collectibles and differs by its shadow alone;
        // the other bags get none.
        if (uniqueId == SocialItem::CRYSTAL_CART_UNIQUE_ID) {
            mesh->AddBehavior(New<ShadowBehavior>(false, false, false, "shadow_type_12"));
        }
    } else {
        // Looks for the type's row in order and stops at the first match. A type without a row
        // runs off the end with nothing added, which is not reported, and goes on to the removal
        // behaviour.
        for (const SocialItemSet& set : SOCIAL_ITEM_SETS) {
            if (set.type == type) {
                for (std::string_view name : set.behaviors) {
                    AddNamed(mesh, name);
                }
                // Leaves the table loop only. A return here would skip the removal behaviour added
                // below.
                break;
            }
        }
    }
    // An item without extra data counts as having an expiration of -1. The value is not tested
    // here but handed on with the grace added, so a missing date reaches the removal behaviour as
    // -1 + REMOVAL_GRACE, not as -1.
    const double expiration = extra ? extra->pExpirationDate : -1;
    // The grace puts the removal later than the expiration that the placement carries: an item
    // that expires at 500 is given 500 + REMOVAL_GRACE. Being added last, this behaviour is the
    // first one that a bundle's walk reaches.
    mesh->AddBehavior(New<RemoveGameObjectBehavior>(expiration + REMOVAL_GRACE));
}

// The item has to list the mode explicitly: an empty GameModes works in no mode at all. All three
// ways of applying a used effect ask this before they change anything.
bool BehaviorFactory::WorksInCurrentMode(const ZozozaVadmCatalogItemValueObject& catalogItem) {
    const Ref<BaseScene> scene = BaseScene::current();
    // With no current scene the mode is taken as -1, so the item is refused unless its list holds
    // -1.
    const int32_t mode = scene ? scene->gameMode() : -1;
    return std::find(catalogItem.GameModes.begin(), catalogItem.GameModes.end(), mode) != catalogItem.GameModes.end();
}

// Puts a used effect on one robot, or does nothing if the robot or item is missing, the mode is
// not listed, or a session effect stands in the way. `sessionEffect` tells whether the new effect
// itself belongs to the session; such an effect passes both session checks. The checks only read
// the robot's record, so noting a session effect there is not done here.
void BehaviorFactory::AddSocialPlayerEffectToRobot(const Ref<RobotAvatar>& robot,
                                                   const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                   double expiration, bool sessionEffect) {
    if (!robot || !catalogItem || !WorksInCurrentMode(*catalogItem)) {
        return;
    }
    // May be null, as it is for a robot without game-mode data; each use below tests it, and null
    // counts as holding no session effects.
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    const int32_t type = catalogItem->Type;
    // A session effect is never displaced by a timed one.
    if (!sessionEffect && record && record->HasSessionEffectType(type)) {
        return;
    }
    // Asks whether the robot holds the opposite costume for the session: a change into a robot
    // looks for the pet one, and a change into a pet looks for the robot one. The check above
    // knows only the effect's own type and would miss this. For every other type the answer is
    // worked out too but not read.
    const bool holdsSession =
        [&](int32_t other) {
            return record && record->HasSessionEffectType(other);
        }(type == SocialItem::TYPE_TRANSFORM_TO_ROBOT_EFFECT ? SocialItem::TYPE_TRANSFORM_TO_PET_EFFECT
                                                             : SocialItem::TYPE_TRANSFORM_TO_ROBOT_EFFECT);
    switch (type) {
    case SocialItem::TYPE_FLYING_DISK:
        robot->AddBehavior(New<ZozozaVadmFlyingDiscBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_FART_EFFECT:
        robot->AddBehavior(New<ZozozaVadmFartBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_BURP_EFFECT:
        robot->AddBehavior(New<ZozozaVadmBurpBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_PARTICLES:
        robot->AddBehavior(New<ZozozaVadmParticlesBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_TRANSFORM_TO_ROBOT_EFFECT:
    case SocialItem::TYPE_TRANSFORM_TO_PET_EFFECT:
        // With the check above, this keeps a session costume against both timed ones: if the robot
        // is a pet for the session, a timed pet effect already stopped there and a timed robot
        // effect stops here. A session effect replaces whatever is worn.
        if (sessionEffect || !holdsSession) {
            // The old costume comes off before the new one goes on, whichever of the two is
            // wanted. In the other order the removal could take away the costume just added.
            robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT);
            if (type == SocialItem::TYPE_TRANSFORM_TO_ROBOT_EFFECT) {
                robot->AddBehavior(New<ZozozaVadmTransformToRobotEffectBehavior>(catalogItem, expiration));
            } else {
                robot->AddBehavior(New<ZozozaVadmTransformToPetEffectBehavior>(catalogItem, expiration));
            }
        }
        return;
    case SocialItem::TYPE_RESIZE_ROBOT_EFFECT:
        robot->AddBehavior(New<ZozozaVadmRescaleBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_SPEED_CHANGE:
        robot->AddBehavior(New<ZozozaVadmSpeedBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_SMOKE_BOMB:
        robot->AddBehavior(New<ZozozaVadmSmokeBombBehavior>(catalogItem, expiration));
        return;
    // Types without a case are ignored without a report, since not every social item that can be
    // used acts on a robot.
    default:
        return;
    }
}

// The pet's counterpart, with classes of its own for the four effects that it takes. Costumes,
// speed changes, flying discs and smoke bombs fall to the default and leave the pet unchanged.
// There is no session check, so a pet's effect depends only on the mode and the type.
void BehaviorFactory::AddSocialPlayerEffectToPet(const Ref<PetAvatar>& pet,
                                                 const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                 double expiration) {
    if (!pet || !catalogItem || !WorksInCurrentMode(*catalogItem)) {
        return;
    }
    switch (catalogItem->Type) {
    case SocialItem::TYPE_FART_EFFECT:
        pet->AddBehavior(New<PetZozozaVadmFartBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_BURP_EFFECT:
        pet->AddBehavior(New<PetZozozaVadmBurpBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_PARTICLES:
        pet->AddBehavior(New<PetZozozaVadmParticlesBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_RESIZE_ROBOT_EFFECT:
        pet->AddBehavior(New<PetZozozaVadmRescaleBehavior>(catalogItem, expiration));
        return;
    default:
        return;
    }
}

// Applies the effects that concern everyone in the room. Gravity is held by the arena itself, a
// mass cheer goes to the local robot, and a mass transform does both: a behaviour on the arena and
// a costume on each robot.
void BehaviorFactory::AddSocialRoomEffectsToArena(const Ref<Arena>& arena,
                                                  const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                  double expiration, int32_t) {
    if (!arena || !catalogItem || !WorksInCurrentMode(*catalogItem)) {
        return;
    }
    // May be null, for instance outside a game. Gravity does not need it; the cheer tests it
    // before use, and TransformEveryRobot tests it for itself.
    const Ref<GameScene> scene = GameScene::current();
    switch (catalogItem->Type) {
    case SocialItem::TYPE_MASS_CHEER:
        // Each client makes its own robot cheer, whoever used the item.
        if (scene && scene->pMainUserRobot) {
            scene->pMainUserRobot->AddBehavior(New<RobotAvatarCheerBehavior>());
        }
        return;
    case SocialItem::TYPE_GRAVITY_EFFECT:
        arena->AddBehavior(New<ZozozaVadmRoomGravityBehavior>(catalogItem, expiration));
        return;
    case SocialItem::TYPE_MASS_TRANSFORM:
        // The arena's behaviour gets the mass item itself, while the robots below get another
        // catalogue item, the one whose unique id stands in InteractionEffect. Both are given the
        // same expiration.
        arena->AddBehavior(New<ZozozaVadmMassTransformToRobotBehavior>(catalogItem, expiration));
        TransformEveryRobot(scene, catalogItem->InteractionEffect, expiration);
        return;
    default:
        return;
    }
}

// Dresses every robot on the remote controller's list at the moment of the call; one that joins
// the list later is not reached from here. The effect is found by unique id, and without a
// catalogue, a matching social item, a scene or a controller nothing is changed.
void BehaviorFactory::TransformEveryRobot(const Ref<GameScene>& scene, int32_t effectUniqueId, double expiration) {
    const Ref<ZozozaVadmCatalogItemCollection>& catalog = CatalogsModel::pZozozaVadmsCatalog;
    // Looked up once before the loop, so that all the robots share one effect record. An id that
    // belongs to no social item leaves this null, which ends the method below.
    const auto effect =
        catalog ? As<ZozozaVadmCatalogItemValueObject>(catalog->GetByUniqueId(effectUniqueId)) : nullptr;
    if (!scene || !scene->pRemoteRobotController || !effect) {
        return;
    }
    // A copy: a robot's change of costume may touch the roster meanwhile.
    const std::vector<Ref<RobotAvatar>> robots = scene->pRemoteRobotController->pAvatarList;
    // Empty entries need no test here, because AddSocialPlayerEffectToRobot turns a null robot
    // away.
    for (const Ref<RobotAvatar>& robot : robots) {
        // Sent as a timed effect, so a robot that wears a session costume keeps it while the
        // others change. The mode is tested again, now for the costume item: if it does not list
        // the current mode, no robot changes even though the mass item passed its own test.
        AddSocialPlayerEffectToRobot(robot, effect, expiration, false);
    }
}

}  // namespace tl
