#pragma once

namespace r01::reports {

// The check the report's modal display makes before showing the form: the server's clock
// (the shared server-clock routine) against the workstation's (r01::Clock::local).
class RelogioServidor {
public:
    // Three hours, in days: the largest difference that still shows the form.
    static constexpr double kTolerancia = 0.125;

    // True when the two clocks agree within the tolerance. The comparisons are strict,
    // so a difference of exactly the tolerance still agrees.
    static bool confere(double servidor, double local);
};

} // namespace r01::reports
