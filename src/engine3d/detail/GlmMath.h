#pragma once

// The engine's bridge to GLM. Included by the engine's .cpp files only, never by a public header.

#include <algorithm>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "base/math/Mat44.h"
#include "base/math/Vec3.h"

namespace tl::engine3d {

/// Whether the last row is (0, 0, 0, 1) to the bit, as an affine transform's is (a zero of negative sign is not).
inline bool IsAffineLastRow(const Mat44& m) {
    const double last[4] = {0, 0, 0, 1};
    return std::memcmp(&m.e30, last, sizeof(last)) == 0;
}

/// Mat44 holds rows; GLM holds columns.
inline glm::dmat4 ToGlm(const Mat44& m) {
    return glm::transpose(glm::make_mat4(&m.e00));
}

inline Mat44 FromGlm(const glm::dmat4& m) {
    Mat44 out;
    const glm::dmat4 rows = glm::transpose(m);
    const double* values = glm::value_ptr(rows);
    double* target = &out.e00;
    for (int index = 0; index < 16; ++index) {
        target[index] = values[index];
    }
    return out;
}

/// a times b, to the bit as GLM's product of the two gives it for finite matrices, without turning either into GLM's
/// columns. Where both are affine transforms, the product's last row is theirs, (0, 0, 0, 1), and is not worked out.
inline Mat44 Multiply(const Mat44& a, const Mat44& b) {
    const double* left = &a.e00;
    const double* right = &b.e00;
    Mat44 product;
    double* out = &product.e00;
    constexpr int SIZE = 4;
    const bool affine = IsAffineLastRow(a) && IsAffineLastRow(b);
    const int rows = affine ? SIZE - 1 : SIZE;
    for (int row = 0; row < rows; ++row) {
        const double* across = left + row * SIZE;
        for (int column = 0; column < SIZE; ++column) {
            // GLM's order of the sum: from the first column of a to the last.
            out[row * SIZE + column] = across[0] * right[column] + across[1] * right[SIZE + column] +
                                       across[2] * right[2 * SIZE + column] + across[3] * right[3 * SIZE + column];
        }
    }
    return product;
}

/// The matrix as the GPU takes it: 16 singles, column after column.
inline void ToFloats(const Mat44& m, float* out) {
    const glm::mat4 values(ToGlm(m));
    const float* source = glm::value_ptr(values);
    std::copy(source, source + 16, out);
}

inline glm::dvec3 ToGlm(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vec3& FromGlm(const glm::dvec3& v, Vec3& out) {
    return out.init(v.x, v.y, v.z);
}

inline glm::dvec3 Position(const Mat44& m) {
    return {m.e03, m.e13, m.e23};
}

/// A transform split into its translation, rotation and per-axis scale (no shear).
struct Decomposed {
    glm::dvec3 translation{0};
    glm::dquat rotation{1, 0, 0, 0};
    glm::dvec3 scale{1};
};

inline Decomposed Decompose(const glm::dmat4& m) {
    Decomposed parts;
    parts.translation = glm::dvec3(m[3]);
    glm::dmat3 axes(m);
    for (int axis = 0; axis < 3; ++axis) {
        parts.scale[axis] = glm::length(axes[axis]);
        if (parts.scale[axis] > 0) {
            axes[axis] /= parts.scale[axis];
        }
    }
    parts.rotation = glm::normalize(glm::quat_cast(axes));
    return parts;
}

inline glm::dmat4 Compose(const Decomposed& parts) {
    glm::dmat4 m = glm::mat4_cast(parts.rotation);
    m[0] *= parts.scale.x;
    m[1] *= parts.scale.y;
    m[2] *= parts.scale.z;
    m[3] = glm::dvec4(parts.translation, 1);
    return m;
}

/// a mixed towards b by t: positions and scales linearly, rotations along the shorter arc.
inline glm::dmat4 Interpolate(const glm::dmat4& a, const glm::dmat4& b, double t) {
    const Decomposed from = Decompose(a);
    const Decomposed to = Decompose(b);
    Decomposed mixed;
    mixed.translation = glm::mix(from.translation, to.translation, t);
    mixed.scale = glm::mix(from.scale, to.scale, t);
    mixed.rotation = glm::slerp(from.rotation, to.rotation, t);
    return Compose(mixed);
}

/// Euler angles in degrees with R = Rz·Ry·Rx.
inline glm::dmat3 RotationFromEuler(double xDegrees, double yDegrees, double zDegrees) {
    const glm::dmat4 rz = glm::rotate(glm::dmat4(1), glm::radians(zDegrees), glm::dvec3(0, 0, 1));
    const glm::dmat4 ry = glm::rotate(glm::dmat4(1), glm::radians(yDegrees), glm::dvec3(0, 1, 0));
    const glm::dmat4 rx = glm::rotate(glm::dmat4(1), glm::radians(xDegrees), glm::dvec3(1, 0, 0));
    return glm::dmat3(rz * ry * rx);
}

/// The angles of a rotation R = Rz·Ry·Rx, with y in [-90, 90]; a pure heading reads back with x and z 0 or 180.
inline glm::dvec3 EulerFromRotation(const glm::dmat3& r) {
    // Element (row 2, column 0) is -sin(y).
    const double sinY = glm::clamp(-r[0][2], -1.0, 1.0);
    const double y = std::asin(sinY);
    double x = 0;
    double z = 0;
    constexpr double GIMBAL_LIMIT = 0.9999999;
    if (std::abs(sinY) < GIMBAL_LIMIT) {
        x = std::atan2(r[1][2], r[2][2]);
        z = std::atan2(r[0][1], r[0][0]);
    } else {
        // Looking straight up or down: the roll folds into the heading.
        z = std::atan2(-r[1][0], r[1][1]);
    }
    return glm::degrees(glm::dvec3(x, y, z));
}

}  // namespace tl::engine3d
