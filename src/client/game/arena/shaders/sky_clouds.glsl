// The sky's clouds, drawn once into the cloud map that the dome reads: layered value noise over the plane of the
// clouds, seen from below. A texel of the map at its centred position w (|w| < 1, the edge of the map at
// uCloudMap.y) stands for the point w * a / (1 - |w|) of the noise's plane, with a = uCloudMap.z, so that the map
// spends its texels where the dome shows the plane large, overhead, and still resolves the plane towards the
// horizon, where it lies far and narrow. Red is the cloud cover, green the shade of the cloud's underside.

#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
#endif

#ifdef TL_FRAGMENT
uniform vec4 uCloudMap;  // x: texels along an edge, y: |w| at the edge, z: the plane's scale a, w: cloud cover 0 to 1
out vec4 fragColor;

float skyHash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float skyNoise(vec2 point) {
    vec2 cell = floor(point);
    vec2 f = fract(point);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(skyHash(cell), skyHash(cell + vec2(1.0, 0.0)), u.x),
               mix(skyHash(cell + vec2(0.0, 1.0)), skyHash(cell + vec2(1.0, 1.0)), u.x), u.y);
}

float skyClouds(vec2 point) {
    float sum = 0.0;
    float weight = 0.5;
    for (int octave = 0; octave < 5; ++octave) {
        sum += skyNoise(point) * weight;
        point = point * 2.03 + vec2(17.0, 9.0);
        weight *= 0.5;
    }
    return sum;
}

void main() {
    vec2 w = (gl_FragCoord.xy / uCloudMap.x * 2.0 - 1.0) * uCloudMap.y;
    float reach = min(length(w), 0.99);
    vec2 plane = w * (uCloudMap.z / (1.0 - reach));
    float cover = uCloudMap.w;
    float density = skyClouds(plane);
    float shade = smoothstep(0.55, 0.85, skyClouds(plane + vec2(0.06, 0.04)));
    fragColor = vec4(smoothstep(0.62 - cover * 0.25, 0.78 - cover * 0.2, density), shade, 0.0, 1.0);
}
#endif
