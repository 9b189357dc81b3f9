#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class SkinModifier;

/// The skins of loaded skeletons by skeleton resource id, so that every model made for one skeleton shares one skin.
class SkinModifierCache final {
public:
    /// Stores a skin under a key; one stored there already is replaced, not disposed.
    static void Put(std::string_view key, const Ref<SkinModifier>& skin);
    /// The stored skin, or null.
    static Ref<SkinModifier> Get(std::string_view key);
    /// Disposes and forgets the skin stored under the key, if any.
    static void Clean(std::string_view key);
    /// Disposes and forgets every cached skin modifier.
    static void CleanAll();
    static int32_t Count();
};

}  // namespace tl
