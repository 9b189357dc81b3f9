/*
 * Reads a parkour course out of a world's placed items and answers where on it a robot stands.
 * OfWorld sets the grid first, because the middles of the checkpoints are computed from it, and
 * the position tests then use the cells and middles it stored. A start or an end may be lacking,
 * so both are optional.
 */
#include "backend/multiplayer/rules/parkour/ParkourCourse.h"

#include <limits>

#include "backend/store/CatalogPrices.h"

namespace tl::backend {
namespace {

constexpr const char* COURSE_WORLD_ITEMS = "worldItems";
constexpr const char* COURSE_RANGE_PROPERTY = "range";
constexpr int32_t COURSE_PROPERTY_SLOTS = 4;

const CatalogPrice* CourseWorldItem(const CatalogPrices& catalogues, const std::string& catalogId) {
    const auto& items = catalogues.Catalogue(COURSE_WORLD_ITEMS);
    const auto found = items.find(catalogId);
    return found == items.end() ? nullptr : &found->second;
}

int32_t CourseTypeOf(const CatalogPrice* item) {
    // The -1 for an item that the catalogue lacks matches none of the three course types, which is
    // why OfWorld may read the item of a checkpoint without a null test.
    return item ? static_cast<int32_t>(item->number("Type")) : -1;
}

/// The value of a catalogue item's named property ("Property_N" names it, "Property_N_Value" holds it); 0 without.
double CoursePropertyOf(const CatalogPrice& item, const std::string& name) {
    for (int32_t slot = 1; slot <= COURSE_PROPERTY_SLOTS; ++slot) {
        const std::string key = "Property_" + std::to_string(slot);
        if (item.text(key) == name) {
            return item.number(key + "_Value");
        }
    }
    return 0;
}

}  // namespace

ParkourCourse ParkourCourse::OfWorld(const std::vector<PlacedItem>& items, const std::string& layoutId,
                                     const CatalogPrices& catalogues) {
    ParkourCourse course;
    course.mGrid = WorldGrid::Of(layoutId, catalogues);
    for (const PlacedItem& placed : items) {
        const CatalogPrice* item = CourseWorldItem(catalogues, placed.catalogId);
        switch (CourseTypeOf(item)) {
        case TYPE_START:
            // Of several start items the last in the list wins, and likewise for the end.
            // Checkpoints are all kept in list order, and their place there is the index that
            // CheckpointAt returns.
            course.mStart = placed.cell;
            break;
        case TYPE_END:
            course.mEnd = placed.cell;
            break;
        case TYPE_CHECKPOINT:
            course.mCheckpoints.push_back(
                {placed.cell, course.mGrid.FloorCentre(placed.cell), CoursePropertyOf(*item, COURSE_RANGE_PROPERTY)});
            break;
        default:
            break;
        }
    }
    return course;
}

bool ParkourCourse::IsRunnable(const std::vector<PlacedItem>& items, const CatalogPrices& catalogues) {
    bool start = false;
    bool end = false;
    for (const PlacedItem& placed : items) {
        const int32_t type = CourseTypeOf(CourseWorldItem(catalogues, placed.catalogId));
        start = start || type == TYPE_START;
        end = end || type == TYPE_END;
    }
    return start && end;
}

bool ParkourCourse::AtEnd(const RoomPoint& position) const {
    return mEnd && mGrid.Contains(*mEnd, position, mGrid.cellUnits / 2);
}

std::optional<size_t> ParkourCourse::CheckpointAt(const RoomPoint& position) const {
    std::optional<size_t> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (size_t index = 0; index < mCheckpoints.size(); ++index) {
        const ParkourCheckpoint& checkpoint = mCheckpoints[index];
        const double distance = checkpoint.centre.DistanceSquaredTo(position);
        // At equal distances the lower index stays. A checkpoint without the "range" property has
        // range 0, so only its exact middle counts.
        if (distance <= checkpoint.range * checkpoint.range && distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace tl::backend
