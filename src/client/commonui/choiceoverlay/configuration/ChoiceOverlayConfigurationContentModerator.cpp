/*
 * Runs a moderator's chosen action on one creation and reports it in a popup. ExecuteChoice checks
 * the creation and the service once and then hands over to a helper, so the helpers use both
 * without checking again. Notes and the offending part arrive through callbacks, and deletion
 * waits for an answer; those lambdas capture what they need instead of this configuration, which
 * may be closed by then. The offender action also needs a world on display, in which MarkWorldArea
 * places its box.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationContentModerator.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/managers/localization/Localize.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

constexpr const char* NOTES_TITLE = "KT_MODERATOR_CONTENT_NOTES_TITLE";
constexpr const char* NO_NOTES = "KT_MODERATOR_CONTENT_NO_NOTES";
constexpr const char* NAME_RESET = "KT_MODERATOR_CONTENT_NAME_RESET";
constexpr const char* PICTURE_REMOVED = "KT_MODERATOR_CONTENT_PICTURE_REMOVED";
constexpr const char* DELETE_QUESTION = "KT_MODERATOR_CONTENT_DELETE_QUESTION";
constexpr const char* DELETE_TITLE = "KT_MODERATOR_CONTENT_DELETE_TITLE";
constexpr const char* DELETED = "KT_MODERATOR_CONTENT_DELETED";
constexpr const char* OFFENDER_MARKED = "KT_MODERATOR_CONTENT_OFFENDER_MARKED";
constexpr const char* NO_OFFENDER = "KT_MODERATOR_CONTENT_NO_OFFENDER";
// The box stands a little out of the blocks that it holds, so that its faces do not fight theirs.
constexpr double MARKER_MARGIN = 0.1;
// The editor's selectors' layer.
constexpr int32_t MARKER_LAYER = 9999;

// A creation that belongs to no known group is sent as the "any" group, so the request still
// carries a valid value.
int32_t GroupOf(const Ref<UserContentValueObject>& content) {
    const Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    return group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value;
}

// Empty lines are dropped and no newline leads or trails: "a", "" and "b" become "a" and "b" on
// two lines. If every line is empty the result is empty, which showNotes takes as having no notes.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        joined += joined.empty() ? line : "\n" + line;
    }
    return joined;
}

}  // namespace

void MarkWorldArea(ChunkManager& world, const PrefabAreaConfig& area) {
    const Ref<Pivot3D>& scene = world.sceneRef();
    // Marking needs both the scene to hang the box in and the voxel configuration for the block
    // size; without either, nothing changes, and an older mark stays.
    if (!scene || !world.pVoxelsConfig) {
        return;
    }
    // The marker is found again by its fixed name, so the old one has to go before another with
    // the same name is added.
    if (const Ref<Pivot3D> old = scene->getChildByName(ChoiceOverlayConfigurationContentModerator::OFFENDER_MARKER)) {
        old->dispose();
    }
    // The area is a cube counted in blocks; the grid size turns its edge into world units.
    const double size = world.pVoxelsConfig->pGridSize * area.pSize;
    Vec3 corner;
    world.ToWorldPosition(area.pX, area.pY, area.pZ, &corner);
    auto marker = New<DynamicMesh>(ChoiceOverlayConfigurationContentModerator::OFFENDER_MARKER, MARKER_LAYER);
    marker->Load(ChoiceOverlayConfigurationContentModerator::OFFENDER_MARKER_MESH);
    marker->setScale(size + MARKER_MARGIN, size + MARKER_MARGIN, size + MARKER_MARGIN);
    // The converted position is the area's corner, while the mesh is placed by its middle, hence
    // the half edge. With a grid size of 1, an area of 4 and a corner at 10, the box sits at 12
    // with a scale of 4.1.
    marker->setPosition(corner.x + size / 2, corner.y + size / 2, corner.z + size / 2);
    // A child of the world's own scene node, so that it is drawn wherever the world is: the creation popup's
    // preview draws that node's whole subtree.
    scene->addChild(marker);
}

// Opened on its own, with no parent configurations and layer 0. The chunk manager may be null,
// which only takes away the offender choice.
ChoiceOverlayConfigurationContentModerator::ChoiceOverlayConfigurationContentModerator(
    Ref<UserContentValueObject> content, Ref<ChunkManager> chunkManager)
    : ChoiceOverlayConfiguration(nullptr, nullptr, 0), mContent(std::move(content)),
      mChunkManager(std::move(chunkManager)) {}

std::string ChoiceOverlayConfigurationContentModerator::title() const {
    return localizeWithParams(TITLE, {mContent ? mContent->ContentName : std::string()});
}

// Takes the inherited list and drops the offender choice when there is no world to mark.
// ExecuteChoice tests the same condition again, so the two must stay in step.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationContentModerator::choices() {
    CategoryList shown = ChoiceOverlayConfiguration::choices();
    if (!showsAWorld()) {
        FilterChoice(shown, CHOICE_OFFENDER);
    }
    return shown;
}

// Both parts are needed: a chunk manager alone may be showing a creation that is not an arena, and
// an arena without one has no scene to mark.
bool ChoiceOverlayConfigurationContentModerator::showsAWorld() const {
    return mChunkManager && static_cast<bool>(As<UserArenaValueObject>(mContent));
}

void ChoiceOverlayConfigurationContentModerator::ExecuteChoice(const std::string& choice) {
    const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
    // An id of 0 or below names no creation on the server, so no request is made for it.
    if (!mContent || !moderation || mContent->ContentId <= 0) {
        return;
    }
    if (choice == CHOICE_NOTES) {
        showNotes();
    } else if (choice == CHOICE_NAME) {
        resetName();
    } else if (choice == CHOICE_PICTURE) {
        moderation->DeleteContentSnapshot(mContent);
        // The notice opens right after the call and does not wait for a result.
        SimpleTextPopup::OpenWith(localizeWithParams(PICTURE_REMOVED, {mContent->ContentName}));
    } else if (choice == CHOICE_DELETE) {
        askToDelete();
    } else if (choice == CHOICE_OFFENDER && showsAWorld()) {
        findOffender();
    }
}

void ChoiceOverlayConfigurationContentModerator::showNotes() {
    // The name is copied so that the callback can still build its texts after this object is gone.
    const std::string name = mContent->ContentName;
    ServiceManager::pModerationService->GetModerationExtraInformation(
        static_cast<int32_t>(mContent->ContentId), GroupOf(mContent),
        Callback<void(const std::vector<std::string>&)>([name](const std::vector<std::string>& lines) {
            const std::string notes = JoinedLines(lines);
            SimpleTextPopup::OpenWith(notes.empty() ? localizeWithParams(NO_NOTES, {name}) : notes,
                                      localizeWithParams(NOTES_TITLE, {name}));
        }));
}

void ChoiceOverlayConfigurationContentModerator::resetName() {
    // Read before the reset, so that the message can show the old name beside the default one even
    // if the reset overwrites it.
    const std::string before = mContent->ContentName;
    ServiceManager::pModerationService->ResetContentName(mContent);
    SimpleTextPopup::OpenWith(localizeWithParams(NAME_RESET, {before, ModerationService::DefaultNameOf(mContent)}));
}

// The lobby names the box of the world's offending part, or nothing; it sends no error, so nothing waits for one.
void ChoiceOverlayConfigurationContentModerator::findOffender() {
    const std::string name = mContent->ContentName;
    // A weak reference lets the world be closed while the answer is on its way; a strong one would
    // keep the whole world alive until then.
    const Weak<ChunkManager> shownIn(mChunkManager);
    ServiceManager::pModerationService->GetOffenderSubObject(
        static_cast<int32_t>(mContent->ContentId),
        Callback<void(const std::optional<PrefabAreaConfig>&)>(
            [name, shownIn](const std::optional<PrefabAreaConfig>& area) {
                const Ref<ChunkManager> world = shownIn.lock();
                // An answer without an area and a world that has since closed end in the same
                // message, as there is nothing to mark in either case.
                if (!area || !world) {
                    SimpleTextPopup::OpenWith(localizeWithParams(NO_OFFENDER, {name}));
                    return;
                }
                MarkWorldArea(*world, *area);
                SimpleTextPopup::OpenWith(localizeWithParams(OFFENDER_MARKED, {name}));
            }));
}

// Removing a creation cannot be undone, so it is asked first.
void ChoiceOverlayConfigurationContentModerator::askToDelete() {
    // The lambda holds its own reference, so the creation outlives this menu while the question is
    // open.
    const Ref<UserContentValueObject> content = mContent;
    SimpleYesNoPopup::OpenWith(localizeWithParams(DELETE_QUESTION, {content->ContentName}), localize(DELETE_TITLE),
                               SimpleYesNoPopup::Answered([content](int32_t answer) {
                                   // Fetched anew when the answer comes, because the service may
                                   // have gone while the popup was open.
                                   const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
                                   if (answer != SimpleYesNoPopup::RESPONSE_YES || !moderation) {
                                       return;
                                   }
                                   moderation->DeleteContent(content);
                                   LogInfo("moderation: creation {} removed", content->ContentId);
                                   SimpleTextPopup::OpenWith(localizeWithParams(DELETED, {content->ContentName}));
                               }));
}

}  // namespace tl
