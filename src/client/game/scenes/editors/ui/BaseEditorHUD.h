#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

/// The base of the editors' HUDs: the play HUD whose options button is the editor's own, and whose row of change
/// buttons keeps up with the selection every frame. Each editor names its layout.
class BaseEditorHUD : public GameSceneHUD {
public:
    static constexpr const char* EDITOR_OPTIONS_BUTTON = "editor_options_button";

    using GameSceneHUD::GameSceneHUD;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
};

/// The world editor's HUD.
class ArenaCreatorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "arena_creator_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// The prefab editor's HUD.
class PrefabCreatorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "prefab_creator_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// The robot editor's HUD.
class VehicleCreatorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "vehicle_creator_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// The pet editor's HUD, on the editors' plain layout.
class PetEditorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "editor_base_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

}  // namespace tl
