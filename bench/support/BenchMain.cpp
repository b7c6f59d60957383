// The main() of every Google Benchmark program: the Qt application the
// program needs (with widgets on the offscreen platform when built with
// VORNA_BENCH_GUI), its environments, then the benchmarks it selects.
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#ifdef VORNA_BENCH_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif

#include <vector>

namespace vorna::bench {

namespace {

std::vector<Environment>& environments()
{
    static std::vector<Environment> list;
    return list;
}

} // namespace

bool registerEnvironment(Environment make)
{
    environments().push_back(std::move(make));
    return true;
}

} // namespace vorna::bench

int main(int argc, char** argv)
{
#ifdef VORNA_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::vector<std::shared_ptr<void>> alive;
    for (const auto& make : vorna::bench::environments())
        alive.push_back(make());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (!alive.empty())
        alive.pop_back();
    return 0;
}
