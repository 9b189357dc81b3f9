#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicSprite;
class RobotAvatar;
class TextField;

/// The other players of the mine on the HUD's depth gauge: each one's marker, with the player's initial, follows the
/// depth that the player's robot stands at. The layout has a fixed number of markers; players beyond them go unmarked.
class MiningPlayersIndicatorDisplayer final : public virtual Object {
public:
    static constexpr const char* MARKER_PREFIX = "players_indicator_container_0";
    static constexpr const char* TEXT_PREFIX = "players_indicator_text_0";
    static constexpr int32_t MARKER_COUNT = 7;

    /// `rowZeroY` is the world y of the mine's cell row 0, `grid` the cell's size, `worldHeight` and `chunkSize` in
    /// cells, `gaugeHeight` the gauge's height in layout pixels.
    MiningPlayersIndicatorDisplayer(const Ref<DynamicSprite>& hud, double rowZeroY, double grid, int32_t worldHeight,
                                    int32_t chunkSize, double gaugeHeight);

    void OnUserAdded(const Ref<RobotAvatar>& robot);
    void OnUserRemoved(const Ref<RobotAvatar>& robot);
    /// Moves every marker to its player's depth.
    void OnUpdate();

    /// The depth of a robot standing at a world height, as the own marker counts it.
    int32_t DepthAt(double worldY) const;
    /// The marker of a player's robot; null when the robot has none.
    Ref<DisplayObject> MarkerOf(const Ref<RobotAvatar>& robot) const;

private:
    struct Marker {
        Ref<DisplayObject> view;
        Ref<TextField> initial;
        Weak<RobotAvatar> robot;
        bool taken = false;
    };

    std::vector<Marker> mMarkers;
    double mRowZeroY;
    double mGrid;
    int32_t mWorldHeight;
    double mScale;
};

}  // namespace tl
