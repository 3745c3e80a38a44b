/*
 * Applies one keypad function to the registers, the memory cells and the angle mode. applyFunction
 * lets compute work on a copy and takes it over only if compute returned no message and allFinite
 * found no infinity or NaN. The checks in compute stand before the calculation so that the message
 * can name the cause; what passes them and still overflows, such as Ch of 800, is caught by
 * allFinite.
 */
#include "calculator/function_keys.hpp"

#include <cmath>
#include <numbers>

#include "calculator/calculator_math.hpp"
#include "text/fixed_text.hpp"

namespace ondrava::calculator {
namespace {

using Message = text::FixedText<78>;

constexpr Message kNegative = Message::fromUtf8("Ошибка!!! X<0");
constexpr Message kZero = Message::fromUtf8("Ошибка!!! X=0");
constexpr Message kNotPositive = Message::fromUtf8("Ошибка!!! X<=0");
constexpr Message kBeyondOne = Message::fromUtf8("Ошибка!!! │X│>1");
constexpr Message kBeyond705 = Message::fromUtf8("Ошибка!!! │X│>705");
constexpr Message kBeyond307 = Message::fromUtf8("Ошибка!!! │X│>307");
constexpr Message kOverflow = Message::fromUtf8("Ошибка!!! Переполнение");
constexpr Message kNoSuchCell = Message::fromUtf8("Ошибка!!! N<1 или N>50");

// The inverse functions give exact radians, so they take the exact factor:
// with the keypad's π, Asn of 0.5 would be 29°59.9999999999′.
constexpr double kExactDegreesPerRadian = 180.0 / std::numbers::pi;

// For the functions that take an angle: in degrees mode 30.30 is read as 30°30′, in radians mode
// the number is used as it is.
double toRadians(const CalculatorState& state, double angle) {
  return state.mode == AngleMode::degrees ? degMinToRadians(angle) : angle;
}

double fromRadians(const CalculatorState& state, double radians) {
  return state.mode == AngleMode::degrees ? degreesToDegMin(radians * kExactDegreesPerRadian) : radians;
}

// Decides whether a negative X may be raised to the power Y: a whole Y such as 3 has a real
// result, 0.5 has none.
bool isWhole(double value) { return std::trunc(value) == value; }

// The first operand comes from H; the result goes to X and H, H to Y.
void arithmetic(CalculatorState& s, double result) {
  // Y has to take H before H is overwritten. For 8 - 3, H is 8 and X is 3; afterwards Y is 8 and X
  // and H are 5, so the same key pressed again works on 5 and 5.
  s.y = s.h;
  s.x = result;
  s.h = result;
}

// Works on the state in place; returns the message of a refusal.
std::string_view compute(CalculatorState& s, FunctionKey key) {
  // Bound to the cell selected on entry. selectCell changes s.cell later, but does not use this
  // reference.
  double& cell = s.cells.at(static_cast<std::size_t>(s.cell - 1));
  switch (key) {
    case FunctionKey::clear:
      s.x = s.y = s.h = 0;
      s.cells.fill(0);
      break;
    case FunctionKey::clearX:
      s.x = 0;
      break;
    case FunctionKey::clearCell:
      cell = 0;
      break;
    case FunctionKey::radians:
      s.mode = AngleMode::radians;
      break;
    case FunctionKey::degrees:
      s.mode = AngleMode::degrees;
      break;
    case FunctionKey::copyToY:
      s.y = s.x;
      break;
    case FunctionKey::exchange:
      // H serves as the temporary of the exchange and ends up holding the old X, like the new Y.
      s.h = s.x;
      s.x = s.y;
      s.y = s.h;
      break;
    case FunctionKey::add:
      arithmetic(s, s.h + s.x);
      break;
    case FunctionKey::subtract:
      arithmetic(s, s.h - s.x);
      break;
    case FunctionKey::divide:
      if (s.x == 0) return kZero.trimmed();
      arithmetic(s, s.h / s.x);
      break;
    case FunctionKey::multiply:
      arithmetic(s, s.h * s.x);
      break;
    case FunctionKey::squareRoot:
      if (s.x < 0) return kNegative.trimmed();
      s.x = std::sqrt(s.x);
      break;
    case FunctionKey::square:
      s.x = s.x * s.x;
      break;
    case FunctionKey::power:
      // pow would give NaN for a negative X with a fractional Y, and infinity for zero with a
      // negative Y; both are refused here with their own message.
      if (s.x < 0 && !isWhole(s.y)) return kNegative.trimmed();
      if (s.x == 0 && s.y < 0) return kZero.trimmed();
      s.x = std::pow(s.x, s.y);
      break;
    case FunctionKey::exponential:
      // e^705 is about 1.5e306, still below the largest double of about 1.8e308. The limit holds
      // for both signs, so -705 is refused too.
      if (std::fabs(s.x) >= 705) return kBeyond705.trimmed();
      s.x = std::exp(s.x);
      break;
    case FunctionKey::factorial: {
      // The fraction is dropped, so 5.9 gives 5! = 120.
      const double whole = std::trunc(s.x);
      // Tested on the double, before the conversion to int, which is undefined for values out of
      // range. The line below passes 1 for everything under 2 for the same reason: X may be
      // -1e300.
      if (!(whole <= 170)) return kOverflow.trimmed();
      s.x = factorial(whole < 2 ? 1 : static_cast<int>(whole));
      break;
    }
    case FunctionKey::reciprocal:
      if (s.x == 0) return kZero.trimmed();
      s.x = 1 / s.x;
      break;
    case FunctionKey::sine:
      s.x = std::sin(toRadians(s, s.x));
      break;
    case FunctionKey::cosine:
      s.x = std::cos(toRadians(s, s.x));
      break;
    case FunctionKey::tangent:
      s.x = std::tan(toRadians(s, s.x));
      break;
    case FunctionKey::naturalLogarithm:
      if (s.x <= 0) return kZero.trimmed();
      s.x = std::log(s.x);
      break;
    case FunctionKey::decimalLogarithm:
      if (s.x <= 0) return kNotPositive.trimmed();
      s.x = std::log10(s.x);
      break;
    case FunctionKey::arcsine:
      // asin and acos are defined from -1 to 1 only; without this check the NaN would be reported
      // as an overflow.
      if (std::fabs(s.x) > 1) return kBeyondOne.trimmed();
      s.x = fromRadians(s, std::asin(s.x));
      break;
    case FunctionKey::arccosine:
      if (std::fabs(s.x) > 1) return kBeyondOne.trimmed();
      s.x = fromRadians(s, std::acos(s.x));
      break;
    case FunctionKey::arctangent:
      s.x = fromRadians(s, std::atan(s.x));
      break;
    case FunctionKey::hyperbolicSine:
      s.x = std::sinh(s.x);
      break;
    case FunctionKey::hyperbolicCosine:
      s.x = std::cosh(s.x);
      break;
    case FunctionKey::hyperbolicTangent:
      s.x = std::tanh(s.x);
      break;
    case FunctionKey::selectCell: {
      const double whole = std::trunc(s.x);
      // Checked after the cut and before the conversion to int: 50.9 selects cell 50, while 0.9
      // becomes 0 and is refused.
      if (!(whole >= 1 && whole <= kMemoryCells)) return kNoSuchCell.trimmed();
      s.cell = static_cast<int>(whole);
      break;
    }
    case FunctionKey::store:
      cell = s.x;
      break;
    case FunctionKey::recall:
      s.x = cell;
      break;
    case FunctionKey::addToCell:
      // A sum too large for a double is not tested here; allFinite looks at the selected cell as
      // well as the registers.
      cell = s.x + cell;
      break;
    case FunctionKey::subtractFromCell:
      cell = cell - s.x;
      break;
    case FunctionKey::multiplyCell:
      cell = s.x * cell;
      break;
    case FunctionKey::divideCell:
      if (s.x == 0) return kZero.trimmed();
      cell = cell / s.x;
      break;
    case FunctionKey::errorFunction:
      s.x = errorFunction(static_cast<float>(s.x));
      break;
    case FunctionKey::powerOfTen:
      if (std::fabs(s.x) >= 307) return kBeyond307.trimmed();
      s.x = std::pow(10.0, s.x);
      break;
    case FunctionKey::pi:
      s.x = 3.14159265359;
      break;
    case FunctionKey::twoPi:
      s.x = 6.28318530718;
      break;
    case FunctionKey::e:
      s.x = 2.718281828459;
      break;
    case FunctionKey::radiansToDegMin:
      // This key and the next convert whatever the angle mode is, and use the keypad's π, unlike
      // fromRadians.
      s.x = radiansToDegMin(s.x);
      break;
    case FunctionKey::degMinToRadians:
      s.x = degMinToRadians(s.x);
      break;
    // The unlabelled keys count as applied and change nothing.
    case FunctionKey::blank43:
    case FunctionKey::blank44:
    case FunctionKey::blank45:
      break;
  }
  // An empty view means success, so a refusal must have a message that is not empty.
  return {};
}

// Looks at the selected cell only: the functions that compute a cell value write to no other, and
// clear fills them all with zeros.
bool allFinite(const CalculatorState& s) {
  return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.h) &&
         std::isfinite(s.cells.at(static_cast<std::size_t>(s.cell - 1)));
}

}  // namespace

std::string_view applyFunction(CalculatorState& state, FunctionKey key) {
  // The copy is needed because an overflow shows only after the result is stored: with X at 1e200,
  // the square puts infinity into next.x, and state still has 1e200.
  CalculatorState next = state;
  const std::string_view refusal = compute(next, key);
  if (!refusal.empty()) return refusal;
  if (!allFinite(next)) return kOverflow.trimmed();
  state = next;
  return {};
}

}  // namespace ondrava::calculator
