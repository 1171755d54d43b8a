#pragma once

#include <QDateEdit>

namespace r01::reports {

// A date edit typed as "dd/MM/yyyy" with a calendar to drop down. Tab leaves the control
// as it leaves any other, instead of stepping through the day, month and year.
class DateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace r01::reports
