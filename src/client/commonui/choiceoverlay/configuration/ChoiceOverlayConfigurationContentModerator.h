#pragma once

#include <optional>
#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/config/PrefabAreaConfig.h"

namespace tl {

class ChunkManager;
class UserContentValueObject;

/// Marks a part of a world with a see-through box in the world's scene; a new mark replaces the old one.
void MarkWorldArea(ChunkManager& world, const PrefabAreaConfig& area);

/// A moderator's actions on one creation, from the creation's popup: read the moderation notes kept on it ("gmei"),
/// give it its kind's default name ("mrcn"), remove its picture ("mdcs"), and remove the creation after a question
/// ("mdcc"). The chunk manager is the world the creation is shown in, when there is one: a world shown in one also
/// offers its offending part ("gmso"), which is marked in that world with a box around it.
class ChoiceOverlayConfigurationContentModerator final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_moderator_content";
    static constexpr const char* TITLE = "KT_MODERATOR_CONTENT_TITLE";
    static constexpr const char* CHOICE_NOTES = "choice_overlay_moderator_content_notes";
    static constexpr const char* CHOICE_NAME = "choice_overlay_moderator_content_name";
    static constexpr const char* CHOICE_PICTURE = "choice_overlay_moderator_content_picture";
    static constexpr const char* CHOICE_DELETE = "choice_overlay_moderator_content_delete";
    static constexpr const char* CHOICE_OFFENDER = "choice_overlay_moderator_content_offender";
    /// The box around a world's offending part, in the world's scene.
    static constexpr const char* OFFENDER_MARKER = "moderator_offender_marker";
    static constexpr const char* OFFENDER_MARKER_MESH = "mesh.cube_white";

    ChoiceOverlayConfigurationContentModerator(Ref<UserContentValueObject> content, Ref<ChunkManager> chunkManager);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;

    const Ref<UserContentValueObject>& content() const { return mContent; }
    const Ref<ChunkManager>& chunkManager() const { return mChunkManager; }

private:
    void showNotes();
    void resetName();
    void askToDelete();
    void findOffender();
    /// Whether the creation is a world that is shown in a chunk manager, so that a part of it can be marked.
    bool showsAWorld() const;

    Ref<UserContentValueObject> mContent;
    Ref<ChunkManager> mChunkManager;
};

}  // namespace tl
