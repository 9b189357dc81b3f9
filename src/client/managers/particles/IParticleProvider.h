#pragma once

#include "base/Ref.h"

namespace tl {

class IParticleHandler;
class ParticleCatalogItemValueObject;

/// The source of the model handlers of one catalogue particle effect.
class IParticleProvider : public virtual Object {
public:
    /// Creates the handlers and starts loading the effect's model.
    virtual void Init(const Ref<ParticleCatalogItemValueObject>& entry) = 0;
    /// The handler for the next spawn.
    virtual Ref<IParticleHandler> GetNext() = 0;
    /// A handler given back; handlers are never counted out or in.
    virtual void Release(const Ref<IParticleHandler>& handler) = 0;
    /// Disposes every handler and lets go of the model resource.
    virtual void Dispose() = 0;
};

}  // namespace tl
