#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/multiplayer/rules/RoomRules.h"
#include "backend/multiplayer/rules/parkour/ParkourCourse.h"

namespace tl::backend {

/// Parkour (game mode 4): each player runs the course alone against the room's clock. After the room entry and
/// after every "sgr" the player hears "psc" and, 3000 ms later, "pst", from which the run time counts (from the
/// checkpoint's time after a respawn there). A running robot that comes within a checkpoint's range saves it
/// ("prpr"); one that reaches the end item finishes ("plf" with the time, the records it beat and the world's
/// best times, which the lobby keeps). A fall ("dk") puts the runner in state 7 until its "sgr": false restarts,
/// true respawns at the run's checkpoint for a life (VIP from the token, else a recharged life or a
/// "parkour_crystal"), or at the start without one. Each player object that the room sends carries the player's
/// best time on the world ("ps", -1 without one), so that every row of the room's players shows it.
class ParkourRules final : public RoomRules {
public:
    static constexpr int32_t GAME_MODE = 4;
    static constexpr int64_t COUNTDOWN_MS = 3000;
    static constexpr int32_t STATE_FELL = 7;
    static constexpr double NO_PERSONAL_BEST = -1;

    explicit ParkourRules(RoomSetup setup);

    const ParkourCourse& course() const { return mCourse; }

protected:
    void OnEntered(RoomPlayer& player, int64_t nowMs) override;
    void OnLeft(const RoomPlayer& player, int64_t nowMs) override;
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
    void OnTick(int64_t nowMs) override;
    void OnDescribePlayer(const RoomPlayer& player, WireObject& object) const override;

private:
    enum class Phase : uint8_t { CountingDown, Running, Fell, Finished };

    /// A checkpoint saved in a run: which one, the run time and the health there.
    struct SavedCheckpoint {
        size_t index = 0;
        int64_t timeMs = 0;
        int32_t health = 0;
    };

    /// One player's run.
    struct Run {
        int32_t userId = -1;
        Phase phase = Phase::CountingDown;
        /// When the countdown lets the robot go.
        int64_t goAtMs = 0;
        /// The room's time at which the run time was 0.
        int64_t startedAtMs = 0;
        std::optional<SavedCheckpoint> checkpoint;
        /// The player's best time on the world, kept from the entry on.
        std::optional<int64_t> personalBestMs;
    };

    Run* RunOf(int32_t userId);
    const Run* RunOf(int32_t userId) const;
    void StartCountdown(RoomPlayer& player, Run& run, int64_t nowMs);
    void Go(RoomPlayer& player, Run& run, int64_t nowMs);
    void FollowRunner(RoomPlayer& player, Run& run, int64_t nowMs);
    void SaveCheckpoint(RoomPlayer& player, Run& run, size_t index, int64_t nowMs);
    void Finish(RoomPlayer& player, Run& run, int64_t nowMs);
    void Fall(RoomPlayer& player, Run& run);
    void Restart(RoomPlayer& player, Run& run, bool fromCheckpoint, int64_t nowMs);
    /// Spends what a respawn at a checkpoint costs; false when the player has nothing to spend.
    bool TakeLife(const RoomPlayer& player);
    /// "he": the robot comes back at a cell's floor, with full health.
    void PlaceAt(RoomPlayer& player, const GridCell& cell);
    /// Answers "gprd" after a run: a run earns nothing, and the played world's statistics come with it.
    void ReplyPostRound(const RoomPlayer& player);

    ParkourCourse mCourse;
    std::vector<Run> mRuns;
};

}  // namespace tl::backend
