/*
 * Parses an item's layout text into lists of cell values per level, or builds a solid box, and
 * answers lookups and comparisons on the result. Parsing splits the text three times: into fields
 * at '|', into levels at ';' and into cells at '-'. The footprint is then measured on the bottom
 * level, and the base deltas are derived from it, so that order matters. A layout without cell
 * lists counts as occupied everywhere.
 */
#include "client/config/VoxelLayoutConfig.h"

#include <string>

#include "base/Numbers.h"

namespace tl {

namespace {

constexpr char LAYOUT_FIELD_SEPARATOR = '|';
constexpr char LAYOUT_LEVEL_SEPARATOR = ';';
constexpr char LAYOUT_CELL_SEPARATOR = '-';
constexpr std::string_view LAYOUT_OFFSET_X_KEY = "oX";
// The text calls the second ground axis Y; its value goes to pOffsetZ.
constexpr std::string_view LAYOUT_OFFSET_Z_KEY = "oY";
// A level written as this text has no cell list.
constexpr std::string_view LAYOUT_EMPTY_LEVEL = "0";
constexpr double LAYOUT_FULL_HEIGHT_DELTA = 1;
constexpr double LAYOUT_HALF_CELL = 0.5;

// Returns at least one part: an empty text gives one empty part, and a trailing separator adds an
// empty one at the end. The parts are views into the text, which must outlive them.
std::vector<std::string_view> SplitLayoutText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A text that is not a number counts as 0, so a malformed field or cell does not stop the parsing.
int32_t LayoutNumber(std::string_view text) {
    const std::optional<double> number = TextToNumber(text);
    return number ? ToInt32(*number) : 0;
}

// "key:number" gives the number after the first colon.
int32_t LayoutFieldValue(std::string_view field) {
    const size_t colon = field.find(':');
    return LayoutNumber(colon == std::string_view::npos ? std::string_view() : field.substr(colon + 1));
}

// Drops the first and last character without checking that they are brackets; a text of fewer than
// two characters becomes empty.
std::string_view StripBrackets(std::string_view text) {
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
}

}  // namespace

Ref<VoxelLayoutConfig> VoxelLayoutConfig::CreateFromString(std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    const std::vector<std::string_view> fields = SplitLayoutText(text, LAYOUT_FIELD_SEPARATOR);
    // A field past the end reads as empty and so as the number 0.
    auto field = [&](size_t index) {
        return index < fields.size() ? fields[index] : std::string_view();
    };
    auto layout = New<VoxelLayoutConfig>();
    size_t next = 0;
    layout->pWidth = LayoutFieldValue(field(next++));
    layout->pDepth = LayoutFieldValue(field(next++));
    // The offset fields are optional, so next advances only when the key occurs in the text. The
    // fields are read by position and must come in the order width, depth, oX, oY, levels.
    if (text.find(LAYOUT_OFFSET_X_KEY) != std::string_view::npos) {
        layout->pOffsetX = LayoutFieldValue(field(next++));
    }
    if (text.find(LAYOUT_OFFSET_Z_KEY) != std::string_view::npos) {
        layout->pOffsetZ = LayoutFieldValue(field(next++));
    }
    const std::vector<std::string_view> levels = SplitLayoutText(StripBrackets(field(next)), LAYOUT_LEVEL_SEPARATOR);
    layout->pHeight = static_cast<int32_t>(levels.size());
    bool hasEmptyLevel = false;
    for (std::string_view level : levels) {
        // A single "0" level is enough to leave out the cell lists of all levels; Get then returns
        // 1 for any cell.
        hasEmptyLevel = hasEmptyLevel || level == LAYOUT_EMPTY_LEVEL;
    }
    if (hasEmptyLevel) {
        layout->pBaseWidth = layout->pWidth;
        layout->pBaseDepth = layout->pHeight;
    } else {
        for (std::string_view level : levels) {
            std::vector<int32_t>& cells = layout->pChunks.emplace_back();
            for (std::string_view cell : SplitLayoutText(StripBrackets(level), LAYOUT_CELL_SEPARATOR)) {
                cells.push_back(LayoutNumber(cell));
            }
        }
        layout->ComputeFootprint();
    }
    layout->ComputeDeltas();
    return layout;
}

Ref<VoxelLayoutConfig> VoxelLayoutConfig::CreateFull(int32_t width, int32_t height, int32_t depth) {
    auto layout = New<VoxelLayoutConfig>();
    layout->pWidth = width;
    layout->pHeight = height;
    layout->pDepth = depth;
    layout->pIsFull = true;
    layout->pBaseWidth = width;
    layout->pBaseDepth = depth;
    layout->pBaseDeltaX = width / 2.0;
    // A box of one cell by one cell in plan gets 0.5 instead of 1, whatever its height.
    layout->pBaseDeltaY = width == 1 && depth == 1 ? LAYOUT_HALF_CELL : LAYOUT_FULL_HEIGHT_DELTA;
    layout->pBaseDeltaZ = depth / 2.0;
    return layout;
}

// Measures the occupied cells of the bottom level; higher levels do not count. If that level has
// no occupied cell, the four −1 markers give a base of 1 by 1, because −1 + 1 − (−1) = 1.
void VoxelLayoutConfig::ComputeFootprint() {
    int32_t lowX = -1;
    int32_t lowZ = -1;
    int32_t highX = -1;
    int32_t highZ = -1;
    bool found = false;
    const std::vector<int32_t>* bottom = pChunks.empty() ? nullptr : &pChunks.front();
    for (int32_t x = 0; x < pWidth && bottom; ++x) {
        for (int32_t z = 0; z < pDepth; ++z) {
            const size_t index = static_cast<size_t>(x) + static_cast<size_t>(z) * pWidth;
            // A list shorter than width × depth is allowed: its absent cells count as empty.
            if (index >= bottom->size() || (*bottom)[index] == 0) {
                continue;
            }
            if (!found) {
                lowX = x;
                lowZ = z;
                found = true;
            }
            highX = x;
            highZ = z;
        }
    }
    pBaseWidth = highX + 1 - lowX;
    pBaseDepth = highZ + 1 - lowZ;
}

void VoxelLayoutConfig::ComputeDeltas() {
    pBaseDeltaX = pBaseWidth * LAYOUT_HALF_CELL;
    pBaseDeltaY = LAYOUT_FULL_HEIGHT_DELTA;
    pBaseDeltaZ = pBaseDepth * LAYOUT_HALF_CELL;
    if (pBaseWidth == 1 && pBaseDepth == pDepth) {
        pBaseWidth = 1;
        pBaseDepth = 1;
        pBaseDeltaX = LAYOUT_HALF_CELL;
        pBaseDeltaY = LAYOUT_HALF_CELL;
        pBaseDeltaZ = LAYOUT_HALF_CELL;
    }
}

int32_t VoxelLayoutConfig::Get(int32_t x, int32_t y, int32_t z) const {
    if (pIsFull || pChunks.empty()) {
        return 1;
    }
    if (y < 0 || y >= static_cast<int32_t>(pChunks.size())) {
        return 0;
    }
    const std::vector<int32_t>& level = pChunks[y];
    // Only the combined index is bounded, so x must lie within 0 to pWidth − 1: with a width of 2,
    // cell (2, 0) has the same index 2 as cell (0, 1).
    const int64_t index = static_cast<int64_t>(x) + static_cast<int64_t>(z) * pWidth;
    return index >= 0 && index < static_cast<int64_t>(level.size()) ? level[index] : 0;
}

bool VoxelLayoutConfig::isEqual(const VoxelLayoutConfig& other) const {
    if (pWidth != other.pWidth || pHeight != other.pHeight || pDepth != other.pDepth) {
        return false;
    }
    // A full layout has no cell lists to compare, so it equals only another full one of the same
    // size, not a parsed layout whose cells are all 1. Offsets and base values are left out of the
    // comparison.
    if (pIsFull || other.pIsFull) {
        return pIsFull == other.pIsFull;
    }
    return pChunks == other.pChunks;
}

}  // namespace tl
