#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class IParticleHandler;
class ParticleManager;
class Pivot3D;

/// The handle of one spawned catalogue particle effect, through which its caller moves, turns, hides or removes it.
class IParticleRenderer : public virtual Object {
public:
    /// Shows the effect on a scene node; returns the handle the caller keeps.
    virtual Ref<IParticleRenderer> SpawnOn(const Ref<Pivot3D>& node, const Ref<IParticleHandler>& handler,
                                           bool autoRemove) = 0;
    /// Shows the effect at a whole-numbered point of the parent's space; returns the handle the caller keeps.
    virtual Ref<IParticleRenderer> SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z,
                                           const Ref<IParticleHandler>& handler, bool autoRemove) = 0;
    /// The per-frame step, with the time in milliseconds and the delta in seconds.
    virtual void Update(double time, double delta, bool draw) = 0;
    virtual void setParticleManager(const Ref<ParticleManager>& manager) = 0;
    virtual bool IsAttachedToPivot(const Ref<Pivot3D>& node) const = 0;
    virtual bool IsInPosition(int32_t x, int32_t y, int32_t z) const = 0;
    virtual Ref<IParticleHandler> handler() = 0;
    virtual void ChangePosition(double x, double y, double z) = 0;
    virtual void ChangeOrientation(double x, double y, double z) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void Dispose() = 0;
};

}  // namespace tl
