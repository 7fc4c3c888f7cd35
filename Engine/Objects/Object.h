#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

class ContentReader;
class Object;
class TypeInfo;

/// Names an object for as long as it exists, and nothing afterwards. The default names nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] Object* Resolve() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// Base of everything that a Handle can point to, that can own subscriptions and routines, or that content can
/// create by class name. Objects belong to the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return _id; }
    /// What logs call this object; the class name unless a subclass knows better.
    [[nodiscard]] virtual const std::string& Name() const;

    /// The nearest class that has a VARNEL_CLASS line.
    [[nodiscard]] virtual const TypeInfo& GetTypeInfo() const;
    [[nodiscard]] static const TypeInfo& StaticTypeInfo();
    [[nodiscard]] const std::string& ClassName() const;

    /// Runs after content has filled the fields: the place to report values that make no sense. It does not run on
    /// copies, and the assets that the fields refer to may still be unread (see ContentReader::Defer).
    virtual void OnLoaded(ContentReader&) {}

    [[nodiscard]] static std::size_t LiveCount();

    /// For the object's owner: makes every handle to it absent ahead of its destructor.
    void RetireId();

private:
    friend struct ObjectId;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    // Defined below the class: their initialisers need Slot complete.
    static std::vector<Slot> _slots;
    static std::vector<std::uint32_t> _freeSlots;

    ObjectId _id;
};

inline std::vector<Object::Slot> Object::_slots{1};
inline std::vector<std::uint32_t> Object::_freeSlots;

inline Object* ObjectId::Resolve() const {
    const Object::Slot& slot = Object::_slots.data()[index];
    return slot.generation == generation ? slot.object : nullptr;
}

/// The edge of a callback: logs the exception in flight under the name of the object whose code threw it.
void LogCallbackFailure(ObjectId owner);

/// Runs `callback` on behalf of `owner`; an exception is logged and goes no further.
template <class Callback>
void RunGuarded(const Object& owner, Callback&& callback) {
    const ObjectId id = owner.Id();
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception&) {
        LogCallbackFailure(id);
    }
}

} // namespace varnel
