/*
 * Keeps a block's data in a form that can be read without parsing the record again: type codes,
 * colours as number and as fractions, one tile config per face, sounds and a mask of property
 * bits. The constants fall into record keys, text codes for block types and bits for the mask.
 * LoadFromObject fills the public fields through the private helpers, and IsType answers from the
 * stored codes. Several fields start as NaN, null or -1, so a block is usable only after loading,
 * or after being filled by hand as FAKE_MESH_VO does.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "client/managers/sound/SoundConfig.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A building block of worlds, prefabs and robots: what the voxel mesher, the sounds, the robot's reactions and
/// the editors read of the tile id stored in a voxel.
class BaseBlockCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view ITEM_BLOCK_RENDERER_PREFIX = "cube.preview.";
    // 1/255, which turns a channel of 0 to 255 into a fraction of 0 to 1.
    static constexpr double INV_255 = 0.00392156862745098;
    static constexpr int32_t BLOCK_MINING_TYPE_BEDROCK = 140;
    static constexpr int32_t BLOCK_MINING_TYPE_OBSIDIAN = 139;
    // Not comparable with ScrollFaces, which holds face bits: scrolling on all faces is 126 there,
    // not 1.
    static constexpr int32_t SCROLL_TYPE_ALL = 1;
    static constexpr int32_t SCROLL_TYPE_WHEEL = 2;
    static constexpr int32_t SCROLL_TYPE_TOP = 3;

    // Keys looked up in the catalog record. Their spelling is part of the data format, so changing
    // one makes the loader miss that field.
    static constexpr std::string_view TILE_ID = "TileId";
    static constexpr std::string_view DOUBLE_TEXTURE_TILE_IDS_CONFIG = "DoubleTextureTileIdsConfig";
    static constexpr std::string_view COLOR = "Color";
    static constexpr std::string_view GLOWNESS = "Glowness";
    static constexpr std::string_view GIB_COLOR = "GibColor";
    static constexpr std::string_view EFFECTS = "Effects";
    static constexpr std::string_view SCROLL_TYPE = "ScrollType";
    static constexpr std::string_view COLLIDE = "Collide";
    static constexpr std::string_view SOUND = "Sound";
    static constexpr std::string_view CAN_BE_USED_ON_FLOOR = "CanBeUsedOnFloor";
    static constexpr std::string_view ROTATE_X = "RotateX";
    static constexpr std::string_view AFFECTS_HEIGHTMAP = "AffectsHeightmap";
    static constexpr std::string_view FORCED_SHAPE = "ForcedShape";
    static constexpr std::string_view BLOCK_TYPE = "BlockType";

    // The codes are texts and are compared as texts, so "01" would not count as "1". A block can
    // carry several at once.
    static constexpr std::string_view BLOCK_TYPE_DAMAGE = "1";
    static constexpr std::string_view BLOCK_TYPE_ICE = "2";
    static constexpr std::string_view BLOCK_TYPE_JUMP = "3";
    static constexpr std::string_view BLOCK_TYPE_SOUND = "4";
    static constexpr std::string_view BLOCK_TYPE_STICKY = "5";
    static constexpr std::string_view BLOCK_TYPE_CONVEYER = "6";
    static constexpr std::string_view BLOCK_TYPE_TRANSPARENT = "7";
    static constexpr std::string_view BLOCK_TYPE_LADDER = "8";
    static constexpr std::string_view BLOCK_TYPE_CENTERED_BILLBOARD = "9";
    static constexpr std::string_view BLOCK_TYPE_CONFUSION = "10";
    static constexpr std::string_view BLOCK_TYPE_HEALING = "11";
    static constexpr std::string_view BLOCK_TYPE_BOOST = "12";
    static constexpr std::string_view BLOCK_TYPE_DOUBLE_CENTERED_BILLBOARD = "13";
    static constexpr std::string_view BLOCK_TYPE_NO_JUMP = "14";
    static constexpr std::string_view BLOCK_TYPE_PROPULSION = "15";
    static constexpr std::string_view BLOCK_TYPE_UNBREAKABLE = "16";
    static constexpr std::string_view BLOCK_TYPE_UNMINEABLE = "17";
    static constexpr std::string_view BLOCK_TYPE_MINING_BOMB = "18";
    static constexpr std::string_view BLOCK_TYPE_FRAME_ANIMATED = "19";
    static constexpr std::string_view BLOCK_TYPE_STATIC_BILLBOARD = "20";

    // Each property is a power of two, so they combine with | and are removed with & ~. The
    // highest is 256, so the mask doesn't fit in one byte.
    static constexpr int32_t BLOCK_PROPERTY_UNUSED = 1;
    static constexpr int32_t BLOCK_PROPERTY_OCCLUSION = 2;
    static constexpr int32_t BLOCK_PROPERTY_TRANSPARENT = 4;
    static constexpr int32_t BLOCK_PROPERTY_UV_SCROLL = 8;
    static constexpr int32_t BLOCK_PROPERTY_GLOWING = 16;
    static constexpr int32_t BLOCK_PROPERTY_UNUSED_02 = 32;
    static constexpr int32_t BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED = 64;
    static constexpr int32_t BLOCK_PROPERTY_TRANSPARENT_OCCLUSION = 128;
    static constexpr int32_t BLOCK_PROPERTY_UV_FRAME_ANIMATION = 256;

    /// The built-in white block of tile code 1, which marks cells taken by placed items; made on first use.
    static const Ref<BaseBlockCatalogItemValueObject>& FAKE_MESH_VO();

    /// Whether the block's codes hold `code`; false for a block without codes.
    bool IsType(std::string_view code) const;

    // On a block that is loaded again, keys missing from the new record leave the type codes,
    // effects, placement sounds, face tiles and scroll data as they were, whereas colour, glow and
    // the switches are written anew each time.
    void LoadFromObject(const Value& object) override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    bool MustApplySilhouette() const override { return true; }
    // The view id "stone" gives "cube.preview.stone".
    std::string OnGetPreviewViewId() override { return std::string(ITEM_BLOCK_RENDERER_PREFIX) + ViewId(); }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_BLOCKS"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_BLOCKS"; }
    CatalogSpace* catalogSpace() const override;

    // Holds no set until a record names block types. std::less<> lets IsType search with a
    // string_view without building a string. The order is that of text, so "10" comes before "2".
    std::optional<std::set<std::string, std::less<>>> mBlockType;
    int32_t TileId = 0;
    /// 0 cube, 1 triangle, 2 double centred billboard, 3 centred billboard; -1 none.
    int32_t ForcedShape = -1;
    // Colour channels as fractions of 0 to 1, NaN until a colour is loaded; NaN carries through
    // arithmetic done with them. Note the order of declaration: red, blue, green.
    double Red = std::numeric_limits<double>::quiet_NaN();
    double Blue = std::numeric_limits<double>::quiet_NaN();
    double Green = std::numeric_limits<double>::quiet_NaN();
    uint32_t HexColor = 0;
    /// The colour at 80 % brightness.
    uint32_t DarkHexColor = 0;
    /// The colour at 70 % brightness.
    uint32_t DarknessHexColor = 0;
    // NaN before loading and 0 when the record gives no value; neither passes the > 0 test that
    // sets the glowing bit.
    double Glowness = std::numeric_limits<double>::quiet_NaN();
    // White after loading a record without this key, but 0 before loading.
    uint32_t GibColor = 0;
    /// Face bits whose texture scrolls.
    int32_t ScrollFaces = 0;
    // Speeds are whole numbers, so a fractional effect value loses its fraction.
    int32_t ScrollSpeedX = 0;
    int32_t ScrollSpeedY = 0;
    // Null until a list of one to six tiles is loaded. Several faces may point to the same config,
    // so compare or change them with that in mind.
    Ref<VoxelTileConfig> FrontTile;
    Ref<VoxelTileConfig> BackTile;
    Ref<VoxelTileConfig> LeftTile;
    Ref<VoxelTileConfig> RightTile;
    Ref<VoxelTileConfig> TopTile;
    Ref<VoxelTileConfig> BottomTile;
    /// Named effect values ("force", "scrollspeedx" ...); null when the block names none.
    Ref<KeyValueCollection> Effects;
    /// The music of a sound block.
    Ref<SoundConfig> pSoundconfig;
    // Set together with pRemoveSound from one sound name, so a loaded block has been given both or
    // neither.
    Ref<SoundConfig> pAddSound;
    Ref<SoundConfig> pRemoveSound;
    bool Collide = false;
    /// May stand in a world's lowest layer.
    bool CanBeUsedOnFloor = false;
    bool RotateX = false;
    bool AffectsHeightmap = false;
    // Mask of the BLOCK_PROPERTY bits, worked out at the end of loading; changing Glowness,
    // ScrollFaces or the codes later doesn't update it.
    int32_t BlockProperties = 0;

private:
    // Needs Effects to be read already.
    void loadScroll(const Value& object);
    void loadFaceTiles(const Value& object);
    void loadColor(const Value& object);
    // Needs the codes, glow and scroll faces, so it belongs after the other helpers.
    void applyBlockProperties();
};

}  // namespace tl
