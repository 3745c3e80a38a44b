#pragma once

// Program-wide constants in single precision, fixed for the whole run.
namespace ondrava::seawater {

struct MathConstants {
  float pi;
  float twoPi;
  float degreesToRadians;  // rad per degree
  float radiansToDegrees;  // degrees per rad
  float e;
};

struct EarthConstants {
  float radius;                 // m
  float rotationRate;           // Ω, 1/s
  float twiceRotationRate;      // 2Ω, 1/s, a constant of its own rather than 2·Ω
  float metresPerNauticalMile;  // m
};

inline constexpr MathConstants kMathConstants{3.1415927f, 6.2831855f, 0.017453292f, 57.295776f, 2.718282f};

inline constexpr EarthConstants kEarthConstants{6371030.0f, 7.29211e-05f, 0.0001458422f, 1852.0f};

}  // namespace ondrava::seawater
