/*
 * Finds the objects that calls listed in content are meant for, and invokes the named methods on
 * them. The same search serves twice: once after reading, to report a method that cannot be found,
 * and again at each Invoke, so changes to the hierarchy in between count.
 */
#include "Engine/UI/Controls/MethodCalls.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"

namespace varnel {
namespace {

/// The target itself or one of its components.
Object* ReceiverOn(Object& target, std::string_view method) {
    if (target.GetTypeInfo().FindMethod(method))
        return &target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target))
        for (const auto& component : object->Components())
            if (component->GetTypeInfo().FindMethod(method))
                return component.get();
    return nullptr;
}

// A given target is searched alone, without its parents. Otherwise the nearest object with the
// method wins, and on one object the object itself comes before its components.
Object* FindReceiver(const MethodCall& call, const Component& caller) {
    if (call.target)
        return ReceiverOn(*call.target, call.method);
    for (Handle<SceneObject> object = caller.Owner(); object; object = object->Parent())
        if (Object* receiver = ReceiverOn(*object, call.method))
            return receiver;
    return nullptr;
}

} // namespace

void MethodCall::ReadJson(const Json& json, ContentReader& reader) {
    if (json.IsString())
        method = json.AsString();
    else
        reader.ReadRecord(*this, json);

    // Deferred because the search needs the target and the caller's parents in place. The call is
    // copied, as the vector that holds it may move it meanwhile. Calls read outside a component
    // are not checked here.
    if (const Handle<Component> caller = reader.Enclosing<Component>())
        reader.Defer([caller, call = *this](ContentReader& later) {
            if (caller && !FindReceiver(call, *caller))
                later.Error(fmt::format("nothing there has a listed method \"{}\"", call.method));
        });
}

void MethodCalls::ReadJson(const Json& json, ContentReader& reader) {
    // A single call becomes a list of one.
    reader.Read(calls, json.IsArray() ? json : Json(Json::Array{json}));
}

void MethodCalls::Invoke(const Component& caller, std::initializer_list<Json> arguments) const {
    for (const MethodCall& call : calls) {
        if (Object* receiver = FindReceiver(call, caller))
            Assets().Invoke(*receiver, call.method,
                            call.arguments ? std::span<const Json>(*call.arguments) : std::span<const Json>(arguments));
        else
            Log::Error("{} finds nothing to call {} on", caller.Name(), call.method);
    }
}

} // namespace varnel
