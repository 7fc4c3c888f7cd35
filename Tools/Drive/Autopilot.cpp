#include "Tools/Drive/Autopilot.h"

#include "Tools/Drive/Driver.h"
#include "Tools/Drive/GameState.h"

#include <algorithm>
#include <ostream>

namespace varnel {
namespace {

/// When to take to the web lines: beyond `from` metres of a marker, letting go within `until` to come down near it.
struct SwingRange {
    float from = 0;
    float until = 0;
};
constexpr SwingRange kToAPlace{.from = 45, .until = 25};
/// Someone who runs is caught up with on the web while farther than a sprint closes.
constexpr SwingRange kAfterARunner{.from = 14, .until = 8};
/// While the checklist still asks for a trick, nearer places are reached on the web too, for the flights.
constexpr SwingRange kForTheTricks{.from = 25, .until = 12};
/// The checklist's lines that ask for a trick in the air.
constexpr std::array<std::string_view, 2> kTrickObjectives{"Perform Free Style", "Perform Aerial Ability"};
/// A marker this far above the player is reached by the grapple to the ledges, metres.
constexpr float kClimbAbove = 4;
/// The swing button is held for the first part of each beat and let go for the rest, seconds.
constexpr double kSwingHold = 1.2;
constexpr double kSwingBeat = 1.8;
/// Attacks are thrown within this, metres.
constexpr float kStrikeRange = 2.6f;
/// The steps taken on the way in stop here, so as not to run through the enemy, metres.
constexpr float kCloseEnough = 1.6f;
/// The player faces an enemy within this cosine before it strikes.
constexpr float kFacingCosine = 0.8f;
/// The stick's push once in reach: enough to keep the lock, too little to run into the enemy.
constexpr float kNudge = 0.4f;
/// A marker is as good as reached within this share of its radius: the stick lets go.
constexpr float kArriveShare = 0.3f;
/// The camera is left alone while the way ahead is within this angle of its view, radians.
constexpr float kCameraSlack = 0.6f;
/// Beyond this angle the camera is turned at full stick, radians.
constexpr float kCameraFullTurn = 1.2f;
/// A stick is moved again only for a change larger than this.
constexpr float kStickChange = 0.02f;
/// Tricks are thrown in flights above this height, metres, with the stick pushed this long, seconds.
constexpr float kTrickHeight = 12;
constexpr double kTrickPush = 0.45;
/// Jumps on the spot before it tries a few steps to the side, for this long, seconds.
constexpr int kJumpsBeforeDetour = 2;
constexpr double kDetourSeconds = 1.5;
/// Slower than this while steering counts as stuck, metres a second.
constexpr float kStuckSpeed = 1;
constexpr double kStuckFor = 0.6;
/// Where a sneak goes before it closes in from behind: this far to the side and back of the enemy, metres.
constexpr float kFlankSide = 8;
constexpr float kFlankBack = 5;
constexpr float kBehind = 1.2f;
/// Tries at reaching the pause menu, a tick apart.
constexpr int kPauseAttempts = 4;
/// How long a tapped key is held, seconds.
constexpr double kKeyTap = 0.05;
/// The cosine under which the player counts as behind an enemy.
constexpr float kBehindCosine = -0.5f;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 Direction(Vec3 vector) {
    const float length = Length(Flat(vector));
    return length > 0 ? Flat(vector) / length : Vec3();
}

bool Shows(const Json& state, std::string_view control) {
    const Json& buttons = state["buttons"];
    return buttons.IsArray() && std::ranges::any_of(buttons.AsArray(), [&](const Json& button) {
               return button.IsString() && button.AsString() == control;
           });
}

bool IsInPlay(const Json& state) {
    return MenuOf(state) == "GameplayMenu";
}

bool IsResultShown(const Json& state) {
    return MenuOf(state) == "MissionCompleteMenu";
}

/// A cinematic or a cutscene holds the player: there is nothing to do but watch.
bool IsWatching(const Json& state) {
    return PlayerStateOf(state).find("Cinematics") != std::string::npos;
}

bool IsOnFoot(const Json& state) {
    return PlayerStateOf(state).find("Grounded") != std::string::npos;
}

/// The nearest of `items` (objects with a "position") to `from`, and its distance; null when the list is empty.
std::pair<const Json*, float> Nearest(const std::vector<const Json*>& items, Vec3 from) {
    const Json* nearest = nullptr;
    float distance = 0;
    for (const Json* item : items) {
        const float away = Length(Flat(VectorOf((*item)["position"]) - from));
        if (!nearest || away < distance)
            std::tie(nearest, distance) = std::pair(item, away);
    }
    return {nearest, distance};
}

std::vector<const Json*> LiveEnemies(const Json& state) {
    std::vector<const Json*> live;
    if (state["enemies"].IsArray())
        for (const Json& enemy : state["enemies"].AsArray())
            if (enemy["health"].IsNumber() && enemy["health"].AsNumber() > 0)
                live.push_back(&enemy);
    return live;
}

std::vector<const Json*> Targets(const Json& state) {
    std::vector<const Json*> targets;
    if (state["mission"]["targets"].IsArray())
        for (const Json& target : state["mission"]["targets"].AsArray())
            targets.push_back(&target);
    return targets;
}

/// What a marker stands for: "place", "chase" or "interact".
std::string KindOf(const Json& target) {
    return target["kind"].IsString() ? target["kind"].AsString() : std::string();
}

/// Whether the checklist still asks for a trick.
bool WantsTricks(const Json& state) {
    const Json& objectives = state["mission"]["objectives"];
    return objectives.IsArray() && std::ranges::any_of(objectives.AsArray(), [](const Json& objective) {
               return objective["done"] == Json(false) && objective["text"].IsString() &&
                      std::ranges::count(kTrickObjectives, std::string_view(objective["text"].AsString())) > 0;
           });
}

/// What tells one step from the next: its kind and its markers' kinds.
std::string StepSignature(const Json& state) {
    std::string signature = MissionOf(state) + "/" + StepOf(state);
    for (const Json* target : Targets(state))
        signature += "/" + KindOf(*target);
    return signature;
}

std::string Where(const Json& state) {
    const Vec3 at = PlayerPositionOf(state);
    std::string where = fmt::format("player at ({:.1f}, {:.1f}, {:.1f}) in {}", at.x, at.y, at.z, PlayerStateOf(state));
    for (const Json* target : Targets(state)) {
        const Vec3 position = VectorOf((*target)["position"]);
        where += fmt::format(", {} at ({:.1f}, {:.1f}, {:.1f})", KindOf(*target), position.x, position.y, position.z);
    }
    where += fmt::format(", {} enemies standing", LiveEnemies(state).size());
    return where;
}

Autopilot::Outcome Done(std::string what = {}) {
    return {.done = true, .reason = std::move(what)};
}

Autopilot::Outcome GaveUp(std::string why) {
    return {.done = false, .reason = std::move(why)};
}

} // namespace

Autopilot::Autopilot(Driver& driver, Options options) : _driver(driver), _options(options) {
    Look();
}

Autopilot::~Autopilot() {
    LetGo();
}

const Json& Autopilot::Look() {
    _state = _driver.Run("state");
    return _state;
}

void Autopilot::Tick() {
    _driver.Run(fmt::format("wait {}", _options.tick));
    _clock += _options.tick;
    Look();
}

bool Autopilot::Click(std::string_view control) {
    const bool clicked = _driver.Run(fmt::format("click {}", control))["ok"].AsBool();
    Look();
    return clicked;
}

bool Autopilot::ClickAny(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls)
        if (Shows(_state, control))
            return Click(control);
    return false;
}

Autopilot::Outcome Autopilot::WaitFor(const std::function<bool(const Json&)>& reached, double seconds,
                                      std::string_view what) {
    for (double waited = 0; !reached(_state); waited += _options.tick) {
        if (waited >= seconds)
            return GaveUp(fmt::format("{} did not come within {} s (menu {}, buttons {})", what, seconds,
                                      MenuOf(_state), _state["buttons"].Dump()));
        // An ad that shows is closed as soon as it lets the player.
        ClickAny({"Close"});
        Tick();
    }
    return Done();
}

Autopilot::Outcome Autopilot::ReachMainMenu() {
    const auto atForm = [](const Json& state) { return MenuOf(state) == "ConsentForm" || MenuOf(state) == "MainMenu"; };
    if (Outcome booted = WaitFor(atForm, _options.screenBudget, "The consent form or the main menu"); !booted)
        return booted;
    ClickAny({"Decline"});
    return WaitFor([](const Json& state) { return MenuOf(state) == "MainMenu" && Shows(state, "Play"); },
                   _options.screenBudget, "The main menu");
}

Autopilot::Outcome Autopilot::StartCampaignMission(std::string_view campaign, int position) {
    LetGo();
    // The mission screens open only between missions: one that has started on its own is given up first.
    if (!MissionOf(_state).empty())
        if (Outcome aborted = AbortMission(); !aborted)
            return aborted;
    if (IsInPlay(_state) && !Click("Pause"))
        return GaveUp("the HUD has no pause button");
    const auto shows = [](const std::string& control) {
        return [control](const Json& state) { return Shows(state, control); };
    };
    if (Outcome menu = WaitFor(shows("Missions"), _options.screenBudget, "The main menu's \"Missions\""); !menu)
        return menu;
    Click("Missions");
    const std::string name(campaign);
    if (Outcome listed = WaitFor(shows(name), _options.screenBudget, fmt::format("The campaign {}", name)); !listed)
        return listed;
    Click(name);
    const std::string number = std::to_string(position + 1);
    if (Outcome open =
            WaitFor(shows(number), _options.screenBudget, fmt::format("An open mission {} of {}", number, name));
        !open)
        return open;
    Click(number);
    if (Outcome details = WaitFor(shows("Start"), _options.screenBudget, "The mission's \"Start\""); !details)
        return details;
    Click("Start");
    if (Outcome started = WaitFor([](const Json& state) { return !MissionOf(state).empty(); }, _options.screenBudget,
                                  "The mission's start");
        !started)
        return started;
    return Done(MissionOf(_state));
}

Autopilot::Outcome Autopilot::ResumePlay() {
    if (!Click("Play"))
        return GaveUp(fmt::format("no \"Play\" on the screen (menu {})", MenuOf(_state)));
    return WaitFor(IsInPlay, _options.screenBudget, "Play after the countdown");
}

Autopilot::Outcome Autopilot::AwaitMission(double seconds) {
    Outcome started = PlayUntil([](const Json& state) { return !MissionOf(state).empty(); }, seconds);
    return started ? Done(MissionOf(_state)) : started;
}

Autopilot::Outcome Autopilot::PlayMission() {
    const std::string mission = MissionOf(_state);
    if (mission.empty())
        return GaveUp("no mission runs");
    // Its own result, not one left open from before: the mission has ended when it shows.
    Outcome played = PlayUntil(
        [&](const Json& state) { return MissionOf(state) != mission && (IsResultShown(state) || IsInPlay(state)); },
        std::numeric_limits<double>::infinity());
    LetGo();
    if (!played)
        return GaveUp(fmt::format("{}: {}", mission, played.reason));
    if (!IsResultShown(_state))
        return GaveUp(fmt::format("{} ended without its result screen", mission));
    return Done(mission);
}

Autopilot::Outcome Autopilot::PlayUntil(const std::function<bool(const Json&)>& reached, double seconds) {
    _stepSeen.clear();
    for (double played = 0; !reached(_state); played += _options.tick) {
        if (played >= seconds)
            return GaveUp(fmt::format("not there after {} s: {}", seconds, Where(_state)));
        if (MenuOf(_state) == "DeathMenu")
            return GaveUp(fmt::format("the player died during {}: {}", StepOf(_state), Where(_state)));
        if (const std::string step = StepSignature(_state); step != _stepSeen) {
            _stepSeen = step;
            _stepStart = _clock;
        } else if (!MissionOf(_state).empty() && _clock - _stepStart > _options.stepBudget) {
            return GaveUp(
                fmt::format("gave up on {} after {} s: {}", StepOf(_state), _options.stepBudget, Where(_state)));
        }
        Act();
        Tick();
    }
    return Done();
}

Autopilot::Outcome Autopilot::LeaveResult() {
    LetGo();
    const auto offersContinue = [](const Json& state) { return Shows(state, "Continue"); };
    if (Outcome shown = WaitFor(offersContinue, _options.screenBudget, "The result's \"Continue\""); !shown)
        return shown;
    Click("Continue");
    // The next free-roam mission may start as soon as play resumes.
    return WaitFor(IsInPlay, _options.screenBudget, "Play after the result");
}

Autopilot::Outcome Autopilot::AbortMission() {
    LetGo();
    // The pause button where the screen shows one; elsewhere the pause key.
    const auto paused = [](const Json& state) { return Shows(state, "Abort"); };
    for (int attempt = 0; attempt < kPauseAttempts && !paused(_state); ++attempt) {
        if (!Click("Pause"))
            PressPause();
        Tick();
    }
    if (!paused(_state))
        return GaveUp(fmt::format("no way to the pause menu's \"Abort\" (menu {}, buttons {}, player {})",
                                  MenuOf(_state), _state["buttons"].Dump(), _state["player"]["state"].Dump()));
    Click("Abort");
    return WaitFor([](const Json& state) { return IsInPlay(state) && MissionOf(state).empty(); }, _options.screenBudget,
                   "Play after the abort");
}

void Autopilot::PressPause() {
    _driver.Run("key backquote down");
    _driver.Run(fmt::format("wait {}", kKeyTap));
    _driver.Run("key backquote up");
}

// Playing

void Autopilot::Act() {
    if (_options.trace)
        *_options.trace << fmt::format("{:.2f} {}\n", _clock, _state.Dump());
    // Buttons are tapped: down for one tick.
    for (const std::string_view tapped : {"k", "space", "l", "z"})
        Hold(tapped, false);
    if (ClickAny({"Close"}))
        return LetGo();
    // A result screen met on the way is left as a player would.
    if (IsResultShown(_state) && ClickAny({"Continue"}))
        return LetGo();
    if (Shows(_state, "Next")) {
        LetGo();
        Click("Next");
        return;
    }
    if (!IsInPlay(_state) || _state["player"].IsNull() || IsWatching(_state))
        return LetGo();
    const Vec3 player = PlayerPositionOf(_state);
    const auto [enemy, enemyDistance] = Nearest(LiveEnemies(_state), player);
    const bool isDetected = _state["detected"] == Json(true);
    const bool isFight = StepOf(_state) == "CombatMissionStep";
    const Json* target = Nearest(Targets(_state), player).first;
    // Only a mission's fight is fought: elsewhere enemies are outrun. A fight that starts across the city is reached
    // on the web first.
    if (enemy && isFight && enemyDistance > kToAPlace.from)
        return GoTo(VectorOf((*enemy)["position"]), kToAPlace.until, false);
    if (enemy && isFight)
        return isDetected ? Fight(*enemy) : Sneak(*enemy);
    if (target)
        return GoTo(VectorOf((*target)["position"]), static_cast<float>((*target)["radius"].AsNumber()),
                    KindOf(*target) == "chase");
    LetGo();
}

void Autopilot::GoTo(Vec3 target, float radius, bool isRunning) {
    const SwingRange swing = isRunning ? kAfterARunner : WantsTricks(_state) ? kForTheTricks : kToAPlace;
    const Vec3 toTarget = target - PlayerPositionOf(_state);
    const float distance = Length(Flat(toTarget));
    Vec3 way = Direction(toTarget);
    if (_clock < _detourUntil)
        way = Vec3(way.z, 0, -way.x) * _detourSide;
    Steer(distance > radius * kArriveShare ? way : Vec3());
    TurnCamera(way);
    // Once on the web lines, it keeps swinging until it is near enough to come down.
    SwingToward(distance > swing.from || (_swingPhase > 0 && distance > swing.until));
    ShowOff(WantsTricks(_state) && distance > swing.until);
    if (toTarget.y > kClimbAbove && distance < kToAPlace.until)
        Hold("z", true);
    JumpIfStuck(way);
}

void Autopilot::Fight(const Json& enemy) {
    SwingToward(false);
    const Vec3 way = VectorOf(enemy["position"]) - PlayerPositionOf(_state);
    const float distance = Length(Flat(way));
    const bool isFacing = Dot(Direction(VectorOf(_state["player"]["forward"])), Direction(way)) > kFacingCosine;
    // Steering at the enemy turns the player to it and is what locks on to it.
    Steer(Direction(way) * (distance > kCloseEnough || !isFacing ? 1.0f : kNudge));
    if (distance < kStrikeRange && isFacing)
        TapAttack();
    else
        JumpIfStuck(Direction(way));
}

void Autopilot::Sneak(const Json& enemy) {
    SwingToward(false);
    const Vec3 at = VectorOf(enemy["position"]);
    const Vec3 facing = Direction(VectorOf(enemy["facing"]));
    const Vec3 fromEnemy = Flat(PlayerPositionOf(_state) - at);
    const float distance = Length(fromEnemy);
    const bool isBehind = distance > 0 && Dot(fromEnemy / distance, facing) < kBehindCosine;
    if (isBehind && distance < kStrikeRange) {
        Steer(Direction(-fromEnemy) * kNudge);
        return TapAttack();
    }
    Vec3 goal = at - facing * kBehind;
    if (!isBehind) {
        const Vec3 side(facing.z, 0, -facing.x);
        goal = at + side * (Dot(fromEnemy, side) >= 0 ? kFlankSide : -kFlankSide) - facing * kFlankBack;
    }
    Steer(Direction(goal - PlayerPositionOf(_state)));
    JumpIfStuck(Direction(goal - PlayerPositionOf(_state)));
}

void Autopilot::TurnCamera(Vec3 way) {
    if (!IsOnFoot(_state))
        return;
    const Vec3 cameraForward = Direction(VectorOf(_state["camera"]["forward"]));
    const Vec3 right(cameraForward.z, 0, -cameraForward.x);
    const float off = std::acos(std::clamp(Dot(cameraForward, way), -1.0f, 1.0f));
    if (Length(way) == 0 || off < kCameraSlack)
        return TurnView({0, 0});
    TurnView({std::copysign(std::min(1.0f, off / kCameraFullTurn), Dot(way, right)), 0});
}

void Autopilot::ShowOff(bool isWanted) {
    if (IsOnFoot(_state))
        return;
    const bool isFlyingHigh = PlayerStateOf(_state) == "AerialState" && PlayerPositionOf(_state).y > kTrickHeight;
    if (!isFlyingHigh) {
        // A flight cut short by a wall or a web line: the next one tries again.
        _trick = Trick::Ready;
    } else if (_trick == Trick::Ready && isWanted) {
        _trick = Trick::Pushing;
        _trickStart = _clock;
    } else if (_trick == Trick::Pushing && _clock - _trickStart >= kTrickPush) {
        // The stick's flourish, then the equipped skill while still high.
        _trick = Trick::Done;
        Hold("l", true);
    }
    TurnView(_trick == Trick::Pushing ? Vec2(0, 1) : Vec2(0, 0));
}

void Autopilot::TurnView(Vec2 push) {
    if (Length(push - _view) < kStickChange)
        return;
    _view = push;
    _driver.Run(fmt::format("stick right {:.3f} {:.3f}", push.x, push.y));
}

void Autopilot::Steer(Vec3 direction) {
    const Vec3 cameraForward = Direction(VectorOf(_state["camera"]["forward"]));
    const Vec3 right(cameraForward.z, 0, -cameraForward.x);
    const Vec2 stick(Dot(direction, right), Dot(direction, cameraForward));
    if (Length(stick - _stick) < kStickChange)
        return;
    _stick = stick;
    _driver.Run(fmt::format("stick left {:.3f} {:.3f}", stick.x, stick.y));
}

void Autopilot::SwingToward(bool wantsToSwing) {
    if (!wantsToSwing) {
        _swingPhase = 0;
        return Hold("e", false);
    }
    Hold("e", std::fmod(_swingPhase, kSwingBeat) < kSwingHold);
    _swingPhase += _options.tick;
}

void Autopilot::TapAttack() {
    Hold("k", true);
}

void Autopilot::JumpIfStuck(Vec3 way) {
    const float speed = Length(Flat(VectorOf(_state["player"]["velocity"])));
    if (Length(way) == 0 || speed > kStuckSpeed) {
        _stuckSince = -1;
        if (speed > kStuckSpeed)
            _stuckJumps = 0;
        return;
    }
    if (_stuckSince < 0)
        _stuckSince = _clock;
    else if (_clock - _stuckSince > kStuckFor) {
        Hold("space", true);
        _stuckSince = -1;
        // Jumps that do not get it past: a few steps to the side, each time the other side.
        if (++_stuckJumps >= kJumpsBeforeDetour) {
            _stuckJumps = 0;
            _detourSide = -_detourSide;
            _detourUntil = _clock + kDetourSeconds;
        }
    }
}

void Autopilot::Hold(std::string_view key, bool down) {
    if (_held.contains(key) == down)
        return;
    _driver.Run(fmt::format("key {} {}", key, down ? "down" : "up"));
    if (down)
        _held.emplace(key);
    else
        _held.erase(_held.find(key));
}

void Autopilot::LetGo() {
    for (const std::string& key : std::set<std::string, std::less<>>(_held))
        Hold(key, false);
    if (Length(_stick) > 0) {
        _stick = {0, 0};
        _driver.Run("stick left 0 0");
    }
    TurnView({0, 0});
    _swingPhase = 0;
    _stuckSince = -1;
}

} // namespace varnel
