/*
 * Converts between 2D and 4 x 4 matrices and composes 2D transformations in place. A 2D matrix
 * maps x to a * x + c * y + tx and y to b * x + d * y + ty, and the formulas here follow from
 * that. The prepend methods multiply on the right, skew on the left.
 */
#include "plovettecustom/utils/MatrixUtil.h"

#include <cmath>

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

MatrixUtil::MatrixUtil() {
    throw AbstractClassError();
}

Matrix3D& MatrixUtil::convertTo3D(const Matrix& matrix, Matrix3D& result) {
    // The six writes below do not touch the z and w rows and columns, so these must come from the
    // identity.
    result.identity();
    result.at(0, 0) = matrix.a;
    result.at(1, 0) = matrix.b;
    result.at(0, 1) = matrix.c;
    result.at(1, 1) = matrix.d;
    result.at(0, 3) = matrix.tx;
    result.at(1, 3) = matrix.ty;
    return result;
}

Matrix& MatrixUtil::convertTo2D(const Matrix3D& matrix3D, Matrix& result) {
    // The inverse of convertTo3D for matrices it made; depth and perspective entries are dropped.
    result.setTo(matrix3D.at(0, 0), matrix3D.at(1, 0), matrix3D.at(0, 1), matrix3D.at(1, 1), matrix3D.at(0, 3),
                 matrix3D.at(1, 3));
    return result;
}

Point MatrixUtil::transformCoords(const Matrix& matrix, double x, double y) {
    return matrix.transformPoint(x, y);
}

Point MatrixUtil::transformPoint(const Matrix& matrix, const Point& point) {
    return matrix.transformPoint(point.x, point.y);
}

Vector3D MatrixUtil::transformCoords3D(const Matrix3D& matrix3D, double x, double y, double z) {
    // A fourth component of 1 makes the translation column count.
    return matrix3D.transformVector({x, y, z, 1});
}

Vector3D MatrixUtil::transformPoint3D(const Matrix3D& matrix3D, const Vector3D& point) {
    // The point's own w is ignored and taken as 1.
    return transformCoords3D(matrix3D, point.x, point.y, point.z);
}

void MatrixUtil::prependMatrix(Matrix& base, const Matrix& prep) {
    // All six results are computed before setTo runs, so base and prep may be the same object.
    base.setTo(base.a * prep.a + base.c * prep.b, base.b * prep.a + base.d * prep.b, base.a * prep.c + base.c * prep.d,
               base.b * prep.c + base.d * prep.d, base.tx + base.a * prep.tx + base.c * prep.ty,
               base.ty + base.b * prep.tx + base.d * prep.ty);
}

void MatrixUtil::prependTranslation(Matrix& matrix, double tx, double ty) {
    // The offset passes through the matrix first: with a = 2 and b = 0, a tx of 5 moves the result
    // by 10.
    matrix.tx += matrix.a * tx + matrix.c * ty;
    matrix.ty += matrix.b * tx + matrix.d * ty;
}

void MatrixUtil::prependScale(Matrix& matrix, double sx, double sy) {
    // The translation stays, because scaling about the origin leaves the origin in place.
    matrix.setTo(matrix.a * sx, matrix.b * sx, matrix.c * sy, matrix.d * sy, matrix.tx, matrix.ty);
}

void MatrixUtil::prependRotation(Matrix& matrix, double angle) {
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // The angle is in radians. A quarter turn on the identity gives a = 0, b = 1, c = -1, d = 0,
    // which takes (1, 0) to (0, 1).
    matrix.setTo(matrix.a * cosine + matrix.c * sine, matrix.b * cosine + matrix.d * sine,
                 matrix.c * cosine - matrix.a * sine, matrix.d * cosine - matrix.b * sine, matrix.tx, matrix.ty);
}

void MatrixUtil::prependSkew(Matrix& matrix, double skewX, double skewY) {
    const double sinX = std::sin(skewX);
    const double cosX = std::cos(skewX);
    const double sinY = std::sin(skewY);
    const double cosY = std::cos(skewY);
    // skewY tilts the x axis and skewX the y axis; with both equal this is prependRotation by that
    // angle.
    matrix.setTo(matrix.a * cosY + matrix.c * sinY, matrix.b * cosY + matrix.d * sinY,
                 matrix.c * cosX - matrix.a * sinX, matrix.d * cosX - matrix.b * sinX, matrix.tx, matrix.ty);
}

void MatrixUtil::skew(Matrix& matrix, double skewX, double skewY) {
    const double sinX = std::sin(skewX);
    const double cosX = std::cos(skewX);
    const double sinY = std::sin(skewY);
    const double cosY = std::cos(skewY);
    auto skewPair = [&](double& u, double& v) {
        // Both new values need the old u and v, so neither is stored until both are known.
        const double nu = u * cosY - v * sinX;
        const double nv = u * sinY + v * cosX;
        u = nu;
        v = nv;
    };
    skewPair(matrix.a, matrix.b);
    skewPair(matrix.c, matrix.d);
    // The translation is skewed as a point: with skewX 0 and skewY a quarter turn, (10, 0) goes to
    // (0, 10).
    skewPair(matrix.tx, matrix.ty);
}

}  // namespace tl
