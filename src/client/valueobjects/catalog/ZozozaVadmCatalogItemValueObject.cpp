/*
 * Fills a social item from one catalog record and answers later questions from the stored fields.
 * Loading runs the base class first, then the usage flags, texts, limits, game modes and sounds.
 * The sounds build their names from ViewId(), and the text sign step tests Type, neither of which
 * is set here, so the base load has to stay in front. Usage words reach their flags through a
 * table of member pointers. The reward methods combine RewardTier with the shared active rewards
 * catalog, so they make sense after loading.
 */
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

#include <algorithm>
#include <array>

#include "base/Value.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/ActiveRewardCatalogItemCollection.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

namespace {

constexpr int32_t SOCIAL_SOUND_PRIORITY = 5;

// Pairs a usage word of the record with the flag it raises. The pointer to member names a field of
// the class, not of one object, so a single table serves all items.
struct SocialUsage {
    std::string_view text;
    bool ZozozaVadmCatalogItemValueObject::*flag;
};

// The count is written out and must match the rows: a larger one would leave entries with an empty
// word and a null member pointer, and a usage read as "" would match those.
const std::array<SocialUsage, 7> SOCIAL_USAGES = {{
    {"place", &ZozozaVadmCatalogItemValueObject::UsageTypePlace},
    {"placemining", &ZozozaVadmCatalogItemValueObject::UsageTypePlaceMining},
    {"confirmation", &ZozozaVadmCatalogItemValueObject::UsageTypeConfirmation},
    {"content", &ZozozaVadmCatalogItemValueObject::UsageTypeContentSelection},
    {"text", &ZozozaVadmCatalogItemValueObject::UsageTypeTextInput},
    {"world", &ZozozaVadmCatalogItemValueObject::UsageTypeWorldSelection},
    {"currentPosition", &ZozozaVadmCatalogItemValueObject::UsageTypeCurrentPosition},
}};

// A missing text becomes "", so callers can't tell it from a text that is present but empty.
std::string ReadSocialText(const Value& object, std::string_view key) {
    return catalog::ReadText(object, key).value_or("");
}

}  // namespace

void ZozozaVadmCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseVoxelMeshCatalogItemValueObject::LoadFromObject(object);
    loadUsageTypes(object);
    Message = ReadSocialText(object, "Message");
    Category = ReadSocialText(object, "Category");
    InteractionText = ReadSocialText(object, "InteractionText");
    HowTo = ReadSocialText(object, "HowTo");
    HowToYou = ReadSocialText(object, "HowToYou");
    ConfirmationText = ReadSocialText(object, "ConfirmationText");
    ExpirationMessage = ReadSocialText(object, "ExpirationMessage");
    InitialState = catalog::ReadInt(object, "InitialState");
    ShowPreview3D = catalog::ReadBool(object, "ShowPreview3D");
    PetsCanInteract = catalog::ReadBool(object, "PetsCanInteract");
    mVideoViewId = ReadSocialText(object, "VideoViewId");
    UserLimit = catalog::ReadInt(object, "UserLimit");
    RoomLimit = catalog::ReadInt(object, "RoomLimit");
    // NaN marks a missing duration. A test such as Duration > 0 is false for NaN, so the item
    // counts as one without a countdown.
    Duration = catalog::ReadNumber(object, "Duration", std::numeric_limits<double>::quiet_NaN());
    loadGameModes(object);
    // Without the key the field keeps its value, which is -1 on a new item, the mark for no
    // effect.
    if (catalog::Has(object, "InteractionEffect")) {
        InteractionEffect = catalog::ReadInt(object, "InteractionEffect");
    }
    loadSounds(object);
    RewardTier = catalog::ReadInt(object, "RewardTier");
    Batcheable = catalog::ReadBool(object, "Batcheable");
    SingleInteraction = catalog::ReadBool(object, "SingleInteraction");
    // The order counts: the text colour comes first, the board colour second.
    if (Type == TYPE_TEXT_SIGN) {
        setDefaultColors(std::vector<uint32_t>{TEXT_SIGN_TEXT_COLOR, TEXT_SIGN_BOARD_COLOR});
    }
}

const Ref<VoxelLayoutConfig>& ZozozaVadmCatalogItemValueObject::Layout() {
    // Runs on each call with the sizes held at that moment, so the sizes have to be loaded before
    // the first request.
    CreateFullLayout(Width, Height, Depth);
    return mLayout;
}

void ZozozaVadmCatalogItemValueObject::loadUsageTypes(const Value& object) {
    // Only the usages listed are set; a reused item keeps the flags of usages that the record leaves out.
    const Value* usages = catalog::Find(object, "UsageType");
    if (!usages) {
        return;
    }
    catalog::ForEachElement(*usages, [this](const Value& entry) {
        const std::string usage = catalog::ToText(entry).value_or("");
        // Words are compared whole and case-sensitively, so "placemining" doesn't raise the flag
        // of "place". Unknown words change nothing, and a repeated word just sets its flag again.
        for (const SocialUsage& known : SOCIAL_USAGES) {
            if (known.text == usage) {
                this->*known.flag = true;
            }
        }
    });
}

void ZozozaVadmCatalogItemValueObject::loadGameModes(const Value& object) {
    // Emptied first so that a second load replaces the modes instead of adding to them. A record
    // without modes leaves the list empty, and WorksInGameMode then answers false for every mode.
    GameModes.clear();
    const Value* modes = catalog::Find(object, "GameModes");
    if (modes && catalog::IsList(*modes)) {
        catalog::ForEachElement(*modes, [this](const Value& mode) { GameModes.push_back(catalog::ToInt(mode)); });
        return;
    }
    // A text lists the modes split at ";" when it holds one, else at ","; any other value gives no mode.
    if (modes && catalog::IsText(*modes)) {
        for (const std::string& mode :
             catalog::ReadWordList(object, "GameModes").value_or(std::vector<std::string>{})) {
            GameModes.push_back(static_cast<int32_t>(catalog::ParseNumberText(mode)));
        }
    }
}

void ZozozaVadmCatalogItemValueObject::loadSounds(const Value& object) {
    // With the view id "cake" the two names are "sound.social_items.cake_activated" and
    // "sound.social_items.cake_interaction". Each is looked up only if its own switch in the
    // record is on; otherwise the field stays as it was.
    const std::string base = "sound.social_items." + ViewId();
    if (catalog::ReadBool(object, "ActivateSound")) {
        pActivatedSound = SoundConfig::GetFrom(base + "_activated", SOCIAL_SOUND_PRIORITY, 1);
    }
    if (catalog::ReadBool(object, "InteractSound")) {
        pInteractionSound = SoundConfig::GetFrom(base + "_interaction", SOCIAL_SOUND_PRIORITY, 1);
    }
}

bool ZozozaVadmCatalogItemValueObject::WorksInGameMode(int32_t gameMode) const {
    return std::find(GameModes.begin(), GameModes.end(), gameMode) != GameModes.end();
}

const BuyType* ZozozaVadmCatalogItemValueObject::GetBuyType() const {
    return &BuyType::SOCIAL_ITEM;
}

Ref<GameAction> ZozozaVadmCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_SOCIAL_ITEM;
}

// An empty view id gives an empty result rather than the bare prefix, so a caller can test for "no
// preview" with empty().
std::string ZozozaVadmCatalogItemValueObject::Get3DPreviewViewId() {
    const std::string viewId = GetViewIdOrFallbackViewId();
    return viewId.empty() ? std::string() : "social_item." + viewId;
}

// Tier 2 asks for "social_item_place_tier2". The rewards catalog pointer is used directly, so that
// catalog must exist before the call.
int32_t ZozozaVadmCatalogItemValueObject::GetActivationReward() const {
    return CatalogsModel::pActiveRewardsCatalog->GetXpRewardFor("social_item_place_tier" + std::to_string(RewardTier));
}

// Works like GetActivationReward with its own key: tier 2 asks for "social_item_interact_tier2".
int32_t ZozozaVadmCatalogItemValueObject::GetInteractionReward() const {
    return CatalogsModel::pActiveRewardsCatalog->GetXpRewardFor("social_item_interact_tier" +
                                                                std::to_string(RewardTier));
}

}  // namespace tl
