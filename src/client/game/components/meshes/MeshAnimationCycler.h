#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class MeshAnimationCatalogItemValueObject;
class MeshAnimationController;

/// Lets a model's clips take turns by themselves: its idle clip, then each other clip once, back to idle, and so
/// on, each starting when the one before completes.
class MeshAnimationCycler final : public virtual Object {
public:
    /// A cycler for the clips of the item's animation group, or none when the group has no clips.
    static Ref<MeshAnimationCycler> GetForType(const Ref<MeshAnimationController>& controller,
                                               const Ref<BaseCatalogItemValueObject>& item,
                                               const std::string& animationGroupId);

    MeshAnimationCycler(const Ref<MeshAnimationController>& controller, std::vector<std::string> clips);

    void Start();
    void Dispose();
    /// The clip that plays now.
    const std::string& current() const { return mClips[mNext == 0 ? mClips.size() - 1 : mNext - 1]; }

private:
    void playNext();

    Weak<MeshAnimationController> mController;
    std::vector<std::string> mClips;
    size_t mNext = 0;
    bool mRunning = false;
};

}  // namespace tl
