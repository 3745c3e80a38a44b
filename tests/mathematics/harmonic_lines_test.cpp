/*
 * Checks the text that a finished HarmonicAnalysis turns into, once for the results window and
 * once for the full table. analysis() returns the same hand-made result to both tests by value, so
 * the second can blank fields in its own copy.
 */
#include "mathematics/harmonic_lines.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/mathematics/utf8_lines.hpp"

namespace ondrava::mathematics {
namespace {

ConstituentFit fit(std::string_view name, float amplitude, float error, float phase, float snr) {
  return {constituentNamed(name), amplitude, error, phase, error / amplitude * 57.3f, snr};
}

HarmonicAnalysis analysis() {
  HarmonicAnalysis a;
  a.count = 720;
  a.recordHours = 719;
  a.z0 = 152.5f;
  a.z0Error = 0.034f;
  a.residualDeviation = 1.2f;
  a.explained = 0.987f;
  a.constituents = {fit("M2", 121.04f, 0.061f, 359.996f, 3.9e6f), fit("K1", 0.05f, 0.06f, 10, 0.7f),
                    fit("S2", 40.2f, 0.061f, 140.5f, 4.3e5f)};
  // Fourteen more below the limit of 2 push the list of weak names past one row: with K1, twelve
  // names take 48 columns, and S4 would make it 51.
  for (const char* weak : {"Q1", "M4", "MS4", "MF", "MM", "2N2", "J1", "M1", "OO1", "M3", "MN4", "S4", "M6", "M8"}) {
    a.constituents.push_back(fit(weak, 0.01f, 0.06f, 0, 0.03f));
  }
  return a;
}

TEST(HarmonicLines, TheResultsWindowShowsTheSignificantOnesAndNamesTheOthers) {
  EXPECT_EQ(utf8(harmonicScreenLines(analysis())), (std::vector<std::string>{
                                                       "Гармонический анализ, T=    719.0 ч",
                                                       "Волна  Амплитуда    Погр.  Фаза,°  Погр.",
                                                       // Two digits of the smallest error; a lag rounding to 360 is 0.
                                                       "M2       121.040     0.061    0.00   0.03",
                                                       "S2        40.200     0.061  140.50   0.09",
                                                       "С/Ш < 2: K1 Q1 M4 MS4 MF MM 2N2 J1 M1 OO1 M3 MN4",
                                                       " S4 M6 M8",
                                                       "Z0       152.500     0.034",
                                                       "Объяснено дисперсии:   98.7 %",
                                                       "СКО остатка:        1.200",
                                                       "Фаза - запаздывание от t=0 оси времени файла;",
                                                       "без узловых поправок и астрономических аргументов",
                                                   }));
}

TEST(HarmonicLines, TheTableHasEveryConstituentAndUndefinedValuesAsStars) {
  HarmonicAnalysis constant = analysis();
  constant.explained.reset();
  constant.constituents[1].signalToNoise = NAN;
  const std::vector<std::string> lines = utf8(harmonicTableLines(constant));
  // Two heading lines, one line for each constituent, strong or weak, and five more from Z0 on.
  // Constituent i is at index 2 + i, so with 17 of them Z0 is at 19.
  ASSERT_EQ(lines.size(), 2 + constant.constituents.size() + 5);
  EXPECT_EQ(lines[2], "M2        28.9841042    121.040     0.061    0.00   0.03  3900000.0");
  // An undefined number fills its whole field with stars, 11 columns here, and leaves no blank
  // before it.
  EXPECT_EQ(lines[3], "K1        15.0410686      0.050     0.060   10.00  68.76***********");
  EXPECT_EQ(lines[19], "Z0         0.0000000    152.500     0.034");
  EXPECT_EQ(lines[20], "Объяснено дисперсии:******* %");
}

}  // namespace
}  // namespace ondrava::mathematics
