uniform sampler2D atlas;

in vec2 vUv;
flat in vec2 vEdge;
flat in vec4 vColor;

out vec4 fragment;

// One line serves sprites and glyphs alike: see DrawList::Edge.
void main() {
    fragment = clamp(texture(atlas, vUv) * vEdge.x + vEdge.y, 0.0, 1.0) * vColor;
}
