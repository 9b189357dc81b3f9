#pragma once

#include <string>
#include <string_view>

#include "client/utils/tween/TweenBase.h"

namespace tl {

/// A tween that writes one named number property (`IPropertyTarget`) of each target.
class PropertyTween : public TweenBase {
public:
    const std::string& property() const { return mProperty; }

protected:
    explicit PropertyTween(std::string_view property) : mProperty(property) {}
    void Transform(Object& target, double value) override;

    std::string mProperty;

private:
    bool mReportedMissingProperty = false;
};

/// Fades 2D objects: moves their `alpha`.
class TweenAlpha final : public PropertyTween {
public:
    TweenAlpha() : PropertyTween("alpha") {}
    static Ref<TweenAlpha> Create() { return New<TweenAlpha>(); }
};

/// Moves 2D objects, 3D nodes or the camera along x.
class TweenX final : public PropertyTween {
public:
    TweenX() : PropertyTween("x") {}
    static Ref<TweenX> Create() { return New<TweenX>(); }
};

/// Moves 2D objects, 3D nodes or the camera along y.
class TweenY final : public PropertyTween {
public:
    TweenY() : PropertyTween("y") {}
    static Ref<TweenY> Create() { return New<TweenY>(); }
};

/// Moves 3D nodes or the camera along z.
class TweenZ final : public PropertyTween {
public:
    TweenZ() : PropertyTween("z") {}
    static Ref<TweenZ> Create() { return New<TweenZ>(); }
};

/// Stretches 2D objects horizontally.
class TweenScaleX final : public PropertyTween {
public:
    TweenScaleX() : PropertyTween("scaleX") {}
    static Ref<TweenScaleX> Create() { return New<TweenScaleX>(); }
};

/// Stretches 2D objects vertically.
class TweenScaleY final : public PropertyTween {
public:
    TweenScaleY() : PropertyTween("scaleY") {}
    static Ref<TweenScaleY> Create() { return New<TweenScaleY>(); }
};

/// Grows or shrinks 2D objects uniformly.
class TweenScale final : public PropertyTween {
public:
    TweenScale() : PropertyTween("scale") {}
    static Ref<TweenScale> Create() { return New<TweenScale>(); }
};

/// Grows or shrinks 2D objects uniformly, callers starting from their present `scaleX`.
class Tween2DScale final : public PropertyTween {
public:
    Tween2DScale() : PropertyTween("scale") {}
    static Ref<Tween2DScale> Create() { return New<Tween2DScale>(); }
};

/// Grows or shrinks 3D nodes and meshes uniformly.
class TweenScale3D final : public PropertyTween {
public:
    TweenScale3D() : PropertyTween("scale") {}
    static Ref<TweenScale3D> Create() { return New<TweenScale3D>(); }
};

/// Turns 2D objects; short steps of it in a sequence shake them.
class TweenRotation final : public PropertyTween {
public:
    TweenRotation() : PropertyTween("rotation") {}
    static Ref<TweenRotation> Create() { return New<TweenRotation>(); }
};

/// Scales one entry of an instanced mesh batch through its per-instance `pPosW`.
class TweenEntityMeshScale final : public PropertyTween {
public:
    TweenEntityMeshScale() : PropertyTween("pPosW") {}
    static Ref<TweenEntityMeshScale> Create() { return New<TweenEntityMeshScale>(); }
};

/// A tween of any number property, named by `SetProperty` ("ratio", "pScroll", "volume", ...).
class TweenProperty final : public PropertyTween {
public:
    TweenProperty() : PropertyTween("") {}
    static Ref<TweenProperty> Create() { return New<TweenProperty>(); }

    Ref<TweenProperty> SetProperty(std::string_view propertyName);
};

}  // namespace tl
