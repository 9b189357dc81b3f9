#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Particles3D;
class Pivot3D;

/// The controls of one catalogue particle effect: the emitters of a model copy, or one placement of a shared model.
/// Times are seconds.
class IParticleHandler : public virtual Object {
public:
    /// The radius the far-to-near pass sorts and tests single-draw placements with.
    virtual int32_t bounds() const = 0;
    /// The model node (its placeholder until the model has arrived).
    virtual Ref<Pivot3D> particlePivot() const = 0;
    /// The emitter whose clock is the effect's clock; null without one.
    virtual Ref<Particles3D> particleTimeHandler() const = 0;
    /// Length of one run; not a number when the catalogue gives none.
    virtual double duration() const = 0;
    virtual void setTimescale(double timescale) = 0;
    virtual double time() const = 0;
    virtual void setTime(double seconds) = 0;
    virtual void setScale(double scale) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool worldPositions() const = 0;
    /// The model's forward direction when it arrived; null for a placement, which has none of its own.
    virtual const Vec3* originalOrientation() const = 0;
    /// The extents of the spawn area of every emitter.
    virtual void setArea(double x, double y, double z) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tl
