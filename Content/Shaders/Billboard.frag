// The shapes of BillboardShape, each as how far inside it a point is (0 on the edge, up to about 1).
#include "Frame.glsl"
#include "Outputs.glsl"

uniform vec4 inkColor;   // linear

in vec2 vLocal;
in vec3 vWorld;
flat in vec4 vColor;
flat in vec3 vShapeGlowFlags;

const float kTau = 6.2831853;

float inside(int shape, vec2 p, out float soft) {
    float r = length(p);
    float a = atan(p.y, p.x);
    soft = 0.0;
    if (shape == 0) return 1.0 - r;                                                     // Disc
    if (shape == 1) { soft = 1.0; return 1.0 - r; }                                     // Glow
    if (shape == 2) return 0.2 - abs(r - 0.78);                                         // Ring
    if (shape == 3) {                                                                   // Star
        float spike = abs(fract(a / kTau * 5.0 + 0.25) - 0.5) * 2.0;
        return mix(0.42, 1.0, pow(spike, 2.0)) - r;
    }
    if (shape == 4) {                                                                   // Burst
        float spike = abs(fract(a / kTau * 11.0) - 0.5) * 2.0;
        float jag = fract(sin(floor(a / kTau * 11.0) * 91.7) * 437.5);
        return mix(0.5, 0.75 + 0.25 * jag, spike) - r;
    }
    if (shape == 5) {                                                                   // Spark
        vec2 q = abs(p);
        return 1.0 - (sqrt(q.x) + sqrt(q.y)) * 1.05;
    }
    if (shape == 6) {                                                                   // Puff
        float puff = 0.62 - r;
        for (int i = 0; i < 5; ++i) {
            float t = float(i) / 5.0 * kTau;
            puff = max(puff, 0.38 - length(p - vec2(cos(t), sin(t)) * 0.5));
        }
        return puff;
    }
    if (shape == 7) return 1.0 - max(abs(p.x), abs(p.y));                              // Square
    // Dots: a disc of halftone, the dots shrinking towards its rim.
    vec2 cell = p * 4.0;
    float size = 0.5 * (1.0 - r);
    return min(1.0 - r, size - length(fract(cell) - 0.5));
}

void main() {
    int shape = int(vShapeGlowFlags.x + 0.5);
    int flags = int(vShapeGlowFlags.z + 0.5);
    bool isAdditive = (flags & 1) != 0;
    bool isOutlined = (flags & 2) != 0;
    float soft;
    float d = inside(shape, vLocal, soft);
    float aa = fwidth(d) + 1e-4;
    float coverage = soft > 0.5 ? clamp(d, 0.0, 1.0) * clamp(d, 0.0, 1.0) : smoothstep(-aa, aa, d);
    if (coverage <= 0.0)
        discard;
    vec3 color = toLinear(vColor.rgb) * (1.0 + 2.5 * vShapeGlowFlags.y);
    if (isOutlined && soft < 0.5) {
        float border = max(0.12, 2.0 * aa);
        color = mix(inkColor.rgb, color, smoothstep(border - aa, border + aa, d));
    }
    float alpha = vColor.a * coverage;
    color = mix(color, fogColor, fogAmount(vWorld));
    fragColor = vec4(color * alpha, isAdditive ? 0.0 : alpha);
    fragNormal = vec4(0.0);
}
