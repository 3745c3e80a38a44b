#pragma once

#include "oceanology/item_table.hpp"
#include "text/result_line.hpp"

namespace ondrava::oceanology {

// "P=" I5, "; T=" F7.3, "; S=" F7.3: the echo of a P,T,S form.
inline text::ResultLine pressureTemperatureSalinity(const InputValues& x) {
  return std::move(text::ResultLine().text("P=").i(5, x[0]).text("; T=").f(7, 3, x[1]).text("; S=").f(7, 3, x[2]));
}

}  // namespace ondrava::oceanology
