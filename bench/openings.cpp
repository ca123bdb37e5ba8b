/*
 * Times each offered screen on a school with ten years on file and on one with a single year,
 * keeps the fastest of five rounds for each, and prints the screens from the slowest down. The
 * figures are only printed; no limit makes a run fail here.
 */
#include "bench/openings.h"

#include <QApplication>

#include "framework/corvel/desk.h"
#include "framework/corvel/directory.h"
#include "school/queries.h"

namespace ostrel::bench {
namespace {

constexpr int rounds = 5;
constexpr double growth_limit = 1.5;
constexpr int slowest_shown = 5;

struct Opening {
  std::string screen;
  Seconds ten_years = Seconds::max(), one_year = Seconds::max();

  double growth() const { return ten_years / one_year; }
};

/// Until it has been painted, with every class marked.
Seconds time_to_open(Office& office, const std::string& screen) {
  const Transaction never_committed(office.store);
  classes_of(office.store, office.term).set(&Class::cl_mark1, "A");
  const Desk desk;
  // The marking and the desk are made before the clock starts; grab() renders the screen at once,
  // without waiting for an event loop.
  return time_of([&] { guarded(office.clerk, [&] { open_screen(office, screen).grab(); }); });
}

}  // namespace

void print_openings(Schools& schools, const std::string& engine) {
  std::vector<Opening> openings;
  for (const std::string& screen : offered_screens()) {
    Opening& best = openings.emplace_back(screen);
    for (int round = 0; round < rounds; ++round) {
      best.ten_years = std::min(best.ten_years, time_to_open(schools.with(10, engine).office(), screen));
      best.one_year = std::min(best.one_year, time_to_open(schools.with(1, engine).office(), screen));
    }
  }
  std::ranges::sort(openings, std::greater{}, &Opening::ten_years);

  fmt::print("\n{:<16}{:<10}{:>14}{:>12}{:>8}\n", "screen", "engine", "10 years ms", "1 year ms", "growth");
  for (int place = 0; const Opening& each : openings) {
    // The first five places are printed whatever their growth, later ones only above the limit: a
    // seventh place with 1.6 is shown, one with exactly 1.5 is not.
    if (++place > slowest_shown && each.growth() <= growth_limit) continue;
    fmt::print("{:<16}{:<10}{:>14.1f}{:>12.1f}{:>8.2f}\n", each.screen, engine, each.ten_years.count() * 1000,
               each.one_year.count() * 1000, each.growth());
  }
}

}  // namespace ostrel::bench
