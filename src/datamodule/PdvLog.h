#pragma once

#include <QString>

namespace r01 {

// The daily text log of the point-of-sale family: "<folder>/LogPDV/<Nome>yymmdd.txt",
// one entry per call. Start markers ("INICIO") and end markers ("FIM", followed by a
// blank line) are written bare; anything else gets a "dd/mm/yyyy hh:mm:ss - " prefix.
// The day and the stamp are the workstation's clock (r01::Clock::local).
class PdvLog {
public:
    // folder: the directory that holds "LogPDV" (the host executable's directory).
    explicit PdvLog(QString folder);

    // An uncreatable folder skips the entry silently; a file that cannot be opened or
    // written, or a name holding a path separator, raises r01::Error.
    void save(const QString& msg, const QString& nome) const;

    // The host executable's directory.
    static QString executableFolder();

private:
    QString m_folder;
};

} // namespace r01
