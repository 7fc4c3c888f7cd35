#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Variables/SharedList.h"
#include "Engine/Variables/Variable.h"

// The game's own kinds of shared variable. Those that hold a class of a higher layer stand beside that class.
namespace varnel {

class AnimationState;
class Rigidbody;

inline namespace GameVariables {

/// True falls back to false after `_duration` seconds of game time. Setting true again starts the time anew.
class BoolTriggerVariable : public BoolVariable {
public:
    void SetValue(bool newValue) override;

private:
    Routine CountDown();

    float _duration = 1;
    float mTimer = 0;
    RoutineHandle mActiveRoutine;

    VARNEL_CLASS(BoolTriggerVariable, BoolVariable, _duration)
};

class TransformVariable : public Variable<Handle<SceneObject>> {
public:
    /// What is held right now: unlike Value, this never makes a TemplateVariable create its object.
    [[nodiscard]] Handle<SceneObject> Existing() const { return value; }
    /// The held object's component of type T, read through Value; absent when there is no object or no such
    /// component.
    template <class T>
    [[nodiscard]] Handle<T> ComponentOf() {
        const Handle<SceneObject>& object = Value();
        return object ? object->GetComponent<T>() : nullptr;
    }

    VARNEL_CLASS(TransformVariable, Asset)
};

/// Holds the one instance of a template, which the first read creates and configures.
class TemplateVariable : public TransformVariable {
public:
    /// The value that fits the field's type is the one used.
    struct FieldConfiguration {
        std::string fieldName;
        std::string stringValue;
        int intValue = 0;
        float floatValue = 0;
        bool boolValue = false;
        Vec3 vector3Value;
        Quat quaternionValue;
        Handle<Asset> objectValue;

        VARNEL_RECORD(FieldConfiguration, fieldName, stringValue, intValue, floatValue, boolValue, vector3Value,
                      quaternionValue, objectValue)
    };

    struct ComponentConfiguration {
        std::string componentTypeName;
        std::vector<FieldConfiguration> fieldConfigs;

        VARNEL_RECORD(ComponentConfiguration, componentTypeName, fieldConfigs)
    };

    /// Absent only when no template is set.
    [[nodiscard]] const Handle<SceneObject>& Value() override;

private:
    void Configure(const SceneObject& instance) const;

    Handle<Template> _template;
    std::vector<ComponentConfiguration> _componentConfigurations;

    VARNEL_CLASS(TemplateVariable, TransformVariable, _template, _componentConfigurations)
};

class RigidbodyVariable : public Variable<Handle<Rigidbody>> {
    VARNEL_CLASS(RigidbodyVariable, Asset)
};

/// The state that an AnimationComponent is playing.
class IStateVariable : public Variable<Handle<AnimationState>> {
    VARNEL_CLASS(IStateVariable, Asset)
};

class LayerMaskVariable : public Variable<LayerMask> {
    VARNEL_CLASS(LayerMaskVariable, Asset, value)
};

class BehaviourVariable : public Variable<Handle<Component>> {
    VARNEL_CLASS(BehaviourVariable, Asset)
};

class TypeVariable : public Variable<const TypeInfo*> {
    VARNEL_CLASS(TypeVariable, Asset)
};

/// Holds each object at most once.
class ScriptableListTransform : public SharedList<Handle<SceneObject>> {
public:
    void Add(Handle<SceneObject> item) override;

    VARNEL_CLASS(ScriptableListTransform, Asset)
};

class ScriptableEventObject : public SharedEvent<Handle<Object>> {
    VARNEL_CLASS(ScriptableEventObject, Asset)
};

} // namespace GameVariables
} // namespace varnel
