/*
 * Gives each robot a free marker from a fixed pool and moves that marker with the robot's height.
 * OnUserAdded takes the first free slot and writes the initial, OnUpdate turns world height into
 * gauge pixels through DepthAt, and OnUserRemoved returns the slot. Robots are held weakly, so a
 * marker does not keep its robot alive.
 */
#include "client/game/scenes/mining/ui/MiningPlayersIndicatorDisplayer.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

/// The first character of a name, whole however many bytes it takes.
std::string InitialOf(const std::optional<std::string>& name) {
    if (!name || name->empty()) {
        return std::string();
    }
    // The lead byte of UTF-8 tells the length of the character. It is read as unsigned because a
    // signed char would make bytes from 0x80 up negative and fail the tests below. A name starting
    // with É has the lead byte 0xC3 and gives two bytes.
    const auto lead = static_cast<unsigned char>(name->front());
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return name->substr(0, std::min(length, name->size()));
}

}  // namespace

// The HUD must not be null. mScale is pixels per row: a gauge of 450 pixels for 100 rows with
// chunks of 10 gives 5. A world no taller than one chunk gives 0, which avoids a division by zero
// and holds the markers at the top.
MiningPlayersIndicatorDisplayer::MiningPlayersIndicatorDisplayer(const Ref<DynamicSprite>& hud, double rowZeroY,
                                                                 double grid, int32_t worldHeight, int32_t chunkSize,
                                                                 double gaugeHeight)
    : mRowZeroY(rowZeroY), mGrid(grid), mWorldHeight(worldHeight),
      mScale(worldHeight > chunkSize ? gaugeHeight / (worldHeight - chunkSize) : 0) {
    for (int32_t index = 1; index <= MARKER_COUNT; ++index) {
        Marker marker;
        marker.view = hud->GetComponentByName<DisplayObject>(MARKER_PREFIX + std::to_string(index));
        marker.initial = hud->GetComponentByName<TextField>(TEXT_PREFIX + std::to_string(index));
        // Slots without a view are dropped, so the other methods use view unchecked; initial may
        // still be null.
        if (!marker.view) {
            continue;
        }
        marker.view->setVisible(false);
        mMarkers.push_back(std::move(marker));
    }
}

void MiningPlayersIndicatorDisplayer::OnUserAdded(const Ref<RobotAvatar>& robot) {
    // Adding the same robot twice must not use up a second slot.
    if (!robot || MarkerOf(robot)) {
        return;
    }
    const auto free = std::find_if(mMarkers.begin(), mMarkers.end(), [](const Marker& one) { return !one.taken; });
    if (free == mMarkers.end()) {
        return;
    }
    free->taken = true;
    free->robot = robot;
    const std::optional<std::string> name = robot->pGameModeData ? robot->pGameModeData->Name() : std::nullopt;
    if (free->initial) {
        free->initial->setText(InitialOf(name));
    }
    free->view->setVisible(true);
    LogInfo("mining: {} is marked on the depth gauge", name.value_or(""));
}

void MiningPlayersIndicatorDisplayer::OnUserRemoved(const Ref<RobotAvatar>& robot) {
    for (Marker& marker : mMarkers) {
        if (marker.taken && marker.robot.lock() == robot) {
            // The slot can now go to the next player who joins.
            marker.taken = false;
            marker.robot = Weak<RobotAvatar>();
            marker.view->setVisible(false);
        }
    }
}

int32_t MiningPlayersIndicatorDisplayer::DepthAt(double worldY) const {
    // The grid size is a divisor below. With row zero at 0, a grid of 32 and 200 rows, a robot at
    // 3200 stands in row 100 and gets 200 - 100 - 32 = 68.
    if (mGrid <= 0) {
        return 0;
    }
    // Counted as the own marker counts: the rows below the top, less the grid size.
    return mWorldHeight - ToInt32((worldY - mRowZeroY) / mGrid) - ToInt32(mGrid);
}

void MiningPlayersIndicatorDisplayer::OnUpdate() {
    for (Marker& marker : mMarkers) {
        const Ref<RobotAvatar> robot = marker.taken ? marker.robot.lock() : nullptr;
        if (!robot) {
            continue;
        }
        // A robot near the surface can have a negative depth; at 5 pixels a row, -12 would give
        // -60, and the marker is held at 0 instead.
        marker.view->setY(std::max(0.0, DepthAt(robot->y()) * mScale));
    }
}

Ref<DisplayObject> MiningPlayersIndicatorDisplayer::MarkerOf(const Ref<RobotAvatar>& robot) const {
    for (const Marker& marker : mMarkers) {
        if (marker.taken && marker.robot.lock() == robot) {
            return marker.view;
        }
    }
    return nullptr;
}

}  // namespace tl
