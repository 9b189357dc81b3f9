#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <string>

#include "base/Ref.h"
#include "scenarios/ProgramWorld.h"

namespace tl {
class DisplayObject;
class VoxelMeshObject;
}  // namespace tl

namespace tl::test {

class PlayerWindow;

// What the hubs' scenarios of two players do alike: Ann is the whole client in the test's process, Bob the real game
// program on a display of its own.

/// A point of the stage, which both games share: their stages have one size.
struct StageSpot {
    int x = 0;
    int y = 0;
};

/// The middle of a display object of Ann's game, where Bob's game shows its own.
StageSpot MiddleOf(const Ref<DisplayObject>& target);
/// Saves both screens as build/screens/NAME-ann.png and NAME-bob.png.
void SaveBoth(ProgramWorld& ann, PlayerWindow& bob, const std::string& name);
/// Turns Ann's game until Bob's game writes a line with `text`; whether it did. A line that does not come is
/// reported with Bob's last lines beside Ann's, which are the test's own output.
bool TurnUntilBobSays(ProgramWorld& ann, PlayerWindow& bob, const std::string& text);
/// Turns Ann's game until `done` holds, for at most `bound` on the machine's clock; whether it did. A step that does
/// not come is reported as `step`, with Bob's last lines beside Ann's: what Ann waits for in a room mostly comes
/// through Bob's game or the room.
bool TurnAnnUntil(ProgramWorld& ann, PlayerWindow& bob, const std::string& step, const std::function<bool()>& done,
                  std::chrono::milliseconds bound);
/// The placed item of a catalogue id in the running play scene's world, or null.
Ref<VoxelMeshObject> ItemOf(const std::string& catalogId);
/// Drives Ann's robot from three cells before the lobby's homes' portal into it, until the game changes to a home;
/// whether it did.
bool DriveAnnIntoTheHomePortal(ProgramWorld& ann);
/// Drives Ann's robot from a run-up before the plaza's VIP portal into it, until the scene changes or the drive is
/// over; whether a VIP lobby came of it.
bool DriveAnnIntoTheVipPortal(ProgramWorld& ann);

/// How long Ann's game turns between two looks at Bob's game.
constexpr int32_t TURNS_BETWEEN_LOOKS = 10;

/// Turns Ann's game until one of Bob's steps, running on a thread of its own, has ended; the step's answer.
template <class Answer>
Answer TurnUntilBobsStepEnds(ProgramWorld& ann, std::future<Answer>& running) {
    while (running.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        ann.Turns(TURNS_BETWEEN_LOOKS);
    }
    return running.get();
}

/// Runs one of Bob's steps, which waits on his game alone, on a thread of its own while Ann's game turns on beside
/// it; the step's answer.
template <class Step>
auto WhileAnnTurns(ProgramWorld& ann, Step step) {
    auto running = std::async(std::launch::async, step);
    return TurnUntilBobsStepEnds(ann, running);
}

}  // namespace tl::test
