#pragma once

#include <string>

#include "base/Object.h"

namespace tl {

/// A registered sound of the sound manager.
class SomaSound final : public virtual Object {
public:
    /// The resource id of the sound's audio.
    std::string pResourceId;
    /// Stops the sound's playbacks and lets its audio resource go.
    void Unload();
};

}  // namespace tl
