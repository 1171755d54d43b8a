#include "Command.h"
#include "CommandLine.h"
#include "StandardOutput.h"

#include "datamodule/ConnectionText.h"
#include "datamodule/RuntimeSettings.h"
#include "module/ModuleStatements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace r01::cli {

namespace {

// Each statement as "-- name; binds: :A, :B", its lines, then a blank line.
QByteArray asText(const QList<module::ModuleStatement>& statements)
{
    QString text;
    for (const module::ModuleStatement& s : statements) {
        QStringList binds;
        for (const QString& bind : s.binds)
            binds << u':' + bind;
        text += QStringLiteral("-- ") + s.name
              + (binds.isEmpty() ? QString() : QStringLiteral("; binds: ") + binds.join(QStringLiteral(", ")))
              + u'\n' + s.text() + QStringLiteral("\n\n");
    }
    return text.toUtf8();
}

QByteArray asJson(const QList<module::ModuleStatement>& statements)
{
    QJsonArray array;
    for (const module::ModuleStatement& s : statements)
        array.append(QJsonObject{{QStringLiteral("name"), s.name},
                                 {QStringLiteral("sql"), s.text()},
                                 {QStringLiteral("binds"), QJsonArray::fromStringList(s.binds)}});
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

int runStatements(const QStringList& args)
{
    return runCommand("statements", [&args] {
        CommandLine line(QStringLiteral("statements"), QString(),
                         QStringLiteral("Prints every statement the module can send, exactly as it sends it to "
                                        "Oracle, each with a name and its bind names: the session set-up (the "
                                        "role from R01_ROLE_NAME or ORVEK_USER, its password shown as %1), the "
                                        "shared routines, the report's statements and the lookup dialogs' "
                                        "wrapping around an example statement.")
                             .arg(QLatin1String(module::kRolePasswordPlaceholder)));
        const QCommandLineOption json(QStringLiteral("json"),
                                      QStringLiteral("print a JSON array of {\"name\", \"sql\", \"binds\"}"));
        line.addOption(json);
        if (!line.parse(args))
            return 0;
        RuntimeSettings settings = RuntimeSettings::from(ConnectionText(QString()));
        settings.rolePassword = QString::fromLatin1(module::kRolePasswordPlaceholder);
        const QList<module::ModuleStatement> statements = module::moduleStatements(settings);
        const QByteArray text = line.isSet(json) ? asJson(statements) : asText(statements);
        printOut(text);
        return 0;
    });
}

} // namespace r01::cli
