/*
 * Turns a catalog record into a block with resolved colours, face tiles, scroll data, sounds and
 * property bits. LoadFromObject drives the private helpers in a fixed order, because later steps
 * read what earlier ones stored: effects feed the scroll speeds, the colour feeds the darker
 * shades, and type codes, glow and scroll faces feed the property bits. The built-in white block
 * skips that path and is filled by hand. Face bits tell each tile config which sides of the cube
 * it covers.
 */
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

#include <vector>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "plovettecustom/utils/Color.h"

namespace tl {

namespace {

constexpr uint32_t BLOCK_WHITE = 0xFFFFFF;
constexpr int32_t BLOCK_SOUND_PRIORITY = 5;
constexpr int32_t BLOCK_SOUND_INSTANCES = 8;
// Both factors apply to the original colour, not to each other: a full channel becomes 204 with
// 0.8 and 178 with 0.7.
constexpr double BLOCK_DARK_FACTOR = 0.8;
constexpr double BLOCK_DARKNESS_FACTOR = 0.7;

// Face bits of the voxel engine.
constexpr int32_t BLOCK_FACE_LEFT = 2;
constexpr int32_t BLOCK_FACE_RIGHT = 4;
constexpr int32_t BLOCK_FACE_BACK = 8;
constexpr int32_t BLOCK_FACE_FRONT = 16;
constexpr int32_t BLOCK_FACE_TOP = 32;
constexpr int32_t BLOCK_FACE_BOTTOM = 64;
// The four upright faces: 2 + 4 + 8 + 16 = 30.
constexpr int32_t BLOCK_FACES_SIDES = BLOCK_FACE_LEFT | BLOCK_FACE_RIGHT | BLOCK_FACE_BACK | BLOCK_FACE_FRONT;
// Adds top and bottom to the sides: 30 + 32 + 64 = 126.
constexpr int32_t BLOCK_FACES_ALL = BLOCK_FACES_SIDES | BLOCK_FACE_TOP | BLOCK_FACE_BOTTOM;
// The band that runs round the block through left, top, right and bottom, 2 + 4 + 32 + 64 = 102;
// front and back are left out.
constexpr int32_t BLOCK_FACES_WHEEL = BLOCK_FACE_LEFT | BLOCK_FACE_RIGHT | BLOCK_FACE_TOP | BLOCK_FACE_BOTTOM;

// A colour channel scaled by a brightness factor, computed left to right and cut toward zero.
uint32_t ScaledBlockChannel(double fraction, double factor) {
    // A full channel at factor 0.7 gives 178.5, which is cut to 178 and not rounded up.
    return static_cast<uint32_t>(ToInt32(fraction * factor * 255));
}

// Reads the channel fractions and not HexColor, so Red, Green and Blue must be set first; on a new
// block they are NaN.
uint32_t ScaledBlockColor(const BaseBlockCatalogItemValueObject& block, double factor) {
    return Color::rgb(ScaledBlockChannel(block.Red, factor), ScaledBlockChannel(block.Green, factor),
                      ScaledBlockChannel(block.Blue, factor));
}

}  // namespace

const Ref<BaseBlockCatalogItemValueObject>& BaseBlockCatalogItemValueObject::FAKE_MESH_VO() {
    // The static is initialised once, even with several threads calling. The Ref is allocated and
    // never deleted, so the returned reference stays valid until the program ends.
    static auto* fake = [] {
        auto* block = new Ref<BaseBlockCatalogItemValueObject>(New<BaseBlockCatalogItemValueObject>());
        BaseBlockCatalogItemValueObject& white = **block;
        white.TileId = 1;
        white.Red = 1;
        white.Green = 1;
        white.Blue = 1;
        // One tile config with all face bits is shared by the six faces. LoadFromObject doesn't
        // run for this block, so its property bits stay 0 and it has no type codes.
        const Ref<VoxelTileConfig> tile = New<VoxelTileConfig>(0, BLOCK_FACES_ALL, white);
        white.FrontTile = tile;
        white.BackTile = tile;
        white.LeftTile = tile;
        white.RightTile = tile;
        white.TopTile = tile;
        white.BottomTile = tile;
        white.HexColor = BLOCK_WHITE;
        white.DarkHexColor = ScaledBlockColor(white, BLOCK_DARK_FACTOR);
        white.DarknessHexColor = ScaledBlockColor(white, BLOCK_DARKNESS_FACTOR);
        return block;
    }();
    return *fake;
}

bool BaseBlockCatalogItemValueObject::IsType(std::string_view code) const {
    // Whole codes are compared, so "1" isn't found in a block that has just "18". The check of
    // mBlockType comes first because the optional may hold no set.
    return mBlockType && mBlockType->find(code) != mBlockType->end();
}

void BaseBlockCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    if (catalog::Has(object, BLOCK_TYPE)) {
        // Starts a fresh set, so codes of an earlier load don't linger. If the key is there but
        // gives no list, the set exists and is empty, and IsType is false for each code.
        mBlockType.emplace();
        for (const std::string& code : catalog::ReadWordList(object, BLOCK_TYPE).value_or(std::vector<std::string>{})) {
            mBlockType->insert(code);
        }
    }
    // Must follow the reading of the codes, since IsType looks in that set.
    if (IsType(BLOCK_TYPE_SOUND)) {
        pSoundconfig = SoundConfig::GetFrom("sound.block.music." + Id, BLOCK_SOUND_PRIORITY, BLOCK_SOUND_INSTANCES);
    }
    if (const std::optional<std::string> sound = catalog::ReadText(object, SOUND)) {
        // One name yields two sounds: "stone" leads to "sound.block.placement.stone_add" and
        // "sound.block.placement.stone_remove".
        const std::string path = "sound.block.placement." + *sound;
        pAddSound = SoundConfig::GetFrom(path + "_add", BLOCK_SOUND_PRIORITY, BLOCK_SOUND_INSTANCES);
        pRemoveSound = SoundConfig::GetFrom(path + "_remove", BLOCK_SOUND_PRIORITY, BLOCK_SOUND_INSTANCES);
    }
    // Effects have to be in place before loadScroll, which takes the scroll speeds from them.
    if (catalog::Has(object, EFFECTS)) {
        Effects = KeyValueCollection::CreateFromListOfStrings(catalog::ReadWordList(object, EFFECTS));
    }
    Collide = catalog::ReadBool(object, COLLIDE);
    CanBeUsedOnFloor = catalog::ReadBool(object, CAN_BE_USED_ON_FLOOR);
    RotateX = catalog::ReadBool(object, ROTATE_X);
    AffectsHeightmap = catalog::ReadBool(object, AFFECTS_HEIGHTMAP);
    ForcedShape = catalog::ReadInt(object, FORCED_SHAPE);
    loadScroll(object);
    // The tile configs are handed this block before its TileId and colour are read, so their
    // constructor sees the earlier values of those fields.
    loadFaceTiles(object);
    TileId = catalog::ReadInt(object, TILE_ID);
    loadColor(object);
    Glowness = catalog::ReadNumber(object, GLOWNESS, 0);
    GibColor = static_cast<uint32_t>(catalog::ReadNumber(object, GIB_COLOR, BLOCK_WHITE));
    // Both shades are derived here and not kept in step afterwards: code that changes the colour
    // later has to compute them again.
    DarkHexColor = ScaledBlockColor(*this, BLOCK_DARK_FACTOR);
    DarknessHexColor = ScaledBlockColor(*this, BLOCK_DARKNESS_FACTOR);
    setDefaultColors(std::vector<uint32_t>{HexColor});
    // Stays last, because it reads the type codes, Glowness and ScrollFaces.
    applyBlockProperties();
}

void BaseBlockCatalogItemValueObject::loadScroll(const Value& object) {
    // Without a scroll type the faces and speeds keep their values, 0 on a new block. An unknown
    // word also leaves the faces alone, but the speeds are still read.
    const std::optional<std::string> scrollType = catalog::ReadText(object, SCROLL_TYPE);
    if (!scrollType) {
        return;
    }
    if (*scrollType == "top") {
        ScrollFaces = BLOCK_FACE_TOP;
    } else if (*scrollType == "all") {
        ScrollFaces = BLOCK_FACES_ALL;
    } else if (*scrollType == "wheel") {
        ScrollFaces = BLOCK_FACES_WHEEL;
    }
    // A scrolling block without effects has no speeds to read: it scrolls at speed 0.
    ScrollSpeedX = Effects ? ToInt32(Effects->GetValue("scrollspeedx")) : 0;
    ScrollSpeedY = Effects ? ToInt32(Effects->GetValue("scrollspeedy")) : 0;
}

void BaseBlockCatalogItemValueObject::loadFaceTiles(const Value& object) {
    std::vector<int32_t> tiles;
    if (const Value* list = catalog::Find(object, DOUBLE_TEXTURE_TILE_IDS_CONFIG)) {
        catalog::ForEachElement(*list, [&tiles](const Value& entry) { tiles.push_back(catalog::ToInt(entry)); });
    }
    // The index isn't checked, so each case below may use only positions smaller than its own
    // number.
    const auto tile = [this, &tiles](size_t index, int32_t faces) {
        return New<VoxelTileConfig>(tiles[index], faces, *this);
    };
    // The length of the list picks the layout. With {7, 9} the four sides show tile 7, and top and
    // bottom show tile 9. Faces assigned in one chain share one config object, so a change made
    // through one shows on the others.
    switch (tiles.size()) {
    case 1:
        FrontTile = BackTile = LeftTile = RightTile = TopTile = BottomTile = tile(0, BLOCK_FACES_ALL);
        break;
    case 2:
        FrontTile = BackTile = LeftTile = RightTile = tile(0, BLOCK_FACES_SIDES);
        TopTile = BottomTile = tile(1, BLOCK_FACE_TOP | BLOCK_FACE_BOTTOM);
        break;
    case 3:
        FrontTile = BackTile = LeftTile = RightTile = tile(0, BLOCK_FACES_SIDES);
        TopTile = tile(1, BLOCK_FACE_TOP);
        BottomTile = tile(2, BLOCK_FACE_BOTTOM);
        break;
    case 4:
        FrontTile = BackTile = tile(0, BLOCK_FACE_FRONT | BLOCK_FACE_BACK);
        LeftTile = RightTile = tile(1, BLOCK_FACE_LEFT | BLOCK_FACE_RIGHT);
        TopTile = tile(2, BLOCK_FACE_TOP);
        BottomTile = tile(3, BLOCK_FACE_BOTTOM);
        break;
    case 5:
        FrontTile = tile(0, BLOCK_FACE_FRONT);
        BackTile = tile(1, BLOCK_FACE_BACK);
        LeftTile = RightTile = tile(2, BLOCK_FACE_LEFT);
        TopTile = tile(3, BLOCK_FACE_TOP);
        BottomTile = tile(4, BLOCK_FACE_BOTTOM);
        break;
    case 6:
        FrontTile = tile(0, BLOCK_FACE_FRONT);
        BackTile = tile(1, BLOCK_FACE_BACK);
        LeftTile = tile(2, BLOCK_FACE_LEFT);
        RightTile = tile(3, BLOCK_FACE_RIGHT);
        TopTile = tile(4, BLOCK_FACE_TOP);
        BottomTile = tile(5, BLOCK_FACE_BOTTOM);
        break;
    default:
        // No valid tile list: the face tiles stay as they were.
        break;
    }
}

void BaseBlockCatalogItemValueObject::loadColor(const Value& object) {
    if (!catalog::Has(object, COLOR)) {
        HexColor = BLOCK_WHITE;
        Red = 1;
        Green = 1;
        Blue = 1;
        return;
    }
    const int32_t color = catalog::ReadInt(object, COLOR);
    // HexColor takes the whole number, while the fractions use its low 24 bits. For 0x66AFE4 the
    // channels are 102, 175 and 228, giving about 0.4, 0.686 and 0.894. The mask after the shift
    // also drops the sign bits of a negative number.
    HexColor = static_cast<uint32_t>(color);
    Red = ((color >> 16) & 255) * INV_255;
    Green = ((color >> 8) & 255) * INV_255;
    Blue = (color & 255) * INV_255;
}

void BaseBlockCatalogItemValueObject::applyBlockProperties() {
    // Bits are added to the current value, not to a cleared one. A plain new block ends at 2; one
    // that glows and scrolls ends at 2 + 16 + 8 = 26.
    BlockProperties |= BLOCK_PROPERTY_OCCLUSION;
    if (Glowness > 0) {
        BlockProperties |= BLOCK_PROPERTY_GLOWING;
    }
    if (ScrollFaces != 0) {
        BlockProperties |= BLOCK_PROPERTY_UV_SCROLL;
    }
    // Occlusion is exchanged for the two transparency bits, so a new transparent block ends at 4 +
    // 128 = 132.
    if (IsType(BLOCK_TYPE_TRANSPARENT)) {
        BlockProperties &= ~BLOCK_PROPERTY_OCCLUSION;
        BlockProperties |= BLOCK_PROPERTY_TRANSPARENT | BLOCK_PROPERTY_TRANSPARENT_OCCLUSION;
    }
    if (IsType(BLOCK_TYPE_CENTERED_BILLBOARD) || IsType(BLOCK_TYPE_DOUBLE_CENTERED_BILLBOARD)) {
        BlockProperties &= ~BLOCK_PROPERTY_OCCLUSION;
        BlockProperties |= BLOCK_PROPERTY_TRANSPARENT | BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED;
    }
    // Must come after the scroll step, whose bit it removes: frame animation replaces UV
    // scrolling. A new boost block with scroll faces goes from 2 + 8 to 2 + 256 = 258.
    if (IsType(BLOCK_TYPE_BOOST) || IsType(BLOCK_TYPE_FRAME_ANIMATED)) {
        BlockProperties &= ~BLOCK_PROPERTY_UV_SCROLL;
        BlockProperties |= BLOCK_PROPERTY_UV_FRAME_ANIMATION;
    }
}

const BuyType* BaseBlockCatalogItemValueObject::GetBuyType() const {
    return &BuyType::BLOCK;
}

Ref<GameAction> BaseBlockCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_BLOCK;
}

CatalogSpace* BaseBlockCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_BLOCK;
}

}  // namespace tl
