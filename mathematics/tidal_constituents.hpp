#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ondrava::mathematics {

// A tidal constituent by its name and its angular speed.
struct Constituent {
  std::string_view name;
  double speed;  // degrees per hour
};

// Z0, the mean level, then the constituents in their order of importance,
// with Schureman's speeds.
std::span<const Constituent> tidalConstituents();

// The constituent of that name, in any letter case; null for none.
const Constituent* constituentNamed(std::string_view name);

// The constituents a record resolves, Z0 left out: going through the table
// in its order, one is kept when its speed differs from that of every one
// kept before (Z0 included) by at least 360 degrees over the record's
// length (the Rayleigh criterion), and when it is slower than the Nyquist
// speed of the sampling, at which its sine would be lost.
// recordHours: last time less first time, hours
// nyquistSpeed: 180 divided by the sampling interval, degrees per hour
std::vector<const Constituent*> resolvedConstituents(double recordHours, double nyquistSpeed);

}  // namespace ondrava::mathematics
