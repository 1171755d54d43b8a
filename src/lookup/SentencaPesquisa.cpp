#include "lookup/SentencaPesquisa.h"

#include "platform/core/Error.h"

namespace r01::lookup {

const QString SentencaPesquisa::kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
const QString SentencaPesquisa::kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
const QString SentencaPesquisa::kBind = QStringLiteral("VALOR_PESQUISA");
const QStringList SentencaPesquisa::kOperadores = {
    QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
    QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
    QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};

namespace {

QString ordemPor(const QString& coluna)
{
    return QStringLiteral("ORDER BY ") + SentencaPesquisa::identificador(coluna);
}

int linhaDoMarcador(const QStringList& linhas, const QString& marcador)
{
    const int i = SentencaPesquisa::ultimaLinhaCom(linhas, marcador);
    if (i < 0)
        throw Error(QStringLiteral("The lookup statement has lost its marker %1").arg(marcador));
    return i;
}

// Blanks and control characters, as the search value's ends are stripped of them.
bool ehBrancoOuControle(QChar c)
{
    return c.unicode() <= 0x20;
}

QString semBrancosNasPontas(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehBrancoOuControle(texto[inicio]))
        ++inicio;
    while (fim > inicio && ehBrancoOuControle(texto[fim - 1]))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

QStringList SentencaPesquisa::envolve(const QString& sql, const QString& orderField)
{
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kMarcadorWhere,
                       kMarcadorOrderBy};
    if (!orderField.isEmpty())
        linhas << ordemPor(orderField.trimmed());
    return linhas;
}

QStringList SentencaPesquisa::envolveComAlias(const QString& sql)
{
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), kMarcadorWhere, kMarcadorOrderBy};
}

int SentencaPesquisa::ultimaLinhaCom(const QStringList& linhas, const QString& texto)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i) {
        if (linhas[i].contains(texto))
            return i;
    }
    return -1;
}

void SentencaPesquisa::colocaCondicao(QStringList& linhas, const QString& condicao)
{
    const int w = linhaDoMarcador(linhas, kMarcadorWhere);
    const int o = linhaDoMarcador(linhas, kMarcadorOrderBy);
    if (o > w)
        linhas.remove(w, o - w);
    linhas.insert(w, kMarcadorWhere);
    linhas.insert(w + 1, condicao);
}

void SentencaPesquisa::colocaOrdem(QStringList& linhas, const QString& coluna)
{
    const int o = linhaDoMarcador(linhas, kMarcadorOrderBy);
    linhas.remove(o, linhas.size() - o);
    linhas << kMarcadorOrderBy << ordemPor(coluna);
}

QString SentencaPesquisa::identificador(const QString& nome)
{
    QString quoted = nome;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString SentencaPesquisa::expressaoColuna(const QString& coluna, Caixa caixa)
{
    switch (caixa) {
    case Caixa::Maiusculas: return QStringLiteral("UPPER(%1)").arg(identificador(coluna));
    case Caixa::Minusculas: return QStringLiteral("LOWER(%1)").arg(identificador(coluna));
    case Caixa::Identico: break;
    }
    return identificador(coluna);
}

QString SentencaPesquisa::dobraCaixa(const QString& texto, Caixa caixa)
{
    if (caixa == Caixa::Identico)
        return texto;
    QList<uint> pontos = texto.toUcs4();
    for (uint& c : pontos)
        c = caixa == Caixa::Maiusculas ? QChar::toUpper(char32_t(c)) : QChar::toLower(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(pontos.constData()), pontos.size());
}

TPredicado SentencaPesquisa::predicado(const QString& operador, const QString& valor)
{
    const QString v = semBrancosNasPontas(valor);
    const QString bind = u':' + kBind;
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + bind, u'%' + v + u'%'};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + bind, v + u'%'};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + bind, u'%' + v};
    // Only the box's own comparison operators (or no choice) may enter the statement.
    if (!operador.isEmpty() && !kOperadores.contains(operador))
        throw Error(QStringLiteral("Unknown search operator: %1").arg(operador));
    return {operador + u' ' + bind, v};
}

QString SentencaPesquisa::linhaCondicao(const QString& expressao, const TPredicado& predicado)
{
    return QStringLiteral("WHERE ") + expressao + u' ' + predicado.comparacao;
}

} // namespace r01::lookup
