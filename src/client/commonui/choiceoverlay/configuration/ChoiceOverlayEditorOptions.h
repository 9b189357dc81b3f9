#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

class BaseEditorState;
class UserContentValueObject;

/// The editors' options overlays, opened by the options button of the editor HUD. Their tiles are the item
/// categories of their owner; each choice acts on the running editor's current state.
class ChoiceOverlayConfigurationEditorOptions : public ChoiceOverlayConfiguration {
public:
    ChoiceOverlayConfigurationEditorOptions(Ref<BrowserConfiguration> browserParent,
                                            Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer,
                                            Ref<Object> extraData = nullptr)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer, std::move(extraData)) {}

    /// The running editor scene's current state when it is an editing state, else null.
    static Ref<BaseEditorState> CurrentEditorState();

protected:
    /// The owner's tiles without the picture options, which need content the server has stored.
    CategoryList choicesFor(const Ref<UserContentValueObject>& content, std::string_view snapshotMode,
                            std::string_view suggestions) const;
};

/// The world editor's options: the photo mode and the suggested pictures, for a world that has been saved.
class ChoiceOverlayConfigurationArenaEditorOptions final : public ChoiceOverlayConfigurationEditorOptions {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_arena_editor_options";
    static constexpr const char* SNAPSHOT_MODE = "choice_overlay_arena_editor_options_snapshot_mode";
    static constexpr const char* SUGGESTIONS = "choice_overlay_arena_editor_options_suggestions";

    /// `world` is the world being edited.
    ChoiceOverlayConfigurationArenaEditorOptions(Ref<BrowserConfiguration> browserParent,
                                                 Ref<ChoiceOverlayConfiguration> overlayParent,
                                                 Ref<UserContentValueObject> world, int32_t layer);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;

    const Ref<UserContentValueObject> pWorld;
};

/// The robot editor's options: the photo mode and the suggested pictures, for a robot that has been saved.
class ChoiceOverlayConfigurationVehicleEditorOptions final : public ChoiceOverlayConfigurationEditorOptions {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_vehicle_editor_options";
    static constexpr const char* SNAPSHOT_MODE = "choice_overlay_vehicle_editor_options_snapshot_mode";
    static constexpr const char* SUGGESTIONS = "choice_overlay_vehicle_editor_options_suggestions";

    using ChoiceOverlayConfigurationEditorOptions::ChoiceOverlayConfigurationEditorOptions;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;
};

/// The prefab editor's options: suggested pictures and the photo mode for a stored prefab, and using the prefab
/// at once (saved first when it has unsaved changes).
class ChoiceOverlayConfigurationPrefabEditorOptions final : public ChoiceOverlayConfigurationEditorOptions {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_prefab_editor_options";
    static constexpr const char* SUGGESTIONS = "choice_overlay_prefab_editor_options_suggestions";
    static constexpr const char* SNAPSHOT_MODE = "choice_overlay_prefab_editor_options_snapshot_mode";
    static constexpr const char* USE_NOW = "choice_overlay_prefab_editor_options_use_now";

    using ChoiceOverlayConfigurationEditorOptions::ChoiceOverlayConfigurationEditorOptions;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;

private:
    void onSaveContentDone();
    void openUseContent();

    Ref<BaseEditorState> mWaitingState;
};

/// The pet editor's options: the photo mode.
class ChoiceOverlayConfigurationPetEditorOptions final : public ChoiceOverlayConfigurationEditorOptions {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_pet_editor_options";
    static constexpr const char* SNAPSHOT_MODE = "choice_overlay_pet_editor_options_snapshot_mode";

    using ChoiceOverlayConfigurationEditorOptions::ChoiceOverlayConfigurationEditorOptions;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    void ExecuteChoice(const std::string& choice) override;
};

}  // namespace tl
