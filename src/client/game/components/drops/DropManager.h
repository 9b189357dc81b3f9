#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameDrop;
class GameObject;
class GameScene;
class MeshBatchesCollection;

/// The pick-ups of a play scene by uuid: it draws them in the scene's transparent batches, updates them, applies a
/// drop to whoever took it and plays its farewell before it goes. It sends nothing to the server.
class DropManager final : public virtual Object {
public:
    /// The server's verdict that nobody took a drop.
    static constexpr int32_t NOBODY = -1;

    explicit DropManager(const Ref<GameScene>& scene);

    /// A drop of the catalogue item at the point; nothing when no kind of drop fits the item.
    void AddDrop(const Ref<BaseCatalogItemValueObject>& catalogItem, const std::string& uuid, int32_t x, int32_t y,
                 int32_t z);
    Ref<GameDrop> Getdrop(const std::string& uuid) const;
    /// The server says that the player with this server user id took the drop.
    void UseDrop(const std::string& uuid, int32_t serverActorKey);
    /// A local verdict that the object took the drop.
    void ConsumeDropBy(const std::string& uuid, const Ref<GameObject>& gameObject);
    /// The drop's farewell: it stops moving and swings out.
    void ApplyRemoveEffect(const Ref<GameDrop>& drop);
    void RemoveDrop(const Ref<GameDrop>& drop);
    /// Ends every drop at once, and the boosts they gave.
    void ClearDrops();
    void Update(double time, double deltaTime);
    void Dispose();

    /// The live drops in the order they were added.
    std::vector<Ref<GameDrop>> pDrops;

private:
    void disposeDrop(const Ref<GameDrop>& drop);

    std::unordered_map<std::string, Ref<GameDrop>> mDropsByUuid;
    Ref<MeshBatchesCollection> mBatches;
};

}  // namespace tl
