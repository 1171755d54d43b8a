#include "reports/RelogioServidor.h"

namespace r01::reports {

bool RelogioServidor::confere(double servidor, double local)
{
    return !(servidor - kTolerancia > local || servidor + kTolerancia < local);
}

} // namespace r01::reports
