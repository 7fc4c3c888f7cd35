/*
 * Puts CLI11 behind a small interface. Each CommandLine, the program's or a verb's, holds a Parser
 * that points at a CLI::App; the Add methods bind the caller's variables to it by reference and
 * return the same object for chaining. Options and verbs are declared first, then Parse runs on
 * the program's own object, and only then do the variables and Chose hold answers.
 */
#include "Engine/Runtime/CommandLine.h"

#include <CLI/CLI.hpp>

namespace varnel {

// `root` owns the program's app. For a verb it is null, because the app that the verb was added to
// owns `app`.
struct CommandLine::Parser {
    CLI::App* app;
    std::unique_ptr<CLI::App> root;
};

CommandLine::CommandLine(std::string description) : _parser(std::make_unique<Parser>()) {
    _parser->root = std::make_unique<CLI::App>(std::move(description));
    _parser->app = _parser->root.get();
}

CommandLine::CommandLine(std::unique_ptr<Parser> parser) : _parser(std::move(parser)) {}

// Defined here, where Parser is complete, as unique_ptr needs in order to delete it.
CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Add(const std::string& names, bool& flag, const std::string& help) {
    _parser->app->add_flag(names, flag, help);
    return *this;
}

CommandLine& CommandLine::Add(const std::string& names, std::string& value, const std::string& help) {
    _parser->app->add_option(names, value, help);
    return *this;
}

CommandLine& CommandLine::Add(const std::string& names, int& value, const std::string& help) {
    _parser->app->add_option(names, value, help);
    return *this;
}

CommandLine& CommandLine::Add(const std::string& names, std::uint64_t& value, const std::string& help) {
    _parser->app->add_option(names, value, help);
    return *this;
}

CommandLine& CommandLine::Add(const std::string& names, std::filesystem::path& value, const std::string& help) {
    _parser->app->add_option(names, value, help);
    return *this;
}

CommandLine& CommandLine::AddSize(const std::string& names, int& width, int& height, const std::string& help) {
    _parser->app->add_option_function<std::string>(
        names,
        [&width, &height](const std::string& text) {
            int w = 0;
            int h = 0;
            char separator = 0;
            std::istringstream stream(text);
            // The stream must have run out after the height, so "1280x720" passes and "1280x720p"
            // does not.
            if (!(stream >> w >> separator >> h) || separator != 'x' || w <= 0 || h <= 0 || !stream.eof())
                throw CLI::ValidationError("size", "'" + text + "' is not WIDTHxHEIGHT, such as 1280x720");
            // Written only after every check, so a refused text leaves both variables as they
            // were.
            width = w;
            height = h;
        },
        help);
    return *this;
}

CommandLine& CommandLine::AddVerb(const std::string& name, const std::string& description) {
    auto verb = std::make_unique<Parser>(Parser{_parser->app->add_subcommand(name, description), nullptr});
    // The constructor that adopts a verb's parser is private, out of make_unique's reach.
    _verbs.push_back(std::unique_ptr<CommandLine>(new CommandLine(std::move(verb))));
    // Verbs are held by pointer, so this reference stays good when later verbs make the vector
    // grow.
    return *_verbs.back();
}

bool CommandLine::Chose(const std::string& verb) const {
    return _parser->app->got_subcommand(verb);
}

void CommandLine::RequireVerb() {
    _parser->app->require_subcommand(1);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _parser->app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too; exit prints the help or the mistake and returns the status,
        // 0 for help.
        return _parser->app->exit(error);
    }
    return std::nullopt;
}

} // namespace varnel
