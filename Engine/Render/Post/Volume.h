#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Running.h"

namespace varnel {

/// One setting of a volume. Only an overridden one takes part in blending; a value given in content is overridden.
template <class T>
struct VolumeParameter {
    T value{};
    bool overrideState = false;

    void Override(T newValue) { *this = {newValue, true}; }

    void BlendTowards(const VolumeParameter& other, float weight) {
        if (!other.overrideState)
            return;
        if constexpr (std::is_integral_v<T>)
            value = RoundToInt(Lerp(static_cast<float>(value), static_cast<float>(other.value), weight));
        else
            value = Lerp(value, other.value, weight);
    }

    void ReadJson(const Json& json, ContentReader& reader) {
        reader.Read(value, json);
        overrideState = true;
    }

    VARNEL_RECORD(VolumeParameter, value, overrideState)
};

/// The settings of one effect. A subclass has `void BlendTowards(const Subclass&, float weight)`.
class VolumeComponent : public Object {
    VARNEL_CLASS(VolumeComponent, Object)
};

class ColorAdjustments : public VolumeComponent {
public:
    /// -100 is grey, 100 twice as colourful.
    VolumeParameter<float> saturation;

    void BlendTowards(const ColorAdjustments& other, float weight) {
        saturation.BlendTowards(other.saturation, weight);
    }

    VARNEL_CLASS(ColorAdjustments, VolumeComponent, saturation)
};

class VolumeProfile : public Asset {
public:
    std::vector<std::unique_ptr<VolumeComponent>> components;

    /// Absent when the profile does not have that effect.
    template <class T>
    [[nodiscard]] Handle<T> Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    VARNEL_CLASS(VolumeProfile, Asset, components)
};

/// Applies a profile to the whole picture. The content's profile "ComicLook" is the game's.
class Volume : public Running<Volume> {
public:
    Handle<VolumeProfile> profile;
    float weight = 1;
    float priority = 0;

    /// Blends the running volumes over `effect`, lowest priority first.
    template <class T>
    static void BlendInto(T& effect) {
        for (const Volume* volume : ByPriority())
            if (const Handle<T> settings = volume->profile ? volume->profile->Get<T>() : nullptr)
                effect.BlendTowards(*settings, volume->weight);
    }

private:
    [[nodiscard]] static std::span<const Volume* const> ByPriority();

    VARNEL_CLASS(Volume, Component, profile, weight, priority)
};

} // namespace varnel
