#pragma once

#include "client/managers/resources/Resource.h"

namespace tl {

class Pivot3D;

/// A 3D model or particle model: the loaded node is kept, and every read of the content gives a fresh copy.
class ResourceKorvanePivot3D final : public Resource {
public:
    ResourceKorvanePivot3D(std::string id, std::string type, std::optional<std::string> path,
                           std::vector<std::string> dependencies, bool alwaysLoaded);

    /// A new copy of the stored node at every read; null before loading.
    Value content() const override;
    /// The stored node itself, for holders that only inspect it.
    const Ref<Pivot3D>& rawContent() const { return mNode; }
    /// Replaces the stored node as a new load would, and tells the holders again.
    void Update(const Ref<Pivot3D>& node);

protected:
    bool ShouldWaitForConstruction() const override { return true; }
    void ProcessRawContent(const Value& raw) override;
    void DisposeContent() override;

private:
    void Store(const Ref<Pivot3D>& node);

    Ref<Pivot3D> mNode;
};

/// The skin of a skeleton model, cached for the models that name it.
class ResourceSkeletonZKM3 final : public Resource {
public:
    ResourceSkeletonZKM3(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                         bool alwaysLoaded);

protected:
    bool ShouldWaitForConstruction() const override { return true; }
    void ProcessRawContent(const Value& raw) override;
};

/// 2D particle settings, read from a particle XML file and scaled to the screen; never disposed.
class ResourceParticle2DConfig final : public Resource {
public:
    ResourceParticle2DConfig(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                             bool alwaysLoaded);

protected:
    void ProcessRawContent(const Value& raw) override;
};

}  // namespace tl
