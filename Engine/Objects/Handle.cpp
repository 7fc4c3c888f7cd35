/*
 * Builds and throws the error for absent handles; PlainTypeName reduces the pointer type to the
 * class name.
 */
#include "Engine/Objects/Handle.h"

#include "Engine/Objects/TypeInfo.h"

namespace varnel {

AbsentObjectError::AbsentObjectError(const std::type_info& pointerType)
    : std::logic_error("used an absent " + PlainTypeName(pointerType)) {}

void ThrowAbsentObject(const std::type_info& pointerType) {
    throw AbsentObjectError(pointerType);
}

} // namespace varnel
