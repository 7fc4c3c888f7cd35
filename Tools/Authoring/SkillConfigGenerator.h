#pragma once

#include <string>

namespace varnel {

class SkillManagerSO;

/// Produces the skill table that the game downloads (see ParseSkillConfig): one node a buyable skill, named by its
/// skill name in lower case, at the price of its own skill data.
class SkillConfigGenerator {
public:
    int configVersion = 13;
    std::string currency = "stars";

    /// Indented JSON: "version", "currency" and "nodes" of "id", "cost", "tier", "requires", "exclusiveGroup",
    /// "grants" and "icon".
    [[nodiscard]] std::string Generate(const SkillManagerSO& skills);
    [[nodiscard]] const std::string& GeneratedJson() const { return generatedJson; }

private:
    std::string generatedJson;
};

} // namespace varnel
