#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Math/Vector.h"

#include <functional>
#include <iosfwd>
#include <set>
#include <string>

namespace varnel {

class Driver;

/// Plays the game as a player would, through a Driver: every tick it reads the driver's state, which tells only what
/// is on the screen, and answers with keys, the sticks and clicks. It starts missions from the menus, follows the
/// markers on foot or on web lines, reads dialogues, waits out cinematics and cutscenes, chases, walks up to people,
/// fights the nearest enemy and takes unaware ones down from behind. It never moves the player or ends a step any
/// other way. It gives up, saying why, when a step outlasts its budget or the player dies.
class Autopilot {
public:
    struct Options {
        /// Game seconds between two looks at the screen.
        double tick = 0.15;
        /// Game seconds one step of a mission may take.
        double stepBudget = 150;
        /// Game seconds a menu or screen may take to answer.
        double screenBudget = 20;
        /// When set, gets the game time and the state it acted on, a line for each tick in play.
        std::ostream* trace = nullptr;
    };

    /// Whether an attempt reached its goal; if not, why it gave up.
    struct Outcome {
        bool done = false;
        std::string reason;

        explicit operator bool() const { return done; }
    };

    /// The driver must outlive the autopilot.
    explicit Autopilot(Driver& driver, Options options);
    explicit Autopilot(Driver& driver) : Autopilot(driver, Options{}) {}
    /// Lets go of every key and stick it holds.
    ~Autopilot();

    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// From a fresh start to the main menu: past the loading screen and the ads question, which it declines.
    Outcome ReachMainMenu();
    /// From play or the main menu, through the mission screens, until the campaign's mission at `position` (from 0)
    /// runs. A mission that runs already, such as a free-roam one started on its own, is aborted first.
    Outcome StartCampaignMission(std::string_view campaign, int position);
    /// From the main menu back to play, by "Play" and its countdown.
    Outcome ResumePlay();
    /// Roams in play until a mission starts by itself; `reason` names it when it does.
    Outcome AwaitMission(double seconds);
    /// Plays the running mission until its result screen shows.
    Outcome PlayMission();
    /// Plays until `reached` holds for the state, for at most `seconds` of game time.
    Outcome PlayUntil(const std::function<bool(const Json&)>& reached, double seconds);
    /// Leaves the result screen by "Continue" and waits for play, where the next mission may already have started.
    Outcome LeaveResult();
    /// Opens the pause menu, by the pause button where the screen has one and by the pause key elsewhere, aborts the
    /// running mission there and waits for play.
    Outcome AbortMission();

    /// Game seconds it has played and waited so far.
    [[nodiscard]] double Clock() const { return _clock; }
    /// The state read last.
    [[nodiscard]] const Json& State() const { return _state; }
    /// Reads the state afresh.
    const Json& Look();

private:
    void Tick();
    bool Click(std::string_view control);
    /// Clicks the first of `controls` that shows; false if none does.
    bool ClickAny(std::initializer_list<std::string_view> controls);
    /// Waits a tick at a time until `reached`, clicking away any ad on the way.
    Outcome WaitFor(const std::function<bool(const Json&)>& reached, double seconds, std::string_view what);
    void PressPause();
    void Act();
    /// Towards a marker, on foot or on web lines; a marker that `isRunning` is followed on the web from nearer.
    void GoTo(Vec3 target, float radius, bool isRunning);
    void Fight(const Json& enemy);
    void Sneak(const Json& enemy);
    void Steer(Vec3 direction);
    /// On foot, turns the camera with the right stick towards `way` when it looks well away from it.
    void TurnCamera(Vec3 way);
    /// In each high flight while `isWanted`: the trick stick's flourish, then the equipped skill.
    void ShowOff(bool isWanted);
    void TurnView(Vec2 push);
    /// Holds the swing button in a rhythm while `wantsToSwing`, lets go otherwise.
    void SwingToward(bool wantsToSwing);
    void TapAttack();
    void JumpIfStuck(Vec3 way);
    void Hold(std::string_view key, bool down);
    void LetGo();

    /// Where the trick of the current flight stands.
    enum class Trick { Ready, Pushing, Done };

    Driver& _driver;
    Options _options;
    Json _state;
    double _clock = 0;
    /// The keys held down.
    std::set<std::string, std::less<>> _held;
    Vec2 _stick{0, 0};
    Vec2 _view{0, 0};
    Trick _trick = Trick::Ready;
    double _trickStart = 0;
    int _stuckJumps = 0;
    float _detourSide = 1;
    double _detourUntil = -1;
    double _swingPhase = 0;
    double _stuckSince = -1;
    std::string _stepSeen;
    double _stepStart = 0;
};

} // namespace varnel
