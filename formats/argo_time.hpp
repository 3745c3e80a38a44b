#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondrava::formats {

// Seconds since 1970-01-01 00:00:00 UTC of a date and time written
// YYYYMMDDHHMISS, as Argo's REFERENCE_DATE_TIME is; none when the text is
// not a date and time of that form.
std::optional<std::int64_t> secondsOfDateTime(std::string_view digits);

// The time `days` after `reference` (seconds since 1970), rounded to the
// second, as ISO 8601 UTC ("2020-01-01T12:00:00Z"); empty when `days` is
// not finite or the year is not one of 0001 to 9999.
std::string isoTimeAfter(std::int64_t reference, double days);

}  // namespace ondrava::formats
