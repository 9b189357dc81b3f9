#pragma once

#include <cstdint>
#include <vector>

namespace tl {
class Chunk;
}

namespace tl::test {

/// A copy of the chunk builder kept as it stood, reading the padded copy cell by cell and handing its faces to a
/// kept copy of the joiner (`ReferenceQuadJoiner`) and to the same meshes, so that every change made to the builder
/// or the joiner for speed is held to the same meshes, vertex by vertex. Answers the cells that a ray can hit, which
/// the builder keeps in the chunk.
std::vector<int32_t> BuildReferenceGeometry(Chunk& chunk);

}  // namespace tl::test
