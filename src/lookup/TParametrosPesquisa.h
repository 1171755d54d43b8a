#pragma once

#include "lookup/pgStyle.h"

#include <QString>
#include <QVariant>

namespace r01::lookup {

// What a caller asks of the multi-selection lookup dialog; reset after every call.
struct TParametrosPesquisa {
    QString Sql;
    // Kept for the callers that fill it; the dialog's own ResultField says which column returns.
    QVariant ResultField;
    // 1-based positions in the field and operator boxes, chosen at opening.
    QVariant DefaultField;
    QVariant DefaultOperator;
    // The active-flag column, upper case, a plain identifier (written unquoted); empty for none.
    QString nomeCampoAtivo;
    // Kept for the callers that fill it; this dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    // The user may tick several rows.
    bool utilizaMultiplasSelecao = false;
};

} // namespace r01::lookup
