#pragma once

// Salinity or temperature from a target in-situ density, by Newton iteration
// on EOS-80. Both stop when a step changes the unknown by no more than the
// tolerance, when the iteration limit is reached, or at once when a step is
// not finite, and return the last iterate (NaN or infinite in the last case)
// with the count of steps taken: 1 to the limit, 1 also for a limit of 0 or
// below. A count below the limit with a finite answer means the tolerance
// was met; a count equal to the limit does not tell whether the last step
// met it.
// Argument order: the known variable first, then the target density, then
// the pressure; not (salinity, temperature, pressure).
namespace ondrava::seawater {

// The end of the iteration of SalinityFromDensity::solve.
struct IteratedSalinity {
  float salinity;  // the last iterate, psu
  int iterations;  // steps taken
};

// The end of the iteration of temperatureFromDensity.
struct IteratedTemperature {
  float temperature;  // the last iterate, °C
  int iterations;     // steps taken
};

// Salinity from density with the start carried from call to call: along a
// profile or a series of typed values the previous answer is a close start.
// Each caller that wants the carry owns one object; separate objects never
// disturb each other.
class SalinityFromDensity {
 public:
  // Returns S, psu, at which ρ(S,T,P) is the target density.
  // temperature: in-situ temperature, °C, -2..40
  // targetDensity: in-situ density, kg/m³, 990..1080
  // pressure: sea pressure, dbar, 0..10000
  // tolerance: largest change of S, psu, in a step that ends the iteration
  // iterationLimit: most steps to take
  // The search starts from the previous answer when that was finite and met
  // the tolerance, and otherwise from 25 psu, as in a fresh object.
  IteratedSalinity solve(float temperature, float targetDensity, float pressure, float tolerance, int iterationLimit);

 private:
  static constexpr float kInitialStart = 25.0f;
  float start_ = kInitialStart;
};

// Returns T, °C, at which ρ(S,T,P) is the target density, starting from 15 °C
// on every call.
// salinity: practical salinity, psu, 0..42
// targetDensity: in-situ density, kg/m³, 990..1080
// pressure: sea pressure, dbar, 0..10000
// tolerance: largest change of T, °C, in a step that ends the iteration
// iterationLimit: most steps to take
IteratedTemperature temperatureFromDensity(float salinity, float targetDensity, float pressure, float tolerance,
                                           int iterationLimit);

}  // namespace ondrava::seawater
