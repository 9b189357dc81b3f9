#pragma once

#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// A scene with nothing in it: it prepares at once and does nothing each frame.
class TestEmptyScene final : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "TestEmptyScene";

    explicit TestEmptyScene(Value params);

    static Ref<TestEmptyScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
};

}  // namespace tl
