// Voxel geometry of worlds, mines, foliage, previews and robot bodies. Variants: VOXEL_LEVEL, VOXEL_AVATAR,
// VOXEL_EDITOR. Techniques switch on TRANSPARENT, FOLIAGE, STATIC_FOLIAGE, MINING, ALPHA, PREVIEW, INVALIDATION,
// SOLID, for opaque geometry whose tiles have no texel to cut out, and STATUS_TINT, which tints by status_color in
// any variant as VOXEL_AVATAR does.
// The tile colour comes from `texture`, the baked light and occlusion from the vertex colour, a tint of the light
// from light_tint (the centre of `texture_2`, which the material reads once); the fog reads fog_data as (1 / range,
// start). A chunk's quad over several cells repeats its tile: its record carries the tile's rectangle (least corner,
// size; a size of 0, or no rectangle at all, for a quad of one tile), and its atlas coordinates run on past the
// tile, one tile further for each cell; the pixel stage wraps them back into the rectangle and takes the atlas's
// mip level from the coordinates before the wrap, which run on smoothly where the wrapped ones jump.
// The atlas's coordinates are those of the square of its width; its rows lie in two textures, `texture` and, below
// it, uTexture4, whose coordinates down them are the square's scaled by a power of two (atlas_rows), so that each
// reads the texel that the square would. Each primitive reads one of them, the one that holds its tile's rows
// (vAtlasRows), unless its tile reaches the row where uTexture4 begins.

#include "engine3d/shaders/scene.glsli"

// Which of the atlas's textures a primitive reads (vAtlasRows).
const float TL_UPPER_ROWS = 0.0;
const float TL_LOWER_ROWS = 1.0;
// A tile that touches the row where the lower texture begins: each pixel reads both and keeps its row's texel.
const float TL_BOTH_ROWS = 0.5;

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aColor0;
layout(location = 5) in vec4 aSkinWeights;
layout(location = 6) in vec4 aSkinIndices;
layout(location = 7) in vec4 aTileRect;

uniform vec4 special_data;  // glow, wind, sway
uniform vec4 light_tint;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
uniform vec3 uCameraPosition;
// Where uTexture4's rows begin in the square's coordinates (x), and the height of a row of tiles there (w).
uniform vec4 atlas_rows;

#if defined(FOLIAGE) || defined(STATIC_FOLIAGE)
// A plant's quad is small beside the fog's reach, so its distance from the camera is taken at its corners alone.
out float vCameraDistance;
#else
out vec3 vWorldPosition;
#endif
out vec2 vUv0;
// The tile that the quad repeats: its least corner and its size in the atlas; (0, 0) and (1, 1), the whole atlas,
// for a quad that does not, whose coordinates then stay as they are.
flat out vec4 vTileRect;
// Which of the atlas's textures the primitive's pixels read: the same for all of them, so that the four pixels of a
// block take their mip level from one texture.
flat out float vAtlasRows;
// Everything that lights a pixel but its tile: the block's colour, its baked shade, the scene's light and the light
// atlas's tint. All but the shade are the same all over a face, so their product is interpolated as the shade alone
// would be.
out vec3 vLight;

// The rows that a corner's primitive reads. A repeated tile lies by its rectangle, which its pixels never leave. Any
// other corner lies within its tile, inset from its edges, so that its place says where the whole tile lies; a
// corner on a row's edge belongs to a tile that is not inset there, and its pixels may reach the next row.
float tl_AtlasRowsOf(vec4 tileRect, vec2 uv, bool repeats) {
    float lowerStart = atlas_rows.x;
    if (repeats) {
        if (tileRect.y > lowerStart) {
            return TL_LOWER_ROWS;
        }
        return tileRect.y + tileRect.w < lowerStart ? TL_UPPER_ROWS : TL_BOTH_ROWS;
    }
    if (!(atlas_rows.w > 0.0)) {
        return TL_BOTH_ROWS;
    }
    float rows = uv.y / atlas_rows.w;
    if (rows == floor(rows)) {
        return TL_BOTH_ROWS;
    }
    return uv.y < lowerStart ? TL_UPPER_ROWS : TL_LOWER_ROWS;
}

void main() {
    vec3 worldNormal;
    vec4 world = tl_ToWorld(aPosition, aNormal, aSkinWeights, aSkinIndices, worldNormal);
#ifdef FOLIAGE
    // Leaves sway with the wind; the top of a plant moves, its foot stays.
    float phase = world.x * 0.05 + world.z * 0.07 + special_data.y * 0.001;
    // The foliage record carries each corner's sway and the plant's sway switch in its second coordinates.
    world.xz += vec2(sin(phase), cos(phase)) * special_data.z * aUv1.x * aUv1.y * 2.0;
#endif
#if defined(FOLIAGE) || defined(STATIC_FOLIAGE)
    vCameraDistance = length(world.xyz - uCameraPosition);
    vTileRect = vec4(0.0, 0.0, 1.0, 1.0);
    vUv0 = aUv0;
    vAtlasRows = tl_AtlasRowsOf(vTileRect, aUv0, false);
#else
    vWorldPosition = world.xyz;
    bool repeats = aTileRect.z > 0.0 && aTileRect.w > 0.0;
    vTileRect = repeats ? aTileRect : vec4(0.0, 0.0, 1.0, 1.0);
    vAtlasRows = tl_AtlasRowsOf(aTileRect, aUv0, repeats);
    // In tiles from the rectangle's corner: whole numbers at the corners of the cells.
    vUv0 = (aUv0 - vTileRect.xy) / vTileRect.zw;
#endif
    // Chunk geometry has no normals: the light of its faces by direction and their ambient occlusion are baked
    // into the vertex colour's alpha, and the scene's lights count as light from above.
    vec3 lit = uAmbient;
    for (int index = 0; index < 2; ++index) {
        lit += uLightColor[index] * max(-uLightDirection[index].y, 0.0);
    }
    float shade = aColor0.a > 0.0 ? aColor0.a : 1.0;
    vLight = max(lit, vec3(0.55)) * aColor0.rgb * shade * light_tint.rgb;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
#if defined(FOLIAGE) || defined(STATIC_FOLIAGE)
in float vCameraDistance;
#else
in vec3 vWorldPosition;
#endif
in vec2 vUv0;
flat in vec4 vTileRect;
flat in float vAtlasRows;
in vec3 vLight;

uniform sampler2D uTexture0;  // texture: the tiles, their upper rows
uniform sampler2D uTexture2;  // texture_3: invalid voxels
uniform sampler2D uTexture3;  // mining_texture
uniform sampler2D uTexture4;  // the tiles' rows below those of uTexture0
// Where uTexture4's rows begin in the square's coordinates, each texture's coordinates down it per coordinate of the
// square, and the height of a row of tiles.
uniform vec4 atlas_rows;
uniform vec4 fog_color;
uniform vec4 fog_data;
uniform vec4 special_data;
uniform vec4 user_position;
uniform vec4 center;
uniform vec4 invHalfSize;
uniform vec4 status_color;
uniform vec4 custom_alpha;
out vec4 fragColor;

// A place in the repeated tile, in tiles from its corner, as the place within one tile: a cell's far edge stays at
// the tile's far edge (1) rather than at the next cell's near one, so that a quad of one tile is read as before.
vec2 tl_WithinTile(vec2 tiles) {
    return tiles - max(ceil(tiles) - 1.0, 0.0);
}

// The coordinates in the upper and the lower texture of a place in the square.
vec2 tl_InUpperRows(vec2 uv) {
    return vec2(uv.x, uv.y * atlas_rows.y);
}
vec2 tl_InLowerRows(vec2 uv) {
    return vec2(uv.x, (uv.y - atlas_rows.x) * atlas_rows.z);
}

// The tile atlas's texel at a place of the square, its steps along the screen's axes giving the mip level. The
// primitive's rows choose the texture, the same for every pixel of a block of four, as a choice that parts them
// would have the rasteriser take their mip level otherwise. A tile that reaches the lower texture's first row reads
// both textures outside any branch and keeps the one that holds the place's row.
vec4 tl_AtlasTexel(vec2 uv, vec2 alongX, vec2 alongY) {
    vec2 upperScale = vec2(1.0, atlas_rows.y);
    vec2 lowerScale = vec2(1.0, atlas_rows.z);
    if (vAtlasRows == TL_UPPER_ROWS) {
        return textureGrad(uTexture0, tl_InUpperRows(uv), alongX * upperScale, alongY * upperScale);
    }
    if (vAtlasRows == TL_LOWER_ROWS) {
        return textureGrad(uTexture4, tl_InLowerRows(uv), alongX * lowerScale, alongY * lowerScale);
    }
    vec4 upper = textureGrad(uTexture0, tl_InUpperRows(uv), alongX * upperScale, alongY * upperScale);
    vec4 lower = textureGrad(uTexture4, tl_InLowerRows(uv), alongX * lowerScale, alongY * lowerScale);
    return uv.y < atlas_rows.x ? upper : lower;
}

void main() {
#if defined(FOLIAGE) || defined(STATIC_FOLIAGE)
    // A plant's quad is one tile, read from the texture of its rows: a choice that is the same for all of the
    // primitive's pixels, so that each texture takes its mip level from its own coordinates' steps.
    vec2 uv = vUv0;
    vec4 texel;
    if (vAtlasRows == TL_UPPER_ROWS) {
        texel = texture(uTexture0, tl_InUpperRows(uv));
    } else if (vAtlasRows == TL_LOWER_ROWS) {
        texel = texture(uTexture4, tl_InLowerRows(uv));
    } else {
        vec4 upperTexel = texture(uTexture0, tl_InUpperRows(uv));
        vec4 lowerTexel = texture(uTexture4, tl_InLowerRows(uv));
        texel = uv.y < atlas_rows.x ? upperTexel : lowerTexel;
    }
    vec2 uvAlongX = dFdx(uv);
    vec2 uvAlongY = dFdy(uv);
#else
    vec2 uv = vTileRect.xy + tl_WithinTile(vUv0) * vTileRect.zw;
    // The mip level by the coordinates before the wrap, whose steps from pixel to pixel do not jump at a cell's edge.
    vec2 uvAlongX = dFdx(vUv0) * vTileRect.zw;
    vec2 uvAlongY = dFdy(vUv0) * vTileRect.zw;
    vec4 texel = tl_AtlasTexel(uv, uvAlongX, uvAlongY);
#endif
    vec4 color = vec4(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0), texel.a);
#ifdef PREVIEW
    // A preview blends as a whole and still writes depth, so a texel that shows nothing, such as the air around a
    // plant's leaves, is cut out as in the world rather than hiding what lies behind it.
    if (color.a < 0.5) {
        discard;
    }
#endif
// A robot's body fades as a whole: it cuts out as its opaque technique does, and custom_alpha sets its opacity.
#if !defined(TRANSPARENT) && (!defined(ALPHA) || defined(VOXEL_AVATAR))
#ifndef SOLID
    // A shader that may discard has its depth tested by a software rasteriser only after it ran, so geometry whose
    // tiles are opaque all over draws without this.
    if (color.a < 0.5) {
        discard;
    }
#endif
    color.a = 1.0;
#endif
    color.rgb *= vLight;
#ifdef MINING
    // Crystals in the rock glow softly; the mine darkens away from the player.
    vec4 ore = textureGrad(uTexture3, uv, uvAlongX, uvAlongY);
    color.rgb += ore.rgb * ore.a * 0.35 * special_data.x;
    float nearPlayer = clamp(1.2 - length(vWorldPosition - user_position.xyz) / 600.0, 0.45, 1.0);
    color.rgb *= nearPlayer;
#endif
#ifdef INVALIDATION
    vec3 inside = abs((vWorldPosition - center.xyz) * invHalfSize.xyz);
    if (max(inside.x, max(inside.y, inside.z)) > 1.0) {
        vec4 invalid = textureGrad(uTexture2, uv, uvAlongX, uvAlongY);
        color.rgb = mix(color.rgb, invalid.rgb, 0.65);
    }
#endif
#if defined(VOXEL_AVATAR) || defined(STATUS_TINT)
    // A clear status leaves the colour as it is: a world's solid chunks draw by the program of a robot's solid body.
    color.rgb = mix(color.rgb, status_color.rgb, status_color.a);
#endif
#if defined(VOXEL_AVATAR) && defined(ALPHA)
    color.a *= custom_alpha.x;
#endif
#ifdef PREVIEW
    color.a *= 0.85;
#endif
    // Fog from fog_data: its start, and the reciprocal of its range.
#if defined(FOLIAGE) || defined(STATIC_FOLIAGE)
    float distance = vCameraDistance;
#else
    float distance = length(vWorldPosition - uCameraPosition);
#endif
    // Before the fog has distances its reciprocal range is infinite: no fog yet.
    float fog = fog_data.x > 1e30 ? 0.0 : clamp((distance - fog_data.y) * fog_data.x, 0.0, 1.0);
    color.rgb = mix(color.rgb, fog_color.rgb, fog);
    fragColor = color;
}
#endif
