// The day cells of one month after the holiday marks are applied, as the calendar window does.
#pragma once

#include "rules.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace rules_test {

struct Cell {
  bool red = false;
  std::string name;  // tooltip
  bool operator==(const Cell&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << (cell.red ? "red " : "plain ") << '"' << cell.name << '"';
}

// Day of the month -> cell; days no mark touched are absent.
using Month_Cells = std::map<std::int64_t, Cell>;

inline Month_Cells Apply(std::int64_t year, std::int64_t month) {
  Month_Cells cells;
  for (const rules::Mark& mark : rules::Cong_Day(year, month, rules::Get_Week(year, month, 1))) {
    Cell& cell = cells[mark.day];
    cell.red = cell.red || mark.red;
    cell.name = mark.name;
  }
  return cells;
}

}  // namespace rules_test
