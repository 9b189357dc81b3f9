#pragma once

#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// A scene with nothing in it: it prepares at once and does nothing each frame.
class TestEmptyScene final : public BaseScene {
public:
    explicit TestEmptyScene(Value params);

    static Ref<TestEmptyScene> current();

    std::string sceneName() const override { return "TestEmptyScene"; }
};

}  // namespace tl
