#pragma once

#include <array>
#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// The seasons of the game: what the interface takes from the season of the moment.
class SeasonManager final : public virtual Object {
public:
    using LoadingColors = std::array<uint32_t, 4>;

    static const Ref<SeasonManager>& GetInstance();

    /// The loading background's colours: entries 0 and 1 the top, 2 and 3 the bottom. Without an active season they
    /// follow the local hour: night, dawn, day and evening skies.
    const LoadingColors& GetLoadingScreenColors();

private:
    LoadingColors mColors{};
};

}  // namespace tl
