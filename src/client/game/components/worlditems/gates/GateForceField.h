#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class Plane3D;
class Shader3D;

/// The coloured field that spans a gate's opening: solid-looking while the gate is locked, faint with a hole the
/// size of a robot in its lower middle once it is open. Its owner places it at the bottom centre of the gate and
/// adds it to the far-to-near pass.
class GateForceField final : public CustomPivot3D {
public:
    static constexpr double LOCKED_ALPHA = 0.45;
    static constexpr double OPEN_ALPHA = 0.15;
    /// The intensity at which the field shows its full locked alpha.
    static constexpr double FULL_INTENSITY = 8;

    GateForceField(int32_t width, int32_t height, int32_t depth, double gridSize, std::string viewId);
    void OnConstructed() override;

    /// The field's colour, parts from 0 to 1, and how strongly it shows.
    void SetColor(double red, double green, double blue, double intensity);
    /// A gate turned a quarter spans its opening along z.
    void SetIsRotated(bool rotated);
    void SetUserPosition(double x, double y, double z);
    /// An open gate shows a hole in its field.
    void SetCreateHole(bool hole);
    void Dispose();

    bool hasHole() const { return mHole; }
    double alpha() const;

private:
    void applyLook();

    int32_t mWidth;
    int32_t mHeight;
    double mGridSize;
    std::string mViewId;
    Ref<Shader3D> mMaterial;
    /// The field round the hole (left, right, above) and the hole's own panel.
    Ref<Plane3D> mLeft;
    Ref<Plane3D> mRight;
    Ref<Plane3D> mTop;
    Ref<Plane3D> mHolePanel;
    double mIntensity = FULL_INTENSITY;
    bool mHole = false;
};

}  // namespace tl
