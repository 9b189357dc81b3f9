#pragma once

#include <array>

namespace tl {

/// A point of 2D space (y down).
struct Point {
    double x = 0;
    double y = 0;
};

/// A 3D point or direction; `w` is kept by the 4 x 4 transforms that do not divide by it.
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;
};

/// An axis-aligned rectangle of 2D space: its top-left corner and its size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    void setTo(double newX, double newY, double newWidth, double newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }
    /// Left and top edges inside, right and bottom edges outside.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const Rectangle&) const = default;
};

/// A 2D affine matrix: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    void identity() { *this = Matrix(); }
    void setTo(double na, double nb, double nc, double nd, double ntx, double nty) {
        a = na;
        b = nb;
        c = nc;
        d = nd;
        tx = ntx;
        ty = nty;
    }
    /// This matrix followed by `next`: points go through this one first.
    void concat(const Matrix& next);
    /// The inverse; a singular matrix becomes the identity with its translation negated.
    void invert();
    Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    bool operator==(const Matrix&) const = default;
};

/// A 4 x 4 matrix acting on column vectors (x, y, z, 1), stored row by row: `m[row * 4 + column]`.
struct Matrix3D {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double at(int row, int column) const { return m[row * 4 + column]; }
    double& at(int row, int column) { return m[row * 4 + column]; }
    void identity() { *this = Matrix3D(); }
    /// This matrix followed by `next`: next × this.
    void append(const Matrix3D& next);
    /// `previous` followed by this matrix: this × previous.
    void prepend(const Matrix3D& previous);
    /// The inverse; a singular matrix is left unchanged and false is returned.
    bool invert();
    Vector3D transformVector(const Vector3D& point) const;
    /// The values column by column, as the GPU takes them.
    void copyColumnMajor(std::array<float, 16>& out) const;
};

}  // namespace tl
