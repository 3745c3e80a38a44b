/*
 * Formats computed statistics and regressions as lines of text. Each report is built in full
 * whatever the sample defined, with empty values passed on as NaN, so its layout stays fixed.
 * Notes are then appended according to which values are empty, which ties their conditions to the
 * order in which the compute functions give up.
 */
#include "mathematics/report_lines.hpp"

#include <limits>
#include <optional>

#include "text/cp866.hpp"
#include "text/result_line.hpp"

namespace ondrava::mathematics {
namespace {

using text::ResultLine;

// NaN: written as the field's asterisks.
double orNoValue(const std::optional<float>& value) {
  return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

std::string labelled(std::string_view label, const std::optional<float>& value) {
  return ResultLine().text(label).g(15, 6, orNoValue(value)).str();
}

// The name appears twice, before the value and before its error: "A=", then "; Погрешность A=".
std::string withError(std::string_view name, const std::optional<float>& value, const std::optional<float>& error) {
  return ResultLine()
      .text(name)
      .text("=")
      .f(12, 5, orNoValue(value))
      .text("; Погрешность ")
      .text(name)
      .text("=")
      .f(12, 5, orNoValue(error))
      .str();
}

}  // namespace

std::string countLine(int count) { return ResultLine().text("Файл считан: N=").i(5, count).str(); }

std::vector<std::string> statisticsLines(const Statistics& s) {
  // The labels are padded with spaces to one width so that the values stand in one column; a new
  // label needs the same 24 characters.
  std::vector<std::string> lines = {
      text::toCp866("Общая статистика:"),
      labelled("Среднее значение       =", s.mean),
      labelled("Ошибка среднего        =", s.meanError),
      labelled("Дисперсия              =", s.variance),
      labelled("Среднеквадр. отклонение=", s.standardDeviation),
      labelled("Коэффициент асимметрии =", s.skewness),
      labelled("Коэффициент эксцесса   =", s.kurtosis),
      labelled("Коэффициент вариации   =", s.variation),
      labelled("Коэффициент U3         =", s.u3),
      labelled("Коэффициент U4         =", s.u4),
  };
  // Returns before the notes below, because here skewness is empty for lack of values and not
  // because they are equal. With one value the mean and U3 are still printed as numbers.
  if (s.count < 2) {
    lines.push_back(text::toCp866("Для расчета нужно не менее 2 значений."));
    return lines;
  }
  // Skewness and kurtosis are set together, so testing one covers both. A sample of zeros alone
  // gets this note and the next.
  if (!s.skewness) lines.push_back(text::toCp866("Все значения равны: асимметрии и эксцесса нет."));
  if (!s.variation) lines.push_back(text::toCp866("Среднее равно нулю: вариация не определена."));
  return lines;
}

std::vector<std::string> regressionLines(const Regression& r) {
  std::vector<std::string> lines = {
      text::toCp866("Линейная регрессия:"),
      withError("A", r.a, r.aError),
      withError("B", r.b, r.bError),
      ResultLine().text("Коэффициент корреляции=").f(5, 2, orNoValue(r.correlation)).str(),
      ResultLine().text("Ошибка коэфф. корреляции =").f(5, 2, orNoValue(r.correlationError)).str(),
      ResultLine().text("Погрешность регрессии=").f(12, 5, orNoValue(r.standardError)).str(),
  };
  // The notes are not exclusive: two pairs with equal x get this one and the next. Two pairs with
  // different x get A and B as numbers but their errors as asterisks.
  if (r.count < 3) lines.push_back(text::toCp866("Для регрессии нужно не менее 3 пар значений."));
  if (r.count >= 2 && !r.a) lines.push_back(text::toCp866("X не различаются: прямая не определена."));
  if (r.a && !r.correlation) lines.push_back(text::toCp866("Все Y равны: корреляция не определена."));
  return lines;
}

}  // namespace ondrava::mathematics
