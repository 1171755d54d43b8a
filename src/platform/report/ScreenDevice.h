#pragma once

#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QObject>

class QPrinter;
class QWidget;

namespace r01::report {

// Serves a report's pages to a viewer: generates them once per generation into its page
// cache, keeps the current page and tells the viewer about progress and page changes.
// Status is reported as numbers; wording them is the viewer's business.
class ScreenDevice : public QObject {
    Q_OBJECT

public:
    explicit ScreenDevice(QObject* parent = nullptr);

    // The report whose pages are shown; not owned. Attaching a report drops the cache.
    void setReport(Report* report);
    Report* report() const { return m_report; }

    // A new generation: every page is laid out now (pageGenerated for each), then
    // generated(count) and pageChanged(1). Nothing happens while busy.
    void generate();

    const Document& document() const { return m_document; }
    int pageCount() const { return m_document.pageCount(); }
    int currentPage() const { return m_currentPage; }
    bool isBusy() const { return m_busy; }

    // Clamps to the generated pages and always reports the page shown.
    void goToPage(int page);
    void firstPage() { goToPage(1); }
    void priorPage() { goToPage(m_currentPage - 1); }
    void nextPage() { goToPage(m_currentPage + 1); }
    void lastPage() { goToPage(pageCount()); }

    // Prints a fresh generation of the report (its before-print events run again)
    // starting at the current page, through the print dialog when asked (shown before
    // generating). Returns false, printing nothing, while busy, without a report, or when
    // the dialog is cancelled.
    bool print(QPrinter& printer, bool showDialog, QWidget* parent = nullptr);

signals:
    void pageGenerated(int pageNumber);
    void generated(int pageCount);
    void pageChanged(int pageNumber);

private:
    Report* m_report = nullptr;
    Document m_document;
    int m_currentPage = 0;
    bool m_busy = false;
};

} // namespace r01::report
