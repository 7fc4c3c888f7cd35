/*
 * Damages a text in ways drawn at random, and aborts the process when a case takes too long.
 * `Mutate` cuts the text or flips bits in it, or, if it parses as JSON, may change the tree
 * instead: one walk counts the nodes or members, a number below that count is drawn, and a second
 * walk rebuilds the tree with that one changed. `Watchdog` keeps its own thread, and each `Begin`
 * names a case and starts the allowance anew.
 */
#include "Tests/Sturdy/Mutator.h"

#include <iostream>

namespace varnel {
namespace {

/// Values that a loader must refuse or survive in place of any other.
const std::array<Json, 12>& Replacements() {
    // Built once and kept, so `ChangeValue` can hold a reference to an entry.
    static const std::array<Json, 12> values{
        Json(),
        Json(true),
        Json(-1),
        Json(0),
        Json(1e300),
        Json(-1e300),
        Json(""),
        Json("not what was meant"),
        Json(Json::Array{}),
        Json(Json::Members{}),
        Json(Json::Array{Json(1), Json("two")}),
        Json(std::int64_t{9'223'372'036'854'775'807}),
    };
    return values;
}

// Counts the value itself too, so the result is at least 1: {"a":[1,2]} has 4 nodes, the object,
// the array and two numbers.
std::size_t CountNodes(const Json& json) {
    std::size_t count = 1;
    if (json.IsArray())
        for (const Json& item : json.AsArray())
            count += CountNodes(item);
    if (json.IsObject())
        for (const auto& [key, value] : json.AsObject())
            count += CountNodes(value);
    return count;
}

// Members at every depth count, also those inside arrays: {"a":{"b":1},"c":[{"d":2}]} has 4.
std::size_t CountMembers(const Json& json) {
    std::size_t count = 0;
    if (json.IsArray())
        for (const Json& item : json.AsArray())
            count += CountMembers(item);
    if (json.IsObject())
        for (const auto& [key, value] : json.AsObject())
            count += 1 + CountMembers(value);
    return count;
}

/// A copy of `json` whose node number `target` (counted depth first, from 0 at the root) is `replacement`.
Json ReplaceNode(const Json& json, std::size_t& target, const Json& replacement) {
    // All levels of the recursion share `target`, which drops by one per node visited. In
    // {"a":[1,2]} a target of 2 passes the object and the array and replaces the 1. After the hit
    // it wraps to the largest value, so no later node matches.
    if (target-- == 0)
        return replacement;
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray())
            items.push_back(ReplaceNode(item, target, replacement));
        return items;
    }
    if (json.IsObject()) {
        Json copy = Json::Members{};
        for (const auto& [key, value] : json.AsObject())
            copy.Set(key, ReplaceNode(value, target, replacement));
        return copy;
    }
    return json;
}

/// A copy of `json` without object member number `target`, counted depth first; its key goes to `dropped`.
Json DropMember(const Json& json, std::size_t& target, std::string& dropped) {
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray())
            items.push_back(DropMember(item, target, dropped));
        return items;
    }
    if (!json.IsObject())
        return json;
    Json copy = Json::Members{};
    for (const auto& [key, value] : json.AsObject()) {
        // A member is numbered before those inside its value: in {"a":{"b":1},"c":2} target 1
        // drops b and target 2 drops c. The wrap past 0 again prevents a second hit.
        if (target-- == 0) {
            dropped = key;
            continue;
        }
        copy.Set(key, DropMember(value, target, dropped));
    }
    return copy;
}

/// Text that is no JSON is damaged as text only.
std::optional<Json> ParsedOrNothing(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

Mutator::Mutation Mutator::Mutate(std::string_view text) {
    const std::optional<Json> json = ParsedOrNothing(text);
    constexpr std::size_t kKinds = 4;
    // Cases 2 and up dereference `json`, so text that did not parse may draw only 0 or 1. A new
    // kind that works on text alone has to be numbered below the tree kinds, and the 2 raised.
    switch (Below(json ? kKinds : 2)) {
    case 0: return Truncate(text);
    case 1: return FlipBytes(text);
    case 2: return ChangeValue(*json);
    default: return DropField(*json);
    }
}

Mutator::Mutation Mutator::Truncate(std::string_view text) {
    // The length stays below the size, so a cut loses at least the last byte.
    const std::size_t length = Below(text.size());
    return {std::string(text.substr(0, length)), fmt::format("cut to {} bytes", length)};
}

Mutator::Mutation Mutator::FlipBytes(std::string_view text) {
    constexpr std::size_t kMostFlips = 8;
    std::string damaged(text);
    // One to eight flips of a single bit each; a bit that is drawn twice returns to what it was.
    const std::size_t flips = 1 + Below(kMostFlips);
    std::string where;
    for (std::size_t flip = 0; flip < flips && !damaged.empty(); ++flip) {
        const std::size_t at = Below(damaged.size());
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << Below(8)));
        where += fmt::format(" {}", at);
    }
    return {std::move(damaged), fmt::format("bytes flipped at{}", where)};
}

Mutator::Mutation Mutator::ChangeValue(const Json& json) {
    const Json& replacement = Replacements()[Below(Replacements().size())];
    std::size_t target = Below(CountNodes(json));
    // `ReplaceNode` counts `target` down through its reference, so the number is kept here for the
    // description.
    const std::size_t node = target;
    return {ReplaceNode(json, target, replacement).Dump(2), fmt::format("node {} set to {}", node, replacement.Dump())};
}

Mutator::Mutation Mutator::DropField(const Json& json) {
    const std::size_t members = CountMembers(json);
    // Without an object member, as in [1,2], there is nothing to drop, and a value changes
    // instead.
    if (members == 0)
        return ChangeValue(json);
    std::size_t target = Below(members);
    std::string dropped;
    // Braces evaluate their entries from left to right, so `DropMember` has filled `dropped`
    // before the description reads it. Arguments in parentheses would not promise that order.
    return {DropMember(json, target, dropped).Dump(2), fmt::format("field \"{}\" dropped", dropped)};
}

// The thread starts in the initialiser list and uses the other members at once, so `_thread` must
// be declared after them.
Watchdog::Watchdog(std::chrono::seconds allowance) : _allowance(allowance), _thread([this] { Watch(); }) {}

// The flag is set under the mutex so that `Watch` cannot miss it between its check and its wait.
// The lock is released before the join, as `Watch` needs it to wake and leave.
Watchdog::~Watchdog() {
    {
        const std::scoped_lock lock(_mutex);
        _isDone = true;
    }
    _changed.notify_all();
    _thread.join();
}

// The description must not be empty, since `Watch` takes an empty one to mean that no case has
// begun.
void Watchdog::Begin(std::string description) {
    const std::scoped_lock lock(_mutex);
    _case = std::move(description);
    _deadline = std::chrono::steady_clock::now() + _allowance;
    _changed.notify_all();
}

void Watchdog::Watch() {
    std::unique_lock lock(_mutex);
    while (!_isDone) {
        if (_case.empty()) {
            _changed.wait(lock);
            continue;
        }
        const auto deadline = _deadline;
        // `Begin` may move the deadline just as the wait times out. Comparing with the copy taken
        // before the wait tells a hung case from a new one, which gets another round with its own
        // deadline.
        if (_changed.wait_until(lock, deadline) == std::cv_status::timeout && _deadline == deadline && !_isDone) {
            std::cerr << fmt::format("Hung for {} s: {}\n", _allowance.count(), _case) << std::flush;
            std::abort();
        }
    }
}

} // namespace varnel
