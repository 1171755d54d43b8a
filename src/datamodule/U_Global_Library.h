#pragma once

#include "datamodule/GridStyles.h"
#include "datamodule/RuntimeSettings.h"
#include "platform/data/Connection.h"

#include <QObject>
#include <memory>

namespace r01 {

class PdvLog;

// The module's shared data module: the main connection every query runs on, with
// its session set-up (role, national-language parameters, company), the worker
// connection, the family's grid styles and image lists, and the daily log writer.
class TGlobal_Library : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ePDVOFFLine READ ePDVOFFLine WRITE setEPDVOFFLine)

public:
    explicit TGlobal_Library(QObject* owner = nullptr);
    ~TGlobal_Library() override;

    data::Connection DBXConnection;
    data::Connection SQLconectionThreads;
    GridStyleRepository Main_StyleRepository;
    ImageList ImageListPneus;
    ImageList ImageListVeiculos;

    bool ePDVOFFLine() const { return FPDVOFFLine; }
    void setEPDVOFFLine(bool value) { FPDVOFFLine = value; }

    // The role and off-line settings, given by the host with the connection text.
    void setRuntimeSettings(const RuntimeSettings& settings) { m_settings = settings; }
    const RuntimeSettings& runtimeSettings() const { return m_settings; }

    // Makes the company current in the main connection's session.
    void SetEmpresa(double codigo_empresa);
    // Appends one entry to the daily log beside the host executable.
    void SaveLog(const QString& msg, const QString& Nome) const;

    // Handlers bound to the connections' events.
    void DBXConnectionAfterConnect(data::Connection& Sender);
    void SQLconectionThreadsBeforeConnect(data::Connection& Sender);

private:
    void FormCreate();

    bool FPDVOFFLine = false;
    RuntimeSettings m_settings;
};

// The module variable; null before load and after LibExit.
extern TGlobal_Library* Global_Library;

// Sends "BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:empresa); END;" on a connection.
void setSessionCompany(data::Connection& connection, double company);

} // namespace r01
