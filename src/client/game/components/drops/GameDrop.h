#pragma once

#include <string>
#include <unordered_map>

#include "client/game/components/objects/GameObject.h"

namespace tl {

class BaseCatalogItemValueObject;
class EntityMesh;
class MeshBatchesCollection;
class RobotAvatar;

/// A pick-up lying in the world, drawn as one instance of the scene's transparent batches two units above its
/// point. It is used once; its kind decides what the use does to the taker.
class GameDrop : public GameObject {
public:
    /// A drop stands this far above the point it was dropped at.
    static constexpr double HEIGHT_ABOVE_POINT = 2;
    static constexpr const char* SHADOW_VIEW_ID = "shadow_type_01";

    GameDrop(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z);
    void OnConstructed() override;

    /// Marks the drop used and applies its effect to the taker.
    void Apply(const Ref<GameObject>& gameObject);
    /// Whether the drop plays its remove effect once used.
    virtual bool ShouldRemove() const { return true; }
    /// The taker of the drop under a server user id; by default the roster's robot.
    virtual Ref<GameObject> GetGameObject(const std::unordered_map<int32_t, Ref<RobotAvatar>>& avatarMap,
                                          int32_t serverActorKey) const;
    void AddToMeshBatch(const Ref<MeshBatchesCollection>& batches);
    void RemoveFromMeshBatch(const Ref<MeshBatchesCollection>& batches);
    virtual std::string ShadowViewId() const { return SHADOW_VIEW_ID; }
    /// The mesh instance hides and shows with the drop.
    void hide(bool lockVisibility = false) override;
    void show() override;

    Ref<BaseCatalogItemValueObject> pCatalogItem;
    Ref<EntityMesh> pMesh;
    std::string pUuid;
    bool pUsed = false;

protected:
    virtual void OnApplyDropEffect(const Ref<GameObject>& /*gameObject*/) {}
    /// The drop's lasting behaviours: the shadow; kinds may add more.
    virtual void AddBaseBehaviors();
    void OnDispose() override;

private:
    std::string viewId() const;
};

}  // namespace tl
