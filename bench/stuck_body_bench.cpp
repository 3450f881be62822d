// Stuck-body benchmark: what a body that cannot get out of the ground costs.
// A field 30 cells wide: rows 0-9 open, row 10 solid, row 11 open, rows 12-19
// solid. A boss-sized body (600 x 1180) stands with its middle in the open
// row 11, too tall for it, with no way out; a walker (200 x 300) stands on
// row 10. Times, as medians:
//   free move    the walker's Move(10, 0), to and fro
//   first move   the stuck body's first Move(0, 10), which searches
//   later move   its following Move(0, 10)s
//   drop         DropToGround on a fresh stuck body
// and prints each against the free move, and the drop against the first
// move.
//
// Usage: stuck_body_bench [REPS]   (default 20 fresh bodies, 2000 moves)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Timing.h"
#include "support/Scenario.h"

using bench::Clock;
using bench::Median;
using bench::Ms;
using testing_support::Scenario;
using testing_support::ScenarioBody;

namespace {

std::vector<std::string> Field() {
    std::vector<std::string> grid(20, std::string(30, '#'));
    for (int r = 0; r < 10; ++r) grid[r] = std::string(30, '.');
    grid[11] = std::string(30, '.');
    return grid;
}

template <class F>
double Time(F f) {
    const auto t0 = Clock::now();
    f();
    return Ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const ScenarioBody::Box tall{-300, 300, -590, 590};
    std::vector<double> free, first, later, drop;
    for (int rep = 0; rep < reps; ++rep) {
        Scenario s(Field(), {{'#', 20529}});
        ScenarioBody* walker = s.Add(std::make_unique<ScenarioBody>(testing_support::WalkerBody()), 3000, 3900);
        for (int i = 0; i < 100; ++i) free.push_back(Time([&] { walker->Move(i % 2 == 0 ? 10 : -10, 0); }));
        ScenarioBody* stuck = s.Add(std::make_unique<ScenarioBody>(tall), 6000, 4600);
        first.push_back(Time([&] { stuck->Move(0, 10); }));
        for (int i = 0; i < 100; ++i) later.push_back(Time([&] { stuck->Move(0, 10); }));
        ScenarioBody* dropped = s.Add(std::make_unique<ScenarioBody>(tall), 8000, 4600);
        drop.push_back(Time([&] { dropped->DropToGround(); }));
        if (stuck->x != 6000 || stuck->y != 4600 || dropped->x != 8000 || dropped->y != 4600) {
            std::fprintf(stderr, "stuck_body_bench: a stuck body moved\n");
            return 1;
        }
    }
    const double f = Median(free), a = Median(first), b = Median(later), d = Median(drop);
    std::printf("free move   %9.4f ms\n", f);
    std::printf("first move  %9.4f ms  %8.1f x free\n", a, a / f);
    std::printf("later move  %9.4f ms  %8.1f x free\n", b, b / f);
    std::printf("drop        %9.4f ms  %8.1f x free  %6.2f x first move\n", d, d / f, d / a);
    return 0;
}
