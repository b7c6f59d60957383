#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace vorna::bench {

// The median in milliseconds of `vezes` runs of `passo` (given the run's
// index): one slow run on a shared machine does not move it.
inline double mediana(int vezes, const std::function<void(int)>& passo)
{
    std::vector<double> ms;
    ms.reserve(vezes);
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        passo(i);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + vezes / 2, ms.end());
    return ms[vezes / 2];
}

} // namespace vorna::bench
