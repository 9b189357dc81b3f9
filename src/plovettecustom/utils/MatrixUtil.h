#pragma once

#include "plovettecustom/geom/Geometry.h"

namespace tl {

/// Operations on 2D affine and 4 x 4 matrices; to prepend a transformation means that it acts on points first.
class MatrixUtil final {
public:
    MatrixUtil();

    static Matrix3D& convertTo3D(const Matrix& matrix, Matrix3D& result);
    static Matrix& convertTo2D(const Matrix3D& matrix3D, Matrix& result);
    static Point transformCoords(const Matrix& matrix, double x, double y);
    static Point transformPoint(const Matrix& matrix, const Point& point);
    /// All four components of the product, the fourth as w.
    static Vector3D transformCoords3D(const Matrix3D& matrix3D, double x, double y, double z);
    static Vector3D transformPoint3D(const Matrix3D& matrix3D, const Vector3D& point);
    /// `base` becomes `prep` followed by `base`.
    static void prependMatrix(Matrix& base, const Matrix& prep);
    static void prependTranslation(Matrix& matrix, double tx, double ty);
    static void prependScale(Matrix& matrix, double sx, double sy);
    static void prependRotation(Matrix& matrix, double angle);
    static void prependSkew(Matrix& matrix, double skewX, double skewY);
    /// The skew acts after the matrix, on its translation too.
    static void skew(Matrix& matrix, double skewX, double skewY);
};

}  // namespace tl
