#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

/// An authored arithmetic expression in one variable, x, compiled once and evaluated as often as needed.
///
/// The language: decimal numbers (a point as separator), parentheses, x; binary + and - (lowest), then *, / and %
/// (the remainder, with the sign of the dividend), then unary minus, then ^ (power, right-associative), which binds
/// tightest: -2^2 is -4. Functions of one argument: sqrt, sin, cos, tan (radians), floor, ceil and round (halves go to
/// the even neighbour); of two: R(value, digits), value rounded to that many decimal places, and L(value, base), the
/// logarithm of value to that base. Nothing else is known: no comparisons, no assignment, no constants.
class Formula {
public:
    Formula();
    /// See SetText.
    explicit Formula(std::string_view text);
    Formula(const Formula& other);
    Formula& operator=(const Formula& other);
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;
    ~Formula();

    /// Compiles the text. False when it is not in the language; Evaluate then fails until a good text is set.
    bool SetText(std::string_view text);
    [[nodiscard]] const std::string& Text() const { return _text; }
    /// Why the last SetText or Evaluate failed; empty after a success.
    [[nodiscard]] const std::string& Error() const { return _error; }

    /// The value at x, or none when the text does not compile or the result is not a finite number (a division by
    /// zero, the root of a negative number). Allocates nothing once compiled.
    [[nodiscard]] std::optional<double> Evaluate(double x) const;

private:
    struct Compiled;

    std::string _text;
    mutable std::string _error;
    std::unique_ptr<Compiled> _compiled;
};

} // namespace varnel
