/*
 * Builds the skill table as indented JSON, one node per entry of the manager's skill data and in
 * that container's order. Id and cost vary by skill, while the other node keys get the same value
 * throughout.
 */
#include "Tools/Authoring/SkillConfigGenerator.h"

#include "Engine/Core/Text.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"

namespace varnel {
namespace {

constexpr int kIndent = 2;
constexpr int kTier = 1;

} // namespace

std::string SkillConfigGenerator::Generate(const SkillManagerSO& skills) {
    Json nodes = Json::Array{};
    for (const auto& [skill, data] : skills.FullSwingSkillData)
        nodes.Push(Json::Members{{"id", ToLower(SkillManagerSO::SkillName(skill))},
                                 {"cost", skills.GetSkillCostFromLocalData(skill)},
                                 {"tier", kTier},
                                 {"requires", Json::Array{}},
                                 {"exclusiveGroup", ""},
                                 {"grants", Json::Array{}},
                                 {"icon", ""}});
    const Json json = Json::Members{{"version", configVersion}, {"currency", currency}, {"nodes", std::move(nodes)}};
    // The text is kept as well as returned, so GeneratedJson gives the latest result until the
    // next call replaces it.
    generatedJson = json.Dump(kIndent);
    return generatedJson;
}

} // namespace varnel
