/*
 * Turns the text of the skill price table into a SkillConfig and finds nodes in it by id.
 * ParseSkillConfig reads the root's version and currency, then hands each element of "nodes" to
 * ReadNode, which fills one Node through the typed field readers. Those readers give the fallback
 * for an absent or null field and throw for a wrong kind. The parser catches that at the top, so
 * one bad field rejects the whole table and no caller receives a half-filled one.
 */
#include "Scripts/Services/SkillConfig/SkillConfig.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace varnel {
namespace {

class SkillConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The field when present and not null; a field of the wrong kind is an error.
const Json* Field(const Json& object, std::string_view name) {
    const Json* value = object.AsObject().Find(name);
    return value && !value->IsNull() ? value : nullptr;
}

int IntField(const Json& object, std::string_view name, int fallback) {
    const Json* value = Field(object, name);
    if (!value)
        return fallback;
    // A number beyond int's range is refused like a fraction: 3000000000 throws here, where the
    // cast below would otherwise change its value.
    if (!value->IsInteger() || !std::in_range<int>(value->AsInteger()))
        throw SkillConfigError(fmt::format("\"{}\" is not a whole number", name));
    return static_cast<int>(value->AsInteger());
}

std::string TextField(const Json& object, std::string_view name, std::string_view fallback) {
    const Json* value = Field(object, name);
    if (!value)
        return std::string(fallback);
    if (!value->IsString())
        throw SkillConfigError(fmt::format("\"{}\" is not a text", name));
    return value->AsString();
}

std::vector<std::string> TextsField(const Json& object, std::string_view name) {
    const Json* value = Field(object, name);
    std::vector<std::string> texts;
    if (!value)
        return texts;
    for (const Json& item : value->AsArray())
        texts.push_back(item.AsString());
    return texts;
}

SkillConfig::Node ReadNode(const Json& json) {
    // A node without "cost" gets 0, which makes it unbuyable, not free.
    return {.id = TextField(json, "id", ""),
            .cost = IntField(json, "cost", 0),
            .tier = IntField(json, "tier", 1),
            .prerequisites = TextsField(json, "requires"),
            .exclusiveGroup = TextField(json, "exclusiveGroup", ""),
            .grants = TextsField(json, "grants"),
            .icon = TextField(json, "icon", "")};
}

} // namespace

const SkillConfig::Node* SkillConfig::Find(std::string_view id) const {
    // Scans from the front, so the first of two equal ids wins. The returned pointer leads into
    // `nodes` and lasts only while this config lives and the vector is not changed.
    const auto found = std::ranges::find(nodes, id, &Node::id);
    return found == nodes.end() ? nullptr : &*found;
}

std::optional<SkillConfig> ParseSkillConfig(std::string_view json) {
    if (json.empty())
        return std::nullopt;
    try {
        const Json root = Json::Parse(json);
        SkillConfig config{.version = IntField(root, "version", 1), .currency = TextField(root, "currency", "stars")};
        if (const Json* nodes = Field(root, "nodes"))
            for (const Json& node : nodes->AsArray())
                config.nodes.push_back(ReadNode(node));
        return config;
    } catch (const std::exception& error) {
        Log::Warning("[SkillConfig] JSON parse failed: {}", error.what());
        return std::nullopt;
    }
}

} // namespace varnel
