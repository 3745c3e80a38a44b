#include <cmath>

#include "seawater/array_loop.hpp"
#include "seawater/newton_iteration.hpp"
#include "seawater/polynomial.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Depth times gravity as a polynomial in pressure, without its constant term.
constexpr Coefficients<4> kDepthTimesGravity{9.72659f, -2.2512e-5f, 2.279e-10f, -1.82e-15f};
// Its derivative without the quartic term, as the iteration has always used it.
constexpr Coefficients<3> kDepthTimesGravitySlope{9.72659f, -4.5024e-5f, 6.836927e-10f};
// Change of gravity with pressure, per decibar.
constexpr float kGravityByPressure = 1.092e-6f;

// sin² φ of a latitude, the latitude term of gravity, once per station.
double sineSquared(float latitude) {
  const float sine = static_cast<float>(std::sin(static_cast<double>(radiansFromDegMin(latitude))));
  return static_cast<double>(sine) * sine;
}

[[gnu::always_inline]] inline float gravityAt(float pressure, double sineSquared) {
  const double x = sineSquared;
  return static_cast<float>(9.780318f * (1.0 + (5.2788e-3f + 2.36e-5f * x) * x) +
                            kGravityByPressure * static_cast<double>(pressure));
}

[[gnu::always_inline]] inline float depthAt(float pressure, double sineSquared) {
  const double p = pressure;
  return static_cast<float>(polynomial(kDepthTimesGravity, p) * p / gravityAt(pressure, sineSquared));
}

}  // namespace

float gravity(float pressure, float latitude) { return gravityAt(pressure, sineSquared(latitude)); }

float depthFromPressure(float pressure, float latitude) { return depthAt(pressure, sineSquared(latitude)); }

namespace {

ONDRAVA_ARRAY_LOOP void depthFromPressureLoop(std::span<const float> pressure, float latitude, std::span<float> out) {
  forEach<depthAt>(out, pressure, sineSquared(latitude));
}

}  // namespace

void depthFromPressure(std::span<const float> pressure, float latitude, std::span<float> out) {
  depthFromPressureLoop(pressure, latitude, out);
}

IteratedPressure pressureFromDepth(float depth, float latitude, float tolerance, int iterationLimit) {
  const float start = static_cast<float>(1.01f * static_cast<double>(depth));
  const NewtonResult result = iterateNewton(start, tolerance, iterationLimit, [&](float p) {
    const double z = depthFromPressure(p, latitude);
    const double g = gravity(p, latitude);
    const double slope = (polynomial(kDepthTimesGravitySlope, p) - kGravityByPressure * z) / g;
    return static_cast<float>(p + (depth - z) / slope);
  });
  return {result.value, result.iterations};
}

}  // namespace ondrava::seawater
