/*
 * Produces seeded gradient noise summed over several octaves, as single values or as a grey
 * bitmap. The seed yields an offset for each axis, which moves the sampled region so that seeds
 * give different patterns. The octave count and persistence are turned into tables of frequencies
 * and weights, and these must be rebuilt whenever either setting changes. Both noise and fill add
 * the offsets, sum the octaves and scale the sum by the reciprocal of the total weight.
 */
#include "client/utils/voxel/terrain/PerlinCustom.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

// The reference permutation of improved noise.
constexpr int32_t PERLIN_PERMUTATION[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
};

constexpr double PERLIN_MULTIPLIER = 16807;
constexpr double PERLIN_MODULUS = 2147483647;
constexpr int32_t PERLIN_GREY_SCALE = 128;
constexpr uint32_t PERLIN_OPAQUE = 0xFF000000u;

// The mask wraps the index, since a hash plus a cell coordinate plus one can reach 511 while the
// table has 256 entries.
int32_t PerlinTable(int32_t index) {
    return PERLIN_PERMUTATION[index & 255];
}

double PerlinFade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double PerlinLerp(double t, double a, double b) {
    return a + t * (b - a);
}

// The low four bits of the hash pick a direction along two of the axes, and the result is its dot
// product with (x, y, z). Hash 9, for example, gives -y + z.
double PerlinGradient(int32_t hash, double x, double y, double z) {
    const int32_t h = hash & 15;
    const double a = h < 8 ? x : y;
    const double b = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -a : a) + ((h & 2) ? -b : b);
}

// The product stays below 2 to the power 53 for states within the modulus, so the double holds it
// exactly. A state of 0 stays 0.
double PerlinStep(double state) {
    return std::fmod(state * PERLIN_MULTIPLIER, PERLIN_MODULUS);
}

}  // namespace

PerlinCustom::PerlinCustom(double seed, int32_t octaves, double persistence)
    : mSeed(ToInt32(seed)), mOctaves(std::clamp(octaves, 0, MAX_OCTAVES)), mPersistence(persistence) {
    // The second call overwrites the offsets of the first but starts from the state it left.
    // Dropping one would change the noise of nearly every seed.
    seedOffset();
    seedOffset();
    OctaveFrequencyPersistence();
}

void PerlinCustom::setOctaves(int32_t octaves) {
    // The octave number indexes POWERS_OF_TWO, so the count is held to MAX_OCTAVES.
    mOctaves = std::clamp(octaves, 0, MAX_OCTAVES);
    OctaveFrequencyPersistence();
}

void PerlinCustom::setPersistence(double persistence) {
    mPersistence = persistence;
    OctaveFrequencyPersistence();
}

// Each offset is the state that the next step then stores in mSeed. Counting states from the seed,
// the first call gives offsets 2, 3 and 4, and the second 5, 6 and 7.
void PerlinCustom::seedOffset() {
    mSeed = PerlinStep(mSeed);
    mXoffset = PerlinStep(mSeed);
    mSeed = PerlinStep(mSeed);
    mYoffset = PerlinStep(mSeed);
    mSeed = PerlinStep(mSeed);
    mZoffset = PerlinStep(mSeed);
}

void PerlinCustom::OctaveFrequencyPersistence() {
    mOctaveFrequency.assign(static_cast<size_t>(mOctaves), 0);
    mOctavePersistency.assign(static_cast<size_t>(mOctaves), 0);
    double sum = 0;
    for (int32_t i = 0; i < mOctaves; ++i) {
        mOctaveFrequency[i] = POWERS_OF_TWO[i];
        mOctavePersistency[i] = std::pow(mPersistence, i);
        sum += mOctavePersistency[i];
    }
    // Scales the weighted sum back to the range of one octave: persistence 0.5 with four octaves
    // sums to 1.875, a factor of about 0.533.
    mPersistencyMax = 1 / sum;
}

double PerlinCustom::ImprovedNoise(double x, double y, double z) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const double fz = std::floor(z);
    // The pattern repeats every 256 cells. Masking the floored value also maps negative cells into
    // 0 to 255: -1 becomes 255.
    const int32_t X = ToInt32(fx) & 255;
    const int32_t Y = ToInt32(fy) & 255;
    const int32_t Z = ToInt32(fz) & 255;
    x -= fx;
    y -= fy;
    z -= fz;
    const double u = PerlinFade(x);
    const double v = PerlinFade(y);
    const double w = PerlinFade(z);
    // Hashes the corners one axis at a time: A and B stand for the two x sides, the second letter
    // for the y side, and adding 1 to the index later gives the far z side.
    const int32_t A = PerlinTable(X) + Y;
    const int32_t AA = PerlinTable(A) + Z;
    const int32_t AB = PerlinTable(A + 1) + Z;
    const int32_t B = PerlinTable(X + 1) + Y;
    const int32_t BA = PerlinTable(B) + Z;
    const int32_t BB = PerlinTable(B + 1) + Z;
    // Each corner's gradient takes the position relative to that corner, hence the - 1 terms. At
    // whole-number coordinates the result is 0.
    const double near = PerlinLerp(
        v, PerlinLerp(u, PerlinGradient(PerlinTable(AA), x, y, z), PerlinGradient(PerlinTable(BA), x - 1, y, z)),
        PerlinLerp(u, PerlinGradient(PerlinTable(AB), x, y - 1, z), PerlinGradient(PerlinTable(BB), x - 1, y - 1, z)));
    const double far = PerlinLerp(v,
                                  PerlinLerp(u, PerlinGradient(PerlinTable(AA + 1), x, y, z - 1),
                                             PerlinGradient(PerlinTable(BA + 1), x - 1, y, z - 1)),
                                  PerlinLerp(u, PerlinGradient(PerlinTable(AB + 1), x, y - 1, z - 1),
                                             PerlinGradient(PerlinTable(BB + 1), x - 1, y - 1, z - 1)));
    return PerlinLerp(w, near, far);
}

double PerlinCustom::OctaveSum(double x, double y, double z) const {
    double sum = 0;
    for (int32_t i = 0; i < mOctaves; ++i) {
        const double frequency = mOctaveFrequency[i];
        sum += mOctavePersistency[i] * ImprovedNoise(x * frequency, y * frequency, z * frequency);
    }
    return sum;
}

// Maps a scaled sum of -1 to 1 onto 0 to 1, so a sum of 0 gives 0.5.
double PerlinCustom::noise(double x, double y, double z) const {
    return (OctaveSum(x + mXoffset, y + mYoffset, z + mZoffset) * mPersistencyMax + 1) * 0.5;
}

void PerlinCustom::fill(Bitmap& bitmap, double x, double y, double z) const {
    // Coordinates are scaled by BASE_FACTOR here but not in noise, so the first pixel matches
    // noise at x, y and z multiplied by that factor.
    const double startX = x * BASE_FACTOR + mXoffset;
    double sampleY = y * BASE_FACTOR + mYoffset;
    const double sampleZ = z * BASE_FACTOR + mZoffset;
    for (int32_t row = 0; row < bitmap.height(); ++row) {
        double sampleX = startX;
        for (int32_t column = 0; column < bitmap.width(); ++column) {
            // A scaled sum of 0 gives grey 128, and 1 gives 256, which the clamp brings down to
            // 255.
            const int32_t grey = std::clamp(
                ToInt32((OctaveSum(sampleX, sampleY, sampleZ) * mPersistencyMax + 1) * PERLIN_GREY_SCALE), 0, 255);
            // The multiplication copies the grey into all three colour channels: 0x80 becomes
            // 0x808080.
            bitmap.setPixel32(column, row, PERLIN_OPAQUE | (static_cast<uint32_t>(grey) * 0x010101u));
            sampleX += BASE_FACTOR;
        }
        sampleY += BASE_FACTOR;
    }
}

// With no octaves left, OctaveSum gives 0 without touching the emptied tables; setOctaves fills
// them again.
void PerlinCustom::Dispose() {
    mOctaveFrequency = {};
    mOctavePersistency = {};
    mOctaves = 0;
}

}  // namespace tl
