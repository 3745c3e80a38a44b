// ODV spreadsheets of any bytes, read and processed into table I: never a
// fault, never a cell outside the table.
#include "formats/odv_reader.hpp"
#include "tests/fuzz/cast_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ondrava::fuzz::fuzzCast(data, size, 4, [](std::istream& input, const ondrava::formats::CastOptions& options) {
    return ondrava::formats::openOdvReader(input, options);
  });
  return 0;
}
