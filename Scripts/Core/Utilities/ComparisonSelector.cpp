/*
 * Evaluates a comparison chosen by an enum value and converts between that value and its symbol.
 */
#include "Scripts/Core/Utilities/ComparisonSelector.h"

namespace varnel {
namespace {

// Indexed by the enum's numeric value, so the order must match ComparisonType: index 3 is
// GreaterThan and ">".
constexpr std::array<std::string_view, 5> kSymbols{"<", "<=", "==", ">", ">="};

} // namespace

bool ComparisonSelector::Compare(float a, float b, ComparisonType type) {
    switch (type) {
    case ComparisonType::LessThan: return a < b;
    case ComparisonType::LessThanOrEqual: return a <= b;
    // Exact, without a tolerance: 2.0001 does not equal 2.
    case ComparisonType::Equal: return a == b;
    case ComparisonType::GreaterThan: return a > b;
    case ComparisonType::GreaterThanOrEqual: return a >= b;
    }
    return false;
}

std::string_view ComparisonSelector::GetComparisonSymbol(ComparisonType type) {
    // A negative value wraps to a huge index and so also takes the fallback.
    const auto index = static_cast<std::size_t>(type);
    return index < kSymbols.size() ? kSymbols[index] : "==";
}

ComparisonType ComparisonSelector::GetComparisonType(std::string_view symbol) {
    const auto found = std::ranges::find(kSymbols, symbol);
    return found == kSymbols.end() ? ComparisonType::Equal : static_cast<ComparisonType>(found - kSymbols.begin());
}

} // namespace varnel
