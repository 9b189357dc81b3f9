// The sky: a dome around the world whose colour runs from the horizon colour to the zenith colour, with a soft sun
// and slow clouds, read from the cloud map that the clouds' own shader drew once (sky_clouds). aPosition is a point
// of the unit sphere. It ignores the fog: the fog fades the world into the horizon colour instead. The dome lies at
// the far plane and is drawn after the world's chunks, so that it is shaded only where they leave the sky in view.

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
uniform vec3 uClouds;    // x, y: cosine and sine of the cloud layer's turn, z: 1 once the cloud map holds the clouds
uniform vec2 uCloudMap;  // x: |w| at the map's edge, y: the plane's scale a (see sky_clouds)
uniform sampler2D uTexture0;
out vec4 fragColor;

void main() {
    vec3 direction = normalize(vDirection);
    float height = direction.y;
    vec3 color = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, height));
    // Below the horizon the sky darkens a little, so the edge of the world reads as ground meeting air.
    color = mix(color, uHorizon * 0.9, smoothstep(0.0, -0.35, height));

    vec3 sun = normalize(vec3(0.45, 0.55, 0.7));
    float towardsSun = max(dot(direction, sun), 0.0);
    // The sun's disc and glow, towardsSun to the powers 400 and 12, by squaring.
    float sun4 = towardsSun * towardsSun;
    sun4 *= sun4;
    float sun16 = sun4 * sun4;
    sun16 *= sun16;
    float sun128 = sun16 * sun16;
    sun128 *= sun128;
    sun128 *= sun128;
    float sun400 = sun128 * sun128 * sun128 * sun16;
    color += vec3(1.0, 0.95, 0.8) * (sun400 * 1.2 + sun4 * sun4 * sun4 * 0.18);

    if (height > 0.0) {
        vec2 plane = direction.xz / (height + 0.12);
        plane = vec2(plane.x * uClouds.x - plane.y * uClouds.y, plane.x * uClouds.y + plane.y * uClouds.x) * 1.6;
        vec2 w = plane / (length(plane) + uCloudMap.y);
        vec2 clouds = texture(uTexture0, w / (2.0 * uCloudMap.x) + 0.5).rg;
        vec3 cloud = mix(vec3(1.0), vec3(0.86, 0.9, 0.97), clouds.g * 0.6);
        color = mix(color, cloud, clouds.r * uClouds.z * smoothstep(0.02, 0.18, height) * 0.95);
    }
    fragColor = vec4(color, 1.0);
}
#endif
