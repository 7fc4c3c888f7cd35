#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Written as a method's name, or as {"target", "method", "arguments"}.
struct MethodCall {
    /// An object of the same file, or an asset. Without one, the method is looked for from the caller's object upwards.
    Handle<Object> target;
    std::string method;
    /// In place of the event's own.
    std::optional<std::vector<Json>> arguments;

    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(MethodCall, target, method, arguments)
};

/// The listeners that content gives an event: one call or a list. The methods are those of VARNEL_CLASS lines.
struct MethodCalls {
    std::vector<MethodCall> calls;

    /// A method that is not found logs an error.
    void Invoke(const Component& caller, std::initializer_list<Json> arguments = {}) const;
    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(MethodCalls, calls)
};

} // namespace varnel
