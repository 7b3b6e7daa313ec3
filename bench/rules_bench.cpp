// Cost of the calendar rules over the ranges the calendar can show.
#include "rules.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using std::int64_t;

struct Month {
  int64_t year, month, first;  // first: weekday of the 1st
};

// Every month from 1948 (the first year with holidays) to 2200, with its first weekday.
std::vector<Month> Holiday_Months() {
  std::vector<Month> months;
  for (int64_t year = 1948; year <= 2200; ++year) {
    for (int64_t month = 1; month <= 12; ++month) {
      months.push_back({year, month, rules::Get_Week(year, month, 1)});
    }
  }
  return months;
}

void BM_Cong_Day_1948_To_2200(benchmark::State& state) {
  const std::vector<Month> months = Holiday_Months();
  for (auto _ : state) {
    for (const Month& m : months) {
      benchmark::DoNotOptimize(rules::Cong_Day(m.year, m.month, m.first));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(months.size()));
  state.counters["months"] = static_cast<double>(months.size());
}
BENCHMARK(BM_Cong_Day_1948_To_2200)->Unit(benchmark::kMicrosecond);

// Every day from 1583-01-01 to 2200-12-31 (225,720 days).
void BM_Get_Week_1583_To_2200(benchmark::State& state) {
  int64_t days = 0;
  for (auto _ : state) {
    days = 0;
    for (int64_t year = 1583; year <= 2200; ++year) {
      for (int64_t month = 1; month <= 12; ++month) {
        const int64_t length = rules::Month_Long(year, month);
        for (int64_t day = 1; day <= length; ++day, ++days) {
          benchmark::DoNotOptimize(rules::Get_Week(year, month, day));
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * days);
  state.counters["days"] = static_cast<double>(days);
}
BENCHMARK(BM_Get_Week_1583_To_2200)->Unit(benchmark::kMicrosecond);

}  // namespace
