/*
 * Holds the conversion tables, one array per quantity, each entry pairing its texts with a
 * function from float to float. A group number from 1 to 5 selects an array through kConversions,
 * whose order must follow kGroups. The spans handed out point at static tables, so callers may
 * keep them. Opposite conversions outside the temperature group divide and multiply by the same
 * constant, which keeps the two directions consistent.
 */
#include "units/unit_conversions.hpp"

#include <array>

#include "units/temperature.hpp"

namespace ondrava::units {
namespace {

using ui::menuText;

constexpr float kMetresPerMile = 1852.0f;  // the nautical mile
constexpr float kKilometresPerHourPerKnot = 1.852f;
// 1 / 3.6 cut to seven digits: 36 km/h gives about 10 m/s.
constexpr float kMetresPerSecondPerKilometrePerHour = 0.2777777f;
// 4.1868 J per calorie times 100 cm per metre.
constexpr float kWattsPerMetreKelvinPerCalorie = 418.68f;      // per cal/(g*K*cm)
// 4.1868 J per calorie times 1000 g per kilogram.
constexpr float kJoulesPerKilogramKelvinPerCalorie = 4186.8f;  // per cal/(g*K)
constexpr float kCyclesPerHourPerRadianPerSecond = 572.9578f;  // 3600 / 2 pi

// The position here is the group number less one; a new quantity needs its array at the same place
// in kConversions.
constexpr std::array<ui::MenuItem, 5> kGroups = {
    menuText("Длина"), menuText("Скорость"), menuText("Температура"), menuText("Тепло"), menuText("Частота"),
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in rule. For
// example, 3704 m gives 2 miles.
constexpr std::array<UnitConversion, 2> kLength = {{
    {menuText("Метры  ═► мили"), "Метры═►", "Мили═►", [](float x) { return x / kMetresPerMile; }},
    {menuText("Мили   ═► метры"), "Мили═►", "Метры═►", [](float x) { return x * kMetresPerMile; }},
}};

// For example, 18.52 km/h gives 10 knots.
constexpr std::array<UnitConversion, 4> kSpeed = {{
    {menuText("Км/час ═► узлы"), "Км/час═►", "Узлы═►", [](float x) { return x / kKilometresPerHourPerKnot; }},
    {menuText("Км/час ═► м/с"), "Км/час═►", "М/с═►", [](float x) { return x * kMetresPerSecondPerKilometrePerHour; }},
    {menuText("М/с    ═► км/час"), "М/с═►", "Км/час═►",
     [](float x) { return x / kMetresPerSecondPerKilometrePerHour; }},
    {menuText("Узлы   ═► км/час"), "Узлы═►", "Км/час═►", [](float x) { return x * kKilometresPerHourPerKnot; }},
}};

// T, C and K are Latin letters, as the users have always read them.
constexpr std::array<UnitConversion, 4> kTemperature = {{
    {menuText("T°C ═► T°F"), "T°C═►", "T°F═►", celsiusToFahrenheit},
    {menuText("T°C ═► T°K"), "T°C═►", "T°K═►", celsiusToKelvin},
    {menuText("T°F ═► T°C"), "T°F═►", "T°C═►", fahrenheitToCelsius},
    {menuText("T°K ═► T°C"), "T°K═►", "T°C═►", kelvinToCelsius},
}};

// Going to calories divides, coming back multiplies: 4186.8 J/(kg*K) gives 1 cal/(g*K).
constexpr std::array<UnitConversion, 4> kHeat = {{
    {menuText("Ватт/(м*K)═►Кал/(г*K*см)"), "Ватт/(м*K)═►", "Кал/(г*K*см)═►",
     [](float x) { return x / kWattsPerMetreKelvinPerCalorie; }},
    {menuText("Дж/(кг*K) ═► Кал/(г*K)"), "Дж/(кг*K)═►", "Кал/(г*K)═►",
     [](float x) { return x / kJoulesPerKilogramKelvinPerCalorie; }},
    {menuText("Кал/(г*K) ═► Дж/(кг*K)"), "Кал/(г*K)═►", "Дж/(кг*K)═►",
     [](float x) { return x * kJoulesPerKilogramKelvinPerCalorie; }},
    {menuText("Кал/(г*K*см)═►Ватт/(м*K)"), "Кал/(г*K*см)═►", "Ватт/(м*K)═►",
     [](float x) { return x * kWattsPerMetreKelvinPerCalorie; }},
}};

// For example, 2 rad/s gives about 1145.9 cycles per hour.
constexpr std::array<UnitConversion, 2> kFrequency = {{
    {menuText("Рад/сек ═► цикл/час"), "Рад/сек═►", "Цикл/час═►",
     [](float x) { return x * kCyclesPerHourPerRadianPerSecond; }},
    {menuText("Цикл/час ═► рад/сек"), "Цикл/час═►", "Рад/сек═►",
     [](float x) { return x / kCyclesPerHourPerRadianPerSecond; }},
}};

// Spans let arrays of two and of four entries share one table.
constexpr std::array<std::span<const UnitConversion>, 5> kConversions = {kLength, kSpeed, kTemperature, kHeat,
                                                                         kFrequency};

}  // namespace

std::span<const ui::MenuItem> unitGroups() { return kGroups; }

std::span<const UnitConversion> loadUnitItems(int group) {
  // Tested before the subtraction below, so 0 or 6 yields an empty span instead of an index
  // outside the table.
  if (group < 1 || group > static_cast<int>(kConversions.size())) return {};
  return kConversions[group - 1];
}

}  // namespace ondrava::units
