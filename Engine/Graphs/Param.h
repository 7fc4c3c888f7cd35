#pragma once

#include "Engine/Graphs/GraphOwner.h"

namespace varnel {

/// A field of a state or task that is either fixed or, written as "@name", bound to a blackboard variable.
/// `T` is one of the blackboard's types or a Handle. A field that is never bound needs no Param.
template <class T>
class Param {
public:
    Param(T value = {}) : _value(std::move(value)) {}

    [[nodiscard]] T Get() const { return _graph ? _graph->Owner().GetBlackboard().template Get<T>(_variable) : _value; }

    void Set(T value) {
        if (_graph)
            _graph->Owner().GetBlackboard().Set(_variable, value);
        else
            _value = std::move(value);
    }

    /// The variable's name with its mark, or the fixed value.
    [[nodiscard]] std::string Text() const {
        const Json json = WriteJson();
        return json.IsString() ? json.AsString() : json.Dump();
    }

    void ReadJson(const Json& json, ContentReader& reader) {
        if (json.IsString() && json.AsString().starts_with('@')) {
            _variable = json.AsString().substr(1);
            _graph = reader.Enclosing<Graph>();
        } else {
            reader.Read(_value, json);
        }
    }
    [[nodiscard]] Json WriteJson() const { return _graph ? Json("@" + _variable) : ToJson(_value); }

private:
    T _value;
    std::string _variable;
    Handle<Graph> _graph; // Copying the graph points this at the copy.

    VARNEL_RECORD(Param, _value, _variable, _graph)
};

} // namespace varnel
