/*
 * Turns a voxel's rotation code about the vertical axis by looking up a successor code once per
 * quarter turn. The table is filled on first use: each code becomes an integer matrix, is
 * multiplied by a quarter turn about Y and is read back as a code. A fixed chain then replaces the
 * entries of the upright codes. Different codes can describe the same orientation, so the
 * read-back settles on one of them.
 */
#include "client/utils/voxel/prefabs/VoxelRotationTurns.h"

#include <array>
#include <cmath>

namespace tl {
namespace {

using TurnMatrix = std::array<std::array<int32_t, 3>, 3>;

constexpr int32_t QUARTER_TURNS = 4;
constexpr int32_t TURN_X_STEP = 16;
constexpr int32_t TURN_Y_STEP = 4;
constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159265358979323846;

// Sine and cosine of 0, 90, 180 and 270 degrees, exactly.
constexpr int32_t QUARTER_SIN[QUARTER_TURNS] = {0, 1, 0, -1};
constexpr int32_t QUARTER_COS[QUARTER_TURNS] = {1, 0, -1, 0};

// The upright orientations keep the codes that stored prefabs were turned with; an exact split would give 12 for
// the three-quarter turn.
constexpr std::array<std::array<int32_t, 2>, 4> UPRIGHT_CHAIN = {{{0, 4}, {4, 34}, {34, 31}, {31, 0}}};

TurnMatrix Multiply(const TurnMatrix& a, const TurnMatrix& b) {
    TurnMatrix out{};
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            for (int32_t k = 0; k < 3; ++k) {
                out[row][column] += a[row][k] * b[k][column];
            }
        }
    }
    return out;
}

TurnMatrix AboutX(int32_t quarters) {
    const int32_t s = QUARTER_SIN[quarters];
    const int32_t c = QUARTER_COS[quarters];
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

TurnMatrix AboutY(int32_t quarters) {
    const int32_t s = QUARTER_SIN[quarters];
    const int32_t c = QUARTER_COS[quarters];
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

TurnMatrix AboutZ(int32_t quarters) {
    const int32_t s = QUARTER_SIN[quarters];
    const int32_t c = QUARTER_COS[quarters];
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

/// Code 16a + 4b + d: a quarter turns about X, then b about Y, then d about Z, about the fixed axes.
TurnMatrix MatrixOfCode(int32_t code) {
    // Code 34, for example, splits into a = 2, b = 0 and d = 2.
    const int32_t a = code / TURN_X_STEP;
    const int32_t b = (code / TURN_Y_STEP) % QUARTER_TURNS;
    const int32_t d = code % QUARTER_TURNS;
    return Multiply(AboutZ(d), Multiply(AboutY(b), AboutX(a)));
}

/// An angle of an exact quarter-turn matrix, in quarter turns 0 to 3.
int32_t QuartersOf(double y, double x) {
    const double degrees = std::atan2(y, x) * DEGREES_PER_RADIAN;
    const auto quarters = static_cast<int32_t>(std::lround(degrees / 90));
    return (quarters % QUARTER_TURNS + QUARTER_TURNS) % QUARTER_TURNS;
}

int32_t CodeOfMatrix(const TurnMatrix& m) {
    // When the Y turn is one or three quarters, both arguments are 0 and atan2 gives 0. The X turn
    // then counts as none and az takes up the whole remaining turn.
    const int32_t ax = QuartersOf(m[2][1], m[2][2]);
    const double horizontal = std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0]);
    // horizontal is not negative, so ay comes out as 0, 1 or 3. A half turn about Y, code 8, is
    // therefore read back as half turns about X and Z: 16 * 2 + 2 = 34.
    const int32_t ay = QuartersOf(-m[2][0], horizontal);
    const int32_t sx = QUARTER_SIN[ax];
    const int32_t cx = QUARTER_COS[ax];
    const int32_t az = QuartersOf(sx * m[0][2] - cx * m[0][1], cx * m[1][1] - sx * m[1][2]);
    return TURN_X_STEP * ax + TURN_Y_STEP * ay + az;
}

std::array<int32_t, VoxelRotationTurns::ROTATION_CODES> BuildQuarterTurnTable() {
    std::array<int32_t, VoxelRotationTurns::ROTATION_CODES> table{};
    const TurnMatrix quarter = AboutY(1);
    for (int32_t code = 0; code < VoxelRotationTurns::ROTATION_CODES; ++code) {
        // The quarter turn stands on the left, so it acts after the code's own turns and about the
        // fixed vertical axis.
        table[code] = CodeOfMatrix(Multiply(quarter, MatrixOfCode(code)));
    }
    // This must follow the loop, which would otherwise write over these four entries.
    for (const auto& [from, to] : UPRIGHT_CHAIN) {
        table[from] = to;
    }
    return table;
}

const std::array<int32_t, VoxelRotationTurns::ROTATION_CODES>& QuarterTurnTable() {
    static const auto table = BuildQuarterTurnTable();
    return table;
}

}  // namespace

int32_t VoxelRotationTurns::Turn(int32_t code, int32_t quarterTurns) {
    // Codes outside the table come back unchanged, which keeps the lookup within bounds.
    if (code < 0 || code >= ROTATION_CODES) {
        return code;
    }
    // Turn(4, -1) makes three steps, 4 to 34 to 31 to 0, which equals one step back.
    const int32_t turns = (quarterTurns % QUARTER_TURNS + QUARTER_TURNS) % QUARTER_TURNS;
    for (int32_t i = 0; i < turns; ++i) {
        code = QuarterTurnTable()[code];
    }
    return code;
}

}  // namespace tl
