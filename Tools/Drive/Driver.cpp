/*
 * Turns lines of text into input for a running game and answers them in JSON. RunScript and
 * PlayPastMenus both go through Run, which picks a branch by the first word; the parsing helpers
 * throw on bad words and Run makes a failed answer of that. The commands for keys, pads, sticks
 * and touches set input without running a frame. Simulated time advances in Frame, which `wait`
 * and `click` call, so a script needs a `wait` between a key's `down` and its `up` for a frame to
 * pass in between.
 */
#include "Tools/Drive/Driver.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Engine/DebugGui/DebugGuiContext.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Window.h"
#include "Engine/Runtime/GameRun.h"
#include "Engine/UI/ScreenReader.h"
#include "Tools/Drive/GameState.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <utility>

namespace varnel {
namespace {

// Thrown by the parsing helpers and by Wait when a command is written wrong, and caught in Run,
// where its text becomes the answer's `error`.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json Ok() {
    Json answer;
    answer.Set("ok", true);
    return answer;
}

Json Failure(std::string_view error) {
    Json answer;
    answer.Set("ok", false);
    answer.Set("error", error);
    return answer;
}

// The number must fill the whole text: "1.5s" stops the parse at the "s" and is refused. `inf` and
// `nan` do parse, so the finite check turns them away before they reach a wait or a stick.
float ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw CommandError(fmt::format("'{}' is not a number", text));
    return value;
}

bool ParseDown(std::string_view text) {
    if (text == "down")
        return true;
    if (text == "up")
        return false;
    throw CommandError(fmt::format("'{}' is neither down nor up", text));
}

/// The words of a command, which must number `count`.
std::vector<std::string_view> Words(std::string_view command, std::size_t count, std::string_view usage) {
    // The words are views into `command`, so they hold only as long as its text does. Runs of
    // spaces leave empty pieces, which are dropped: "key  A   down" still has three words.
    std::vector<std::string_view> words;
    for (const std::string_view word : Split(command, ' '))
        if (!word.empty())
            words.push_back(word);
    // The count includes the verb itself, so "wait 3" has two words.
    if (words.size() != count)
        throw CommandError(fmt::format("usage: {}", usage));
    return words;
}

// Takes off one pair of quotes after trimming, so `click "Play"` looks for Play. The length check
// keeps a lone quote mark from counting as both ends of a pair.
std::string_view Unquoted(std::string_view text) {
    text = Trim(text);
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

TouchPhase ParseTouchPhase(std::string_view text) {
    if (text == "down")
        return TouchPhase::Began;
    if (text == "move")
        return TouchPhase::Moved;
    if (text == "up")
        return TouchPhase::Ended;
    throw CommandError(fmt::format("'{}' is not down, move or up", text));
}

} // namespace

Driver::Driver(DriveOptions options) : _options(std::move(options)) {
    // Frame divides by this rate.
    if (_options.framesPerSecond <= 0)
        throw std::runtime_error("--fps must be above 0");
    std::filesystem::path profile = _options.profile;
    if (profile.empty())
        profile = _throwawayProfile.emplace().Path();
    // Counted before the game starts, so that errors logged while it starts up show in the state's
    // `errors` too.
    _errorsBefore = Log::ErrorCount();
    _window = std::make_unique<Window>(WindowOptions{.size = {_options.width, _options.height}, .isHeadless = true});
    _game = GameRun::Start({
        .world = {.seed = _options.seed, .isEditor = _options.isEditor, .profileFolder = profile},
        .firstScene = _options.scene,
        .audio = AudioOutput::Kind::Loopback,
    });
    // A throw here skips the destructor's body; the members then go in reverse order of
    // declaration, which still puts the game before the window and the throwaway profile last.
    if (!_game)
        throw std::runtime_error("The game did not start: see the errors above");
    Service<DebugGuiContext>().Attach(*_window);
    _window->PumpEvents();
}

Driver::~Driver() {
    // The game goes while its window still exists. The throwaway profile is a member, so it
    // outlasts both.
    _game.reset();
    _window.reset();
}

void Driver::Frame() {
    _window->PumpEvents();
    // A frame lasts the same simulated time however long it takes to compute: 1/60 s at the
    // default rate.
    _game->Tick(1.0 / _options.framesPerSecond);
}

void Driver::Wait(double seconds) {
    if (seconds < 0)
        throw CommandError("a wait cannot be negative");
    // Rounds to whole frames: at 60 a second, 0.5 s gives 30 frames, while 0.008 s comes to 0.48
    // and runs none.
    const auto frames = std::lround(seconds * _options.framesPerSecond);
    for (long frame = 0; frame < frames; ++frame)
        Frame();
}

Json Driver::Click(std::string_view target) {
    const std::optional<Vec2> point = ScreenReader::FindControl(target);
    if (!point)
        return Failure(fmt::format("no visible control \"{}\"", target));
    // The press and the release get a frame each, since the game would otherwise never run with
    // the button down. A click thus costs two frames of game time, and one that finds no control
    // costs none.
    Input().MoveMouse(*point);
    Input().SetMouseButton(0, true);
    Frame();
    Input().SetMouseButton(0, false);
    Frame();
    return Ok();
}

Json Driver::Screenshot(const std::filesystem::path& file) {
    if (file.extension() != ".png")
        return Failure("a screenshot is written as FILE.png");
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // Frame only ticks, so the picture is drawn here, the debug windows after the game.
    _game->Draw();
    Service<DebugGuiContext>().Draw();
    _window->SaveScreenshot(file);
    return Ok();
}

Json Driver::Run(std::string_view command) {
    command = Trim(command);
    const std::string_view verb = command.substr(0, command.find(' '));
    try {
        if (verb == "wait")
            Wait(ParseNumber(Words(command, 2, "wait SECONDS")[1]));
        else if (verb == "key") {
            const auto words = Words(command, 3, "key NAME down|up");
            if (!Input().SetKey(words[1], ParseDown(words[2])))
                return Failure(fmt::format("no key is called '{}'", words[1]));
        } else if (verb == "pad") {
            const auto words = Words(command, 3, "pad BUTTON down|up");
            if (!Input().SetPadButton(words[1], ParseDown(words[2])))
                return Failure(fmt::format("no gamepad button is called '{}'", words[1]));
        } else if (verb == "stick") {
            const auto words = Words(command, 4, "stick left|right X Y");
            if (words[1] != "left" && words[1] != "right")
                return Failure("the stick is left or right");
            // Each axis is clamped by itself: "stick left 2 0" gives (1, 0), while "stick left 1
            // 1" stays as it is.
            const Vec2 value(ParseNumber(words[2]), ParseNumber(words[3]));
            Input().SetStick(fmt::format("{}Stick", words[1]), glm::clamp(value, Vec2(-1), Vec2(1)));
        } else if (verb == "touch") {
            const auto words = Words(command, 5, "touch ID down|move|up X Y");
            Input().SetTouch(static_cast<int>(ParseNumber(words[1])), ParseTouchPhase(words[2]),
                             {ParseNumber(words[3]), ParseNumber(words[4])});
        } else if (verb == "click")
            return Click(Unquoted(command.substr(verb.size())));
        else if (verb == "shot")
            return Screenshot(Words(command, 2, "shot FILE.png")[1]);
        else if (verb == "state")
            return DescribeGame(_errorsBefore);
        else
            return Failure(fmt::format("unknown command '{}'", verb));
    } catch (const CommandError& error) {
        return Failure(error.what());
    } catch (const std::exception& error) {
        // Errors from the game or the file system also become an answer, so a script goes on with
        // its next line.
        return Failure(error.what());
    }
    return Ok();
}

std::optional<Json> Driver::PlayPastMenus() {
    constexpr std::array kIntoPlay{"wait 3", "click Decline", "wait 0.5", "click Play", "wait 4"};
    for (const std::string_view command : kIntoPlay)
        if (Json answer = Run(command); !answer["ok"].AsBool())
            return answer;
    return std::nullopt;
}

int Driver::RunScript(std::istream& script, std::ostream& answers) {
    int status = 0;
    for (std::string line; std::getline(script, line);) {
        if (Trim(line).empty() || Trim(line).starts_with('#'))
            continue;
        const Json answer = Run(line);
        if (!answer["ok"].AsBool())
            status = 1;
        answers << answer.Dump() << '\n' << std::flush;
        // Asked after the answer is written, so the command that made the game quit is still
        // answered; the lines after it are not run.
        if (World::WantsToQuit())
            break;
    }
    return status;
}

} // namespace varnel
