#pragma once

#include "Engine/Animation/Skeleton/Pose.h"
#include "Engine/Assets/Asset.h"

namespace varnel {

class NamedPose;

/// A pose as content writes it: changes to a named pose or to the one before. See docs/animation.md.
class PoseEdit {
public:
    /// Takes every member of `json` but those that start with '$' and the caller's own.
    void Read(const Json& json, ContentReader& reader, std::initializer_list<std::string_view> callersFields = {});
    /// Once the content is read. Named poses that build on each other in a ring are reported.
    [[nodiscard]] Pose ApplyTo(const Pose& before, ContentReader& reader, int depth = 0) const;

private:
    Handle<NamedPose> _base;
    bool _mirrorsBase = false;
    Json::Members _joints;
};

/// A pose that clips and other poses can start from.
class NamedPose : public Asset {
public:
    void Read(const Json& json, ContentReader& reader) override;
    [[nodiscard]] const PoseEdit& Edit() const { return _edit; }

private:
    PoseEdit _edit;

    VARNEL_CLASS(NamedPose, Asset)
};

} // namespace varnel
