// Walls with windows. uv counts window cells: the whole hundreds of u pick the style, thousands and whole numbers
// of v pick which windows are lit. Faces with v of 0 or less, and faces that are not upright, are plain.
#include "Lighting.glsl"
#include "Outputs.glsl"

uniform vec4 _BaseColor;
uniform vec4 _GlassColor;
uniform vec4 _WindowLight;
uniform float _LitShare;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vEmission;
in float vStreetGlow;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float box(vec2 f, vec2 low, vec2 high, vec2 w) {
    vec2 inside = smoothstep(low - w, low + w, f) * (1.0 - smoothstep(high - w, high + w, f));
    return inside.x * inside.y;
}

// 1 on glass, 0 on wall, for one cell at f in 0..1.
float windowShape(float style, vec2 f, vec2 w) {
    if (style < 0.5) return box(f, vec2(0.24, 0.26), vec2(0.76, 0.8), w);
    if (style < 1.5) return box(f, vec2(-0.1, 0.3), vec2(1.1, 0.76), w) * (1.0 - box(f, vec2(0.47, 0.0), vec2(0.53, 1.0), w));
    if (style < 2.5) return box(f, vec2(0.05, 0.07), vec2(0.95, 0.95), w);
    if (style < 3.5) {
        float arch = 1.0 - smoothstep(0.24 - w.x, 0.24 + w.x, length((f - vec2(0.5, 0.62)) * vec2(1.0, 1.0)));
        return max(box(f, vec2(0.26, 0.2), vec2(0.74, 0.62), w), arch * step(0.62, f.y));
    }
    if (style < 4.5) return box(f, vec2(0.14, 0.26), vec2(0.44, 0.8), w) + box(f, vec2(0.56, 0.26), vec2(0.86, 0.8), w);
    return box(f, vec2(0.06, 0.06), vec2(0.94, 0.84), w);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 wall = vColor.rgb * toLinear(_BaseColor.rgb);
    vec3 light = toonLight(vWorld, n, vStreetGlow);
    vec3 color = wall * light;
    bool isWindowed = vUv.y > 0.0 && abs(n.y) < 0.5;
    if (isWindowed) {
        float u = vUv.x;
        // Unpacks what FacadeU (Engine/Render/Meshes/FacadeMesh.cpp) packs into u: light pattern, window style, cell.
        const float kLightPatternStep = 1000.0;
        const float kStyleStep = 100.0;
        float seed = floor(u / kLightPatternStep);
        float style = floor(mod(u, kLightPatternStep) / kStyleStep);
        vec2 cell = vec2(mod(u, kStyleStep), vUv.y);
        vec2 id = floor(cell);
        vec2 f = fract(cell);
        vec2 w = max(fwidth(cell) * 0.75, vec2(0.001));
        // Far away, cells shrink under a pixel: show their average instead of shimmer.
        float detail = 1.0 - smoothstep(0.25, 0.5, max(w.x, w.y));
        // The window's soft edge, drawn a few pixels wide, is its ink frame. Far walls skip the shape.
        float soft = detail > 0.0 ? windowShape(style, f, w * 3.0) : 0.0;
        float glass = smoothstep(0.35, 0.65, soft);
        float frame = 4.0 * soft * (1.0 - soft);
        float coverage = mix(style > 1.5 && style < 2.5 ? 0.8 : 0.3, glass, detail);
        bool isLit = hash(id + vec2(seed * 17.0, seed * 3.0)) < _LitShare;
        // Glass: the sky's colour with one diagonal comic highlight.
        float streak = step(0.8, fract((f.x + f.y) * 1.4 + hash(id) * 0.3)) * detail;
        vec3 glassColor = toLinear(_GlassColor.rgb) * (ambientColor * 0.9 + sunColor * 0.35) * (1.0 + 0.9 * streak);
#ifdef _EMISSION
        // A lit window outshines the paint around it, so that the bloom picks it out at night.
        const float kLitWindowGain = 2.2;
        if (isLit)
            glassColor = toLinear(_WindowLight.rgb) * kLitWindowGain;
#endif
        color = mix(color, glassColor, coverage);
        // An ink frame around each window, gone before it would moire.
        color = mix(color, color * 0.35, clamp(frame, 0.0, 1.0) * detail * 0.8);
    }
#ifdef _EMISSION
    color += wall * vEmission * 2.5;
#endif
    color += streetSpill(vWorld, n, vStreetGlow);
    writeSurface(applyFog(color, vWorld), n, 1.0);
}
