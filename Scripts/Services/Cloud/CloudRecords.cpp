/*
 * Converts the player's records to and from cloud document fields. Reading expects documents of
 * any shape: the user and mission records replace a missing or mistyped field with a default,
 * while an unlocked skill is refused as a whole. Numbers pass through WholeNumber, which accepts
 * both ways a document may hold them, and those kept as int then through Saturated.
 */
#include "Scripts/Services/Cloud/CloudRecords.h"

#include "Engine/Core/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnel {
namespace {

// A missing field and one of another kind both read as empty text.
std::string TextOr(const CloudFields& fields, std::string_view name) {
    const CloudValue* value = fields.Find(name);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? *text : "";
}

CloudTimestamp TimeOr(const CloudFields& fields, std::string_view name) {
    const CloudValue* value = fields.Find(name);
    const CloudTimestamp* time = value ? value->As<CloudTimestamp>() : nullptr;
    return time ? *time : CloudTimestamp{};
}

} // namespace

std::optional<std::int64_t> WholeNumber(const CloudValue* value) {
    if (!value)
        return std::nullopt;
    // Tried first because a double cannot hold every 64-bit integer exactly.
    if (const auto* whole = value->As<std::int64_t>())
        return *whole;
    const auto* real = value->As<double>();
    // Converting a double beyond the range is undefined, so larger values are refused: 3.0 gives
    // 3, while 2.5 and 1e19 give nothing.
    constexpr double kLimit = 9.2e18; // Just inside the 64-bit range.
    if (real && std::isfinite(*real) && std::trunc(*real) == *real && std::abs(*real) < kLimit)
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

// 3,000,000,000 becomes 2,147,483,647, where a plain cast would turn it negative.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CloudFields FirestoreUserData::ToFields() const {
    return {{"UserId", UserId}, {"IsAnonymous", IsAnonymous}, {"CreatedAt", CreatedAt}, {"LastLoginAt", LastLoginAt}};
}

FirestoreUserData FirestoreUserData::From(const CloudFields& fields) {
    const CloudValue* anonymous = fields.Find("IsAnonymous");
    // As gives a pointer, so the last dereference reads the stored value; without it a stored
    // false would count as true.
    return {.UserId = TextOr(fields, "UserId"),
            .IsAnonymous = anonymous && anonymous->As<bool>() && *anonymous->As<bool>(),
            .CreatedAt = TimeOr(fields, "CreatedAt"),
            .LastLoginAt = TimeOr(fields, "LastLoginAt")};
}

CloudFields FirestoreCampaignMissionData::ToFields() const {
    CloudFields fields{{"CampaignId", CampaignId}};
    // Without a map the field is left out altogether, while an empty map is written as an empty
    // one.
    if (MissionStars) {
        CloudFields stars;
        for (const auto& [key, value] : *MissionStars)
            stars[key] = value;
        fields["MissionStars"] = std::move(stars);
    }
    return fields;
}

FirestoreCampaignMissionData FirestoreCampaignMissionData::From(const CloudFields& fields) {
    FirestoreCampaignMissionData record{.CampaignId = TextOr(fields, "CampaignId")};
    const CloudValue* map = fields.Find("MissionStars");
    if (!map || !map->Is<CloudFields>())
        return record;
    // Made before any entry is read, so a document with an empty map stays distinct from one
    // without a map.
    record.MissionStars.emplace();
    for (const auto& [key, value] : *map->As<CloudFields>())
        if (const std::optional<std::int64_t> stars = WholeNumber(&value))
            (*record.MissionStars)[key] = Saturated(*stars);
    return record;
}

std::optional<int> FirestoreCampaignMissionData::ParseMissionKey(std::string_view key) {
    const std::optional<int> position = ParseNumber<int>(key);
    // Writing the number back and comparing refuses other spellings: "07" parses as 7, but
    // MissionKey gives "7". This keeps one key per mission.
    return position && *position >= 0 && MissionKey(*position) == key ? position : std::nullopt;
}

CloudFields UnlockedSkillData::ToFields() const {
    return {{"ID", ID},
            {"Level", Level},
            {"CurrencyUsed", CurrencyUsed},
            {"CurrencyAmount", CurrencyAmount},
            {"PurchaseTimestamp", PurchaseTimestamp}};
}

std::optional<UnlockedSkillData> UnlockedSkillData::From(const CloudFields& fields) {
    const CloudValue* id = fields.Find("ID");
    const CloudValue* currency = fields.Find("CurrencyUsed");
    const std::optional<std::int64_t> level = WholeNumber(fields.Find("Level"));
    const std::optional<std::int64_t> amount = WholeNumber(fields.Find("CurrencyAmount"));
    const std::optional<std::int64_t> timestamp = WholeNumber(fields.Find("PurchaseTimestamp"));
    // CurrencyUsed alone may be missing and then reads as empty text, but if present it must be
    // text. Each other field is required.
    if (!id || !id->Is<std::string>() || (currency && !currency->Is<std::string>()) || !level || !amount || !timestamp)
        return std::nullopt;
    return UnlockedSkillData{.ID = *id->As<std::string>(),
                             .Level = Saturated(*level),
                             .CurrencyUsed = currency ? *currency->As<std::string>() : "",
                             .CurrencyAmount = Saturated(*amount),
                             .PurchaseTimestamp = *timestamp};
}

} // namespace varnel
