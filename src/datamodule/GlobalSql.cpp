#include "datamodule/GlobalSql.h"

namespace r01 {

QStringList GlobalSql::nlsParameters()
{
    return {QStringLiteral("BEGIN ORVEK.SET_NLS_PARAMETERS; END;")};
}

QStringList GlobalSql::setEmpresa()
{
    return {QStringLiteral("BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:empresa); END;")};
}

QStringList GlobalSql::logotipoEmpresa()
{
    return {QStringLiteral("SELECT LOGOTIPO FROM ORVEK_FIS.EMPRESA"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = ORVEK.PKG_ORVEK.GET_EMPRESA")};
}

QStringList GlobalSql::dataHoraServidor()
{
    return {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")};
}

QStringList GlobalSql::limpaClausulaIn()
{
    return {QStringLiteral("DELETE ORVEK.CLAUSULA_IN WHERE CHAVE = :Chave")};
}

} // namespace r01
