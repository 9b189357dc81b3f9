// The shared vertex-colour materials: the surface's vertex colours, lit by the scene; VERTEX_ALPHA also takes
// their alpha as transparency. With FADING a draw is as transparent as custom_alpha.x says: a fading robot's own
// copy lowers it, the shared materials keep it at 1 and so draw by the same program.

#include "engine3d/shaders/scene.glsli"

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in vec4 aColor0;
layout(location = 5) in vec4 aSkinWeights;
layout(location = 6) in vec4 aSkinIndices;


out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;

void main() {
    vec3 worldNormal;
    vec4 world = tl_ToWorld(aPosition, aNormal, aSkinWeights, aSkinIndices, worldNormal);
    vWorldPosition = world.xyz;
    vNormal = worldNormal;
    vColor = aColor0;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;

out vec4 fragColor;

#ifdef FADING
uniform vec4 custom_alpha;
#endif

void main() {
    vec3 lit = tl_DiffuseLight(tl_UnitNormal(vNormal), vWorldPosition);
    vec4 color = vec4(vColor.rgb * max(lit, vec3(0.45)), 1.0);
#ifdef VERTEX_ALPHA
    color.a = vColor.a;
#endif
#ifdef FADING
    color.a *= custom_alpha.x;
#endif
#ifdef FOG
    color.rgb = tl_ApplyFog(color.rgb, vWorldPosition);
#endif
    fragColor = color;
}
#endif
