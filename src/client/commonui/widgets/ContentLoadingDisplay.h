#pragma once

#include "plovettecustom/display/Sprite.h"

namespace tl {

/// The turning spinner shown where content is still loading.
class ContentLoadingDisplay final : public Sprite {
public:
    /// At the position, in a box of the size; a size of 0 keeps the spinner's own.
    ContentLoadingDisplay(double x, double y, double width = 0, double height = 0);

    void Update(double time, double deltaTime);
};

}  // namespace tl
