#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Curve.h"

// The JSON form of the values that hold no references. Reading throws JsonError for a bad value.
namespace varnel {

class ContentReader;

void ReadPlain(bool& value, const Json& json, ContentReader&);
void ReadPlain(int& value, const Json& json, ContentReader&);
void ReadPlain(std::int64_t& value, const Json& json, ContentReader&);
void ReadPlain(float& value, const Json& json, ContentReader&);
void ReadPlain(double& value, const Json& json, ContentReader&);
void ReadPlain(std::string& value, const Json& json, ContentReader&);
void ReadPlain(Json& value, const Json& json, ContentReader&);
/// A list of numbers.
void ReadPlain(Vec2& value, const Json& json, ContentReader&);
void ReadPlain(Vec3& value, const Json& json, ContentReader&);
void ReadPlain(Vec4& value, const Json& json, ContentReader&);
void ReadPlain(glm::ivec2& value, const Json& json, ContentReader&);
/// [pitch, yaw, roll] in degrees.
void ReadPlain(Quat& value, const Json& json, ContentReader&);
/// A palette name, "#rrggbb", "#rrggbbaa", [name, alpha], [r, g, b] or [r, g, b, a].
void ReadPlain(Color& value, const Json& json, ContentReader&);
/// [centre, size]
void ReadPlain(Bounds& value, const Json& json, ContentReader&);
/// [min, size]
void ReadPlain(Rect& value, const Json& json, ContentReader&);
/// A list of keys, or one number for a constant.
void ReadPlain(Curve& value, const Json& json, ContentReader&);
void ReadPlain(Gradient& value, const Json& json, ContentReader&);

inline Json WritePlain(Json value) {
    return value;
}
Json WritePlain(const Vec2& value);
Json WritePlain(const Vec3& value);
Json WritePlain(const Vec4& value);
Json WritePlain(const glm::ivec2& value);
Json WritePlain(const Quat& value);
Json WritePlain(const Color& value);
Json WritePlain(const Bounds& value);
Json WritePlain(const Rect& value);
Json WritePlain(const Curve& value);
Json WritePlain(const Gradient& value);

} // namespace varnel
