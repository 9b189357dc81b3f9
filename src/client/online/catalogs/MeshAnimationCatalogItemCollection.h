#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"

namespace tl {

class MeshAnimationCatalogItemValueObject;

/// The animation clips of animated models, by owner key (an item's `AnimationGroupId`), in catalogue order.
class MeshAnimationCatalogItemCollection final : public BaseLoadeableCatalogItemCollection {
public:
    using ClipList = std::vector<Ref<MeshAnimationCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "meshAnimations"; }

    /// The owner's clips (the catalogue's own list), or null for an owner without entry.
    const ClipList* GetAnimationsFor(std::string_view owner) const;
    /// The first clip of the owner whose name is exactly `anim`, or null.
    Ref<MeshAnimationCatalogItemValueObject> GetAnimationFor(std::string_view owner, std::string_view anim) const;
    /// The number of the owner's clips whose name contains `name`.
    int32_t GetAnimationsAmountFor(std::string_view owner, std::string_view name) const;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    std::map<std::string, ClipList, std::less<>> mClipsByOwner;
};

}  // namespace tl
