/*
 * Compiles texts with a muParser instance whose own operators, functions and constants are
 * replaced by the small set defined here. SetText checks the characters, then evaluates once as a
 * trial, and keeps the compiled parser only if both succeed. Evaluate stores x where the parser's
 * variable points and runs the compiled form again. Copies compile their text anew, while moves
 * hand the compiled parser over.
 */
#include "Engine/Formula/Formula.h"

#include <fmt/format.h>
#include <muParser.h>

#include <cmath>

namespace varnel {
namespace {

// Characters outside the language are refused before the parser sees them, so that its own extras (the ternary
// operator, for one) stay out of authored texts.
constexpr std::string_view kAllowedCharacters = "0123456789.+-*/%^(), \t\n"
                                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

double Add(double a, double b) {
    return a + b;
}
double Subtract(double a, double b) {
    return a - b;
}
double Multiply(double a, double b) {
    return a * b;
}
double Divide(double a, double b) {
    return a / b;
}
// The result takes the sign of the dividend: -7 % 3 is -1.
double Remainder(double a, double b) {
    return std::fmod(a, b);
}
double Power(double a, double b) {
    return std::pow(a, b);
}
double Negate(double a) {
    return -a;
}
double Sqrt(double a) {
    return std::sqrt(a);
}
double Sin(double a) {
    return std::sin(a);
}
double Cos(double a) {
    return std::cos(a);
}
double Tan(double a) {
    return std::tan(a);
}
double Floor(double a) {
    return std::floor(a);
}
double Ceil(double a) {
    return std::ceil(a);
}
// The default rounding mode sends halves to the even neighbour.
double Round(double a) {
    // So 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(a);
}
// R(3.14159, 2) scales to 314.159, rounds to 314 and returns 3.14. Negative digits round left of
// the point: R(1234, -2) is 1200. A fractional digit count is itself rounded first.
double RoundToDigits(double value, double digits) {
    const double scale = std::pow(10.0, std::nearbyint(digits));
    return std::nearbyint(value * scale) / scale;
}
// L(8, 2) is 3. Base 1 divides by zero, and Evaluate then refuses the result.
double Logarithm(double value, double base) {
    return std::log(value) / std::log(base);
}

} // namespace

// The parser holds the address of x, so both live together on the heap, where moving the Formula
// leaves that address valid.
struct Formula::Compiled {
    Compiled() {
        // Off before the definitions below, since muParser refuses to redefine its built-in signs
        // while they are enabled.
        parser.EnableBuiltInOprt(false);
        parser.ClearConst();
        parser.ClearFun();
        parser.ClearInfixOprt();
        parser.ClearPostfixOprt();
        parser.DefineOprt("+", Add, mu::prADD_SUB);
        parser.DefineOprt("-", Subtract, mu::prADD_SUB);
        parser.DefineOprt("*", Multiply, mu::prMUL_DIV);
        parser.DefineOprt("/", Divide, mu::prMUL_DIV);
        parser.DefineOprt("%", Remainder, mu::prMUL_DIV);
        // Right-associative: 2^3^2 is 2^9, or 512.
        parser.DefineOprt("^", Power, mu::prPOW, mu::oaRIGHT);
        parser.DefineInfixOprt("-", Negate, mu::prINFIX);
        parser.DefineFun("sqrt", Sqrt);
        parser.DefineFun("sin", Sin);
        parser.DefineFun("cos", Cos);
        parser.DefineFun("tan", Tan);
        parser.DefineFun("floor", Floor);
        parser.DefineFun("ceil", Ceil);
        parser.DefineFun("round", Round);
        parser.DefineFun("R", RoundToDigits);
        parser.DefineFun("L", Logarithm);
        parser.DefineVar("x", &x);
    }

    mu::Parser parser;
    double x = 0;
};

Formula::Formula() = default;

Formula::Formula(std::string_view text) {
    SetText(text);
}

Formula::Formula(const Formula& other) : Formula(other._text) {}

Formula& Formula::operator=(const Formula& other) {
    if (this != &other)
        SetText(other._text);
    return *this;
}

Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;
Formula::~Formula() = default;

bool Formula::SetText(std::string_view text) {
    _text = text;
    // Dropped before any check, so that a bad text cannot leave the previous formula answering.
    _compiled.reset();
    // Positions count from zero: "x > 1" reports '>' at 2.
    if (const std::size_t bad = text.find_first_not_of(kAllowedCharacters); bad != std::string_view::npos) {
        _error = fmt::format("'{}' at {} is not part of a formula", text[bad], bad);
        return false;
    }
    try {
        auto compiled = std::make_unique<Compiled>();
        compiled->parser.SetExpr(_text);
        // The parser compiles on its first evaluation; doing it here reports a bad text at once.
        compiled->parser.Eval();
        _compiled = std::move(compiled);
        _error.clear();
        return true;
    } catch (const mu::Parser::exception_type& error) {
        _error = error.GetMsg();
        return false;
    }
}

// Although const, it writes the shared x and _error, so one Formula must not be evaluated from two
// threads at once.
std::optional<double> Formula::Evaluate(double x) const {
    if (!_compiled)
        return std::nullopt;
    _compiled->x = x;
    double value = 0;
    try {
        value = _compiled->parser.Eval();
    } catch (const mu::Parser::exception_type& error) {
        _error = error.GetMsg();
        return std::nullopt;
    }
    // Division by zero and the root of a negative number do not throw; they arrive here as
    // infinity or NaN.
    if (!std::isfinite(value)) {
        _error = "the result is not a finite number";
        return std::nullopt;
    }
    _error.clear();
    return value;
}

} // namespace varnel
