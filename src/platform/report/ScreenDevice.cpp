#include "platform/report/ScreenDevice.h"

#include "platform/report/PrinterDevice.h"
#include "platform/report/ReportGenerator.h"

#include <algorithm>

namespace r01::report {

namespace {

// Marks the device busy for one generation or print, even when it fails.
class BusyGuard {
public:
    explicit BusyGuard(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusyGuard() { m_busy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& m_busy;
};

} // namespace

ScreenDevice::ScreenDevice(QObject* parent)
    : QObject(parent)
{
}

void ScreenDevice::setReport(Report* report)
{
    m_report = report;
    m_document = {};
    m_currentPage = 0;
}

void ScreenDevice::generate()
{
    if (m_busy || !m_report)
        return;
    {
        BusyGuard busy(m_busy);
        ReportGenerator generator(*m_report);
        generator.setPageDone([this](int page) { emit pageGenerated(page); });
        m_document = generator.generate();
    }
    m_currentPage = 0;
    emit generated(pageCount());
    goToPage(1);
}

void ScreenDevice::goToPage(int page)
{
    if (pageCount() == 0)
        return;
    m_currentPage = std::clamp(page, 1, pageCount());
    emit pageChanged(m_currentPage);
}

bool ScreenDevice::print(QPrinter& printer, bool showDialog, QWidget* parent)
{
    if (m_busy || !m_report)
        return false;
    BusyGuard busy(m_busy);
    return PrinterDevice::printReport(*m_report, printer, showDialog, std::max(m_currentPage, 1), pageCount(), parent);
}

} // namespace r01::report
