#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

// Thin owners of GLES 3 objects. Constructing or using any of them needs a current context.
namespace varnel::Gl {

using Size = glm::ivec2;

/// A GL object's name and the duty to delete it.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name(unsigned id, Deleter deleter) : _id(id), _deleter(deleter) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _deleter(other._deleter) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() {
        if (_id != 0)
            _deleter(_id);
    }

    [[nodiscard]] unsigned Id() const { return _id; }

private:
    unsigned _id;
    Deleter _deleter;
};

/// R8 samples as (r, 0, 0, 1). Float4 holds four 32-bit floats a texel, for data read with texelFetch. Shadow is a
/// depth texture for a sampler2DShadow.
enum class Format { R8, Rgba8, PackedFloat, Float4, Depth, Shadow };
enum class Filter { Nearest, Linear };

/// Clamped at its edges. Its first row is at v = 0.
class Texture {
public:
    Texture(Size size, Format format, Filter filter = Filter::Linear, const void* pixels = nullptr);

    /// Tightly packed rows in the texture's format.
    void Update(Size corner, Size size, const void* pixels);
    void Bind(int unit) const;
    [[nodiscard]] Size GetSize() const { return _size; }
    [[nodiscard]] Format GetFormat() const { return _format; }
    [[nodiscard]] unsigned Id() const { return _name.Id(); }

private:
    Name _name;
    Size _size;
    Format _format;
};

/// Draws into textures that outlive it. Either may be null.
class Framebuffer {
public:
    Framebuffer(const Texture* color, const Texture* depth);
    /// Several colour targets of one size: fragment output n goes to the n-th.
    Framebuffer(std::span<const Texture* const> colors, const Texture* depth);
    /// Also sets the viewport.
    void Bind() const;
    [[nodiscard]] Size GetSize() const { return _size; }

private:
    Name _name;
    Size _size;
};

class Program {
public:
    /// Files of Content/Shaders, which may `#include "Other.glsl"` and leave out the version and precision lines.
    /// A program that does not compile logs why and draws nothing.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::span<const std::string> defines = {});

    void Use() const;
    /// For the program in use. A uniform that it does not have is ignored.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, Color value) const { Set(name, value.Rgba()); }
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;
    void Set(std::string_view name, const Texture& texture, int unit) const;

private:
    [[nodiscard]] int Location(std::string_view name) const;

    Name _name;
    std::vector<std::pair<std::string, int>> _uniforms;
};

/// UnitByte reads as 0..1, SignedUnitByte as -1..1 and Byte as 0..255, all as floats.
enum class Scalar { Float, UnitByte, SignedUnitByte, Byte };

struct Attribute {
    int location;
    int components;
    Scalar type;
    std::size_t offset;
};

/// Triangles: vertices, and optionally indices and per-instance data.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Each replaces what was there, and may be called every frame.
    template <class V>
    void SetVertices(std::span<const V> vertices) {
        Upload(_vertices, std::as_bytes(vertices));
    }
    template <class V>
    void SetVertices(const std::vector<V>& vertices) {
        SetVertices(std::span<const V>(vertices));
    }
    void SetIndices(std::span<const std::uint32_t> indices);
    template <class I>
    void SetInstances(std::span<const I> instances) {
        Upload(*_instances, std::as_bytes(instances));
    }
    template <class I>
    void SetInstances(const std::vector<I>& instances) {
        SetInstances(std::span<const I>(instances));
    }
    /// Once, before SetInstances.
    void DescribeInstances(std::size_t instanceSize, std::initializer_list<Attribute> attributes);

    /// A range of the indices, or of the vertices when there are none.
    void Draw(std::size_t first, std::size_t count, std::size_t instances = 1) const;

private:
    static void Upload(const Name& buffer, std::span<const std::byte> bytes);

    Name _array;
    Name _vertices;
    std::optional<Name> _indices;
    std::optional<Name> _instances;
};

enum class Cull { None, Back, Front };

struct State {
    bool testsDepth = false;
    bool writesDepth = false;
    /// With premultiplied alpha.
    bool blend = false;
    Cull cull = Cull::None;
};

void SetState(const State& state);
/// Pixels from the bottom left; nothing for the whole target.
void SetScissor(std::optional<Rect> rect);
void BindScreen(Size size);
/// Colour and depth.
void Clear(Color color);
/// Covers the target, for a program whose vertex shader is "Fullscreen.vert".
void DrawFullscreen();
[[nodiscard]] bool CanRenderTo(Format format);
/// RGBA bytes of the bound framebuffer, rows from the bottom up.
[[nodiscard]] std::vector<std::uint8_t> ReadPixels(Size corner, Size size);
/// The first error GL has recorded since the last call, by its name; empty when there is none. Clears them all.
[[nodiscard]] std::string TakeError();

/// What has been drawn since the frame began; a service.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace varnel::Gl
