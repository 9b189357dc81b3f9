#pragma once

#include "base/Ref.h"

namespace tl {

/// The far-to-near pass of transparent objects.
class KorvaneRendererAlphaList final : public virtual Object {
public:
    static const Ref<KorvaneRendererAlphaList>& GetInstance();
    /// Empties the pass without disposing its objects.
    void Clean();
};

}  // namespace tl
