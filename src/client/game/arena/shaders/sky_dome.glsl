// The sky: a dome around the world whose colour runs from the horizon colour to the zenith colour, with a soft sun
// and slow clouds drawn from layered value noise. aPosition is a point of the unit sphere. It ignores the fog: the
// fog fades the world into the horizon colour instead. The dome lies at the far plane and is drawn after the
// world's chunks, so that it is shaded only where they leave the sky in view.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;

uniform mat4 uWorld;
uniform mat4 uViewProjection;
out vec3 vDirection;

void main() {
    vDirection = aPosition;
    vec4 clip = uViewProjection * (uWorld * vec4(aPosition, 1.0));
    clip.z = clip.w;
    gl_Position = tl_ToClip(clip);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec2 uClouds;  // x: turn of the cloud layer in radians, y: cloud cover 0 to 1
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
    vec3 direction = normalize(vDirection);
    float height = direction.y;
    vec3 color = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, height));
    // Below the horizon the sky darkens a little, so the edge of the world reads as ground meeting air.
    color = mix(color, uHorizon * 0.9, smoothstep(0.0, -0.35, height));

    vec3 sun = normalize(vec3(0.45, 0.55, 0.7));
    float towardsSun = max(dot(direction, sun), 0.0);
    color += vec3(1.0, 0.95, 0.8) * (pow(towardsSun, 400.0) * 1.2 + pow(towardsSun, 12.0) * 0.18);

    if (height > 0.0) {
        float turn = uClouds.x;
        vec2 plane = direction.xz / (height + 0.12);
        plane = vec2(plane.x * cos(turn) - plane.y * sin(turn), plane.x * sin(turn) + plane.y * cos(turn));
        float density = skyClouds(plane * 1.6);
        float cover = smoothstep(0.62 - uClouds.y * 0.25, 0.78 - uClouds.y * 0.2, density);
        float shade = smoothstep(0.55, 0.85, skyClouds(plane * 1.6 + vec2(0.06, 0.04)));
        vec3 cloud = mix(vec3(1.0), vec3(0.86, 0.9, 0.97), shade * 0.6);
        color = mix(color, cloud, cover * smoothstep(0.02, 0.18, height) * 0.95);
    }
    fragColor = vec4(color, 1.0);
}
#endif
