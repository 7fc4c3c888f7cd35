/*
 * Chooses a variable's type from the kind of its JSON value, so content needs no type tags.
 */
#include "Engine/Graphs/Blackboard.h"

namespace varnel {

void Codec<BlackboardValue>::Read(BlackboardValue& value, const Json& json, ContentReader& reader) {
    // Integers are tested before numbers in general: 3 becomes an int and 3.5 a float. Null gives
    // an empty handle.
    if (json.IsNull())
        value.value = Handle<Object>();
    else if (json.IsBool())
        value.value = json.AsBool();
    else if (json.IsInteger())
        reader.Read(value.value.emplace<int>(), json);
    else if (json.IsNumber())
        reader.Read(value.value.emplace<float>(), json);
    else if (json.IsString())
        value.value = json.AsString();
    else
        reader.Read(value.value.emplace<Vec3>(), json);
}

Json Codec<BlackboardValue>::Write(const BlackboardValue& value) {
    return std::visit([](const auto& held) { return ToJson(held); }, value.value);
}

} // namespace varnel
