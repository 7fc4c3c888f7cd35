/*
 * Gives each object an id made of a slot index and the slot's generation, both held in static
 * tables. Retiring an id empties the slot, raises its generation and frees it for reuse, so an old
 * id does not resolve to the slot's next object.
 */
#include "Engine/Objects/Object.h"

#include "Engine/Core/Log.h"
#include "Engine/Objects/TypeInfo.h"

namespace varnel {

Object::Object() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const std::uint32_t index = _freeSlots.back();
    _freeSlots.pop_back();
    _slots[index].object = this;
    _id = {index, _slots[index].generation};
}

Object::~Object() {
    RetireId();
}

void Object::RetireId() {
    // An owner may have retired the id before the destructor does; freeing the slot twice would
    // give it to two objects.
    if (_id.Resolve() != this)
        return;
    _slots[_id.index] = {nullptr, _id.generation + 1};
    _freeSlots.push_back(_id.index);
}

const std::string& Object::Name() const {
    return ClassName();
}

const TypeInfo& Object::GetTypeInfo() const {
    return StaticTypeInfo();
}

const TypeInfo& Object::StaticTypeInfo() {
    static const TypeInfo type("Object", nullptr, {}, {}, nullptr);
    return type;
}

const std::string& Object::ClassName() const {
    return GetTypeInfo().Name();
}

std::size_t Object::LiveCount() {
    // Slot 0 belongs to the default id and is never freed: 5 slots with 1 free mean 3 objects.
    return _slots.size() - _freeSlots.size() - 1;
}

void LogCallbackFailure(ObjectId owner) {
    try {
        // Rethrows the exception in flight to get at its message, so this must be called from
        // within a catch block.
        throw;
    } catch (const std::exception& error) {
        if (const Object* object = owner.Resolve())
            Log::Error("{} ({}): {}", object->Name(), object->ClassName(), error.what());
        else
            Log::Error("A destroyed object: {}", error.what());
    }
}

} // namespace varnel
