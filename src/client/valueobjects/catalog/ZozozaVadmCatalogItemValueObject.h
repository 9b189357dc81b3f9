#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

/// A social item: a timed effect on players, pets or rooms, or an interactive item placed in a world; how it is
/// used, what it says, how long it lasts, how many may be active and in which game modes it works.
class ZozozaVadmCatalogItemValueObject : public BaseVoxelMeshCatalogItemValueObject {
public:
    static constexpr const char* CATEGORY_ROOM_EFFECT = "room_effect";
    static constexpr const char* CATEGORY_ROOM_ITEM = "room_item";
    static constexpr const char* CATEGORY_USER_EFFECT = "user_effect";

    static constexpr int32_t TYPE_MASS_CHEER = 0;
    static constexpr int32_t TYPE_GRAVITY_EFFECT = 1;
    static constexpr int32_t TYPE_BIRTHDAY_CAKE = 2;
    static constexpr int32_t TYPE_DISCO_BALL = 3;
    static constexpr int32_t TYPE_FLYING_DISK = 4;
    static constexpr int32_t TYPE_CONFETTI = 5;
    static constexpr int32_t TYPE_FIREWORKS = 6;
    static constexpr int32_t TYPE_POT_O_BEANS = 7;
    static constexpr int32_t TYPE_SELFIE_SNAPSHOT = 8;
    static constexpr int32_t TYPE_PORTAL_TO_WORLD = 9;
    static constexpr int32_t TYPE_TEXT_SIGN = 10;
    static constexpr int32_t TYPE_CONTENT_SIGN = 11;
    static constexpr int32_t TYPE_FART_EFFECT = 12;
    static constexpr int32_t TYPE_CONSUMABLE_ITEM = 13;
    static constexpr int32_t TYPE_BURP_EFFECT = 14;
    static constexpr int32_t TYPE_PARTICLES = 15;
    static constexpr int32_t TYPE_MASS_TRANSFORM = 16;
    static constexpr int32_t TYPE_TRANSFORM_TO_ROBOT_EFFECT = 17;
    static constexpr int32_t TYPE_RANDOM_CONSUMABLE = 18;
    static constexpr int32_t TYPE_BAG_OF_COLLECTIBLES = 19;
    static constexpr int32_t TYPE_RESIZE_ROBOT_EFFECT = 20;
    static constexpr int32_t TYPE_DYNAMITE_EFFECT = 22;
    static constexpr int32_t TYPE_ADD_BLOCKS = 26;
    static constexpr int32_t TYPE_PET_FOOD = 27;
    static constexpr int32_t TYPE_PET_EFFECT_FOOD = 28;
    static constexpr int32_t TYPE_SPEED_CHANGE = 29;
    static constexpr int32_t TYPE_TRANSFORM_TO_PET_EFFECT = 30;
    static constexpr int32_t TYPE_BAG_OF_GIFTS = 31;
    static constexpr int32_t TYPE_GENERIC_EFFECT_SOUND = 32;
    static constexpr int32_t TYPE_SMOKE_BOMB = 33;

    static constexpr int32_t CONTENT_SIGN_UNIQUE_ID = 11;
    static constexpr int32_t CRYSTAL_CART_UNIQUE_ID = 20;
    static constexpr int32_t SHRINK_SPRAY_UNIQUE_ID = 21;
    static constexpr int32_t GROW_SPRAY_UNIQUE_ID = 24;

    /// The default colours that every text sign has.
    static constexpr uint32_t TEXT_SIGN_TEXT_COLOR = 0xFFFFFF;
    static constexpr uint32_t TEXT_SIGN_BOARD_COLOR = 0x66AFE4;
    static constexpr double MS_PER_MINUTE = 60'000;

    void LoadFromObject(const Value& object) override;
    /// The full box of the item's sizes, built on first use; none while the sizes are all 0. The layout text of
    /// the record is never used.
    const Ref<VoxelLayoutConfig>& Layout() override;
    std::string VideoViewId() const override { return mVideoViewId + "_explanation"; }
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return "social_item.preview." + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_SOCIAL_ITEMS"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_GADGETS"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM; }
    /// The experience of placing the item, by its reward tier; 0 without such a reward.
    int32_t GetActivationReward() const;
    /// The experience of interacting with the item, by its reward tier; 0 without such a reward.
    int32_t GetInteractionReward() const;
    /// Whether the item's effects take hold in a game mode.
    bool WorksInGameMode(int32_t gameMode) const;

    bool UsageTypePlaceMining = false;
    bool UsageTypePlace = false;
    bool UsageTypeConfirmation = false;
    bool UsageTypeContentSelection = false;
    bool UsageTypeWorldSelection = false;
    bool UsageTypeTextInput = false;
    bool UsageTypeCurrentPosition = false;
    /// The chat line of the using player; "{0}" stands for the item's name.
    std::string Message;
    /// "room_effect", "room_item" or "user_effect".
    std::string Category;
    std::string InteractionText;
    std::string HowTo;
    std::string HowToYou;
    std::string ConfirmationText;
    /// The system chat line when a timed effect ends; "{name}" stands for the item's name.
    std::string ExpirationMessage;
    /// Portions, charges or rockets that a placed item starts with.
    int32_t InitialState = 0;
    bool ShowPreview3D = false;
    bool PetsCanInteract = false;
    /// Uses allowed at once for one player; 0 for no limit.
    int32_t UserLimit = 0;
    /// Uses allowed at once in one room; 0 for no limit.
    int32_t RoomLimit = 0;
    /// Minutes that a timed item lasts; not above 0 for no countdown.
    double Duration = std::numeric_limits<double>::quiet_NaN();
    std::vector<int32_t> GameModes;
    /// The social item whose player effect this one gives every other robot; -1 none.
    int32_t InteractionEffect = -1;
    Ref<SoundConfig> pActivatedSound;
    Ref<SoundConfig> pInteractionSound;
    int32_t RewardTier = 0;
    bool Batcheable = false;
    bool SingleInteraction = false;

private:
    void loadUsageTypes(const Value& object);
    void loadGameModes(const Value& object);
    void loadSounds(const Value& object);

    std::string mVideoViewId;
};

}  // namespace tl
