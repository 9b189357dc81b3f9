#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tl::test {

class ProgramWorld;

/// A scene that a player goes to from the lobby, and how the game enters it there, as the menu's tile, the portal
/// or the editor's button does: the trainings, the horde, quick play in each online mode, a home, the VIP lobby
/// (for a VIP player) and the editors. The world and pet editors are reached by the player's own taps on the build
/// menu; the pet editor wants a pet that walks with the player (`TakeThePuppyAlong`).
struct SceneWay {
    const char* name;
    int32_t scene;
    std::function<void(ProgramWorld&)> enter;
    /// What the player does first once the scene has entered, when it opens on a choice that holds the player in the
    /// scene (the offline battles' weapons, a new world's theme and size); whether it got through. None for the
    /// others.
    std::function<bool(ProgramWorld&)> arrive;
};

const std::vector<SceneWay>& ScenesFromTheLobby();

}  // namespace tl::test
