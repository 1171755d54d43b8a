#include "reports/RelogioServidor.h"

#include "datamodule/RotinasGlobais.h"

namespace r01::reports {

namespace {

RelogioServidor::Leitura& leitura()
{
    static RelogioServidor::Leitura instancia;
    return instancia;
}

} // namespace

double RelogioServidor::agora()
{
    return leitura() ? leitura()() : DataHoraServidor();
}

void RelogioServidor::substitui(Leitura nova)
{
    leitura() = std::move(nova);
}

bool RelogioServidor::confere(double servidor, double local)
{
    return !(servidor - kTolerancia > local || servidor + kTolerancia < local);
}

} // namespace r01::reports
