#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class IParticleHandler;
class IParticleProvider;
class IParticleRenderer;
class ParticleRendererSingleDraw;
class Pivot3D;

/// The catalogue particle effects of the 3D scene: spawned by name at a point or on a node, updated once a frame,
/// removed by their handles, by their node, by themselves at the end of their run, or all at a scene change.
class ParticleManager final : public virtual Object {
public:
    static const Ref<ParticleManager>& GetInstance();

    /// The effect at a world point (cut to whole units) in the 3D scene; null when the catalogue lacks the name.
    Ref<IParticleRenderer> SpawnParticleAt(double x, double y, double z, const std::string& name, bool autoRemove);
    /// The effect on a scene node; null when the catalogue lacks the name. Without a node it is never shown.
    Ref<IParticleRenderer> SpawnParticleOn(const Ref<Pivot3D>& node, const std::string& name, bool autoRemove);
    /// Removes one effect; a null or already removed handle does nothing.
    void RemoveParticle(const Ref<IParticleRenderer>& handle);
    /// Removes every effect spawned on the node.
    void RemoveParticleFromPivot(const Ref<Pivot3D>& node);
    /// The first effect on the node: a world-space handle, or a single-draw effect's renderer; null when none.
    Ref<IParticleRenderer> GetParticleOn(const Ref<Pivot3D>& node) const;
    /// Advances every effect; -1 for the time or the delta (milliseconds) repeats the previous call's.
    void Update(double time, double deltaTime, bool draw);
    /// Disposes every effect and every provider.
    void Clean();

    int32_t rendererCount() const { return static_cast<int32_t>(mRenderers.size()); }
    int32_t providerCount() const { return static_cast<int32_t>(mProviders.size()); }

private:
    Ref<IParticleProvider> providerFor(const std::string& name);
    Ref<IParticleRenderer> rendererFor(const Ref<IParticleHandler>& handler);
    void removeRendererAt(size_t index);

    std::map<std::string, Ref<IParticleProvider>, std::less<>> mProviders;
    std::vector<Ref<IParticleRenderer>> mRenderers;
    std::map<const IParticleHandler*, Ref<ParticleRendererSingleDraw>> mSingleDrawRenderers;
    double mLastTime = 0;
    double mLastDelta = 0;
};

}  // namespace tl
