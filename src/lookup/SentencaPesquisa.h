#pragma once

#include <QStringList>

namespace r01::lookup {

// How the search text is folded before it is compared with the column.
enum class Caixa { Maiusculas, Minusculas, Identico };

// The comparison a search writes into the statement and the value bound to it.
struct TPredicado {
    QString comparacao;
    QString valor;
};

// The lookup dialogs' statement, held as lines: the caller's statement wrapped between
// two marker comments, a search condition after the WHERE marker and an order after the
// ORDER BY marker. Typed text never enters the lines: it travels as the one bound
// parameter kBind; column names enter them only as quoted identifiers.
class SentencaPesquisa {
public:
    static const QString kMarcadorWhere;
    static const QString kMarcadorOrderBy;
    // The name of the search value's parameter.
    static const QString kBind;
    // The operator box's items, in order.
    static const QStringList kOperadores;

    // "SELECT * FROM (", the statement, ")", both markers, and the order line when
    // orderField is not blank.
    static QStringList envolve(const QString& sql, const QString& orderField);
    // The multi-selection dialog's form: the statement as derived table T, both markers.
    static QStringList envolveComAlias(const QString& sql);

    // Index of the last line containing the text; -1 when none does.
    static int ultimaLinhaCom(const QStringList& linhas, const QString& texto);
    // Replaces whatever lies between the WHERE marker and the ORDER BY marker with the
    // condition line.
    static void colocaCondicao(QStringList& linhas, const QString& condicao);
    // Replaces the ORDER BY marker and everything after it with the marker and an
    // ascending order by the column.
    static void colocaOrdem(QStringList& linhas, const QString& coluna);

    // A double-quoted identifier; a double quote inside the name is doubled.
    static QString identificador(const QString& nome);
    // The column as the condition compares it: inside UPPER or LOWER, or bare.
    static QString expressaoColuna(const QString& coluna, Caixa caixa);
    // The text folded one character at a time, as the database folds a column.
    static QString dobraCaixa(const QString& texto, Caixa caixa);
    // The comparison and the bound value for an operator box text and a search value.
    // Raises Error for a text that is not one of the operator box's items (or empty).
    static TPredicado predicado(const QString& operador, const QString& valor);
    // "WHERE <column expression> <comparison>".
    static QString linhaCondicao(const QString& expressao, const TPredicado& predicado);
};

} // namespace r01::lookup
