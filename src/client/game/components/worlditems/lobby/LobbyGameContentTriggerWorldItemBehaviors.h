#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Value.h"
#include "client/game/components/worlditems/lobby/LobbyTriggerWorldItemBehavior.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameAction;
class GameContentPreviewMesh;
class ProcessRunServiceCall;
class SimpleVoxelMesh;

/// A lobby pedestal that stands a catalogue item for the player to look at: the newest item, the one on sale,
/// the one the server recommends or, one after another, the month's exclusive items. The item turns into a small
/// model on the pedestal with its title and preview tooltips, which say what it costs and lead to it.
class LobbyGameContentTriggerWorldItemBehavior : public LobbyTriggerWorldItemBehavior {
public:
    static constexpr double TIME_TO_SHOW = 5000;
    static constexpr const char* LATEST_GAME_CONTENT = "latest_game_content";
    static constexpr const char* GAME_CONTENT_ON_SALE = "game_content_on_sale";
    static constexpr const char* EXCLUSIVE_OF_THE_MONTH = "exclusive_of_the_month";
    static constexpr const char* GAME_CONTENT_RECOMMENDED = "game_content_recommended";
    static constexpr const char* BLOCK_PIVOT_NAME = "fake_voxel_pivot";
    static constexpr int32_t PREVIEW_LAYER = 12;
    static constexpr double BLOCK_EDGE = 8;
    static constexpr double BLOCK_HEIGHT = 11;
    static constexpr double PREVIEW_HEIGHT = 10;
    static constexpr double LANDSCAPE_HEIGHT = 12;
    static constexpr double FLOATING_WEAPON_LIFT = 5;

    LobbyGameContentTriggerWorldItemBehavior();

    /// Stands the item on the pedestal, with its tooltips; nothing once the pedestal is disposed.
    void ShowItem(const Ref<BaseCatalogItemValueObject>& item);

    const Ref<BaseCatalogItemValueObject>& shownItem() const { return mCatalogItemShown; }
    const std::vector<Ref<BaseCatalogItemValueObject>>& gameContents() const { return mGameContents; }
    /// The node that stands for the shown item: its model or the block pivot; null while nothing is shown.
    const Ref<Pivot3D>& shownNode() const { return mShownNode; }
    const Ref<LobbyTriggerTooltip>& previewTooltip() const { return mSpecialTooltip; }
    const Ref<SimpleVoxelMesh>& blockCube() const { return mBlockCube; }

protected:
    explicit LobbyGameContentTriggerWorldItemBehavior(int32_t uniqueId);

    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    Ref<Pivot3D> meshToScale() override;

    /// Chooses what the pedestal shows, once its model is ready.
    virtual void ChooseContent();
    /// Shows the first of the items, and turns through them when there are more; none shows the empty content.
    void ShowContents(std::vector<Ref<BaseCatalogItemValueObject>> items);

private:
    void onRecommended(Ref<ProcessRunServiceCall> request, bool answered);
    void onGameAction(const Ref<GameAction>& action, const Value& params);
    void showTooltipOf(const Ref<BaseCatalogItemValueObject>& item);
    void showNodeOf(const Ref<BaseCatalogItemValueObject>& item);
    Ref<Pivot3D> blockNodeFor(const Ref<BaseCatalogItemValueObject>& item);
    Ref<Pivot3D> previewNodeFor(const Ref<BaseCatalogItemValueObject>& item);
    void onPreviewLoaded();
    void settlePressScales(const Ref<BaseCatalogItemValueObject>& item);

    std::vector<Ref<BaseCatalogItemValueObject>> mGameContents;
    size_t mIndex = 0;
    Ref<BaseCatalogItemValueObject> mCatalogItemShown;
    /// The frame time of the latest show in whole milliseconds; -1 while nothing turns.
    double mLastShowTime = -1;
    std::map<std::string, Ref<Pivot3D>> mExclusiveItems;
    std::map<std::string, Ref<LobbyTriggerTooltip>> mExclusiveItemsTooltip;
    Ref<Pivot3D> mShownNode;
    Ref<CustomPivot3D> mBlockPivot;
    Ref<SimpleVoxelMesh> mBlockCube;
    Ref<GameContentPreviewMesh> mLastPreview;
    Ref<ProcessRunServiceCall> mRequest;
    bool mListening = false;
};

/// A lobby pedestal that always stands the one catalogue item named by its property "contentId".
class LobbySpecificGameContentTriggerWorldItemBehavior final : public LobbyGameContentTriggerWorldItemBehavior {
public:
    static constexpr const char* CONTENT_ID = "contentId";

    LobbySpecificGameContentTriggerWorldItemBehavior();

protected:
    void ChooseContent() override;
};

}  // namespace tl
