#pragma once

#include <cstdint>
#include <vector>

namespace tl {

class Bitmap;

/// A generator of improved gradient noise summed over octaves, seeded so that one seed gives one landscape on every
/// client. All arithmetic is in 64-bit reals.
class PerlinCustom final {
public:
    static constexpr int32_t MAX_OCTAVES = 10;
    /// The frequency of each octave.
    static constexpr int32_t POWERS_OF_TWO[MAX_OCTAVES] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    static constexpr double BASE_FACTOR = 0.015625;

    explicit PerlinCustom(double seed = 123, int32_t octaves = 4, double persistence = 0.5);

    /// The octave sum at a point, nominally 0 to 1.
    double noise(double x, double y = 1, double z = 1) const;
    /// Draws the noise as an opaque grey picture, one sample every 1/64 from the start point.
    void fill(Bitmap& bitmap, double x = 0, double y = 0, double z = 0) const;

    int32_t octaves() const { return mOctaves; }
    /// Both setters build the octaves' frequencies and weights again.
    void setOctaves(int32_t octaves);
    double persistence() const { return mPersistence; }
    void setPersistence(double persistence);
    void Dispose();

    /// One octave of improved noise, -1 to 1.
    static double ImprovedNoise(double x, double y, double z);

    double xOffset() const { return mXoffset; }
    double yOffset() const { return mYoffset; }
    double zOffset() const { return mZoffset; }

private:
    void seedOffset();
    void OctaveFrequencyPersistence();
    double OctaveSum(double x, double y, double z) const;

    double mSeed;
    double mXoffset = 0;
    double mYoffset = 0;
    double mZoffset = 0;
    int32_t mOctaves;
    double mPersistence;
    std::vector<double> mOctaveFrequency;
    std::vector<double> mOctavePersistency;
    double mPersistencyMax = 1;
};

}  // namespace tl
