#include "datamodule/U_Global_Library.h"

#include "datamodule/GlobalSql.h"
#include "datamodule/PdvLog.h"
#include "platform/core/Error.h"
#include "platform/data/Query.h"
#include "platform/ui/FormatSettings.h"

#include <cmath>

namespace r01 {

TGlobal_Library* Global_Library = nullptr;

namespace {

using data::FieldType;
using data::TypeMappingRule;

// Result columns: decimals as doubles, small whole numbers as small integers,
// dates as timestamps; anything else keeps the layer's default.
QList<TypeMappingRule> mainMappingRules()
{
    return {
        {FieldType::FmtBCD, 0, 38, 1, 38, FieldType::Double},
        {FieldType::BCD, 0, 2, 0, 0, FieldType::SByte},
        {FieldType::BCD, 3, 4, 0, 0, FieldType::Int16},
        {FieldType::BCD, 5, 8, 0, 0, FieldType::Int32},
        {FieldType::DateTime, TypeMappingRule::Any, TypeMappingRule::Any, TypeMappingRule::Any,
         TypeMappingRule::Any, FieldType::DateTimeStamp},
    };
}

ImageList blankImageList(const char* name)
{
    QImage picture(48, 70, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return ImageList{QLatin1String(name), {picture, picture}};
}

void execute(data::Connection& connection, const QStringList& statement)
{
    data::Query query(connection);
    query.setSql(statement);
    query.execSql();
}

} // namespace

void setSessionCompany(data::Connection& connection, double company)
{
    // Company codes are whole numbers; NaN, an infinity or a fraction names no company,
    // and a server may turn it into one it was never asked for.
    if (!std::isfinite(company) || company != std::trunc(company))
        throw Error(QStringLiteral("SetEmpresa: the company code %1 is not a whole number").arg(company));
    data::Query query(connection);
    query.setSql(GlobalSql::setEmpresa());
    query.params().byName(QStringLiteral("empresa")).setAsFloat(company);
    query.execSql();
}

TGlobal_Library::TGlobal_Library(QObject* owner)
    : QObject(owner), Main_StyleRepository(GridStyleRepository::standard()),
      ImageListPneus(blankImageList("ImageListPneus")),
      ImageListVeiculos(blankImageList("ImageListVeiculos"))
{
    setObjectName(QStringLiteral("Global_Library"));

    DBXConnection.setDriverId(QStringLiteral("Ora"));
    DBXConnection.setConnectionName(QStringLiteral("OracleConnection"));
    DBXConnection.setLoginPrompt(false);
    DBXConnection.mapRules() = mainMappingRules();
    DBXConnection.setAfterConnect([this](data::Connection& c) { DBXConnectionAfterConnect(c); });

    SQLconectionThreads.setConnectionName(QStringLiteral("OracleConnection"));
    SQLconectionThreads.setLoginPrompt(false);
    data::ConnectionParams& worker = SQLconectionThreads.params();
    for (const auto& [name, value] : {
             std::pair{"DriverName", "Oracle"},
             {"Database", "Database Name"},
             {"User_Name", "user"},
             {"Password", "password"},
             {"RowsetSize", "20"},
             {"BlobSize", "-1"},
             {"ErrorResourceFile", ""},
             {"Oracle TransIsolation", "ReadCommited"},
             {"OS Authentication", "False"},
             {"Multiple Transaction", "False"},
             {"Trim Char", "False"},
         })
        worker.set(QLatin1String(name), QLatin1String(value));
    SQLconectionThreads.setBeforeConnect([this](data::Connection& c) { SQLconectionThreadsBeforeConnect(c); });

    FormCreate();
}

TGlobal_Library::~TGlobal_Library()
{
    SQLconectionThreads.close();
    DBXConnection.close();
}

void TGlobal_Library::FormCreate()
{
    SQLconectionThreads.close();
}

void TGlobal_Library::DBXConnectionAfterConnect(data::Connection& Sender)
{
    if (FPDVOFFLine)
        return;
    execute(Sender, {m_settings.roleStatement()});
    execute(Sender, GlobalSql::nlsParameters());
    const std::optional<double> company =
        ui::FormatSettings::instance().parseNumber(Sender.params().value(QStringLiteral("DEFAULT COMPANY")));
    setSessionCompany(Sender, company.value_or(0));
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect(data::Connection& Sender)
{
    data::ConnectionParams& params = Sender.params();
    const data::ConnectionParams& main = DBXConnection.params();
    if (!FPDVOFFLine) {
        params = main;
    } else {
        params.set(QStringLiteral("DriverName"), QStringLiteral("Oracle (Core Lab)"));
        params.set(QStringLiteral("ConnectionName"), QStringLiteral("Oracle (Core Lab)"));
        params.set(QStringLiteral("LibraryName"), QStringLiteral("dbexpoda.dll"));
        params.set(QStringLiteral("GetDriverFunc"), QStringLiteral("getSQLDriverORA"));
        params.set(QStringLiteral("DATABASE"), main.value(QStringLiteral("DATABASE")));
        params.set(QStringLiteral("USER_NAME"), m_settings.pdvUserName);
        params.set(QStringLiteral("PASSWORD"), m_settings.pdvPassword);
        params.set(QStringLiteral("DEFAULT COMPANY"), main.value(QStringLiteral("DEFAULT COMPANY")));
    }
    params.set(QStringLiteral("EnableBCD"), QStringLiteral("False"));
}

void TGlobal_Library::SetEmpresa(double codigo_empresa)
{
    setSessionCompany(DBXConnection, codigo_empresa);
}

void TGlobal_Library::SaveLog(const QString& msg, const QString& Nome) const
{
    PdvLog(PdvLog::executableFolder()).save(msg, Nome);
}

} // namespace r01
