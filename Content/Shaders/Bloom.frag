// The bloom pyramid. PREFILTER keeps what is brighter than the threshold, at half size; DOWNSAMPLE halves a level;
// BLUR softens one at its size; UPSAMPLE spreads a smaller level back over a larger one.
uniform sampler2D sourceTexture;
uniform vec2 texelSize;          // of the source
uniform vec4 _Params;            // scatter, clamp, threshold, knee
uniform sampler2D _SourceTexLowMip;

in vec2 vUv;
out vec4 fragColor;

vec3 box4(vec2 uv) {
    vec2 o = texelSize * 0.5;
    return 0.25 * (texture(sourceTexture, uv + vec2(-o.x, -o.y)).rgb + texture(sourceTexture, uv + vec2(o.x, -o.y)).rgb +
                   texture(sourceTexture, uv + vec2(-o.x, o.y)).rgb + texture(sourceTexture, uv + vec2(o.x, o.y)).rgb);
}

void main() {
#if defined(PREFILTER)
    vec3 color = min(box4(vUv), vec3(_Params.y));
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Params.z + _Params.w, 0.0, 2.0 * _Params.w);
    soft = soft * soft / (4.0 * _Params.w + 1e-4);
    float share = max(soft, brightness - _Params.z) / max(brightness, 1e-4);
    fragColor = vec4(color * share, 1.0);
#elif defined(DOWNSAMPLE)
    fragColor = vec4(box4(vUv), 1.0);
#elif defined(BLUR)
    vec2 o = texelSize * 1.5;
    vec3 sum = texture(sourceTexture, vUv).rgb * 0.4;
    sum += (texture(sourceTexture, vUv + vec2(o.x, 0.0)).rgb + texture(sourceTexture, vUv - vec2(o.x, 0.0)).rgb +
            texture(sourceTexture, vUv + vec2(0.0, o.y)).rgb + texture(sourceTexture, vUv - vec2(0.0, o.y)).rgb) * 0.15;
    fragColor = vec4(sum, 1.0);
#else
    vec3 high = texture(sourceTexture, vUv).rgb;
    vec3 low = texture(_SourceTexLowMip, vUv).rgb;
    fragColor = vec4(mix(high, low, _Params.x), 1.0);
#endif
}
