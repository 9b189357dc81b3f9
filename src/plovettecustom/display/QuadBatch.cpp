/*
 * Collects quads that share texture, smoothing, tinting and blend mode into one vertex store and
 * draws them with a single call. Callers ask `isStateChange` before adding, since the adding
 * methods take the state from the first quad and do not check later ones. Adding transforms
 * vertices into the store and notes the changed range; the next draw uploads that range and binds
 * buffers, program and texture. In the mode that keeps unchanged quads, vertices live as floats in
 * `mFrameVertices`, and a quad added again at the same place with the same input is neither copied
 * nor uploaded. `compile` flattens a display tree into a list of such batches.
 */
#include "plovettecustom/display/QuadBatch.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "base/ClassOf.h"
#include "fmt/format.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/ShaderLibrary.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/filters/FragmentFilter.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {
namespace {

constexpr int32_t VERTICES_PER_QUAD = 4;
// Two triangles share an edge, so four vertices are named by six indices.
constexpr int32_t INDICES_PER_QUAD = 6;
constexpr int32_t FIRST_GROWN_CAPACITY = 16;
constexpr int32_t SMALL_CAPACITY = 8;
/// Vertices go up to the GPU this many at a time, made floats in one array that every batch shares.
constexpr int32_t UPLOAD_CHUNK_VERTICES = 512;

// One bit per property, so a set of properties adds up to one number that no other set gives:
// tinted and repeating is 1 + 4 = 5.
constexpr uint32_t PROGRAM_TINTED = 1;
constexpr uint32_t PROGRAM_MIPMAPS = 2;
constexpr uint32_t PROGRAM_REPEAT = 4;
constexpr uint32_t PROGRAM_SMOOTHING_NONE = 8;
constexpr uint32_t PROGRAM_SMOOTHING_TRILINEAR = 16;
constexpr uint32_t PROGRAM_FORMAT_COMPRESSED = 32;
constexpr uint32_t PROGRAM_FORMAT_COMPRESSED_ALPHA = 64;

/// The index list shared by every batch: two triangles a quad, extended as capacities grow, never shrunk.
std::vector<uint16_t>& SharedQuadIndices() {
    static auto* indices = new std::vector<uint16_t>();
    return *indices;
}

// Continues from the quads already listed, so a smaller capacity adds nothing. Quad 1 starts at
// vertex 4 and gets 4, 5, 6 and 5, 7, 6. The indices have 16 bits, which reach vertex 65535: the
// capacity limit must not pass 16384 quads.
void ExtendSharedQuadIndices(int32_t capacity) {
    std::vector<uint16_t>& indices = SharedQuadIndices();
    for (auto quad = static_cast<int32_t>(indices.size() / INDICES_PER_QUAD); quad < capacity; ++quad) {
        const auto first = static_cast<uint16_t>(quad * VERTICES_PER_QUAD);
        indices.insert(indices.end(), {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                                       static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 3),
                                       static_cast<uint16_t>(first + 2)});
    }
}

/// Uploads a run of a store's vertices into the same place of a buffer, as the floats of its doubles.
void UploadVertices(GpuVertexBuffer& buffer, const VertexData& data, int32_t firstVertex, int32_t count) {
    constexpr size_t perVertex = VertexData::ELEMENTS_PER_VERTEX;
    // One static array avoids an allocation per upload, so uploads must not overlap on several
    // threads. 1200 vertices go up as 512, 512 and 176.
    static std::array<float, UPLOAD_CHUNK_VERTICES * perVertex> chunk;
    for (int32_t done = 0; done < count; done += UPLOAD_CHUNK_VERTICES) {
        const int32_t vertices = std::min(UPLOAD_CHUNK_VERTICES, count - done);
        const auto first =
            data.rawData.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(firstVertex + done) * perVertex);
        const size_t values = static_cast<size_t>(vertices) * perVertex;
        std::transform(first, first + static_cast<ptrdiff_t>(values), chunk.begin(),
                       [](double value) { return static_cast<float>(value); });
        buffer.uploadFromFloats(std::span<const float>(chunk.data(), values), firstVertex + done, vertices);
    }
}

/// Uploads a run of floats kept as they go up into the same place of a buffer.
void UploadVertices(GpuVertexBuffer& buffer, const std::vector<float>& vertices, int32_t firstVertex, int32_t count) {
    constexpr size_t perVertex = VertexData::ELEMENTS_PER_VERTEX;
    // These values are floats already and go up straight from the store, without the chunk array.
    const std::span<const float> values(vertices.data() + static_cast<size_t>(firstVertex) * perVertex,
                                        static_cast<size_t>(count) * perVertex);
    buffer.uploadFromFloats(values, firstVertex, count);
}

/// One vertex at a time, worked out in doubles as a batch's own store would hold it.
VertexData& ScratchVertex() {
    // One shared vertex: its contents last until the next use, so a caller copies the result out
    // at once.
    static auto* scratch = new Ref<VertexData>(New<VertexData>(1));
    return **scratch;
}

bool IsLowGpuProfile() {
    const Ref<Plovette>& layer = Plovette::current();
    // Without a current layer the profile is unknown and counts as not low.
    if (!layer) {
        return false;
    }
    return layer->profile() == Plovette::BASELINE_PROP_NAME ||
           layer->profile() == Plovette::BASELINE_CONSTRAINED_PROP_NAME;
}

std::string_view EffectiveBlendMode(std::string_view given, const DisplayObject& object) {
    return given.empty() ? std::string_view(object.blendMode()) : given;
}

}  // namespace

QuadBatch::QuadBatch(bool tintByProfile) : mVertexData(New<VertexData>(0, true)) {
    // With forced tinting, tinted and untinted quads can share a batch instead of causing a state
    // change. The low profiles keep the distinction.
    pForceTinted = tintByProfile && !IsLowGpuProfile();
}

void QuadBatch::OnConstructed() {
    DisplayObject::OnConstructed();
    const Ref<Plovette>& layer = Plovette::current();
    // The listener is registered under the same two conditions that `dispose` checks to remove it.
    if (layer && Plovette::shouldHandleLostContext()) {
        layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
    }
}

// Builds the name under which a program is registered. Tinted with trilinear smoothing is 1 + 16 =
// 17, so the prefix is followed by hexadecimal 11. Smoothing and format values without a bit of
// their own leave their bits at 0.
const std::string& QuadBatch::programNameFor(bool textured, bool tinted, bool mipMapping, bool repeat,
                                             std::string_view smoothing, std::string_view format) {
    static const std::string untextured = UNTEXTURED_PROGRAM_NAME;
    if (!textured) {
        return untextured;
    }
    uint32_t bits = 0;
    bits |= tinted ? PROGRAM_TINTED : 0U;
    bits |= mipMapping ? PROGRAM_MIPMAPS : 0U;
    bits |= repeat ? PROGRAM_REPEAT : 0U;
    bits |= smoothing == "none" ? PROGRAM_SMOOTHING_NONE : 0U;
    bits |= smoothing == "trilinear" ? PROGRAM_SMOOTHING_TRILINEAR : 0U;
    bits |= format == "compressed" ? PROGRAM_FORMAT_COMPRESSED : 0U;
    bits |= format == COMPRESSED_ALPHA ? PROGRAM_FORMAT_COMPRESSED_ALPHA : 0U;
    // A map's entries do not move when others are added, so the returned reference stays valid.
    static auto* names = new std::map<uint32_t, std::string>();
    auto found = names->find(bits);
    if (found == names->end()) {
        found = names->emplace(bits, fmt::format("{}{:x}", TEXTURED_PROGRAM_PREFIX, bits)).first;
    }
    return found->second;
}

int32_t QuadBatch::capacity() const {
    // In this mode `mVertexData` holds no vertices, so the size comes from the float store.
    if (mKeepsUnchangedQuads) {
        return static_cast<int32_t>(mFrameVertices.size() / (VERTICES_PER_QUAD * VertexData::ELEMENTS_PER_VERTEX));
    }
    return mVertexData ? mVertexData->numVertices() / VERTICES_PER_QUAD : 0U;
}

// Resizes whichever store is in use. The present capacity returns early, even 0 on an empty batch;
// other values below 1 are refused, and large ones are cut to the maximum. Shrinking below the
// number of quads drops the last ones.
void QuadBatch::setCapacity(int32_t value) {
    if (value == capacity()) {
        return;
    }
    if (value <= 0) {
        throw ProgramError("Capacity must be > 0");
    }
    value = std::min(value, MAX_NUM_QUADS);
    pNumQuads = std::min(pNumQuads, value);
    // Growing keeps every quad's values, so that the runs written before still hold them.
    const bool keepsRuns = value > capacity() && mVertexData->revision() == mFollowedRevision;
    if (mKeepsUnchangedQuads) {
        mFrameVertices.resize(static_cast<size_t>(value) * VERTICES_PER_QUAD * VertexData::ELEMENTS_PER_VERTEX);
        // The float store has no revision of its own, so its change is announced on `mVertexData`,
        // whose revision stands for both stores.
        mVertexData->noteChanged();
    } else {
        mVertexData->setNumVertices(value * VERTICES_PER_QUAD);
    }
    if (keepsRuns) {
        // Taking over the new revision keeps `followOtherWrites` from discarding runs that are
        // still good. After shrinking it is left to differ, and the runs are dropped.
        mFollowedRevision = mVertexData->revision();
    }
    mNumberOfIndices = value * INDICES_PER_QUAD;
    ExtendSharedQuadIndices(value);
    // The GPU buffers were made for the old capacity; the next draw makes new ones and fills them
    // completely.
    destroyBuffers();
    mSyncRequired = true;
}

void QuadBatch::expand() {
    const int32_t current = capacity();
    if (current >= MAX_NUM_QUADS) {
        throw ProgramError("Exceeded maximum number of quads!");
    }
    // Starts at 16 and then doubles: 0, 16, 32, 64. Doubling keeps the number of reallocations low
    // while quads are added one by one.
    setCapacity(current < SMALL_CAPACITY ? FIRST_GROWN_CAPACITY : current * 2);
}

bool QuadBatch::premultipliedAlpha() const {
    return mVertexData && mVertexData->premultipliedAlpha();
}

void QuadBatch::setPremultipliedAlpha(bool value) {
    if (mVertexData) {
        mVertexData->setPremultipliedAlpha(value);
    }
}

// Appends one quad, transformed by the given matrix or, without one, by the quad's own. The quad's
// alpha is multiplied in here, so `parentAlpha` must not contain it already.
void QuadBatch::addQuad(Quad& quad, double parentAlpha, const Ref<Texture>& texture, std::string_view smoothing,
                        const Matrix* modelViewMatrix, std::string_view blendMode) {
    const Matrix& matrix = modelViewMatrix != nullptr ? *modelViewMatrix : quad.transformationMatrix();
    const double alpha = parentAlpha * quad.alpha();
    if (pNumQuads + 1 > capacity()) {
        expand();
    }
    // The first quad decides the state of the whole batch; later quads are taken to match it.
    if (pNumQuads == 0) {
        setBlendMode(EffectiveBlendMode(blendMode, quad));
        pTexture = texture;
        pTinted = pForceTinted || quad.tinted || parentAlpha != 1;
        setSmoothing(smoothing);
        mVertexData->setPremultipliedAlpha(quad.premultipliedAlpha());
    }
    // Fetched before the comparison because an image refreshes its adjusted copy here; comparing
    // first would look at an outdated revision.
    const VertexData* source = quad.drawnVertexData();
    if (!keepsRun(source, 1, matrix, alpha)) {
        const int32_t vertexID = pNumQuads * VERTICES_PER_QUAD;
        if (mKeepsUnchangedQuads) {
            if (source != nullptr) {
                writeFrameVertices(*source, std::min(source->numVertices(), VERTICES_PER_QUAD), vertexID, matrix,
                                   alpha);
            }
        } else {
            quad.copyVertexDataTransformedTo(*mVertexData, vertexID, &matrix);
            if (alpha != 1) {
                mVertexData->scaleAlpha(vertexID, alpha, VERTICES_PER_QUAD);
            }
        }
        // Must come before the count goes up, because the run is recorded as starting at
        // `pNumQuads`.
        noteRunWritten(source, 1, matrix, alpha);
    }
    mSyncRequired = true;
    ++pNumQuads;
}

void QuadBatch::addImage(Image& image, double parentAlpha, const Matrix* modelViewMatrix, std::string_view blendMode) {
    addQuad(image, parentAlpha, image.texture(), image.smoothing(), modelViewMatrix, blendMode);
}

// Appends all quads of another batch as one run, grown to the exact size needed. As with
// `addQuad`, the other batch's own alpha is multiplied in here.
void QuadBatch::addQuadBatch(QuadBatch& quadBatch, double parentAlpha, const Matrix* modelViewMatrix,
                             std::string_view blendMode) {
    const Matrix& matrix = modelViewMatrix != nullptr ? *modelViewMatrix : quadBatch.transformationMatrix();
    const double alpha = parentAlpha * quadBatch.alpha();
    const int32_t added = quadBatch.pNumQuads;
    // Such a batch has its vertices in the float store, while the copy below reads `mVertexData`.
    if (quadBatch.mKeepsUnchangedQuads) {
        throw ProgramError("A batch refilled every frame is not added to another");
    }
    if (pNumQuads + added > capacity()) {
        setCapacity(pNumQuads + added);
    }
    if (pNumQuads == 0) {
        setBlendMode(EffectiveBlendMode(blendMode, quadBatch));
        pTexture = quadBatch.pTexture;
        mSmoothing = quadBatch.mSmoothing;
        pTinted = pForceTinted || quadBatch.pTinted || parentAlpha != 1;
        mVertexData->setPremultipliedAlpha(quadBatch.premultipliedAlpha(), false);
    }
    const VertexData* source = quadBatch.mVertexData.get();
    if (added > 0 && !keepsRun(source, added, matrix, alpha)) {
        const int32_t vertexID = pNumQuads * VERTICES_PER_QUAD;
        if (mKeepsUnchangedQuads) {
            writeFrameVertices(*source, added * VERTICES_PER_QUAD, vertexID, matrix, alpha);
        } else {
            quadBatch.mVertexData->copyTransformedTo(*mVertexData, vertexID, &matrix, 0, added * VERTICES_PER_QUAD);
            if (alpha != 1) {
                mVertexData->scaleAlpha(vertexID, alpha, added * VERTICES_PER_QUAD);
            }
        }
        noteRunWritten(source, added, matrix, alpha);
    }
    mSyncRequired = true;
    pNumQuads += added;
}

// Moves the vertices between the two stores and forgets the runs, which described the store left
// behind. The capacity is read first, because `capacity` looks at the flag that changes below.
void QuadBatch::setKeepsUnchangedQuads(bool value) {
    if (value != mKeepsUnchangedQuads && mVertexData) {
        const int32_t quads = capacity();
        std::vector<double>& doubles = mVertexData->rawData;
        if (value) {
            mFrameVertices.assign(doubles.begin(), doubles.end());
            mVertexData->setNumVertices(0);
            // Swapping with an empty vector releases the memory; clearing would keep it allocated.
            std::vector<double>().swap(doubles);
        } else {
            mVertexData->setNumVertices(quads * VERTICES_PER_QUAD);
            std::copy(mFrameVertices.begin(), mFrameVertices.end(), doubles.begin());
            std::vector<float>().swap(mFrameVertices);
        }
    }
    mKeepsUnchangedQuads = value;
    mRuns.clear();
    mRunStarts.clear();
}

void QuadBatch::writeFrameVertices(const VertexData& source, int32_t count, int32_t vertexID, const Matrix& matrix,
                                   double alpha) {
    // The batch's own store would have held the copy in doubles and scaled its alpha there: the same steps on one
    // vertex at a time give the very floats that went up from it.
    mVertexData->noteChanged();
    VertexData& vertex = ScratchVertex();
    // The scratch vertex takes on the batch's alpha mode first, so the copied colours end up in
    // the form the batch is drawn with.
    vertex.setPremultipliedAlpha(mVertexData->premultipliedAlpha(), false);
    constexpr size_t perVertex = VertexData::ELEMENTS_PER_VERTEX;
    float* destination = mFrameVertices.data() + static_cast<size_t>(vertexID) * perVertex;
    for (int32_t index = 0; index < count; ++index, destination += perVertex) {
        source.copyTransformedTo(vertex, 0, &matrix, index, 1);
        vertex.scaleAlpha(0, alpha);
        std::transform(vertex.rawData.begin(), vertex.rawData.end(), destination,
                       [](double value) { return static_cast<float>(value); });
    }
}

// Tells whether the place at `pNumQuads` already holds exactly what is about to be written. Runs
// outlive `reset` and `clean`, which only set the count back, so a batch refilled with the same
// quads in the same order finds them here. A true result lets the caller skip the copy, and with
// it the upload.
bool QuadBatch::keepsRun(const VertexData* source, int32_t count, const Matrix& matrix, double alpha) {
    followOtherWrites();
    const auto first = static_cast<size_t>(pNumQuads);
    // A null source never matches, which is also how a discarded run is marked.
    if (!mKeepsUnchangedQuads || source == nullptr || first >= mRuns.size()) {
        return false;
    }
    const QuadRun& run = mRuns[first];
    // The revision catches a source whose vertices changed while its address stayed the same.
    return run.source == source && run.revision == source->revision() && run.count == count && run.alpha == alpha &&
           run.matrix == matrix;
}

// Records a run just written at `pNumQuads`: widens the range to upload, accepts the store's
// revision as the batch's own doing and, in the keeping mode, remembers the input for `keepsRun`.
void QuadBatch::noteRunWritten(const VertexData* source, int32_t count, const Matrix& matrix, double alpha) {
    const int32_t first = pNumQuads;
    const int32_t end = first + count;
    // A start at or past the end means an empty range. Otherwise the range becomes one span over
    // both: quad 2 gives vertices 8 to 12, and quad 5 after it gives 8 to 24, with the quads
    // between included.
    if (mChangedFrom >= mChangedTo) {
        mChangedFrom = first * VERTICES_PER_QUAD;
        mChangedTo = end * VERTICES_PER_QUAD;
    } else {
        mChangedFrom = std::min(mChangedFrom, first * VERTICES_PER_QUAD);
        mChangedTo = std::max(mChangedTo, end * VERTICES_PER_QUAD);
    }
    mFollowedRevision = mVertexData->revision();
    if (!mKeepsUnchangedQuads) {
        return;
    }
    if (mRuns.size() < static_cast<size_t>(end)) {
        mRuns.resize(static_cast<size_t>(end));
        // -1 marks a quad that no run has covered yet.
        mRunStarts.resize(static_cast<size_t>(end), -1);
    }
    for (int32_t quad = first; quad < end; ++quad) {
        // A run that loses one of its quads to this one no longer holds what it wrote.
        const int32_t start = mRunStarts[static_cast<size_t>(quad)];
        // Example: a run of three quads starts at 0, then a single quad is written at 1. Quad 1
        // still names start 0, so the run at 0 is discarded. A run with the same start needs no
        // mark, as it is replaced below.
        if (start >= 0 && start != first) {
            mRuns[static_cast<size_t>(start)].source = nullptr;
        }
        mRunStarts[static_cast<size_t>(quad)] = first;
    }
    mRuns[static_cast<size_t>(first)] = QuadRun{source, source ? source->revision() : 0, count, matrix, alpha};
}

// A revision that `noteRunWritten` did not record means that the store was changed in another way.
// Which vertices changed is not known, so everything is uploaded and no run is trusted.
void QuadBatch::followOtherWrites() {
    if (mVertexData->revision() == mFollowedRevision) {
        return;
    }
    mFollowedRevision = mVertexData->revision();
    mUploadAll = true;
    for (QuadRun& run : mRuns) {
        run.source = nullptr;
    }
}

// Tells whether quads with this state need another batch. An empty batch accepts anything, as it
// takes its state from what is added first.
bool QuadBatch::isStateChange(bool tinted, double parentAlpha, const Ref<Texture>& texture, std::string_view smoothing,
                              std::string_view blendMode, int32_t numQuads) const {
    if (pNumQuads == 0) {
        return false;
    }
    // Counts the quads to come as well, so a group is not split over two batches.
    if (pNumQuads + numQuads > MAX_NUM_QUADS) {
        return true;
    }
    // Tinting is left out here: untextured quads are drawn with their vertex colours in either
    // case.
    if (!pTexture && !texture) {
        return !RenderStateName::Same(blendMode, this->blendMode());
    }
    if (pTexture && texture) {
        // Most quads come with the very texture of the quads before them.
        const bool sameSampling = texture == pTexture || (pTexture->baseTexture() == texture->baseTexture() &&
                                                          pTexture->isRepeat == texture->isRepeat);
        // Textures that differ still match when they share a base texture and repeat setting, as
        // parts of one atlas do. The tint compared is the one the first quad would have set, so
        // forced tinting makes this test pass.
        return !sameSampling || !RenderStateName::Same(*mSmoothing, smoothing) ||
               pTinted != (pForceTinted || tinted || parentAlpha != 1) ||
               !RenderStateName::Same(blendMode, this->blendMode());
    }
    // One side has a texture and the other has none, which needs a different program.
    return true;
}

// Empties the batch for new contents with any state. Store, buffers and runs stay, so refilling
// needs no allocation and can recognise unchanged quads.
void QuadBatch::reset() {
    pNumQuads = 0;
    static const std::string& none = RenderStateName::Held({});
    pTexture = nullptr;
    mSmoothing = &none;
    mSyncRequired = true;
}

// Unlike `reset`, this leaves texture and smoothing in place.
void QuadBatch::clean() {
    pNumQuads = 0;
    mSyncRequired = true;
}

Ref<QuadBatch> QuadBatch::clone() {
    Ref<QuadBatch> copy = New<QuadBatch>(false);
    // Copies the used quads alone, so the clone's capacity equals its number of quads. The shared
    // index list need not grow for it, having been extended for this batch.
    copy->mVertexData = mVertexData->clone(0, pNumQuads * VERTICES_PER_QUAD);
    copy->pNumQuads = pNumQuads;
    copy->mNumberOfIndices = pNumQuads * INDICES_PER_QUAD;
    copy->pTinted = pTinted;
    copy->pTexture = pTexture;
    copy->mSmoothing = mSmoothing;
    copy->setBlendMode(blendMode());
    copy->setAlpha(alpha());
    copy->pForceTinted = pForceTinted;
    copy->mSyncRequired = true;
    return copy;
}

// Makes both buffers for the full capacity and uploads the whole store, so nothing remains pending
// afterwards. An empty capacity makes none; a missing context throws.
void QuadBatch::createBuffers() {
    destroyBuffers();
    if (!mVertexData || capacity() == 0) {
        return;
    }
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    const int32_t numVertices = capacity() * VERTICES_PER_QUAD;
    mVertexBuffer = context->createVertexBuffer(numVertices, VertexData::ELEMENTS_PER_VERTEX);
    mIndexBuffer = context->createIndexBuffer(mNumberOfIndices);
    if (!mVertexBuffer || !mIndexBuffer) {
        // The buffers are useful only as a pair. With both gone `renderCustom` skips the draw, and
        // a later one tries again.
        destroyBuffers();
        return;
    }
    const std::string label = "quad batch " + name + " of " + std::to_string(numVertices) + " vertices";
    mVertexBuffer->setLabel(label);
    mIndexBuffer->setLabel(label);
    uploadVertices(0, numVertices);
    followOtherWrites();
    // Cleared after `followOtherWrites`, which may have just raised it; the full upload above
    // covers those writes too.
    mUploadAll = false;
    mChangedFrom = 0;
    mChangedTo = 0;
    mIndexBuffer->uploadFromIndices(std::span<const uint16_t>(SharedQuadIndices().data(), mNumberOfIndices), 0,
                                    mNumberOfIndices);
    mSyncRequired = false;
}

void QuadBatch::syncBuffers() {
    // Missing or invalid buffers hold nothing to build on, so they are remade as a whole.
    // Otherwise the changed part is enough.
    if (!mVertexBuffer || !mVertexBuffer->isValid()) {
        createBuffers();
        return;
    }
    const auto [firstVertex, count] = takeChangedVertices(pNumQuads * VERTICES_PER_QUAD);
    uploadVertices(firstVertex, count);
    mSyncRequired = false;
}

std::pair<int32_t, int32_t> QuadBatch::takeChangedVertices(int32_t usedVertices) {
    // Batches refilled every frame mostly get the same quads again: only what was written anew goes up.
    followOtherWrites();
    // Example: vertices 8 to 40 changed and 24 are in use. The result is first vertex 8 and count
    // 16, and 24 to 40 stays noted for a later draw.
    const int32_t from = mUploadAll ? 0 : mChangedFrom;
    const int32_t to = mUploadAll ? usedVertices : std::min(mChangedTo, usedVertices);
    mUploadAll = false;
    // What was written past the quads drawn waits in the store until they are drawn.
    mChangedFrom = std::max(mChangedFrom, usedVertices);
    if (mChangedFrom >= mChangedTo) {
        mChangedFrom = 0;
        mChangedTo = 0;
    }
    // Nothing in use has changed; the count of 0 makes the upload that follows do nothing in the
    // double store and pass an empty run in the float store.
    if (from >= to) {
        return {0, 0};
    }
    return {from, to - from};
}

void QuadBatch::uploadVertices(int32_t firstVertex, int32_t count) {
    if (mKeepsUnchangedQuads) {
        UploadVertices(*mVertexBuffer, mFrameVertices, firstVertex, count);
    } else {
        UploadVertices(*mVertexBuffer, *mVertexData, firstVertex, count);
    }
}

void QuadBatch::destroyBuffers() {
    if (mVertexBuffer) {
        mVertexBuffer->dispose();
        mVertexBuffer = nullptr;
    }
    if (mIndexBuffer) {
        mIndexBuffer->dispose();
        mIndexBuffer = nullptr;
    }
}

// Finds the program by name and registers it on first use. Without a current layer the result is
// null and the caller draws nothing.
Ref<GpuProgram> QuadBatch::getProgram(bool tinted) {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer) {
        return nullptr;
    }
    const bool textured = static_cast<bool>(pTexture);
    const std::string& name = textured ? programNameFor(true, tinted, pTexture->hasMipMapping, pTexture->isRepeat,
                                                        smoothing(), pTexture->textureFormat)
                                       : programNameFor(false, false, false, false, {}, {});
    // Several names can share one shader source: mipmaps, repeat and smoothing alter the name,
    // while texture and tint alone choose the defines below.
    if (Ref<GpuProgram> program = layer->getProgram(name)) {
        return program;
    }
    std::optional<std::string_view> source = ShaderLibrary::Find(SHADER_NAME);
    if (!source) {
        throw ProgramError("The quad batch shader is not built in");
    }
    std::array<std::string_view, 2> defines{};
    size_t count = 0;
    if (textured) {
        defines[count++] = "TEXTURED";
    }
    if (textured && tinted) {
        defines[count++] = "TINTED";
    }
    return layer->registerProgramFromSource(name, *source, std::span<const std::string_view>(defines.data(), count));
}

// Draws the batch in one call with a finished matrix. `parentAlpha` goes in as a shader constant,
// so fading a whole batch does not touch its vertices. An empty blend mode stands for the batch's
// own.
void QuadBatch::renderCustom(const Matrix3D& mvpMatrix, double parentAlpha, std::string_view blendMode) {
    if (pNumQuads == 0) {
        return;
    }
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    if (mSyncRequired || !mVertexBuffer || !mVertexBuffer->isValid()) {
        syncBuffers();
    }
    if (!mVertexBuffer || !mIndexBuffer) {
        return;
    }
    Ref<GpuTexture> base = pTexture ? pTexture->baseTexture() : nullptr;
    if (pTexture && (!base || !base->isValid())) {
        return;  // its texture went with a lost context and has not been restored yet
    }
    // Vertices may be untinted while the batch is drawn faded; the alpha then still needs the
    // tinted program.
    const bool tintedDraw = pTinted || parentAlpha != 1;
    const bool premultiplied = premultipliedAlpha();
    const auto alpha = static_cast<float>(parentAlpha);
    // Premultiplied colours must fade together with their alpha: 0.5 gives (0.5, 0.5, 0.5, 0.5).
    // Otherwise the colour stays whole, as in (1, 1, 1, 0.5).
    const float channelFactor = premultiplied ? alpha : 1.0F;
    const std::array<float, 4> alphaConstant{channelFactor, channelFactor, channelFactor, alpha};
    RenderSupport::setBlendFactors(premultiplied, blendMode.empty() ? std::string_view(this->blendMode()) : blendMode);
    Ref<GpuProgram> program = getProgram(tintedDraw);
    if (!program) {
        return;
    }
    std::array<float, 16> matrixValues{};
    mvpMatrix.copyColumnMajor(matrixValues);
    context->setProgram(program);
    static const GpuUniformName alphaUniform("uAlpha");
    context->setProgramConstants(alphaUniform, alphaConstant);
    static const GpuUniformName mvpMatrixUniform("uMvpMatrix");
    context->setProgramConstants(mvpMatrixUniform, matrixValues);
    context->setVertexBufferAt(0, mVertexBuffer, VertexData::POSITION_OFFSET, VertexFormat::Float2);
    // Must agree with the defines in `getProgram`: a textured program without tint is drawn with
    // no colour attribute bound.
    const bool useColors = !pTexture || tintedDraw;
    if (useColors) {
        context->setVertexBufferAt(1, mVertexBuffer, VertexData::COLOR_OFFSET, VertexFormat::Float4);
    }
    if (pTexture) {
        context->setTextureAt(
            0, base, RenderSupport::getTextureSampling(pTexture->hasMipMapping, pTexture->isRepeat, smoothing()));
        context->setVertexBufferAt(2, mVertexBuffer, VertexData::TEXCOORD_OFFSET, VertexFormat::Float2);
    }
    // Two triangles per quad in use; the rest of the buffer is spare capacity and is not drawn.
    context->drawTriangles(mIndexBuffer, 0, pNumQuads * 2);
    // Unbinds what was bound above, so the next draw does not inherit this batch's texture or
    // attributes.
    if (pTexture) {
        context->setTextureAt(0, nullptr);
        context->setVertexBufferAt(2, nullptr);
    }
    if (useColors) {
        context->setVertexBufferAt(1, nullptr);
    }
    context->setVertexBufferAt(0, nullptr);
}

void QuadBatch::render(RenderSupport& support, double parentAlpha) {
    if (pNumQuads == 0) {
        return;
    }
    if (pBatchable) {
        support.batchQuadBatch(*this, parentAlpha);
        return;
    }
    // Quads collected so far lie beneath this batch, so they are drawn first to keep the order.
    support.finishQuadBatch();
    ++support.drawCount;
    renderCustom(support.mvpMatrix3D(), pAlpha * parentAlpha, support.blendMode());
}

// True means that nothing is left to do, which includes an empty batch. False leaves a batch that
// wants its own draw call to the caller.
bool QuadBatch::batchAsLeaf(RenderSupport& support, double parentAlpha) {
    if (pNumQuads == 0) {
        return true;
    }
    if (!pBatchable) {
        return false;
    }
    support.batchQuadBatch(*this, parentAlpha, &support.modelViewOf(*this));
    return true;
}

Rectangle QuadBatch::getBounds(DisplayObject* targetSpace) {
    if (!mVertexData) {
        return {};
    }
    const Matrix matrix = targetSpace == this ? Matrix() : getTransformationMatrix(targetSpace);
    return mVertexData->getBounds(&matrix, 0, pNumQuads * VERTICES_PER_QUAD);
}

Rectangle QuadBatch::getQuadBounds(int32_t quadID, const Matrix* transformationMatrix) {
    return mVertexData->getBounds(transformationMatrix, quadID * VERTICES_PER_QUAD, VERTICES_PER_QUAD);
}

void QuadBatch::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    const Ref<Plovette>& layer = Plovette::current();
    // The listener is removed first, so a restored context cannot reach a batch without a vertex
    // store.
    if (layer && Plovette::shouldHandleLostContext()) {
        layer->unregisterToContextLost(Ref<IContext3DRestoredListener>(this));
    }
    destroyBuffers();
    if (mVertexData) {
        mVertexData->dispose();
        mVertexData = nullptr;
    }
    mRuns.clear();
    mRunStarts.clear();
    std::vector<float>().swap(mFrameVertices);
    pNumQuads = 0;
    pTexture = nullptr;
    DisplayObject::dispose();
}

void QuadBatch::onContextRestored(const Ref<GpuContext>&) {
    // A batch that had no buffers is left alone; its first draw makes them.
    if (mVertexBuffer && mIndexBuffer) {
        createBuffers();
    }
}

void QuadBatch::transformQuad(int32_t quadID, const Matrix& matrix) {
    mVertexData->transformVertex(quadID * VERTICES_PER_QUAD, matrix, VERTICES_PER_QUAD);
    // Raising the flag makes the next draw call `syncBuffers`; without it a valid buffer would be
    // drawn as it is. The setters below raise it for the same reason.
    mSyncRequired = true;
}

uint32_t QuadBatch::getVertexColor(int32_t quadID, int32_t vertexID) const {
    // A quad's vertices lie together in the store: vertex 3 of quad 2 is number 2 * 4 + 3 = 11.
    return mVertexData->getColor(quadID * VERTICES_PER_QUAD + vertexID);
}

void QuadBatch::setVertexColor(int32_t quadID, int32_t vertexID, uint32_t color) {
    mVertexData->setColor(quadID * VERTICES_PER_QUAD + vertexID, color);
    mSyncRequired = true;
}

double QuadBatch::getVertexAlpha(int32_t quadID, int32_t vertexID) const {
    return mVertexData->getAlpha(quadID * VERTICES_PER_QUAD + vertexID);
}

void QuadBatch::setVertexAlpha(int32_t quadID, int32_t vertexID, double alpha) {
    mVertexData->setAlpha(quadID * VERTICES_PER_QUAD + vertexID, alpha);
    mSyncRequired = true;
}

uint32_t QuadBatch::getQuadColor(int32_t quadID) const {
    // Vertex 0 answers for the whole quad, which is exact as long as the four corners are alike.
    return mVertexData->getColor(quadID * VERTICES_PER_QUAD);
}

void QuadBatch::setQuadColor(int32_t quadID, uint32_t color) {
    for (int32_t vertex = 0; vertex < VERTICES_PER_QUAD; ++vertex) {
        mVertexData->setColor(quadID * VERTICES_PER_QUAD + vertex, color);
    }
    mSyncRequired = true;
}

double QuadBatch::getQuadAlpha(int32_t quadID) const {
    return mVertexData->getAlpha(quadID * VERTICES_PER_QUAD);
}

void QuadBatch::setQuadAlpha(int32_t quadID, double alpha) {
    for (int32_t vertex = 0; vertex < VERTICES_PER_QUAD; ++vertex) {
        mVertexData->setAlpha(quadID * VERTICES_PER_QUAD + vertex, alpha);
    }
    mSyncRequired = true;
}

void QuadBatch::setQuadsColor(uint32_t color) {
    mVertexData->setUniformColor(color);
    mSyncRequired = true;
}

void QuadBatch::setQuadsAlpha(double alpha) {
    mVertexData->setUniformAlpha(alpha);
    mSyncRequired = true;
}

// Overwrites one quad in place with the quad's own transformation and alpha. The batch's texture,
// tint and count stay as they are, so the new quad has to fit them.
void QuadBatch::setQuad(int32_t quadID, Quad& quad) {
    const int32_t vertexID = quadID * VERTICES_PER_QUAD;
    quad.copyVertexDataTransformedTo(*mVertexData, vertexID, &quad.transformationMatrix());
    if (quad.alpha() != 1) {
        mVertexData->scaleAlpha(vertexID, quad.alpha(), VERTICES_PER_QUAD);
    }
    mSyncRequired = true;
}

void QuadBatch::setQuadPosition(int32_t quadID, const Rectangle& rectangle) {
    const int32_t vertexID = quadID * VERTICES_PER_QUAD;
    // Follows the corner order of a quad: top left, top right, bottom left, bottom right.
    mVertexData->setPosition(vertexID, rectangle.x, rectangle.y);
    mVertexData->setPosition(vertexID + 1, rectangle.right(), rectangle.y);
    mVertexData->setPosition(vertexID + 2, rectangle.x, rectangle.bottom());
    mVertexData->setPosition(vertexID + 3, rectangle.right(), rectangle.bottom());
    mSyncRequired = true;
}

void QuadBatch::setQuadTextureCoords(int32_t quadID, Image& image) {
    // The copy read below is not refreshed by `getTexCoords`. Its adjusted coordinates are the
    // ones needed, because the batch draws with the base texture.
    image.adjustTextureValuesOnly();
    for (int32_t vertex = 0; vertex < VERTICES_PER_QUAD; ++vertex) {
        const Point uv = image.getTexCoords(vertex, true);
        mVertexData->setTexCoords(quadID * VERTICES_PER_QUAD + vertex, uv.x, uv.y);
    }
    mSyncRequired = true;
}

// Fills the list from the front, reusing the batches it holds, and returns the index of the last
// one used. The -1 marks the outermost call.
int32_t QuadBatch::compile(DisplayObject& object, std::vector<Ref<QuadBatch>>& quadBatches) {
    return compileObject(object, quadBatches, -1, Matrix(), 1, {}, false);
}

// Walks the tree from bottom to top and appends each leaf to the current batch, moving to the next
// batch on a state change. The index of the current batch is passed down and returned, so siblings
// continue where the previous one stopped.
int32_t QuadBatch::compileObject(DisplayObject& object, std::vector<Ref<QuadBatch>>& quadBatches, int32_t quadBatchID,
                                 const Matrix& transformationMatrix, double alpha, std::string_view blendMode,
                                 bool ignoreCurrentFilter) {
    if (object.is3D()) {
        throw IllegalOperationError("Sprite3D objects cannot be flattened");
    }
    const bool isRootObject = quadBatchID == -1;
    double objectAlpha = object.alpha();
    // The root's placement, a root container's alpha and the root's filter are not baked in; they
    // remain to be applied when the batches are drawn.
    if (isRootObject) {
        quadBatchID = 0;
        objectAlpha = 1;
        blendMode = object.blendMode();
        ignoreCurrentFilter = true;
        if (quadBatches.empty()) {
            quadBatches.push_back(New<QuadBatch>(true));
        } else {
            quadBatches[0]->reset();
        }
    }
    const Ref<FragmentFilter>& filter = object.filter();
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    auto* quad = dynamic_cast<Quad*>(&object);
    auto* batch = dynamic_cast<QuadBatch*>(&object);
    if (filter && !ignoreCurrentFilter) {
        // Above puts the filter's output over the object, below puts it underneath, and with other
        // modes the output replaces the object. The object is compiled with its filter ignored, as
        // it would otherwise enter this branch again without end.
        if (filter->mode == "above") {
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
        }
        if (Ref<QuadBatch> output = filter->compile(Ref<DisplayObject>(&object))) {
            quadBatchID =
                compileObject(*output, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, false);
        }
        if (filter->mode == "below") {
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
        }
    } else if (container != nullptr) {
        for (int32_t index = 0; index < container->pNumChildren; ++index) {
            Ref<DisplayObject> child = container->pChildren[static_cast<size_t>(index)];
            if (!child->hasVisibleArea()) {
                continue;
            }
            const std::string_view childBlendMode =
                child->blendMode() == "auto" ? blendMode : std::string_view(child->blendMode());
            // A fresh copy per child, so one child's transformation does not carry over to the
            // next.
            Matrix childMatrix = transformationMatrix;
            RenderSupport::transformMatrixForObject(childMatrix, *child);
            quadBatchID = compileObject(*child, quadBatches, quadBatchID, childMatrix, alpha * objectAlpha,
                                        childBlendMode, false);
        }
    } else if (quad != nullptr || batch != nullptr) {
        Ref<Texture> texture;
        std::string_view smoothing;
        bool tinted = false;
        int32_t numQuads = 1;
        if (quad != nullptr) {
            if (auto* image = dynamic_cast<Image*>(quad)) {
                texture = image->texture();
                smoothing = image->smoothing();
            }
            tinted = quad->tinted;
        } else {
            texture = batch->pTexture;
            smoothing = batch->smoothing();
            tinted = batch->pTinted;
            numQuads = batch->pNumQuads;
        }
        QuadBatch* current = quadBatches[static_cast<size_t>(quadBatchID)].get();
        // The test gets the leaf's alpha multiplied in, while the adding calls get `alpha` without
        // it, because they multiply it themselves. With 0.5 from above and a leaf at 0.5, the test
        // sees 0.25 and the vertices end up at 0.25 too.
        if (current->isStateChange(tinted, alpha * objectAlpha, texture, smoothing, blendMode, numQuads)) {
            ++quadBatchID;
            // Batches left from an earlier compilation are reused and emptied; a new one is made
            // only past the end of the list.
            if (static_cast<int32_t>(quadBatches.size()) <= quadBatchID) {
                quadBatches.push_back(New<QuadBatch>(true));
            }
            current = quadBatches[static_cast<size_t>(quadBatchID)].get();
            current->reset();
        }
        if (quad != nullptr) {
            current->addQuad(*quad, alpha, texture, smoothing, &transformationMatrix, blendMode);
        } else {
            current->addQuadBatch(*batch, alpha, &transformationMatrix, blendMode);
        }
    } else {
        throw ProgramError("Unsupported display object: tl::" + object.className());
    }
    if (isRootObject) {
        // Done once, by the outermost call: batches past the last one used hold old contents and
        // are disposed from the back.
        for (auto index = static_cast<int32_t>(quadBatches.size()) - 1; index > quadBatchID; --index) {
            quadBatches[static_cast<size_t>(index)]->dispose();
            quadBatches.pop_back();
        }
    }
    return quadBatchID;
}

// Merges a later batch into an earlier one when their state agrees, even across batches in
// between: A, B, A becomes A, B. This moves quads in the drawing order, so it suits lists where
// the order of differing batches does not matter.
void QuadBatch::optimize(std::vector<Ref<QuadBatch>>& quadBatches) {
    for (size_t first = 0; first < quadBatches.size(); ++first) {
        QuadBatch& earlier = *quadBatches[first];
        for (size_t later = first + 1; later < quadBatches.size();) {
            QuadBatch& candidate = *quadBatches[later];
            if (!earlier.isStateChange(candidate.tinted(), 1, candidate.pTexture, candidate.smoothing(),
                                       candidate.blendMode(), candidate.pNumQuads)) {
                earlier.addQuadBatch(candidate, 1, &candidate.transformationMatrix(), candidate.blendMode());
                candidate.dispose();
                // Erasing moves the next candidate to this index, so the index advances only when
                // nothing was merged.
                quadBatches.erase(quadBatches.begin() + static_cast<ptrdiff_t>(later));
            } else {
                ++later;
            }
        }
    }
}

}  // namespace tl
