// The picture as printed: the scene, its bloom laid over it as Ben-Day dots, the colour adjustments, and the
// encoding back to sRGB.
uniform sampler2D sceneColor;
uniform sampler2D _Bloom_Texture;
uniform float _BloomIntensity;
uniform float _Density;          // tens of dots over the height
uniform float _Cutoff;           // the largest radius of a dot, as a share of their spacing
uniform vec4 _Direction;         // dots a second
uniform float time;
uniform float saturation;        // -100 grey .. 100 twice as colourful
uniform vec2 outputSize;         // pixels

in vec2 vUv;
out vec4 fragColor;

vec3 toGamma(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

// Keeps flat colours flat and rolls off only what glows.
vec3 shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, vec3(0.8)) + over / (1.0 + over * 5.0);
}

void main() {
    vec3 color = texture(sceneColor, vUv).rgb;
    vec3 bloom = texture(_Bloom_Texture, vUv).rgb * _BloomIntensity;

    // Dots on a grid turned 45 degrees, as a printing screen is.
    float cells = max(_Density, 1.0) * 10.0;
    vec2 p = gl_FragCoord.xy / outputSize.y * cells + _Direction.xy * time;
    p = mat2(0.7071, -0.7071, 0.7071, 0.7071) * p;
    float fromCenter = length(fract(p) - 0.5);
    float strength = clamp(max(bloom.r, max(bloom.g, bloom.b)), 0.0, 1.0);
    float radius = clamp(_Cutoff, 0.0, 1.0) * 0.71 * sqrt(strength);
    float aa = cells / outputSize.y * 0.75;
    float inDot = 1.0 - smoothstep(radius - aa, radius + aa, fromCenter);
    color += bloom * (0.3 + 1.6 * inDot);

    color = shoulder(color);
    float grey = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = max(mix(vec3(grey), color, 1.0 + saturation / 100.0), 0.0);
    fragColor = vec4(toGamma(color), 1.0);
}
