#pragma once

#include "Engine/Objects/Object.h"

#include <concepts>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace varnel {

/// Thrown by using an absent handle. The frame loop logs it and goes on; normal play never raises it.
class AbsentObjectError : public std::logic_error {
public:
    explicit AbsentObjectError(const std::type_info& pointerType);
};

[[noreturn]] void ThrowAbsentObject(const std::type_info& pointerType);

/// A checked reference that owns nothing. It reads as absent once its object is destroyed.
/// `T` derives from Object or is an interface of such a class, and may be incomplete until the handle is used.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _id(IdOf(object)) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Handle(U& object) : Handle(static_cast<T*>(&object)) {}
    template <class U>
        requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _id(other.Id()) {}

    /// For code that has already made sure of the object's class.
    [[nodiscard]] static Handle FromId(ObjectId id) {
        Handle handle;
        handle._id = id;
        return handle;
    }

    /// Null when absent. Do not keep the pointer beyond the current frame.
    [[nodiscard]] T* Get() const {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T*>(_id.Resolve());
        else
            return dynamic_cast<T*>(_id.Resolve());
    }

    /// Both throw AbsentObjectError when absent.
    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowAbsentObject(typeid(T*));
        return *object;
    }
    T* operator->() const { return &**this; }

    /// Absent when the object is not a `U`.
    template <class U>
    [[nodiscard]] Handle<U> As() const {
        return dynamic_cast<U*>(_id.Resolve());
    }

    explicit operator bool() const { return _id.Resolve() != nullptr; }
    /// Stays the same after the object is gone, so it can key a map.
    [[nodiscard]] ObjectId Id() const { return _id; }

    /// All absent handles are equal.
    bool operator==(const Handle& other) const { return _id.Resolve() == other._id.Resolve(); }

private:
    static ObjectId IdOf(const T* object) {
        const auto* base = dynamic_cast<const Object*>(object);
        return base ? base->Id() : ObjectId{};
    }

    ObjectId _id;
};

} // namespace varnel

template <>
struct std::hash<varnel::ObjectId> {
    std::size_t operator()(varnel::ObjectId id) const { return id.index; }
};
