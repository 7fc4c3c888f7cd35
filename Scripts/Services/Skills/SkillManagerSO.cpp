/*
 * Keeps the player's unlocked and active skills in step with the local skill data, the price
 * table, the cloud records and the preferences. Initialize starts both lists from WebDash alone;
 * the cloud load then adds the owned skills and after that restores the saved slots. A purchase is
 * checked locally, sent through FirestoreManagerSO, and enters the unlocked list only once that
 * reports success. Skills travel to the cloud and the preferences as names made by SkillName and
 * read by ParseSkillName, so renaming an enumerator breaks what is already saved.
 */
#include "Scripts/Services/Skills/SkillManagerSO.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Objects/Codec.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"
#include "Scripts/Services/Skills/FirestoreManagerSO.h"

#include <fmt/ranges.h>

#include <cmath>

namespace varnel {
namespace {

constexpr int kUnknownSkillCost = 10;
// Stands for an empty slot in the saved list, so that the slots after it keep their positions.
constexpr std::string_view kNoSkill = "NULL";
constexpr std::string_view kStars = "stars";

/// Halves to the even neighbour.
int RoundedCost(float cost) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(cost));
}

std::string Joined(const std::vector<std::string>& names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

void Refuse(const ServiceCallback& callback, std::string text, bool isError) {
    NotifyPlayer(text);
    if (isError)
        Log::Error("{}", text);
    else
        Log::Warning("{}", text);
    // The text is moved only here, after the notice and the log have read it.
    Report(callback, false, std::move(text));
}

} // namespace

VARNEL_REGISTER(SkillManagerSO)

std::string SkillManagerSO::SkillName(SwingSkillID skillId) {
    return skillId == SwingSkillID::Null ? std::string(kNoSkill) : EnumName(skillId);
}

std::optional<SwingSkillID> SkillManagerSO::ParseSkillName(std::string_view name) {
    if (name == kNoSkill)
        return SwingSkillID::Null;
    // The parsed value is turned back into its name and compared, so only the exact spelling that
    // SkillName writes is accepted, whatever else ParseEnum may tolerate.
    const std::optional<SwingSkillID> skill = ParseEnum<SwingSkillID>(name);
    // The enumerator's own spelling of no skill is not a saved name.
    if (!skill || *skill == SwingSkillID::Null || EnumName(*skill) != name)
        return std::nullopt;
    return skill;
}

void SkillManagerSO::Initialize() {
    SingletonAsset::Initialize();
    if (UnlockedSkills) {
        // Drops whatever the list still holds, so that until the cloud load only WebDash counts as
        // unlocked.
        UnlockedSkills->Clear();
        if (const Handle<SkillData> webDash = SkillOf(SwingSkillID::WebDash))
            UnlockedSkills->Add(webDash);
    }
    SetDefaultActiveSkills();
}

Handle<SkillData> SkillManagerSO::SkillOf(SwingSkillID skillId) const {
    const Handle<SwingSkillData>* skill = FullSwingSkillData.Find(skillId);
    // An id can be missing from the map or be there with an empty handle. Both give an empty
    // handle, so callers need only one test.
    return skill && *skill ? Handle<SkillData>(*skill) : Handle<SkillData>();
}

int SkillManagerSO::GetSkillCost(SwingSkillID skillId) const {
    // The price comes from the table's node, else from the local skill data, else from the fixed
    // default. A node's cost is final even at 0 or below: with 0 in the table and 5 locally the
    // result is 0, and PurchaseSkill refuses the sale instead of using the 5.
    const std::optional<SkillConfig>& table = FirebaseBootstrap::ActiveSkillConfig();
    if (!table) {
        Log::Warning("SkillConfig not loaded, using local SwingSkillData costs");
        return GetSkillCostFromLocalData(skillId);
    }
    // The table's ids are in lower case and Find compares exactly, so WebDash has to be looked up
    // as "webdash".
    if (const SkillConfig::Node* node = table->Find(ToLower(SkillName(skillId))))
        return node->cost;
    Log::Warning("No cost configuration found for skill {} in remote config, using local SwingSkillData cost",
                 SkillName(skillId));
    return GetSkillCostFromLocalData(skillId);
}

int SkillManagerSO::GetSkillCostFromLocalData(SwingSkillID skillId) const {
    const Handle<SwingSkillData>* skill = FullSwingSkillData.Find(skillId);
    if (!skill || !*skill) {
        Log::Warning("Skill data for '{}' not found in FullSwingSkillData, using default cost of {}",
                     SkillName(skillId), kUnknownSkillCost);
        return kUnknownSkillCost;
    }
    return RoundedCost((*skill)->Cost);
}

OrderedMap<SwingSkillID, int> SkillManagerSO::GetSkillCosts() const {
    // These are the local costs alone, so they can differ from GetSkillCost while a price table is
    // loaded. Ids without skill data are left out and do not get the default cost.
    OrderedMap<SwingSkillID, int> costs;
    for (const auto& [id, skill] : FullSwingSkillData)
        if (skill)
            costs[id] = RoundedCost(skill->Cost);
    return costs;
}

bool SkillManagerSO::IsSkillUnlocked(SwingSkillID skillId) const {
    // A skill without data, or a missing unlocked list, reads as not unlocked.
    const Handle<SkillData> skill = SkillOf(skillId);
    return skill && UnlockedSkills && UnlockedSkills->Contains(skill);
}

bool SkillManagerSO::CanPurchaseSkill(SwingSkillID skillId) const {
    return !IsSkillUnlocked(skillId) && CurrencyManagerSO::Instance().HasEnoughStars(GetSkillCost(skillId));
}

void SkillManagerSO::PurchaseSkill(SwingSkillID skillId, ServiceCallback callback) {
    // These checks answer from local state without a round trip to the cloud. That state can lag
    // behind, so the transaction in BuySkill tests ownership and balance again, and its answer is
    // the one that counts.
    if (IsSkillUnlocked(skillId))
        return Refuse(callback, fmt::format("Skill {} is already unlocked!", SkillName(skillId)), false);
    const int cost = GetSkillCost(skillId);
    if (cost <= 0)
        return Refuse(callback, fmt::format("Skill {} has no valid cost configuration!", SkillName(skillId)), true);
    if (!CurrencyManagerSO::Instance().HasEnoughStars(cost))
        return Refuse(callback, fmt::format("Not enough stars! Required: {}", cost), false);
    AddSkillToFirestore(skillId, cost, std::string(kStars), std::move(callback));
}

void SkillManagerSO::AddSkillToFirestore(SwingSkillID skillId, int amount, std::string currency,
                                         ServiceCallback skillPurchaseCallback) {
    // Shared by all the paths below. The unlocked list is updated before the callback runs, so
    // code in the callback already sees the skill as unlocked. On success the message is replaced
    // by an empty text.
    auto done = [this, skillId, callback = std::move(skillPurchaseCallback)](bool success, std::string message) {
        if (success)
            Unlocked(skillId);
        Report(callback, success, success ? std::string() : std::move(message));
    };
    // The amount picks the path: 10 goes to BuySkill, which spends it, and 0 is a reward.
    if (amount > 0)
        return FirestoreManagerSO::Instance().BuySkill(SkillName(skillId), amount, std::move(currency),
                                                       std::move(done));
    // A reward for a skill owned already changes nothing, least of all the price paid for it.
    if (IsSkillUnlocked(skillId))
        return done(true, "");
    // The grant also succeeds when the cloud has a record that the local list lacks, and `done`
    // then brings the list up to date.
    FirestoreManagerSO::Instance().GrantSkill(SkillName(skillId), std::move(currency), std::move(done));
}

void SkillManagerSO::Unlocked(SwingSkillID skillId) {
    NotifyPlayer(fmt::format("Successfully unlocked skill {}", SkillName(skillId)));
    const Handle<SkillData> skill = SkillOf(skillId);
    // Keeps a skill from entering the list twice when the cloud load has already added it.
    if (skill && UnlockedSkills && !UnlockedSkills->Contains(skill))
        UnlockedSkills->Add(skill);
}

void SkillManagerSO::SetActiveSkill(int elementIndex, SwingSkillID skillId) {
    // A missing list counts as 0 slots, so every index is refused below and the list is used
    // further down only when it exists.
    const int count = ActiveSkills ? static_cast<int>(ActiveSkills->Count()) : 0;
    const auto refuse = [](const std::string& text) {
        NotifyPlayer(text);
        Log::Warning("{}", text);
    };
    if (elementIndex < 0 || elementIndex >= count)
        return refuse(fmt::format("Invalid element index: {}. ActiveSkills count: {}", elementIndex, count));
    // Stays empty for SwingSkillID::Null, which is how a slot is cleared.
    Handle<SkillData> skill;
    if (skillId != SwingSkillID::Null) {
        skill = SkillOf(skillId);
        if (!skill)
            return refuse(fmt::format("Skill data for '{}' not found in FullSwingSkillData.", SkillName(skillId)));
    }
    ActiveSkills->Replace(static_cast<std::size_t>(elementIndex), skill);
    // Saved after every change, so the preferences follow the list without a separate call.
    SaveActiveSkillsToPreferences();
}

void SkillManagerSO::SaveActiveSkillsToPreferences() {
    std::vector<std::string> names;
    // Writes one name for every slot, however short the list is, because a name's position is its
    // slot number. A list with only WebDash gives "WebDash" and then "NULL" for each remaining
    // slot.
    for (int slot = 0; slot < MaxActiveSkills; ++slot) {
        const bool exists = ActiveSkills && slot < static_cast<int>(ActiveSkills->Count());
        const Handle<SkillData> skill = exists ? (*ActiveSkills)[static_cast<std::size_t>(slot)] : nullptr;
        std::string name(kNoSkill);
        // The list holds skill data without ids, so the id is found by searching the map for the
        // same handle. A skill that is not in the map is saved as "NULL".
        if (skill)
            for (const auto& [id, data] : FullSwingSkillData)
                if (data && Handle<SkillData>(data) == skill) {
                    name = SkillName(id);
                    break;
                }
        names.push_back(std::move(name));
    }
    Prefs().SetString(ACTIVE_SKILLS_PREF_KEY, ToJson(SerializableStringArray{.items = names}).Dump());
    if (const std::error_code failure = Prefs().Save()) {
        Log::Error("[SkillManager] Failed to save active skills to preferences: {}", failure.message());
        return;
    }
    Log::Info("[SkillManager] Active skills saved to preferences: {}", Joined(names));
}

void SkillManagerSO::LoadActiveSkillsFromPreferences() {
    // Each early return from here to the check of "items" leaves the active list as it was, which
    // right after Initialize means the defaults. The list is cleared only once a usable array has
    // been found.
    if (!Prefs().HasKey(ACTIVE_SKILLS_PREF_KEY)) {
        Log::Info("[SkillManager] No saved active skills found in preferences, using defaults");
        return;
    }
    const std::string saved = Prefs().GetString(ACTIVE_SKILLS_PREF_KEY);
    if (saved.empty()) {
        Log::Info("[SkillManager] Empty active skills data in preferences, using defaults");
        return;
    }
    Json record;
    try {
        record = Json::Parse(saved);
    } catch (const JsonError& error) {
        Log::Error("[SkillManager] Failed to load active skills from preferences: {}", error.what());
        Log::Info("[SkillManager] Using default active skills configuration");
        return;
    }
    const Json* items = record.IsObject() ? record.AsObject().Find("items") : nullptr;
    if (!items || !items->IsArray()) {
        Log::Warning("[SkillManager] Invalid active skills data in preferences, using defaults");
        return;
    }
    if (!ActiveSkills)
        return;
    ActiveSkills->Clear();
    SerializableStringArray slots;
    // An item that is not a text is kept as its JSON text, so the later slots do not shift. The
    // number 7 becomes "7", which matches no skill name, and its slot stays empty with a warning.
    for (const Json& item : items->AsArray())
        slots.items.push_back(item.IsString() ? item.AsString() : item.Dump());
    // Each pass adds exactly one entry, so the list ends with MaxActiveSkills slots: missing names
    // become empty slots and surplus names are ignored.
    for (int slot = 0; slot < MaxActiveSkills; ++slot) {
        const std::string name = slot < std::ssize(slots.items) ? slots.items[static_cast<std::size_t>(slot)] : "";
        const std::optional<SwingSkillID> id = ParseSkillName(name);
        Handle<SkillData> skill;
        // A slot left empty on purpose passes without a warning. An unreadable name has no id, and
        // an empty optional never equals Null, so it falls through to the last branch.
        if (name.empty() || id == SwingSkillID::Null) {
        } else if (id && SkillOf(*id) && IsSkillUnlocked(*id)) {
            skill = SkillOf(*id);
        } else if (id && SkillOf(*id)) {
            // The slot is still added, but empty, so a skill the player does not own cannot come
            // back through the preferences.
            Log::Warning("[SkillManager] Skill {} was saved as active but is not unlocked, skipping", name);
        } else {
            Log::Warning("[SkillManager] Invalid skill ID in saved data: {}", name);
        }
        ActiveSkills->Add(skill);
    }
    Log::Info("[SkillManager] Active skills loaded from preferences: {}", Joined(slots.items));
}

void SkillManagerSO::SetDefaultActiveSkills() {
    if (!ActiveSkills)
        return;
    ActiveSkills->Clear();
    if (const Handle<SkillData> webDash = SkillOf(SwingSkillID::WebDash))
        ActiveSkills->Add(webDash);
    // Fills up with empty slots, because SetActiveSkill accepts only indices that the list already
    // has. Without data for WebDash, every slot is empty.
    while (static_cast<int>(ActiveSkills->Count()) < MaxActiveSkills)
        ActiveSkills->Add(nullptr);
}

void SkillManagerSO::ClearSavedActiveSkills() {
    if (!Prefs().HasKey(ACTIVE_SKILLS_PREF_KEY))
        return;
    // Removes only the saved copy; the active list in memory keeps its skills.
    Prefs().DeleteKey(ACTIVE_SKILLS_PREF_KEY);
    (void)Prefs().Save();
    Log::Info("[SkillManager] Cleared saved active skills from preferences");
}

void SkillManagerSO::LoadSkillsFromFirestoreAndGetActiveFromPreferences(ServiceCallback callback) {
    FirestoreManagerSO::Instance().GetAllUnlockedSkills(
        [this, callback = std::move(callback)](bool success, const std::string& message,
                                               const std::vector<UnlockedSkillData>& records) {
            // On failure both lists stay as they are, and the saved slots are not read either.
            if (!success)
                return Report(callback, false, "Failed to load skills: " + message);
            for (const UnlockedSkillData& record : records) {
                const std::optional<SwingSkillID> id = ParseSkillName(record.ID);
                // "NULL" parses successfully, so it needs its own test: it names an empty slot,
                // never an owned skill.
                if (!id || *id == SwingSkillID::Null) {
                    Log::Warning("Unknown skill ID returned from Firestore: {}", record.ID);
                    continue;
                }
                // The load only adds. A skill unlocked locally without a cloud record, such as the
                // WebDash from Initialize, stays unlocked.
                const Handle<SkillData> skill = SkillOf(*id);
                if (!skill)
                    Log::Warning("Skill data for '{}' not found in FullSwingSkillData.", record.ID);
                else if (UnlockedSkills && !UnlockedSkills->Contains(skill))
                    UnlockedSkills->Add(skill);
            }
            // Must follow the loop, because restoring a slot asks IsSkillUnlocked. Run earlier, it
            // would skip every saved skill except those already in the list and leave their slots
            // empty.
            LoadActiveSkillsFromPreferences();
            Report(callback, true, fmt::format("Successfully loaded {} unlocked skills", records.size()));
        });
}

} // namespace varnel
