/*
 * Wraps GLES 3 textures, framebuffers, shader programs and vertex data in owners that delete them,
 * and sets the state for drawing. A frame binds a target, sets the state, uses a program and fills
 * its uniforms, then draws through Geometry or DrawFullscreen, both of which add to the shared
 * Statistics service. The context's bindings are shared state too: constructors and uploads leave
 * what they touched bound, so a target or texture must be bound again after others are created.
 */
#include "Engine/Render/Gl/Gl.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

#include <GLES3/gl3.h>

namespace varnel::Gl {
namespace {

// The storage is the sized format the driver allocates; channels and type describe the pixels
// handed over in an upload. GL accepts only certain combinations of the three.
struct PixelLayout {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

PixelLayout LayoutOf(Format format) {
    switch (format) {
    case Format::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case Format::Rgba8: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case Format::PackedFloat: return {GL_R11F_G11F_B10F, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV};
    case Format::Float4: return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    case Format::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    // Shadow leaves the switch for the return below, so every path yields a layout while the
    // switch needs no default.
    case Format::Shadow: break;
    }
    return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
}

template <auto Create, auto Delete>
Name Generate() {
    GLuint id = 0;
    Create(1, &id);
    // The lambda captures nothing, so it converts to the plain function pointer that Name stores;
    // Delete reaches it as a template argument.
    return {id, [](GLuint doomed) { Delete(1, &doomed); }};
}

Name NewBuffer() {
    return Generate<glGenBuffers, glDeleteBuffers>();
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void Count(std::size_t corners) {
    auto& statistics = Service<Statistics>();
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(corners / 3);
}

// The vertex array to be described must already be bound. Each attribute pointer records the
// buffer bound here, so later draws need only the vertex array. A divisor of 0 advances the data
// per vertex, 1 per instance.
void Describe(const Name& buffer, std::size_t stride, std::initializer_list<Attribute> attributes, GLuint divisor) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (const auto& [location, components, type, offset] : attributes) {
        const GLenum scalar = type == Scalar::Float            ? GL_FLOAT
                              : type == Scalar::SignedUnitByte ? GL_BYTE
                                                               : GL_UNSIGNED_BYTE;
        // A byte of 255 reaches the shader as 1.0 when normalised and as 255.0 otherwise.
        const bool isUnit = type == Scalar::UnitByte || type == Scalar::SignedUnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, scalar, isUnit, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): GL's offset
        glVertexAttribDivisor(location, divisor);
    }
}

// A file that is included twice counts once, which also ends cycles.
void AppendSource(std::string& source, std::string_view file, std::vector<std::string>& included) {
    constexpr std::string_view kInclude = "#include \"";
    if (std::ranges::find(included, file) != included.end())
        return;
    // Recorded before the file is read, so a file that includes itself, directly or through
    // others, finds its own name and stops.
    included.emplace_back(file);
    const std::optional<std::string> text = ReadFile(Assets().Files().Folder() / "Shaders" / file);
    if (!text)
        return Log::Error("The shader file {} cannot be read", file);
    // Only a directive at the very start of a line is expanded. Splitting at the quotes puts the
    // file name in part 1, after the directive itself in part 0.
    for (const std::string_view line : Split(*text, '\n'))
        if (line.starts_with(kInclude))
            AppendSource(source, Split(line, '"')[1], included);
        else
            source.append(line).push_back('\n');
}

std::string InfoLog(GLuint id, decltype(&glGetShaderInfoLog) read) {
    // Zero-filled, so the result is an empty string if GL writes nothing. Longer logs are cut to
    // fit.
    std::array<char, 2048> text{};
    read(id, text.size(), nullptr, text.data());
    return text.data();
}

Name Compile(GLenum stage, std::string_view file, std::span<const std::string> defines) {
    // GLSL wants the version directive first, so it precedes the defines, and those precede the
    // file so that its conditionals can see them.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& define : defines)
        source += fmt::format("#define {}\n", define);
    std::vector<std::string> included;
    AppendSource(source, file, included);

    Name shader(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        Log::Error("The shader {} does not compile: {}", file, InfoLog(shader.Id(), glGetShaderInfoLog));
    // A shader that failed is still returned; linking then fails as well, and Program handles it
    // there.
    return shader;
}

} // namespace

Texture::Texture(Size size, Format format, Filter filter, const void* pixels)
    : _name(Generate<glGenTextures, glDeleteTextures>()), _size(size), _format(format) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // This storage is immutable: size and format are fixed from here on, and Update can only
    // replace texels. There is a single mip level, so the filters must not ask for mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, LayoutOf(format).storage, size.x, size.y);
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    // With comparison on, a sample returns the result of a depth test instead of the stored depth.
    if (format == Format::Shadow)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (pixels)
        Update({0, 0}, size, pixels);
}

void Texture::Update(Size corner, Size size, const void* pixels) {
    const PixelLayout layout = LayoutOf(_format);
    glBindTexture(GL_TEXTURE_2D, Id());
    // GL assumes rows padded to four bytes by default. An R8 row five pixels wide takes 5 bytes
    // here, not 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout.channels, layout.type, pixels);
}

void Texture::Bind(int unit) const {
    // The unit stays active, so a texture created or updated later replaces the binding on this
    // one.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

Framebuffer::Framebuffer(const Texture* color, const Texture* depth)
    : Framebuffer(color ? std::span<const Texture* const>(&color, 1) : std::span<const Texture* const>(), depth) {}

Framebuffer::Framebuffer(std::span<const Texture* const> colors, const Texture* depth)
    : _name(Generate<glGenFramebuffers, glDeleteFramebuffers>()),
      _size((colors.empty() ? depth : colors.front())->GetSize()) {
    // GLES 3 guarantees at least four colour attachments; targets beyond the fourth are ignored.
    constexpr std::size_t kMostTargets = 4;
    std::array<GLenum, kMostTargets> buffers{};
    glBindFramebuffer(GL_FRAMEBUFFER, _name.Id());
    for (std::size_t i = 0; i < std::min(colors.size(), kMostTargets); ++i) {
        buffers[i] = GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i);
        glFramebufferTexture2D(GL_FRAMEBUFFER, buffers[i], GL_TEXTURE_2D, colors[i]->Id(), 0);
    }
    // With depth alone, as for a shadow map, colour output is switched off explicitly.
    if (colors.empty()) {
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
    } else
        glDrawBuffers(static_cast<GLsizei>(std::min(colors.size(), kMostTargets)), buffers.data());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth ? depth->Id() : 0, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The graphics driver cannot draw into a {}x{} texture", _size.x, _size.y);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _name.Id());
    glViewport(0, 0, _size.x, _size.y);
}

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::span<const std::string> defines)
    : _name(glCreateProgram(), glDeleteProgram) {
    const GLuint id = _name.Id();
    // The shader's owner is a temporary that deletes it at the end of the statement. GL only marks
    // an attached shader for deletion and keeps it until the program lets go of it.
    glAttachShader(id, Compile(GL_VERTEX_SHADER, vertexFile, defines).Id());
    glAttachShader(id, Compile(GL_FRAGMENT_SHADER, fragmentFile, defines).Id());
    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Log::Error("{} and {} do not link: {}", vertexFile, fragmentFile, InfoLog(id, glGetProgramInfoLog));
        // Assignment swaps the ids, so the temporary carries the failed program away and deletes
        // it. The uniform table stays empty, and Set finds no locations.
        _name = Name(0, glDeleteProgram);
        return;
    }

    // Looks up the locations once, so that Set does not have to query the driver. GL reports an
    // array as "name[0]"; it is stored as "name", which is what callers pass.
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, name.size(), nullptr, &size, &type, name.data());
        _uniforms.emplace_back(Split(name.data(), '[').front(), glGetUniformLocation(id, name.data()));
    }
}

void Program::Use() const {
    glUseProgram(_name.Id());
}

void Program::Set(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, const Mat4& value) const {
    // glm keeps a matrix column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    // An empty span has no front element to take the address of.
    if (!values.empty())
        glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view name, const Texture& texture, int unit) const {
    texture.Bind(unit);
    // A sampler uniform holds the number of a texture unit, not the texture's id, so textures used
    // together need different units.
    Set(name, unit);
}

int Program::Location(std::string_view name) const {
    for (const auto& [uniform, location] : _uniforms)
        if (uniform == name)
            return location;
    // GL silently ignores a uniform set at location -1, so callers may set names that the shader
    // does not use.
    return -1;
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _array(Generate<glGenVertexArrays, glDeleteVertexArrays>()), _vertices(NewBuffer()) {
    glBindVertexArray(_array.Id());
    Describe(_vertices, vertexSize, attributes, 0);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    if (!_indices)
        _indices = NewBuffer();
    // The index buffer binding belongs to the bound vertex array. Without this line the indices
    // would attach to whichever array was bound last.
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices->Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::DescribeInstances(std::size_t instanceSize, std::initializer_list<Attribute> attributes) {
    _instances = NewBuffer();
    glBindVertexArray(_array.Id());
    Describe(*_instances, instanceSize, attributes, 1);
}

void Geometry::Draw(std::size_t first, std::size_t count, std::size_t instances) const {
    if (count == 0 || instances == 0)
        return;
    glBindVertexArray(_array.Id());
    // Having an index buffer, even an empty one, selects indexed drawing. The start is passed in
    // bytes: first = 6 becomes an offset of 24.
    if (_indices)
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer
                                reinterpret_cast<const void*>(first * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(instances));
    else
        glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count),
                              static_cast<GLsizei>(instances));
    // A mesh of 36 corners drawn 10 times counts as one draw call and 120 triangles.
    Count(count * instances);
}

// Replaces the buffer's contents but keeps its name, so the attribute pointers recorded by
// Describe stay valid.
void Geometry::Upload(const Name& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

// Sets everything the State covers on each call, so nothing carries over from the previous draw.
// GL writes no depth while the depth test is off, so writesDepth takes effect only together with
// testsDepth.
void SetState(const State& state) {
    Switch(GL_DEPTH_TEST, state.testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.writesDepth);
    Switch(GL_BLEND, state.blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void SetScissor(std::optional<Rect> rect) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (rect)
        glScissor(RoundToInt(rect->min.x), RoundToInt(rect->min.y), std::max(0, RoundToInt(rect->size.x)),
                  std::max(0, RoundToInt(rect->size.y)));
}

void BindScreen(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Clear(Color color) {
    // The depth mask also governs clearing; if the last state had depth writes off, the old depth
    // would survive. The mask stays on afterwards. An active scissor limits the clear as well.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawFullscreen() {
    // No vertex data is bound, so the vertex shader must work out the three corners by itself.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(3);
}

bool CanRenderTo(Format format) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // GLES 3.0 can render to packed floats only through this extension. A null extension string
    // counts as not having it.
    return format != Format::PackedFloat ||
           (extensions && std::string_view(extensions).find("GL_EXT_color_buffer_float") != std::string_view::npos);
}

std::vector<std::uint8_t> ReadPixels(Size corner, Size size) {
    constexpr int kChannels = 4;
    // An area of 2x3 takes 24 bytes. A negative side gives an empty buffer, and GL then refuses
    // the read without writing to it.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(size.x, 0) * std::max(size.y, 0) * kChannels));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::string TakeError() {
    std::string first;
    // GL can hold several errors at once and hands out one per call, so the loop drains them all;
    // any left behind would be blamed on a later call.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        if (first.empty())
            first = error == GL_INVALID_ENUM                    ? "invalid enum"
                    : error == GL_INVALID_VALUE                 ? "invalid value"
                    : error == GL_INVALID_OPERATION             ? "invalid operation"
                    : error == GL_INVALID_FRAMEBUFFER_OPERATION ? "invalid framebuffer operation"
                    : error == GL_OUT_OF_MEMORY                 ? "out of memory"
                                                                : fmt::format("error {:#x}", error);
    return first;
}

} // namespace varnel::Gl
