#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Objects/Event.h"

namespace varnel {

/// A value kept in an asset, so that whoever refers to the asset shares it. A subclass lists `value`.
template <class T>
class Variable : public Asset {
public:
    /// Raised after the value has changed.
    Event<T> OnValueChanged;

    [[nodiscard]] virtual const T& Value() { return value; }

    virtual void SetValue(T newValue) {
        if (newValue == value)
            return;
        value = std::move(newValue);
        OnValueChanged.Raise(value);
    }

protected:
    T value{};
};

class BoolVariable : public Variable<bool> {
    VARNEL_CLASS(BoolVariable, Asset, value)
};

class IntVariable : public Variable<int> {
    VARNEL_CLASS(IntVariable, Asset, value)
};

class FloatVariable : public Variable<float> {
    VARNEL_CLASS(FloatVariable, Asset, value)
};

class StringVariable : public Variable<std::string> {
    VARNEL_CLASS(StringVariable, Asset, value)
};

class Vector3Variable : public Variable<Vec3> {
    VARNEL_CLASS(Vector3Variable, Asset, value)
};

/// An event kept in an asset.
template <class... Args>
class SharedEvent : public Asset {
public:
    Event<Args...> OnRaised;

    void Raise(Args... args) const { OnRaised.Raise(args...); }
};

} // namespace varnel
