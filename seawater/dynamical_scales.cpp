/*
 * Each scale is worked out in double and rounded to float on return. Three of them divide by
 * coriolisMagnitude; longWaveSpeed involves no rotation and takes the latitude for gravity alone.
 */
#include <cmath>

#include "seawater/constants.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Dropping the sign also keeps the root in ekmanDepth real for southern latitudes.
double coriolisMagnitude(float latitude) { return std::fabs(static_cast<double>(coriolisParameters(latitude).sine)); }

}  // namespace

float inertialPeriod(float latitude) { return static_cast<float>(kMathConstants.twoPi / coriolisMagnitude(latitude)); }

float ekmanDepth(float verticalViscosity, float latitude) {
  return static_cast<float>(std::sqrt(2.0 * verticalViscosity / coriolisMagnitude(latitude)));
}

float longWaveSpeed(float depth, float latitude) {
  return static_cast<float>(std::sqrt(static_cast<double>(gravity(0.0f, latitude)) * depth));
}

float deformationRadius(float depth, float latitude) {
  return static_cast<float>(longWaveSpeed(depth, latitude) / coriolisMagnitude(latitude));
}

}  // namespace ondrava::seawater
