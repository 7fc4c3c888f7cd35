#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// The remote skill price table, as downloaded. The game reads only the nodes' `id` and `cost`, and `version` for
/// the cache; the rest is carried unread.
struct SkillConfig {
    struct Node {
        /// The skill's name in lower case, such as "webdash".
        std::string id;
        /// In the table's currency; 0 or less makes the skill unbuyable.
        int cost = 0;
        int tier = 1;
        /// "requires" in the text.
        std::vector<std::string> prerequisites;
        std::string exclusiveGroup;
        std::vector<std::string> grants;
        std::string icon;
    };

    int version = 1;
    std::string currency = "stars";
    std::vector<Node> nodes;

    /// The first node of that id, compared exactly; null when there is none.
    [[nodiscard]] const Node* Find(std::string_view id) const;
};

/// Empty for an empty text, without a word; empty with the warning "[SkillConfig] JSON parse failed: ..." for a text
/// that is not a table. Missing fields keep their defaults.
[[nodiscard]] std::optional<SkillConfig> ParseSkillConfig(std::string_view json);

} // namespace varnel
