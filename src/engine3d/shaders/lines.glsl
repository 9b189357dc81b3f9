// Line sets: each segment is a quad widened on screen to its thickness in pixels, so lines keep their width at any
// distance. aPosition is this end, aNormal the other end, aUv0.x the side (-1 or 1), aUv1.x the thickness.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aColor0;

uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform vec2 uViewSize;
out vec4 vColor;
out vec3 vWorldPosition;

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vec4 here = uViewProjection * world;
    vec4 there = uViewProjection * (uWorld * vec4(aNormal, 1.0));
    // An end behind the camera is moved along the segment to just in front of it.
    const float nearest = 1e-4;
    if (here.w < nearest && there.w > nearest) {
        here = mix(here, there, (nearest - here.w) / (there.w - here.w));
    }
    vec2 screenHere = here.xy / max(here.w, nearest) * uViewSize;
    vec2 screenThere = there.xy / max(there.w, nearest) * uViewSize;
    vec2 along = screenThere - screenHere;
    along = dot(along, along) > 1e-12 ? normalize(along) : vec2(1.0, 0.0);
    vec2 across = vec2(-along.y, along.x);
    here.xy += across * aUv0.x * aUv1.x / uViewSize * here.w;
    vColor = aColor0;
    vWorldPosition = world.xyz;
    gl_Position = tl_ToClip(here);
}
#endif

#ifdef TL_FRAGMENT
in vec4 vColor;
in vec3 vWorldPosition;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef FOG
    float distance = length(vWorldPosition - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-6), 0.0, 1.0) * uFogColor.a;
    color.rgb = mix(color.rgb, uFogColor.rgb, fog);
#endif
    fragColor = color;
}
#endif
