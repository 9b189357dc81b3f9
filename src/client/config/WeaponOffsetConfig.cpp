/*
 * Reads a weapon skin's offset text into six per-face numbers and, separately, places the anchor
 * icon on a voxel face. The parser walks the '|' items and picks the target field by the key
 * character. The anchor placement looks the face up in a fixed table of turns and half-cell
 * offsets, then scales the offset by the world's grid size.
 */
#include "client/config/WeaponOffsetConfig.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// An item is one key character, one separator character, then the value text.
constexpr size_t WEAPON_OFFSET_VALUE_START = 2;

// A blank value, as in "u:", is 0, but one that is not a number becomes NaN, which carries through
// any arithmetic done with the offset.
double ReadWeaponOffset(std::string_view text) {
    if (Text::Trim(text).empty()) {
        return 0;
    }
    return TextToNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

constexpr double ANCHOR_QUARTER_TURN = 90;
constexpr double ANCHOR_HALF_TURN = 180;

// How the anchor turns for a face, and its offset in half cells (0, 1 or 2) without and with a hit on the grid.
struct AnchorPlacement {
    int32_t face;
    double turnAboutZ;
    double turnAboutX;
    // Counted from the cell's corner: 1 is the middle of an axis and 2 its far side. For the right
    // face at grid size 1, {0, 1, 1} gives (0, 0.5, 0.5), and on the grid {2, 1, 1} gives (1, 0.5,
    // 0.5).
    Vec3 halves;
    Vec3 halvesOnGrid;
};

constexpr int32_t ANCHOR_PLACEMENT_COUNT = 7;
const AnchorPlacement ANCHOR_PLACEMENTS[ANCHOR_PLACEMENT_COUNT] = {
    {WeaponOffsetConfig::FACE_NONE, 0, 0, {1, 0, 1}, {1, 2, 1}},
    {WeaponOffsetConfig::FACE_TOP, 0, 0, {1, 0, 1}, {1, 2, 1}},
    {WeaponOffsetConfig::FACE_RIGHT, -ANCHOR_QUARTER_TURN, 0, {0, 1, 1}, {2, 1, 1}},
    {WeaponOffsetConfig::FACE_LEFT, ANCHOR_QUARTER_TURN, 0, {2, 1, 1}, {0, 1, 1}},
    {WeaponOffsetConfig::FACE_FRONT, 0, ANCHOR_QUARTER_TURN, {1, 1, 0}, {1, 1, 2}},
    {WeaponOffsetConfig::FACE_BACK, 0, -ANCHOR_QUARTER_TURN, {1, 1, 2}, {1, 1, 0}},
    {WeaponOffsetConfig::FACE_BOTTOM, 0, ANCHOR_HALF_TURN, {1, 2, 1}, {1, 0, 1}},
};

}  // namespace

const Vec3& WeaponOffsetConfig::FixAnchorOffsetFor(const Ref<ChunkManager>& chunkManager,
                                                   const Ref<Pivot3D>& anchorMesh, int32_t face, bool hitGrid) {
    static Vec3 offset;
    // The turns below must start from the neutral pose, or they would add to those of the previous
    // call.
    anchorMesh->resetTransform();
    for (const AnchorPlacement& placement : ANCHOR_PLACEMENTS) {
        if (placement.face != face) {
            continue;
        }
        // Each table row turns about one axis at most, so the order of these two turns does not
        // affect the result.
        if (placement.turnAboutZ != 0) {
            anchorMesh->rotateZ(placement.turnAboutZ);
        }
        if (placement.turnAboutX != 0) {
            anchorMesh->rotateX(placement.turnAboutX);
        }
        const double half = chunkManager->pVoxelsConfig->pGridSize / 2;
        offset.scale(hitGrid ? placement.halvesOnGrid : placement.halves, half);
        break;
    }
    return offset;
}

Ref<WeaponOffsetConfig> WeaponOffsetConfig::CreateFromString(std::optional<std::string_view> str) {
    if (!str || str->empty()) {
        return nullptr;
    }
    auto config = New<WeaponOffsetConfig>();
    for (const std::string& item : Text::Split(*str, "|")) {
        if (item.empty()) {
            continue;
        }
        // The separator is skipped unchecked, so "u:0.5" and "u=0.5" both give "0.5". The view
        // points into item and is valid for this pass of the loop only.
        const std::string_view valueText =
            item.size() > WEAPON_OFFSET_VALUE_START ? std::string_view(item).substr(WEAPON_OFFSET_VALUE_START) : "";
        double* field = nullptr;
        switch (item.front()) {
        case 'u':
            field = &config->pOffsetUp;
            break;
        case 'd':
            field = &config->pOffsetDown;
            break;
        case 'l':
            field = &config->pOffsetLeft;
            break;
        case 'r':
            field = &config->pOffsetRight;
            break;
        case 'f':
            field = &config->pOffsetFront;
            break;
        case 'b':
            field = &config->pOffsetBack;
            break;
        default:
            break;
        }
        // The field is still null for an unknown key, and the item is then skipped.
        if (field) {
            *field = ReadWeaponOffset(valueText);
        }
    }
    return config;
}

}  // namespace tl
