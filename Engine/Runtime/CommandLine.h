#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace varnel {

/// A program's options and verbs, with --help. Each Add binds a variable that Parse fills in; the references must
/// outlive Parse. A verb is a CommandLine of its own that Parse runs when it is named.
class CommandLine {
public:
    explicit CommandLine(std::string description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// `names` as in "-e,--editor"; a name without dashes is positional.
    CommandLine& Add(const std::string& names, bool& flag, const std::string& help);
    CommandLine& Add(const std::string& names, std::string& value, const std::string& help);
    CommandLine& Add(const std::string& names, int& value, const std::string& help);
    CommandLine& Add(const std::string& names, std::uint64_t& value, const std::string& help);
    CommandLine& Add(const std::string& names, std::filesystem::path& value, const std::string& help);
    /// Written as WIDTHxHEIGHT.
    CommandLine& AddSize(const std::string& names, int& width, int& height, const std::string& help);

    CommandLine& AddVerb(const std::string& name, const std::string& description);
    /// Whether that verb was named.
    [[nodiscard]] bool Chose(const std::string& verb) const;
    /// A verb must be named.
    void RequireVerb();

    /// The exit status to end with at once (after --help, or a mistake that it has explained), or nothing to go on.
    [[nodiscard]] std::optional<int> Parse(int argc, const char* const* argv);

private:
    struct Parser;
    explicit CommandLine(std::unique_ptr<Parser> parser);

    std::unique_ptr<Parser> _parser;
    std::vector<std::unique_ptr<CommandLine>> _verbs;
};

} // namespace varnel
