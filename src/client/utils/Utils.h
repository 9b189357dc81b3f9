#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Numbers.h"
#include "base/Value.h"
#include "base/math/Quat.h"
#include "base/math/Vec3.h"

namespace tl {

class BaseCatalogItemValueObject;
class Bitmap;
class Camera3D;
struct Bounds3D;
class DisplayObject;
class UserPrefabValueObject;
class Scene3D;
struct GpuRect;
class BoxCollider;
class ByteArray;
class CustomCamera3D;
class GameObject;
class INotification;
class IntVector;
class Lines3D;
class Material3D;
class Mesh3D;
class Pivot3D;
class ChunkManager;
class VoxelConfig;
class VoxelMeshObject;
class VoxelRayCastResult;
struct Mat44;

/// The client's static helpers: byte forms of colour and integer lists, list helpers, and the geometry that the
/// voxel ray casts, cameras, world items and avatars use every frame. Geometric helpers write into an output
/// object that the caller passes, so per-frame callers allocate nothing; distances are squared unless asked.
class Utils final {
public:
    static constexpr double RAD_TO_DEG = 57.29577951308232;
    static constexpr double DEG_TO_RAD = 0.017453292519943295;
    static constexpr double HALF_DEG_TO_RAD = 0.008726646259971648;
    static constexpr double PI = 3.141592653589793;
    static constexpr double TWO_PI = 6.283185307179586;
    static constexpr double HALF_PI = 1.5707963267948966;

    /// What `DistanceFromPointToLine` answers for a point beside or beyond a finite segment.
    static constexpr double OUTSIDE_SEGMENT_DISTANCE = 2147483647;

    /// Sort flags of `FastSortByProperty`.
    static constexpr int32_t SORT_CASE_INSENSITIVE = 1;
    static constexpr int32_t SORT_NUMERIC = 16;

    // Byte forms and lists.

    /// A list as an untyped list value, for server messages.
    template <class T>
    static Value VectorObjectToArray(const std::vector<T>& vec) {
        Value list = Value::MakeList();
        for (const T& element : vec) {
            list.push(Value(element));
        }
        return list;
    }
    /// An int32 count, then the values, at the stream's position; a missing list is the count 0.
    static void VectorOfIntToBytes(const std::optional<std::vector<int32_t>>& vec, ByteArray& bytes);
    /// Reads the form of `VectorOfIntToBytes`; a negative count is an empty list. Throws `DecodeError` when the
    /// stream ends early.
    static std::vector<int32_t> VectorOfIntFromBytes(ByteArray& bytes);
    /// The colour-list block: a zlib stream of an int32 count and the colours; a missing list is zero bytes.
    static ByteArray ColorToBytearray(const std::optional<std::vector<uint32_t>>& colors);
    /// Reads a colour-list block, leaving it untouched; a missing or empty block is a missing list. Throws
    /// `DecodeError` for a block that is not zlib, inflates beyond a colour list's bound or ends early.
    static std::optional<std::vector<uint32_t>> ColorFromBytearray(const ByteArray* bytearray);
    /// Decodes "0x" followed by pairs of upper-case hexadecimal digits into `byteArray` (emptied first); the first
    /// two characters are skipped whatever they are, a lone last digit gives a byte 0.
    static ByteArray& StringToByteArray(std::optional<std::string_view> data, ByteArray& byteArray);
    static ByteArray StringToByteArray(std::optional<std::string_view> data);
    /// "0x" and each byte in upper-case hexadecimal without leading zeros, for diagnostics; reads the stream from
    /// its start to its end.
    static std::string PrintByteArray(ByteArray& bytes);

    /// New cell coordinates equal to the given ones, in order.
    static std::vector<Ref<IntVector>> CloneVectorOfIntVector(const std::vector<Ref<IntVector>>& vec);

    /// Whether every element of each list has an equal one in the other and the lengths agree (a comparison of
    /// sets, not of counts); false when either list is missing.
    template <class T>
    static bool CompareVectors(const std::optional<std::vector<T>>& vec, const std::optional<std::vector<T>>& vec2) {
        if (!vec || !vec2 || vec->size() != vec2->size()) {
            return false;
        }
        return std::all_of(vec->begin(), vec->end(), [&vec2](const T& element) {
            return std::find(vec2->begin(), vec2->end(), element) != vec2->end();
        });
    }
    template <class T>
    static bool VectorHasSharedItem(const std::vector<T>& vecA, const std::vector<T>& vecB) {
        return std::any_of(vecA.begin(), vecA.end(), [&vecB](const T& element) {
            return std::find(vecB.begin(), vecB.end(), element) != vecB.end();
        });
    }
    template <class Map>
    static int32_t CountDictionary(const Map& dic) {
        return static_cast<int32_t>(dic.size());
    }
    /// Shuffles in place, every order equally likely.
    static std::vector<int32_t>& arrayShuffle(std::vector<int32_t>& array);
    /// Sorts in place by a property of each record, which `property` reads as a number or a text: as text by
    /// character code (flags 0), as text ignoring case (`SORT_CASE_INSENSITIVE`) or as numbers (`SORT_NUMERIC`).
    template <class T, class Property>
    static std::vector<T>& FastSortByProperty(std::vector<T>& vector, Property property, int32_t options = 0) {
        std::stable_sort(vector.begin(), vector.end(), [&property, options](const T& a, const T& b) {
            return SortKeyLess(property(a), property(b), options);
        });
        return vector;
    }

    /// The camera record of a creation: a zlib stream of the camera's world position and viewing direction as six
    /// big-endian floats.
    static ByteArray GenerateCameraDataFromCamera(const Ref<CustomCamera3D>& camera);
    /// Places and orients a camera from a camera record, leaving the record untouched. Throws `DecodeError` for a
    /// record that is not zlib or holds fewer than six floats; the camera is then not changed.
    static void SetupCameraFromByteArray(const Ref<Pivot3D>& camera, const ByteArray& cameraData);

    // Scalars and distances.

    /// 1, −1 or 0 (also for NaN).
    static double Sign(double value);
    /// The lower bound is tested first; NaN passes through.
    static double Clamp(double clampedNumber, double minBound, double maxBound);
    static double SmootherStep(double edge0, double edge1, double x);
    static double GetMiniMapPosition(double from, double depth, double layerHeight);
    static double DistanceBetween(double x0, double y0, double z0, double x1, double y1, double z1, bool root = false);
    static double DistanceBetween2D(double x0, double y0, double x1, double y1, bool root = false);
    static double DistanceBetweenVector3D(const Vec3& a, const Vec3& b, bool root = false);
    static Vec3& NearestPointOnFiniteLine(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd, Vec3& out);
    /// Squared distance to a segment or a line; `OUTSIDE_SEGMENT_DISTANCE` beside or beyond a segment's ends.
    static double DistanceFromPointToLine(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd,
                                          bool isLineInfinite, bool root = false);

    // Rotations. Euler angles are degrees about x, y and z; the rotation about x applies first.

    static Quat& QuaternionFromMatrix(const Mat44& matrix, Quat& out);
    static Quat& QuaternionFromEuler(const Vec3& rotVec, Quat& out);
    static Vec3& QuatToEuler(const Quat& InQuat, Vec3& OutVec);
    /// A heading from 0 to 360 from Euler angles as the 3D engine reports them.
    static double GetNormalizedY(const Vec3& rot);
    /// The heading of an object (from its rotation) plus the direction from the target to it, in degrees,
    /// brought once into (−360, 360).
    static double AngleBetweenGameObjects(const Ref<GameObject>& object, const Ref<GameObject>& target);
    /// Radians from 0 to π.
    static double AngleBetweenTwoVectors(const Vec3& vA, const Vec3& vB);
    /// The heading of a ground direction: 0 along +z, 90 along +x, in [0, 360).
    static double GetAngleFrom2DVector(double x, double z);
    /// `output` must be another vector than `vec`.
    static Vec3& RotateVectorAroundY(const Vec3& vec, double radians, Vec3& output);
    static bool IsFacing(const Vec3& posA, const Vec3& dirA, const Vec3& posB);
    static Vec3& GetDir(const Vec3& from, const Vec3& to, Vec3& out);
    /// `out` must be another vector than the inputs.
    static Vec3& CrossProduct(const Vec3& left, const Vec3& right, Vec3& out);
    static Vec3& VectorMin(const Vec3& a, const Vec3& b, Vec3& outMin);
    static Vec3& VectorMax(const Vec3& a, const Vec3& b, Vec3& outMax);

    // Boxes, rays and curves.

    /// Boxes that only touch overlap.
    static bool AABBvsAABB(double minX0, double minY0, double minZ0, double maxX0, double maxY0, double maxZ0,
                           double minX1, double minY1, double minZ1, double maxX1, double maxY1, double maxZ1);
    /// The entry distance along the ray in lengths of `rayDir`, or −1 for a miss; negative for a ray that starts
    /// inside the box or a box behind it. `out`, when given, receives the entry point.
    static double RayVSAABB(const Vec3& rayFrom, const Vec3& rayDir, double boxMinX, double boxMinY, double boxMinZ,
                            double boxMaxX, double boxMaxY, double boxMaxZ, Vec3* out = nullptr);
    /// The entry distance of a voxel ray into the box of a catalogue item's layout centred on `itemPos`, or −1.
    static double GetDistanceFromCatalogItem(double gridSize, const Ref<VoxelRayCastResult>& rayCastResult,
                                             const Ref<VoxelMeshObject>& meshObject, const Vec3& itemPos);
    /// A static trigger box around a placed item, resting on its base cell, added to the main scene's physics
    /// world; a size of −1 takes the layout's size on that axis. The caller owns it and removes it with the item.
    static Ref<BoxCollider> CreateColliderFor(const Ref<VoxelMeshObject>& mesh, double width = -1, double height = -1,
                                              double depth = -1, double offsetX = 0, double offsetY = 0,
                                              double offsetZ = 0);
    /// The coefficients (a, b, c) of y = a·x² + b·x + c through three points (x, y) of different x.
    static Vec3& GetParabolaFrom(const Vec3& start, const Vec3& end, const Vec3& mid, Vec3& out);
    /// Places a node at the packed start position of a robot that joins a game room (each 16-bit half is a
    /// coordinate + 1000) and turns it to its packed look-at point when that differs from the position.
    static void PlacePivotFromCompressedPosition(int32_t packedPosXZ, int32_t packedDirXZ, int32_t packedPosDirY,
                                                 const Ref<Pivot3D>& pivot);
    /// Appends the cells within `radius` of a cell and above `minimumHeightvoxel`, x outermost, all ascending.
    static void GetCircularArea(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t radius, int32_t minimumHeightvoxel,
                                std::vector<Vec3>& out);

    // 3D scene nodes: wireframes, grids, markers, orientation, subtrees and materials.

    static constexpr uint32_t DEFAULT_LINE_COLOR = 0x505050;
    /// Three corners of a triangle, for wireframes.
    using Triangle3D = std::array<Vec3, 3>;
    /// Whether a node is of a class (subclasses included): `&Utils::IsNodeOf<Mesh3D>`.
    using NodeClassTest = bool (*)(Pivot3D& node);
    template <class T>
    static bool IsNodeOf(Pivot3D& node) {
        return dynamic_cast<T*>(&node) != nullptr;
    }

    /// The twelve edges of a box centred on the node's origin, as four closed loops (the upright edges twice);
    /// drawn into `out` when given, else into a new line set named "Grid".
    static Ref<Lines3D> CreateWireframeBox(double width, double height, double depth,
                                           uint32_t color = DEFAULT_LINE_COLOR, double lineStyle = 1,
                                           const Ref<Lines3D>& out = nullptr);
    /// A closed loop around each triangle, in order.
    static Ref<Pivot3D> CreateWireframeFrom(const std::vector<Triangle3D>& tris, uint32_t color = DEFAULT_LINE_COLOR,
                                            double lineStyle = 1, const Ref<Lines3D>& out = nullptr);
    /// Lines of constant x and of constant z over a flat rectangle at height `posY`, with the three axes drawn
    /// from the origin when asked.
    static Ref<Lines3D> CreateGrid(double posX, double posY, double posZ, double width, double height, double cellSize,
                                   uint32_t color = DEFAULT_LINE_COLOR, bool showAxis = false, double alpha = 1,
                                   double stroke = 1);
    /// The cell lines of the ground layer wherever the world has chunks.
    static Ref<Lines3D> CreateChunkBaseGrid(double posX, double posY, double posZ,
                                            const Ref<ChunkManager>& chunkManager, uint32_t color = DEFAULT_LINE_COLOR,
                                            double alpha = 1);
    /// A 5-unit debug cube at a point: 1 red, 2 blue, 3 green, otherwise the engine's default material.
    static void CreateCube(double x, double y, double z, int32_t t, const Ref<Pivot3D>& container);
    /// Puts the node at (sx, sy, sz) of its parent's space and turns its forward axis towards (tx, ty, tz).
    static void KorvanePlaceAndLookAt(const Ref<Pivot3D>& pivot, double sx, double sy, double sz, double tx, double ty,
                                      double tz);
    /// Turns the node's forward axis along the direction from (sx, sy, sz) to (tx, ty, tz).
    static void KorvaneLookAtFrom(const Ref<Pivot3D>& pivot, double sx, double sy, double sz, double tx, double ty,
                                  double tz);
    /// The root and its subtree (the last child's subtree first) that pass the class test (all with none).
    static std::vector<Ref<Pivot3D>>& GetKorvaneChildrenByClass(const Ref<Pivot3D>& root, NodeClassTest clazz,
                                                                std::vector<Ref<Pivot3D>>& out);
    /// Resets the rotation, then turns about the node's own axes in the order of a voxel composition.
    static void RotateMeshByOrder(const Ref<Pivot3D>& mesh, int32_t rotationOrder, double rotX, double rotY,
                                  double rotZ);
    /// The first material of the node's meshes and their descendants', or null.
    static Ref<Material3D> GetFirstMaterialFrom(const Ref<Pivot3D>& pivot);
    /// A copy of the first material, when it is a shader material, set on every surface below the node.
    static Ref<Material3D> DuplicateFirstShader3DTo(const Ref<Pivot3D>& mesh);
    /// Sets a material on every surface of every mesh of the node's subtree.
    static void ApplyMaterialToAllSurfacesOf(const Ref<Pivot3D>& pivot, const Ref<Material3D>& material);

    // Pictures of the 3D view and camera fitting.

    static constexpr int32_t SCREENSHOT_DEFAULT_WIDTH = 400;
    static constexpr int32_t SCREENSHOT_DEFAULT_HEIGHT = 400;
    static constexpr int32_t SCREENSHOT_MIN_SIZE = 200;

    /// The back buffer read back, cut to a window of width × height in the interface's scale whose centre lies 84
    /// scaled pixels below the view's centre, and scaled down by that scale; the whole view when not `cropped`.
    static Ref<Bitmap> CreateScreenshot(const Ref<Scene3D>& scene, int32_t width = SCREENSHOT_DEFAULT_WIDTH,
                                        int32_t height = SCREENSHOT_DEFAULT_HEIGHT, bool alpha = true,
                                        bool cropped = true);
    /// A black outline around the opaque parts of a transparent picture, in place.
    static void ApplyDefaultBlackBorderTo(Bitmap& snapshot);
    /// One node alone, in front of nothing but hidden by what stands before it; none without a GPU context.
    static Ref<Bitmap> CreateGenericScreenshotOfPivot(const Ref<Pivot3D>& pivot);
    /// A robot or other game object alone on a transparent ground with a black outline, 400 × 400; with
    /// `hideBackground` off, where it stands in the world. None without a ready GPU context.
    static Ref<Bitmap> TakeRobotAvatarSnapshot(const Ref<GameObject>& target, const Ref<Pivot3D>& korvaneView,
                                               bool hideBackground = true, bool renderAlphaItems = false);
    /// The current 3D view with its catalogue particles and far-to-near pass; with `forceOnlyContent` a snapshot
    /// scene's helpers are hidden, the picture's soft inner pixels made opaque and, except on a mobile device, the
    /// picture offered to the player as "snapshot.png".
    static Ref<Bitmap> CreateContentGenericScreenshot(bool alpha = false, bool forceOnlyContent = false,
                                                      bool cropped = true);
    /// A 2D object alone, drawn by the 2D layer on a transparent ground at its bounds' size times `scale`.
    static Ref<Bitmap> CreatePlovetteScreenshot(const Ref<DisplayObject>& disp, double scale = 1);
    /// Makes opaque every pixel that is neither clear nor opaque and whose neighbours inside the picture all show.
    static void FillSurroundedPixels(Bitmap& picture);
    static Ref<Bitmap> CreateReportScreenShot(const Ref<Scene3D>& scene);
    /// The 3D view inside a 2D frame on screen; with `applyScale` fitted into 400 × 400 from its top-left corner.
    static Ref<Bitmap> CreateScreenshotFromBounds(const Ref<DisplayObject>& displayObject, bool alpha = false,
                                                  bool applyScale = true);
    /// Keeps and gives back the main camera's zoom (its field of view).
    static void StoreCameraPosition();
    static void RestoreCameraPosition();
    /// Encoded bytes of a copy of the picture, reduced first when asked.
    static std::vector<uint8_t> BitmapDataToByteArray(const Bitmap& bitmap, bool reduceContent = false,
                                                      std::string_view format = "png");
    /// A copy at most 200 pixels either way, or the same picture when it is no larger.
    static Ref<Bitmap> GetReducedSnapshot(const Ref<Bitmap>& content);
    /// Backs the camera away along its view by the pet's height less 10, rising by a third of that.
    static void AdjustCameraForPetRenderToTexture(double petHeight, const Ref<Camera3D>& camera);
    /// Backs a placed camera away along its view, and moves it sideways, until the box (in world units) stands whole
    /// inside the window that `CreateScreenshot` cuts from the view, centred in it. A box that the camera already
    /// holds whole leaves it where it is, so a preset frames what fits it as it always did.
    static void FitBoxInContentScreenshot(CustomCamera3D& camera, const Bounds3D& box);
    /// The same for the box that a node's meshes fill in the world, each posed as its next draw poses it.
    static void FitNodeInContentScreenshot(CustomCamera3D& camera, Pivot3D& node);
    /// The same, for the whole of the camera's view: a preview drawn into a texture of its own.
    static void FitNodeInView(CustomCamera3D& camera, Pivot3D& node);
    /// Places a prefab preview's camera before the prefab by its largest extent, with the preset of its layout.
    static void FitPrefabInCameraView(const Ref<CustomCamera3D>& camera, const Ref<UserPrefabValueObject>& content);
    /// The screen point of a 3D point and its projected depth (negative behind the camera).
    static Vec3& GetScreenCoords(const Vec3& point, const Ref<Camera3D>& camera, const GpuRect& viewPort, Vec3& out);

    // Catalogue, version and text helpers.

    /// The icon resource of a weapon tag ("ranged", "melee", ...); "" for any other (tags are case-sensitive).
    static std::string GetResourceIdByTag(std::string_view tag);
    /// major × 1000000 + minor × 1000 + patch; missing or unreadable parts count 0, further parts are ignored.
    static int32_t ToGameVersionInt(std::optional<std::string_view> version);
    /// True exactly for "true" in any case; a missing or empty text gives `defaultValue`.
    static bool ParseBool(std::optional<std::string_view> obj, bool defaultValue = false);
    /// Whether the text holds a closing markup tag.
    static bool HasHTMLTag(std::string_view text);

    /// The text to show for a chat-message notification of the social platform: its filtered text, else its
    /// original one, without the colour code and reduced to what moderation lets the player see; "" for any other
    /// notification.
    static std::string GetMessageToDisplay(const Ref<INotification>& notification);

    /// What a level-up unlocks, in the fixed order of the catalogues; none when nothing is unlocked.
    static std::optional<std::vector<Ref<BaseCatalogItemValueObject>>> GetUnlockedItems(int32_t oldLevel,
                                                                                        int32_t newLevel);
    /// A copy of a prefab layout's grid, fitted to the scene's grid size and offsets; null for a layout without
    /// a grid.
    static Ref<VoxelConfig> GetPrefabConfigAndCopy(std::string_view prefabLayout, const Ref<VoxelConfig>& sceneConfig);
    /// The country the client works with: the remembered login's site, else the browser's or the nearest
    /// country when the game offers it, else the first country that the game offers.
    static std::string GetCurrentCountry();

    /// One public constant of a class: its value and its name, as the class lists them.
    struct NamedConstant {
        double value;
        std::string_view name;
    };
    /// The name of the first listed constant with that value, or "Property Value: " + value + " Not found".
    static std::string GetConstantStringFromClass(std::span<const NamedConstant> constants, double propertyValue);

private:
    static bool SortKeyLess(const Value& a, const Value& b, int32_t options);
};

}  // namespace tl
