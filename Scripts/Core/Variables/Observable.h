#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Objects/Event.h"

namespace varnel {

/// A value that tells its subscribers when it becomes a different one.
template <class T>
class Observable {
public:
    explicit Observable(T initialValue = {}) : _value(std::move(initialValue)) {}

    Event<T> OnValueChanged;

    [[nodiscard]] const T& Value() const { return _value; }
    [[nodiscard]] const T& CurrentValue() const { return _value; }

    void SetValue(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        OnValueChanged.Raise(_value);
    }

private:
    T _value;
};

using ObservableVector3 = Observable<Vec3>;

} // namespace varnel
