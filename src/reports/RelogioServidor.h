#pragma once

#include <functional>

namespace r01::reports {

// The server clock as the report's modal display checks it before showing the form.
// The reading goes through the shared server-clock routine; tests put their own clock
// in its place to reach exact differences.
class RelogioServidor {
public:
    // Three hours, in days: the largest difference that still shows the form.
    static constexpr double kTolerancia = 0.125;

    using Leitura = std::function<double()>;

    // The server's day-based date-time; database errors reach the caller.
    static double agora();
    // Replaces the reading; an empty one restores the shared routine.
    static void substitui(Leitura leitura);

    // True when the two clocks agree within the tolerance. The comparisons are strict,
    // so a difference of exactly the tolerance still agrees.
    static bool confere(double servidor, double local);
};

} // namespace r01::reports
