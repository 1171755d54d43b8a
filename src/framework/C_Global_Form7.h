#pragma once

#include "platform/data/Field.h"

#include <QDialog>
#include <QStringList>

class QFrame;

namespace r01::data {
class DataSet;
}

namespace r01::framework {

// The root of the module's forms: a fixed-size window with a white tool-bar strip
// across the top (derived forms put their command buttons into ToolBar1 after
// Template_Separator1, their own controls below Panel_ToolBar), Enter moving the focus
// from control to control, and two field services for forms that edit through a
// provider. Members are the components, each with its name as objectName.
class TCF_Global_Form7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);
    ~TCF_Global_Form7() override;

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    QWidget* Template_Separator1;
    QFrame* Panel_Separator_1;

    // The form's key preview: sees each typed character before the focused control.
    // Enter in a grid moves its current column one to the right (wrapping) and still
    // reaches the grid; Enter anywhere else is swallowed and moves the focus to the next
    // tab stop (wrapping). Other characters pass untouched.
    void FormKeyPress(QObject* Sender, QChar& Key);

    // For each name in order: the field's provider flags become Flags and it is no longer
    // required. An unknown name raises FieldNotFound; the fields before it keep the change.
    void SetFlagField(data::DataSet& DataSet, const QStringList& Field, data::ProviderFlags Flags);
    // Named fields (exact names) become {pfInUpdate, pfInWhere, pfInKey}; every other field
    // loses pfInWhere. An empty list changes nothing.
    void SetFlagKey(data::DataSet& DataSet, const QStringList& Keys);

protected:
    // The fixed size of the client area.
    void setClientSize(int width, int height);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc leaves the form open: it closes only through its own commands and the window's
    // close button, not through the dialog's rejection of an Esc no control took.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void previewKeysOf(QWidget* focused);

    QMetaObject::Connection m_focusWatch;
};

} // namespace r01::framework
