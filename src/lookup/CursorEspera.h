#pragma once

#include <QApplication>

namespace r01::lookup {

// The hourglass while a statement runs; the default cursor comes back however it ends.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace r01::lookup
