/*
 * Builds a fixed colour palette in code and answers questions about it. The constructor copies the
 * constant table into group objects and then gathers their colours into one set of legal colours.
 * The legalizing methods consult that set, while the group lookup and the random pick walk the
 * groups themselves, so a colour has to be in both to be accepted and also found in a group.
 */
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"

#include <algorithm>
#include <array>

#include "base/Random.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"

namespace tl {

namespace {

struct PaletteGroup {
    // Only `colors` feeds the legal set, so a main colour is legal because it is repeated there,
    // as 0xBA00FF is in the last group.
    uint32_t mainColor;
    std::string_view viewId;
    // A row with too few colours still compiles: the rest are filled with 0x000000, which would
    // add black to that group.
    std::array<uint32_t, ColorPickerGroupValueObject::COLORS_PER_GROUP> colors;
};

// The palette, group by group in shop order; no colour is in two groups.
constexpr std::array<PaletteGroup, 6> PALETTE = {{
    {0x000000, "color_picker_icon_04", {0x000000, 0x333333, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF,
                                        0x522700, 0x753700, 0x996C3D, 0xB37F48, 0x997A6B, 0xC1B49A,
                                        0xE56A17, 0xE5C22E, 0x29CC3C, 0x85CCC0, 0x1B75BB, 0x865D9B,
                                        0xBE1E2D, 0xFAAF40, 0x005930, 0x29A2CC, 0x00007F, 0xCC297B}},
    {0xFF0000, "", {0xFF0000, 0xFF3000, 0xFF4800, 0xFF6600, 0xFF7F00, 0xFF9700, 0xFF6666, 0xFF8073,
                    0xFF9780, 0xFFBA8C, 0xFFC799, 0xFFD9A6, 0x4D0000, 0x660C00, 0x7F1B00, 0x993E00,
                    0xB25400, 0xCC6F00, 0x592424, 0x733834, 0x8C5346, 0xA67A5B, 0xBF9573, 0xD9B58C}},
    {0xFFFF00, "", {0xFFB000, 0xFFCE00, 0xFFDA00, 0xFFF200, 0xFFFF00, 0xEDFF00, 0xFFCC66, 0xFFE473,
                    0xFFEA80, 0xFFF78D, 0xFFFC99, 0xFDFFA6, 0x4C3300, 0x665200, 0x7F6A00, 0x998A00,
                    0xB2A900, 0xC7CC00, 0x594624, 0x726633, 0x8C7F46, 0xA59C5B, 0xBFB973, 0xD8D88D}},
    {0x6AFF00, "", {0xCEFF00, 0xAFFF00, 0x6AFF00, 0x00FF55, 0x00FFAA, 0x00FFCE, 0xE9FF66, 0xDAFF73,
                    0xA8FF80, 0x8CFFB2, 0x99FFDD, 0xA6FFF0, 0x414C00, 0x4B6600, 0x1C7F00, 0x009933,
                    0x00B277, 0x00CCAA, 0x545924, 0x647333, 0x578C47, 0x5BA670, 0x73BFA3, 0x8DD9CA}},
    {0x005CFF, "", {0x00FFFF, 0x00CFFF, 0x0098FF, 0x005CFF, 0x0000FF, 0x6300FF, 0x66FFF1, 0x73EBFF,
                    0x80D2FF, 0x8DBBFF, 0x9999FF, 0xC4A6FF, 0x004949, 0x005866, 0x005280, 0x003E99,
                    0x0000AF, 0x4600CC, 0x245959, 0x346773, 0x46708C, 0x5B76A6, 0x7373BF, 0xAA8DD9}},
    {0xBA00FF, "", {0x9500FF, 0xBA00FF, 0xEC00FF, 0xFF00CF, 0xFF0098, 0xFF005C, 0xBC66FF, 0xD673FF,
                    0xF380FF, 0xFF8CEF, 0xFF99D8, 0xFFA6C8, 0x2B004D, 0x480066, 0x730080, 0x990083,
                    0xB3006E, 0xCC004E, 0x3F2459, 0x5E3372, 0x83468C, 0xA55B9E, 0xBF73A6, 0xD88DAB}},
}};

}  // namespace

ColorPickerCatalogItemCollection::ColorPickerCatalogItemCollection() {
    int32_t shopOrder = 0;
    for (const PaletteGroup& source : PALETTE) {
        auto group = New<ColorPickerGroupValueObject>();
        // Counts from 0 in table order, so the six groups get 0 to 5 and moving a row changes its
        // place.
        group->ShopOrder = shopOrder++;
        group->MainColor = source.mainColor;
        group->setViewId(std::string(source.viewId));
        group->Colors.assign(source.colors.begin(), source.colors.end());
        mGroups.push_back(group);
    }
    for (const auto& group : mGroups) {
        AddToLegalColors(group->Colors);
    }
}

// Adds to the set without removing anything, and repeated colours have no effect. Colours added
// here join no group, so GetGroupByColor does not find them.
void ColorPickerCatalogItemCollection::AddToLegalColors(const std::vector<uint32_t>& colors) {
    mLegalColors.insert(colors.begin(), colors.end());
}

uint32_t ColorPickerCatalogItemCollection::LegalizeColor(uint32_t color) const {
    // The match is on the whole 32-bit value: 0xFF0000 comes back unchanged, but 0xFF0001, or the
    // same red with high bits set (0xFFFF0000), becomes OUTSIDE_PALETTE.
    return mLegalColors.contains(color) ? color : OUTSIDE_PALETTE;
}

// Rewrites the vector in place and goes on after the first miss, so all illegal entries are
// replaced in one pass. False means that at least one was changed; an empty vector gives true.
bool ColorPickerCatalogItemCollection::LegalizeColorVector(std::vector<uint32_t>& colors) const {
    bool allLegal = true;
    for (uint32_t& color : colors) {
        if (!mLegalColors.contains(color)) {
            color = OUTSIDE_PALETTE;
            allLegal = false;
        }
    }
    return allLegal;
}

// Returns the first group listing the exact value, e.g. the one with shop order 3 for 0x6AFF00, or
// null for a colour in no group.
Ref<ColorPickerGroupValueObject> ColorPickerCatalogItemCollection::GetGroupByColor(uint32_t color) const {
    for (const auto& group : mGroups) {
        if (std::find(group->Colors.begin(), group->Colors.end(), color) != group->Colors.end()) {
            return group;
        }
    }
    return nullptr;
}

// Draws a group first and then a position within it. The second draw is bounded by the constant
// and not by the vector's size, so each group must keep its full COLORS_PER_GROUP colours.
uint32_t ColorPickerCatalogItemCollection::RandomColor() const {
    const auto& group = mGroups[static_cast<std::size_t>(RandomCustom::Integer(static_cast<int32_t>(mGroups.size())))];
    return group->Colors[static_cast<std::size_t>(
        RandomCustom::Integer(static_cast<int32_t>(ColorPickerGroupValueObject::COLORS_PER_GROUP)))];
}

}  // namespace tl
