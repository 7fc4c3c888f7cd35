/*
 * Implements the shared variables that do more than store a value: a flag that resets itself, a
 * template instance made on demand and a list without duplicates. Configuring an instance runs
 * from Value through Configure to Apply, which matches each configured value to a field by type.
 */
#include "Scripts/Core/Variables/GameVariables.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

// Types are compared by descriptor address, so the match is exact, with no conversion from int to
// float. The cast of the untyped field address is valid only after that match.
template <class T>
bool AssignIfItFits(Object& component, const FieldInfo& field, const T& value) {
    const bool fits = field.type == &kValueType<T>;
    if (fits)
        *static_cast<T*>(field.address(&component)) = value;
    return fits;
}

// A field name the component lacks is skipped. The fold stops at the first value whose type fits;
// a field that none fits is set from the object value through the asset library.
void Apply(const TemplateVariable::FieldConfiguration& config, Component& component) {
    const FieldInfo* field = component.GetTypeInfo().FindField(config.fieldName);
    if (!field)
        return;
    const auto assignFirstThatFits = [&](const auto&... values) {
        return (AssignIfItFits(component, *field, values) || ...);
    };
    if (!assignFirstThatFits(config.stringValue, config.intValue, config.floatValue, config.boolValue,
                             config.vector3Value, config.quaternionValue))
        Assets().SetField(component, config.fieldName, ToJson(config.objectValue));
}

} // namespace

VARNEL_REGISTER(BoolTriggerVariable)
VARNEL_REGISTER(TransformVariable)
VARNEL_REGISTER(TemplateVariable)
VARNEL_REGISTER(RigidbodyVariable)
VARNEL_REGISTER(IStateVariable)
VARNEL_REGISTER(LayerMaskVariable)
VARNEL_REGISTER(BehaviourVariable)
VARNEL_REGISTER(TypeVariable)
VARNEL_REGISTER(ScriptableListTransform)
VARNEL_REGISTER(ScriptableEventObject)

// The value is stored before the timer starts, so that a timer which ends at once still clears it.
void BoolTriggerVariable::SetValue(bool newValue) {
    BoolVariable::SetValue(newValue);
    // Without this, an earlier countdown would go on running and clear the new value too soon.
    mActiveRoutine.Stop();
    if (value)
        mActiveRoutine = StartRoutine(*this, CountDown());
}

Routine BoolTriggerVariable::CountDown() {
    for (mTimer = _duration; mTimer > 0; co_await NextFrame())
        mTimer -= Time::Delta();
    // Calls the base version, since the override would stop the very routine that is running here.
    BoolVariable::SetValue(false);
}

const Handle<SceneObject>& TemplateVariable::Value() {
    // Creation happens only while nothing is held, so later reads return the same object.
    if (!value && _template) {
        SetValue(Instantiate(*_template));
        Configure(*value);
    }
    return value;
}

void TemplateVariable::Configure(const SceneObject& instance) const {
    for (const ComponentConfiguration& config : _componentConfigurations) {
        const auto component =
            std::ranges::find(instance.Components(), config.componentTypeName, &Component::ClassName);
        // Only the first component with that class name is configured, and a name without a match
        // is passed over.
        if (component != instance.Components().end())
            for (const FieldConfiguration& field : config.fieldConfigs)
                Apply(field, **component);
    }
}

void ScriptableListTransform::Add(Handle<SceneObject> item) {
    if (!Contains(item))
        SharedList::Add(item);
}

} // namespace varnel
