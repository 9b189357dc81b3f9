/*
 * Composes, inverts and applies the 2D and 4 x 4 transforms. Both kinds act on column vectors, so
 * the matrix applied later stands on the left of a product. Results are built in temporaries and
 * assigned at the end, which lets a matrix be combined with itself.
 */
#include "plovettecustom/geom/Geometry.h"

#include <cmath>
#include <utility>

namespace tl {
namespace {

Matrix3D MultiplyMatrices3D(const Matrix3D& left, const Matrix3D& right) {
    Matrix3D product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += left.at(row, k) * right.at(k, column);
            }
            product.at(row, column) = sum;
        }
    }
    return product;
}

}  // namespace

void Matrix::concat(const Matrix& next) {
    const double na = next.a * a + next.c * b;
    const double nb = next.b * a + next.d * b;
    const double nc = next.a * c + next.c * d;
    const double nd = next.b * c + next.d * d;
    // The old translation goes through the next matrix as well: tx = 10 followed by a scale of 2
    // gives 20.
    const double ntx = next.a * tx + next.c * ty + next.tx;
    const double nty = next.b * tx + next.d * ty + next.ty;
    setTo(na, nb, nc, nd, ntx, nty);
}

void Matrix::invert() {
    const double determinant = a * d - b * c;
    // Only an exact zero counts as singular; a tiny determinant still divides and gives very large
    // entries.
    if (determinant == 0) {
        setTo(1, 0, 0, 1, -tx, -ty);
        return;
    }
    const double na = d / determinant;
    const double nb = -b / determinant;
    const double nc = -c / determinant;
    const double nd = a / determinant;
    // The translation is undone in the inverted axes: a = 2 and tx = 10 give na = 0.5 and ntx =
    // -5, so 3 goes to 16 and back to 3.
    const double ntx = -(na * tx + nc * ty);
    const double nty = -(nb * tx + nd * ty);
    setTo(na, nb, nc, nd, ntx, nty);
}

void Matrix3D::append(const Matrix3D& next) {
    *this = MultiplyMatrices3D(next, *this);
}

void Matrix3D::prepend(const Matrix3D& previous) {
    *this = MultiplyMatrices3D(*this, previous);
}

bool Matrix3D::invert() {
    // Gauss-Jordan elimination with partial pivoting on a copy.
    std::array<double, 16> work = m;
    // Starts as the identity and receives the same row operations as the working copy, so it holds
    // the inverse once that copy is the identity.
    std::array<double, 16> inverse = Matrix3D().m;
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row) {
            // The largest entry at or below the diagonal becomes the divisor, which limits
            // rounding errors and avoids a zero that a row swap can cure.
            if (std::abs(work[row * 4 + column]) > std::abs(work[pivot * 4 + column])) {
                pivot = row;
            }
        }
        if (work[pivot * 4 + column] == 0) {
            return false;
        }
        if (pivot != column) {
            for (int k = 0; k < 4; ++k) {
                std::swap(work[pivot * 4 + k], work[column * 4 + k]);
                std::swap(inverse[pivot * 4 + k], inverse[column * 4 + k]);
            }
        }
        const double scale = 1 / work[column * 4 + column];
        for (int k = 0; k < 4; ++k) {
            work[column * 4 + k] *= scale;
            inverse[column * 4 + k] *= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == column) {
                continue;
            }
            // Read before the loop, since its first useful step overwrites this entry with zero.
            const double factor = work[row * 4 + column];
            for (int k = 0; k < 4; ++k) {
                work[row * 4 + k] -= factor * work[column * 4 + k];
                inverse[row * 4 + k] -= factor * inverse[column * 4 + k];
            }
        }
    }
    // Written only after every column had a pivot, so a failed inversion leaves the matrix as it
    // was.
    m = inverse;
    return true;
}

Vector3D Matrix3D::transformVector(const Vector3D& point) const {
    Vector3D result;
    result.x = at(0, 0) * point.x + at(0, 1) * point.y + at(0, 2) * point.z + at(0, 3);
    result.y = at(1, 0) * point.x + at(1, 1) * point.y + at(1, 2) * point.z + at(1, 3);
    result.z = at(2, 0) * point.x + at(2, 1) * point.y + at(2, 2) * point.z + at(2, 3);
    result.w = at(3, 0) * point.x + at(3, 1) * point.y + at(3, 2) * point.z + at(3, 3);
    return result;
}

void Matrix3D::copyColumnMajor(std::array<float, 16>& out) const {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Translation x, at row 0 and column 3, lands in out[12]; doubles are narrowed to
            // float here.
            out[column * 4 + row] = static_cast<float>(at(row, column));
        }
    }
}

}  // namespace tl
