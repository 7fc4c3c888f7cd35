/*
 * Answers typed lookups of named values from two layers, the active values first and the defaults
 * second. A fetch reads and parses the JSON file on the worker, then hands over a closure that
 * swaps the result into the active map on the main thread, so a getter there never meets a
 * half-replaced map. The getters share one lookup and convert what it finds. Both calls that take
 * a callback first ask the fault plan whether to fail, be cancelled or answer late.
 */
#include "Engine/Cloud/RemoteConfig.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace varnel {
namespace {

// A fault that is neither Fail nor Cancel counts as a success that comes later, its frames going
// to `extraFrames`. The other paths leave that number untouched, so callers start it at 0.
CloudOutcome FromFault(const std::optional<Fault>& fault, int& extraFrames) {
    if (!fault)
        return {};
    if (fault->kind == FaultKind::Fail)
        return CloudOutcome::Failure(std::string(FaultPlan::kInjectedFault));
    if (fault->kind == FaultKind::Cancel)
        return CloudOutcome::Cancellation();
    extraFrames = fault->frames;
    return {};
}

CloudResult<Json::Members> ReadSource(const std::filesystem::path& file) {
    // No file is a success with an empty map: activating it clears the values fetched earlier, and
    // the defaults show through again.
    if (file.empty() || !std::filesystem::exists(file))
        return Json::Members{};
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        return CloudOutcome::Failure(fmt::format("{} cannot be read", file.filename().string()));
    try {
        return Json::Parse(*text).AsObject();
    } catch (const JsonError& error) {
        return CloudOutcome::Failure(fmt::format("{}: {}", file.filename().string(), error.what()));
    }
}

// Drops the fraction, so -2.7 becomes -2. Converting a double outside the 64-bit range is
// undefined, so 1e300 is first clamped to 9200000000000000000; NaN and the infinities give 0.
std::int64_t Truncated(double number) {
    constexpr double kLimit = 9.2e18; // Just inside the 64-bit range.
    if (!std::isfinite(number))
        return 0;
    return static_cast<std::int64_t>(std::clamp(number, -kLimit, kLimit));
}

} // namespace

RemoteConfig::RemoteConfig()
    : RemoteConfig(World::Options().profileFolder.empty() ? std::filesystem::path()
                                                          : World::Options().profileFolder / "remote-config.json") {}

RemoteConfig::RemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

void RemoteConfig::SetDefaults(Json::Members defaults, std::function<void(CloudOutcome)> callback) {
    int extraFrames = 0;
    CloudOutcome outcome = FromFault(faults.Next("SetDefaults"), extraFrames);
    // A failed or cancelled call keeps the old defaults. Otherwise the new map replaces the old
    // one whole, without merging, before the callback is answered.
    if (outcome.Ok())
        _defaults = std::move(defaults);
    Completions().Reply(
        [callback = std::move(callback), outcome = std::move(outcome)] {
            if (callback)
                callback(outcome);
        },
        extraFrames);
}

void RemoteConfig::FetchAndActivate(std::function<void(CloudResult<bool>)> callback) {
    Completions().Run(_worker, Delivery::Repeatable,
                      [this, callback = std::move(callback)](CloudCompletions::Answer& answer) mutable {
                          int extraFrames = 0;
                          CloudOutcome fault = FromFault(faults.Next("FetchAndActivate"), extraFrames);
                          CloudResult<Json::Members> fetched = fault;
                          if (fault.Ok())
                              fetched = ReadSource(_file);
                          // Activation happens on the main thread, where the values are read.
                          std::weak_ptr<Json::Members> active = _active;
                          answer.Set(
                              [active, callback = std::move(callback), fetched = std::move(fetched)]() mutable {
                                  CloudResult<bool> result(static_cast<const CloudOutcome&>(fetched));
                                  // The lock fails once the service is gone, and then nothing is
                                  // activated. The comparison must come before the move, which
                                  // gives the fetched map away: {a: 1} fetched over {a: 1} answers
                                  // false, over {a: 2} true.
                                  if (const std::shared_ptr<Json::Members> values = active.lock();
                                      values && fetched.Ok()) {
                                      result = CloudResult<bool>(!(*fetched.value == *values));
                                      *values = std::move(*fetched.value);
                                  }
                                  if (callback)
                                      callback(std::move(result));
                              },
                              extraFrames);
                      });
}

const Json& RemoteConfig::Find(std::string_view key) const {
    static const Json kNone;
    if (const Json* value = _active->Find(key))
        return *value;
    const Json* value = _defaults.Find(key);
    return value ? *value : kNone;
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const Json& value = Find(key);
    if (value.IsString())
        return value.AsString();
    return value.IsNull() ? "" : value.Dump();
}

std::int64_t RemoteConfig::GetInt(std::string_view key) const {
    const Json& value = Find(key);
    // Integers skip the way through double, which cannot hold every whole number above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (value.IsInteger())
        return value.AsInteger();
    if (value.IsNumber())
        return Truncated(value.AsNumber());
    if (value.IsString())
        return ParseNumber<std::int64_t>(Trim(value.AsString())).value_or(0);
    return 0;
}

double RemoteConfig::GetDouble(std::string_view key) const {
    const Json& value = Find(key);
    if (value.IsNumber())
        return value.AsNumber();
    if (value.IsString())
        return ParseNumber<double>(Trim(value.AsString())).value_or(0);
    return 0;
}

bool RemoteConfig::GetBool(std::string_view key) const {
    const Json& value = Find(key);
    if (value.IsBool())
        return value.AsBool();
    // "TRUE" counts as true, but the text is not trimmed as it is for numbers. A JSON number gives
    // false, even 1.
    if (value.IsString())
        return ToLower(value.AsString()) == "true";
    return false;
}

} // namespace varnel
