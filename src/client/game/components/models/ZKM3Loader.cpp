/*
 * Builds a scene tree from a packed container: the loader hands its bytes to a short-lived
 * ZKM3Build, which decodes the main record into a value tree and then resolves its sections in a
 * fixed order. The sections fill tables keyed by id, which later sections look up. Decoded
 * animation frames outlive the build in a cache of the whole process, and textures are shared
 * through the scene's library when there is a scene. Errors are thrown straight through the
 * loader, so it is marked loaded and signals completion only after the whole run has succeeded.
 */
#include "client/game/components/models/ZKM3Loader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "base/Amf3.h"
#include "base/DecodeError.h"
#include "base/Numbers.h"
#include "base/containers/ArrayCollectionProxy.h"
#include "client/game/components/models/ZKM3Build.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/CubeTexture3D.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

// A frame is a transform of three rows by four columns in 4-byte floats, so it takes 48 bytes.
constexpr int32_t FLOATS_PER_FRAME = 12;
constexpr int32_t BYTES_PER_FRAME = FLOATS_PER_FRAME * 4;
constexpr int32_t MISSING_IMAGE_EDGE = 4;
constexpr uint32_t MISSING_IMAGE_COLOR = 0xFF000000;
/// Attributes that the engine's shaders do not read keep their place in the vertex under numbers of their own.
constexpr int32_t UNREAD_ATTRIBUTE_BASE = 64;
// A knot is three vectors of three numbers each.
constexpr int32_t KNOT_NUMBERS = 9;

bool IsCubeType(std::string_view type) {
    return type == "cube" || type == "cubemap";
}

/// The decoded frames of the run, by the loader's path followed by the animation's source.
std::unordered_map<std::string, std::shared_ptr<const std::vector<Mat44>>>& AnimationCache() {
    // Allocated once and never deleted, so the cache stays usable while other statics are
    // destroyed at exit.
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<const std::vector<Mat44>>>();
    return *cache;
}

// Gives the engine's attribute for a container's input name, or a number from 64 up for one the
// shaders ignore: "BITANGENT" becomes 64 and "UV2" 65. The ignored ones still have to be known,
// because their floats sit between the others in every vertex and leaving them out would shift all
// that follows. An unknown name gives none, and readSurface then refuses the surface.
std::optional<VertexAttribute> AttributeNamed(std::string_view name) {
    static const std::pair<std::string_view, int32_t> table[] = {
        {"POSITION", static_cast<int32_t>(VertexAttribute::Position)},
        {"NORMAL", static_cast<int32_t>(VertexAttribute::Normal)},
        {"TANGENT", static_cast<int32_t>(VertexAttribute::Tangent)},
        {"UV0", static_cast<int32_t>(VertexAttribute::Uv0)},
        {"UV1", static_cast<int32_t>(VertexAttribute::Uv1)},
        {"COLOR0", static_cast<int32_t>(VertexAttribute::Color0)},
        {"SKIN_WEIGHTS", static_cast<int32_t>(VertexAttribute::SkinWeights)},
        {"SKIN_INDICES", static_cast<int32_t>(VertexAttribute::SkinIndices)},
        {"BITANGENT", UNREAD_ATTRIBUTE_BASE + 0},
        {"UV2", UNREAD_ATTRIBUTE_BASE + 1},
        {"UV3", UNREAD_ATTRIBUTE_BASE + 2},
        {"COLOR1", UNREAD_ATTRIBUTE_BASE + 3},
        {"COLOR2", UNREAD_ATTRIBUTE_BASE + 4},
        {"PARTICLE", UNREAD_ATTRIBUTE_BASE + 5},
        {"TARGET_POSITION", UNREAD_ATTRIBUTE_BASE + 6},
        {"TARGET_NORMAL", UNREAD_ATTRIBUTE_BASE + 7},
    };
    for (const auto& [each, attribute] : table) {
        if (each == name) {
            return static_cast<VertexAttribute>(attribute);
        }
    }
    return std::nullopt;
}

std::vector<float> FloatsOf(const ByteArray& payload) {
    // Up to three trailing bytes that do not make a float are dropped: 50 bytes give 12 floats.
    // The bytes are copied, not cast, so the payload needs no float alignment.
    std::vector<float> floats(payload.length() / 4);
    static_assert(sizeof(float) == 4);
    // The payloads are little-endian, as is every machine the client runs on.
    std::memcpy(floats.data(), payload.data(), floats.size() * 4);
    return floats;
}

/// A transform from its twelve numbers, column by column of the upper three rows.
template <class Number>
Mat44 FrameOf(const Number* numbers) {
    // The last three numbers are the translation. The bottom row is not in the data and stays as a
    // new Mat44 has it. There is no bounds check here: the caller must have twelve numbers ready.
    Mat44 m;
    m.e00 = numbers[0];
    m.e10 = numbers[1];
    m.e20 = numbers[2];
    m.e01 = numbers[3];
    m.e11 = numbers[4];
    m.e21 = numbers[5];
    m.e02 = numbers[6];
    m.e12 = numbers[7];
    m.e22 = numbers[8];
    m.e03 = numbers[9];
    m.e13 = numbers[10];
    m.e23 = numbers[11];
    return m;
}

}  // namespace

// The slashes are made uniform first, so that the name is found in either spelling:
// "models\tank.bin" is kept as "models/tank.bin" and named "tank.bin". The normalised path is also
// part of the animation cache's key, so both spellings share their frames.
ZKM3Loader::ZKM3Loader(std::optional<std::string> request, const Ref<Pivot3D>& parent, const Ref<Scene3D>& sceneContext)
    : mScene(sceneContext) {
    if (request) {
        std::string path = *request;
        std::replace(path.begin(), path.end(), '\\', '/');
        const size_t slash = path.rfind('/');
        mLoaderName = slash == std::string::npos ? path : path.substr(slash + 1);
        mRequest = std::move(path);
    } else {
        mLoaderName = "null";
    }
    // The parent is held weakly, so the flag records that one was given. If that parent is
    // destroyed before the build, the build fails and does not quietly fall back to the loader
    // itself.
    if (parent) {
        mTargetParent = parent;
        mTargetIsSelf = false;
    }
    name = mLoaderName;
}

ZKM3Loader::~ZKM3Loader() = default;

void ZKM3Loader::loadBytesFrom3DFormat(ByteArray& bytes) {
    ZKM3Build build(*this, bytes);
    build.run();
    // The build has inflated the buffer by now, so both counts are of inflated bytes, not of the
    // packed size. They and the flag are set before the dispatch so that listeners already see
    // them.
    mBytesLoaded = bytes.length();
    mBytesTotal = bytes.length();
    mLoaded = true;
    mComplete->dispatch();
}

void ZKM3Loader::dispose() {
    mRequest = std::nullopt;
    Pivot3D::dispose();
}

// Drops only the cache's own references: frames still held elsewhere live on through their shared
// pointers.
void ZKM3Loader::ClearAnimationCache() {
    AnimationCache().clear();
}

size_t ZKM3Loader::AnimationCacheSize() {
    return AnimationCache().size();
}

// The build.

ZKM3Build::ZKM3Build(ZKM3Loader& owner, ByteArray& bytes)
    : loader(owner), target(owner.mTargetIsSelf ? Ref<Pivot3D>(&owner) : owner.mTargetParent.lock()),
      scene(owner.mScene.lock()), data(bytes) {
    // The members are initialised in the order of their declaration, so the container has already
    // been inflated and split when this is checked. The strong references taken to the target and
    // the scene keep both alive for as long as the build lasts.
    if (!target) {
        Fail("the model's parent is gone");
    }
}

void ZKM3Build::Fail(const std::string& reason) {
    throw DecodeError("model: " + reason);
}

void ZKM3Build::run() {
    if (!data.main) {
        Fail("no main record");
    }
    ByteArray& main = *data.main;
    main.setPosition(0);
    // The main record is compressed once more inside the container, and has an inflated limit of
    // its own.
    main.uncompress(MAX_MAIN_RECORD_BYTES);
    // AMF3 is big-endian, unlike the other payloads.
    main.setEndian(Endian::Big);
    Amf3ClassTable classes;
    ArrayCollectionProxy::RegisterIn(classes);
    Result<Value> root = ReadAmf3(main, &classes);
    if (!root) {
        Fail("main record: " + root.error());
    }
    tree = root.value().get("km3");
    if (!tree.isMap() && !tree.isObject()) {
        Fail("no km3 tree");
    }
    // The order matters. Filters need the textures, shader materials need files and textures,
    // other materials need textures and filters, and instances need the surfaces they copy. The
    // first pass over the modifiers comes before the nodes so that the label and user data tables
    // are full when nodes are read.
    readFiles();
    readMaps();
    readAnimations();
    readFilters();
    readMaterials();
    readSplines();
    readSurfaces();
    readSurfaceInstances();
    readModifiersFirstPass();
    readNodes();
    // The second pass over the same modifiers comes after readNodes, when the nodes exist. Types
    // that neither pass knows are skipped without an error.
    for (const Value& modifier : AsArray(section("modifiers", "modifier"))) {
        const std::string& type = modifier.get("type").asText();
        if (type == "skin") {
            readSkinFromObject(modifier);
        } else if (type == "collider") {
            readColliderFromObject(modifier);
        }
    }
    startAnimations();
    loader.mModelUserData = userData;
}

// Finds a section's entries in whichever shape they were written. For "maps" and "map", an object
// {map: [a, b]} gives the list, a bare list gives itself, and a lone object with an "id" gives
// that object, which AsArray then wraps. The result is a reference into the tree or to a static
// empty value, so it holds only while the tree is left unchanged.
const Value& ZKM3Build::section(std::string_view key, std::string_view inner) const {
    static const Value none;
    const Value& value = tree.get(key);
    if (value.isMap() || value.isObject()) {
        if (value.has(inner)) {
            return value.get(inner);
        }
        // An object without the inner key is a single entry, unless it is the surfaces' object, which holds the
        // instances only under their own key.
        return inner == "instanceOf" || !value.has("id") ? none : value;
    }
    // A bare list under "surfaces" holds surfaces alone, so a search for instances must come back
    // empty; otherwise the surfaces would be read a second time as instances.
    return inner == "instanceOf" ? none : value;
}

// Null and empty text give no entries, a list gives its items, and anything else becomes a list of
// one. The result is a copy, so a reference to an item of it must not outlive it.
std::vector<Value> ZKM3Build::AsArray(const Value& value) {
    if (value.isNull() || (value.isText() && value.asText().empty())) {
        return {};
    }
    if (value.isList()) {
        return value.asList();
    }
    return {value};
}

// Ids are the keys of the build's tables, so an entry without one refuses the container. Where two
// entries of a section share an id, the later replaces the earlier.
int32_t ZKM3Build::IdOf(const Value& entry) {
    const Value& id = entry.get("id");
    if (!id.isNumber()) {
        Fail("an entry without an id");
    }
    return id.asInt();
}

std::vector<double> ZKM3Build::NumbersOf(const Value& value) {
    std::vector<double> numbers;
    for (const Value& each : AsArray(value)) {
        numbers.push_back(each.asNumber());
    }
    return numbers;
}

Mat44 ZKM3Build::TransformOf(const Value& value) {
    const std::vector<double> numbers = NumbersOf(value);
    // FrameOf reads exactly twelve numbers unchecked, so any other count has to stop here.
    if (numbers.size() != FLOATS_PER_FRAME) {
        Fail("a transform of " + std::to_string(numbers.size()) + " numbers");
    }
    return FrameOf(numbers.data());
}

// Packs three numbers of 0 to 255 as 0xRRGGBB: 255, 128, 0 give 0xFF8000. Values outside the range
// wrap and are not clamped, so 256 becomes 0. Numbers after the third are ignored.
uint32_t ZKM3Build::ColorOf(const Value& rgb) {
    const std::vector<double> numbers = NumbersOf(rgb);
    if (numbers.size() < 3) {
        Fail("a colour of fewer than three numbers");
    }
    const auto channel = [](double value) {
        return static_cast<uint32_t>(ToInt32(value)) & 0xFF;
    };
    return (channel(numbers[0]) << 16) | (channel(numbers[1]) << 8) | channel(numbers[2]);
}

void ZKM3Build::readFiles() {
    for (const Value& entry : AsArray(section("files", "file"))) {
        if (!data.bin) {
            Fail("files without file records");
        }
        auto found = data.bin->find(entry.get("source").asText());
        // The pointer leads into the record map, whose elements do not move and which lives as
        // long as the build. A listed file without a record is kept as null and is refused only
        // when a shader material asks for it.
        files[IdOf(entry)] = found == data.bin->end() ? nullptr : &found->second;
    }
}

void ZKM3Build::readMaps() {
    for (const Value& entry : AsArray(section("maps", "map"))) {
        textures[IdOf(entry)] = readMap(entry);
    }
}

// Looks for a texture first among those of this build, then in the scene's library, and decodes
// the picture only when both fail. The textures are shared objects: sampling settings written for
// one map show on every map of the same source.
Ref<Texture3D> ZKM3Build::readMap(const Value& entry) {
    const std::string& source = entry.get("source").asText();
    if (source.empty()) {
        return New<Texture3D>(New<Bitmap>(MISSING_IMAGE_EDGE, MISSING_IMAGE_EDGE, false, 0xFFFFFFFF), "placeholder");
    }
    if (auto found = texturesByName.find(source); found != texturesByName.end()) {
        return found->second;
    }
    // Every texture of the game is plain RGBA: a map that asks for another format gets the same picture. A cube's
    // picture holds its six faces three by two; a map of another kind than the shared texture decodes its own.
    const bool cube = IsCubeType(entry.get("type").asText());
    Ref<Texture3D> texture = scene ? scene->getTextureByName(source) : nullptr;
    if (texture && (As<CubeTexture3D>(texture) != nullptr) != cube) {
        texture = nullptr;
    }
    if (!texture) {
        // Picture trouble never refuses the container. Magenta marks a container without any
        // images or a picture that failed to decode, and black marks a source that has no record.
        Ref<Bitmap> picture;
        if (!data.textures) {
            picture = New<Bitmap>(MISSING_IMAGE_EDGE, MISSING_IMAGE_EDGE, false, 0xFFFF00FF);
        } else if (auto record = data.textures->find(source); record == data.textures->end()) {
            picture = New<Bitmap>(MISSING_IMAGE_EDGE, MISSING_IMAGE_EDGE, false, MISSING_IMAGE_COLOR);
        } else {
            Result<Ref<Bitmap>> decoded =
                ImageProcessor::Decode(std::span<const uint8_t>(record->second.data(), record->second.length()),
                                       ImageProcessor::FORMAT_IMAGE_C);
            picture =
                decoded ? decoded.value() : New<Bitmap>(MISSING_IMAGE_EDGE, MISSING_IMAGE_EDGE, false, 0xFFFF00FF);
        }
        // When no cube can be made of the picture, it is used as a flat, repeating texture, and
        // readReflection then treats it as a sphere map.
        texture = cube ? CubeTexture3D::FromAtlas(picture, source) : nullptr;
        if (!texture) {
            texture = New<Texture3D>(picture, source);
            texture->sampling.wrap = TextureSampling::Wrap::Repeat;
        }
        if (scene) {
            scene->addToLibrary(source, texture);
        }
    }
    texturesByName[source] = texture;
    return texture;
}

void ZKM3Build::readAnimations() {
    for (const Value& entry : AsArray(section("animations", "animation"))) {
        const std::string& source = entry.get("source").asText();
        // Keyed by the whole path: two models of one file name in different folders have different frames.
        const std::string key = loader.mRequest.value_or(loader.mLoaderName) + "\n" + source;
        auto& cache = AnimationCache();
        if (auto cached = cache.find(key); cached != cache.end()) {
            animations[IdOf(entry)] = cached->second;
            continue;
        }
        auto frames = std::make_shared<std::vector<Mat44>>();
        // Any other format leaves the animation without frames, and that empty list is cached like
        // a decoded one.
        if (entry.get("format").asText() == "float3x4") {
            if (!data.animations) {
                Fail("animations without animation records");
            }
            auto record = data.animations->find(source + ".animation");
            if (record == data.animations->end()) {
                Fail("no frames for animation " + source);
            }
            // 96 bytes hold 24 floats and so two frames; 100 bytes are refused.
            if (record->second.length() % BYTES_PER_FRAME != 0) {
                Fail("animation " + source + " is not a whole number of frames");
            }
            const std::vector<float> numbers = FloatsOf(record->second);
            // Kept for the file's life in the cache: as large as its frames.
            frames->reserve(numbers.size() / FLOATS_PER_FRAME);
            for (size_t first = 0; first + FLOATS_PER_FRAME <= numbers.size(); first += FLOATS_PER_FRAME) {
                frames->push_back(FrameOf(&numbers[first]));
            }
        }
        // Stored only after a full decode, so a refused animation leaves nothing behind in the
        // cache. The frames are shared as constant from here on.
        cache.emplace(key, frames);
        animations[IdOf(entry)] = frames;
    }
}

void ZKM3Build::readSplines() {
    for (const Value& entry : AsArray(section("splines", "spline"))) {
        const std::vector<double> numbers = NumbersOf(entry.get("stream"));
        // 18 numbers make two knots and 20 are refused. An empty stream passes and gives a spline
        // without knots.
        if (numbers.size() % KNOT_NUMBERS != 0) {
            Fail("a spline whose knots are cut short");
        }
        Spline3D spline;
        spline.closed = entry.get("closed").asBool();
        for (size_t first = 0; first < numbers.size(); first += KNOT_NUMBERS) {
            const double* knot = &numbers[first];
            spline.knots.push_back(SplineKnot{Vec3(knot[0], knot[1], knot[2]), Vec3(knot[3], knot[4], knot[5]),
                                              Vec3(knot[6], knot[7], knot[8])});
        }
        splines[IdOf(entry)] = std::move(spline);
    }
}

void ZKM3Build::readSurfaces() {
    for (const Value& entry : AsArray(section("surfaces", "surface"))) {
        if (!data.vertex) {
            Fail("surfaces without vertex records");
        }
        surfaces[IdOf(entry)] = readSurface(entry);
    }
}

// Reads one interleaved vertex stream, whose layout is given by the paired inputs and formats, and
// returns the surface whole or in pieces small enough for 16-bit indices.
std::vector<Ref<Surface3D>> ZKM3Build::readSurface(const Value& entry) {
    const std::string& source = entry.get("source").asText();
    Ref<Surface3D> surface = New<Surface3D>(source);
    const std::vector<Value> inputs = AsArray(entry.get("inputs"));
    const std::vector<Value> formats = AsArray(entry.get("formats"));
    if (inputs.empty() || inputs.size() != formats.size()) {
        Fail("surface " + source + ": inputs and formats do not pair up");
    }
    std::set<int32_t> seen;
    for (size_t index = 0; index < inputs.size(); ++index) {
        const std::optional<VertexAttribute> attribute = AttributeNamed(inputs[index].asText());
        const std::string& format = formats[index].asText();
        // The size is the format's last character: "float3" gives 3. An empty format gives 0,
        // which the range check below refuses together with unknown and repeated inputs.
        const int32_t size = format.empty() ? 0 : format.back() - '0';
        if (!attribute || size < 1 || size > 4 || !seen.insert(static_cast<int32_t>(*attribute)).second) {
            Fail("surface " + source + ": input " + inputs[index].asText() + " of format " + format);
        }
        surface->addVertexFormat(*attribute, size);
    }
    // A position and a normal of three floats each and a UV0 of two make 8 floats. The count is at
    // least 1, as there is an input and each has a size of 1 to 4, so dividing by it below is
    // sound.
    const int32_t perVertex = surface->sizePerVertex(0);
    if (perVertex > MAX_FLOATS_PER_VERTEX) {
        Fail("surface " + source + ": vertices of " + std::to_string(perVertex) + " floats");
    }
    auto record = data.vertex->find(source + ".vertex");
    if (record == data.vertex->end()) {
        Fail("no vertices for surface " + source);
    }
    auto vertices = std::make_shared<std::vector<float>>(FloatsOf(record->second));
    // Whole triangles only: a tail that makes none is dropped.
    const size_t vertexCount = vertices->size() / static_cast<size_t>(perVertex) / 3 * 3;
    // With 8 floats per vertex, 250 floats make 31 vertices, of which 30 form whole triangles, so
    // 240 floats remain.
    vertices->resize(vertexCount * static_cast<size_t>(perVertex));
    surface->setVertexData(vertices);
    if (entry.has("name")) {
        surface->name = entry.get("name").asText();
    }
    // The count is a multiple of three, so the largest surface kept whole has 65535 vertices and
    // its last index still fits 16 bits.
    if (vertexCount >= static_cast<size_t>(MAX_VERTEX)) {
        return split(surface);
    }
    // The record carries no indices: its vertices stand in drawing order, three to a triangle, so
    // they are numbered as they come before repeated ones are shared.
    auto indices = std::make_shared<std::vector<uint16_t>>(vertexCount);
    for (size_t index = 0; index < vertexCount; ++index) {
        (*indices)[index] = static_cast<uint16_t>(index);
    }
    surface->setIndexData(indices);
    surface->shareRepeatedVertices();
    // The count is held to what the vertices allow: with 30 vertices, 12 becomes 10 and a negative
    // count becomes 0.
    if (entry.has("numTriangles")) {
        const int32_t triangles = entry.get("numTriangles").asInt();
        surface->numTriangles = std::clamp(triangles, 0, static_cast<int32_t>(vertexCount / 3));
    }
    return {surface};
}

std::vector<Ref<Surface3D>> ZKM3Build::split(const Ref<Surface3D>& surface) {
    const int32_t perVertex = surface->sizePerVertex(0);
    const std::vector<float>& all = *surface->vertexData(0);
    const size_t vertexCount = all.size() / static_cast<size_t>(perVertex);
    // A piece is closed at the first whole triangle at or past this count. With 8 floats per
    // vertex that is 65528, so a full piece ends at 65529 vertices. No piece can pass 65535, which
    // keeps its indices within 16 bits.
    const size_t closeAt = static_cast<size_t>(MAX_VERTEX - perVertex);
    std::vector<Ref<Surface3D>> pieces;
    std::shared_ptr<std::vector<float>> vertices;
    auto startPiece = [&] {
        Ref<Surface3D> piece = New<Surface3D>(surface->name + "_split");
        for (const VertexElement& element : surface->format()) {
            piece->addVertexFormat(element.attribute, element.size, element.stream);
        }
        piece->material = surface->material;
        // The piece is given the vector while it is still empty, and the loop below goes on
        // filling that same vector. Indices can therefore be made only after the loop, when the
        // sizes are final.
        vertices = std::make_shared<std::vector<float>>();
        piece->setVertexData(vertices);
        pieces.push_back(piece);
    };
    startPiece();
    for (size_t first = 0; first + 3 <= vertexCount; first += 3) {
        // Tested before a triangle is added and not after, so a new piece always receives at least
        // one.
        if (vertices->size() / static_cast<size_t>(perVertex) >= closeAt) {
            startPiece();
        }
        vertices->insert(vertices->end(), all.begin() + static_cast<ptrdiff_t>(first * perVertex),
                         all.begin() + static_cast<ptrdiff_t>((first + 3) * perVertex));
    }
    for (const Ref<Surface3D>& piece : pieces) {
        const size_t count = piece->vertexData(0)->size() / static_cast<size_t>(perVertex);
        auto indices = std::make_shared<std::vector<uint16_t>>(count);
        for (size_t index = 0; index < count; ++index) {
            (*indices)[index] = static_cast<uint16_t>(index);
        }
        piece->setIndexData(indices);
        piece->shareRepeatedVertices();
    }
    // Must stay last, as the vertices copied above are read through a reference into this surface.
    surface->dispose();
    return pieces;
}

// An instance is a clone that draws a range of triangles of another surface. It is stored in the
// same table under its own id, so a later instance may refer to an earlier one.
void ZKM3Build::readSurfaceInstances() {
    for (const Value& entry : AsArray(section("surfaces", "instanceOf"))) {
        auto found = surfaces.find(entry.get("surface").asInt(-1));
        if (found == surfaces.end() || found->second.empty()) {
            Fail("an instance of a surface that does not exist");
        }
        const Ref<Surface3D>& piece = found->second.front();
        Ref<Surface3D> instance = piece->clone();
        const int32_t available = piece->drawnTriangles();
        const int32_t firstIndex = entry.get("firstIndex").asInt(0);
        const int32_t triangles = entry.has("numTriangles") ? entry.get("numTriangles").asInt() : 0;
        // The start counts indices and the length counts triangles. With 10 triangles available, a
        // start of 12 skips 4 and leaves 6; a length of -1 takes all 6, and 8 is cut to 6.
        instance->firstIndex = std::clamp(firstIndex, 0, available * 3);
        const int32_t left = available - instance->firstIndex / 3;
        instance->numTriangles = triangles == -1 ? left : std::clamp(triangles, 0, left);
        surfaces[IdOf(entry)] = {instance};
    }
}

void ZKM3Build::readModifiersFirstPass() {
    for (const Value& modifier : AsArray(section("modifiers", "modifier"))) {
        const std::string& type = modifier.get("type").asText();
        if (type == "labels") {
            Value::Map table;
            for (const Value& label : AsArray(modifier.get("label"))) {
                table.set(label.get("name").asText(), label);
            }
            labelTables[IdOf(modifier)] = Value(std::move(table));
        } else if (type == "userData") {
            Value::Map table;
            for (const Value& each : AsArray(modifier.get("data"))) {
                table.set(each.get("name").asText(), each.get("value"));
            }
            userDataTables[IdOf(modifier)] = Value(table);
            // Each userData modifier overwrites this, so the loader ends up with the table of the
            // last one, while the tables by id keep them all.
            userData = Value(std::move(table));
        }
    }
}

// Starts each listed node and everything below it. The walk keeps its own stack, so a deep tree
// cannot exhaust the call stack.
void ZKM3Build::startAnimations() {
    for (const Ref<Pivot3D>& node : startedNodes) {
        std::vector<Ref<Pivot3D>> pending = {node};
        while (!pending.empty()) {
            Ref<Pivot3D> each = pending.back();
            pending.pop_back();
            each->playWholeTrack();
            for (const Ref<Pivot3D>& child : each->children()) {
                pending.push_back(child);
            }
        }
    }
}

}  // namespace tl
