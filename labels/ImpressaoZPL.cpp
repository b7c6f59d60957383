/*
 * Fills a label layout's printer template from each row of the layout's data query and sends the
 * results either to a printer port or into a preview buffer. ImprimeEtiquetaZPL reads or takes the
 * layout row, picks the template by resolution code, binds the caller's parameters to the data
 * query and runs Preenche on each row. Preenche collects the row's placeholders and drives
 * SaidaZpl, which copies the template one character at a time and escapes command characters
 * inside field data. m_envio is rebuilt on each call and describes what that call sent. Rows that
 * reached the port are recorded as one use of the layout after sending ends, also when sending
 * fails.
 */
#include "labels/ImpressaoZPL.h"

#include "labels/CatalogoParametros.h"
#include "labels/ErroEtiqueta.h"
#include "labels/LeituraLayout.h"
#include "labels/SaidaImpressora.h"
#include "labels/TFixCriticalSection.h"
#include "labels/TParametrosEtiquetaList.h"
#include "labels/UsoLayout.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "shell/core/U_VORNA.h"

#include <QLocale>
#include <QtDebug>

#include <functional>
#include <mutex>

#include <stdexcept>

namespace vorna::labels {

using vorna::db::Query;

namespace {

// The module's main database name, used by every query here, by the read-only transaction and by
// the use record.
const QString kDataBase = QString::fromLatin1(vorna::db::kMainDatabase);

// A layout error for the operator and for the box it cancels.
template <typename... Valores> ErroEtiqueta erro(const char* fonte, const Valores&... valores)
{
    // Wraps the operator text made from the translation context, the marked source text and its
    // values, which fill %1, %2 and so on in order.
    return ErroEtiqueta(TextoOperador::de("vorna::labels::ImpressaoZPL", fonte, valores...));
}

// The error for a chosen resolution whose template is blank; resolucao is the dpi figure shown to
// the operator, e.g. "300" for code "2".
ErroEtiqueta campoVazio(const char* resolucao, const QString& id)
{
    return erro(QT_TRANSLATE_NOOP("vorna::labels::ImpressaoZPL",
                                  "O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique."),
                QString::fromLatin1(resolucao), id);
}

} // namespace

// Port mode: m_job stays null, so each row is sent through saida and counted as a use.
ImpressaoZPL::ImpressaoZPL(SaidaImpressora& saida) : m_saida(&saida)
{}

// Preview mode: m_saida stays null; ImprimeEtiquetaZPL checks m_job first, so only the byte buffer
// is touched and the output lock is never taken.
ImpressaoZPL::ImpressaoZPL(QByteArray& job) : m_job(&job)
{}

// Returns the printer resolution code set for this workstation in the current company's scale
// parameters; a station without a row falls back to "1" (203 dpi).
QString ImpressaoZPL::resolucaoDaEstacao()
{
    // The session's company (EmpresaAtual) read by the same statement: one
    // round trip for each label instead of two.
    Query q(kDataBase);
    q.setSql(QStringList{
        QStringLiteral(" select B.RESOLUCAO_IMPRESSORA_ZEBRA "),
        QStringLiteral("   from vorna_pcp.parametro_balanca b "),
        QStringLiteral("  where b.codigo_empresa = vorna.pkg_vorna_get_empresa() "),
        QStringLiteral("    and b.estacao = :estacao "),
    });
    q.paramByName(QStringLiteral("estacao")).setAsString(vorna::shell::NomeEstacao());
    q.open();
    if (q.isEmpty())
        return QStringLiteral("1");
    return q.field(0).asString();
}

// Reads the layout row itself and hands it to the overload that takes a Modelo; only a row with
// NOVO_LAYOUT = 1 counts, so any other row with that id is reported as not found.
bool ImpressaoZPL::ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta,
                                      const QString& sqlFixa, const QString& resolucao, double idLayout)
{
    // Reset first, so envio() after a throw reflects this call and not a previous one.
    m_envio = {};
    const QString id = vorna::db::floatToText(idLayout);
    // Resolved here and passed on as the code, so the delegate receives it rather than an empty
    // resolution.
    const QString codigo = resolucao.isEmpty() ? resolucaoDaEstacao() : resolucao;
    m_envio.resolucao = codigo;

    Query layout(kDataBase);
    layout.setSql(QStringList{
        QStringLiteral("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi "),
        QStringLiteral("  FROM VORNA_VEN.LAYOUT_EXP L "),
        QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP "),
        QStringLiteral("   AND L.NOVO_LAYOUT = 1 "),
    });
    layout.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setValue(vorna::db::keyValue(idLayout));
    layout.open();
    if (layout.isEmpty())
        throw erro(QT_TRANSLATE_NOOP("vorna::labels::ImpressaoZPL",
                                     "Layout Etiqueta (%1) não localizado. Por favor verifique."),
                   id);
    return ImprimeEtiquetaZPL(parametros, porta, sqlFixa, codigo, idLayout,
                              Modelo{layout.fieldByName(QStringLiteral("SQL")).asString(),
                                     layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA")).asString(),
                                     layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA_300dpi")).asString(),
                                     layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA_600dpi")).asString()});
}

bool ImpressaoZPL::ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta,
                                      const QString& sqlFixa, const QString& resolucao, double idLayout,
                                      const Modelo& lido)
{
    // Same reset as in the reading overload, since callers may come straight here with a layout
    // row they already hold.
    m_envio = {};
    const QString id = vorna::db::floatToText(idLayout);
    const QString codigo = resolucao.isEmpty() ? resolucaoDaEstacao() : resolucao;
    m_envio.resolucao = codigo;

    const QString& sqlLayout = lido.sql;
    // The layout's SQL must be filled even when sqlFixa will replace it: the check runs before the
    // choice.
    if (sqlLayout.trimmed().isEmpty())
        throw erro(QT_TRANSLATE_NOOP("vorna::labels::ImpressaoZPL",
                                     "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique."),
                   id);
    const QString& zpl203 = lido.zpl203;
    const QString& zpl300 = lido.zpl300;
    const QString& zpl600 = lido.zpl600;
    // Only the template of the chosen resolution must be filled; e.g. code "2" with an empty 203
    // dpi template and a filled 300 dpi one still prints. Whitespace-only counts as empty.
    if (codigo == QLatin1String("1") && zpl203.trimmed().isEmpty())
        throw campoVazio("203", id);
    if (codigo == QLatin1String("2") && zpl300.trimmed().isEmpty())
        throw campoVazio("300", id);
    if (codigo == QLatin1String("3") && zpl600.trimmed().isEmpty())
        throw campoVazio("600", id);

    // A code other than "1", "2" or "3" passes the checks above and selects an empty template, so
    // each row fills to empty text and adds nothing to m_envio.etiquetas.
    const QString modelo = codigo == QLatin1String("1")   ? zpl203
                           : codigo == QLatin1String("2") ? zpl300
                           : codigo == QLatin1String("3") ? zpl600
                                                          : QString();

    Query dados(kDataBase);
    // sqlFixa replaces the layout's query entirely; the loops below bind the parameters of
    // whichever text is used.
    dados.setSql(sqlFixa.isEmpty() ? sqlLayout : sqlFixa);
    auto& params = dados.params();
    const QLocale locale;
    // Every parameter is checked before any is bound, so an unknown name fails with nothing bound
    // or sent. The lookup upper-cases the name in the default locale, e.g. a parameter lote
    // matches an entry named LOTE.
    for (int i = 0; i < params.count(); ++i) {
        auto& param = params.at(i);
        const PParametrosEtiqueta entrada = parametros.GetParam(locale.toUpper(param.name()));
        if (!entrada)
            throw erro(QT_TRANSLATE_NOOP("vorna::labels::ImpressaoZPL",
                                         "Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na "
                                         "Rotina de Impressão"),
                       param.name(), id);
    }
    // Second pass: entrada is not null here, because the first pass threw on any missing name. A
    // value the catalog rejects for its declared type (std::invalid_argument) becomes an operator
    // error naming the parameter, the value and the type number.
    for (int i = 0; i < params.count(); ++i) {
        auto& param = params.at(i);
        const PParametrosEtiqueta entrada = parametros.GetParam(locale.toUpper(param.name()));
        try {
            CatalogoParametros::Vincula(param, entrada->valor, entrada->tipoDados);
        } catch (const std::invalid_argument&) {
            throw erro(QT_TRANSLATE_NOOP("vorna::labels::ImpressaoZPL",
                                         "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3"),
                       param.name(), entrada->valor.toString(), QString::number(entrada->tipoDados));
        }
    }

    // Recorded after binding, so the text shows the values as the query receives them.
    for (int i = 0; i < params.count(); ++i)
        m_envio.parametros.append({params.at(i).name(), params.at(i).value().toString()});

    // Built before the open so the data query runs inside the read-only transaction, and ended
    // right after it, before any row is filled or sent; when the caller already holds a
    // transaction, both steps leave it alone.
    LeituraLayout leitura(kDataBase);
    dados.open();
    leitura.termina();
    // The printed rows record a use of the layout once they are out: the
    // port lock covers the rows' bytes only, and the rows of one label go
    // out together.
    int usos = 0;
    // Records at most one use per call, and only if at least one row reached the port; preview
    // rows never increment usos, so a preview records nothing. Zeroing usos keeps a second call
    // from recording again.
    const auto registraUsos = [&usos, idLayout] {
        if (usos > 0)
            UsoLayout::registra(kDataBase, static_cast<qint64>(idLayout));
        usos = 0;
    };
    try {
        // Not locked at construction: the first port send takes it, and a preview never does.
        // Declared inside the try, so its scope closes before the use is recorded.
        TravaSaida trava(std::defer_lock);
        for (dados.first(); !dados.eof(); dados.next()) {
            // Each row fills the same template independently; Preenche reads the current row of
            // dados.
            const QString texto = Preenche(modelo, dados);
            if (m_job) {
                *m_job += SaidaImpressora::bytesDoTexto(texto);
            } else {
                trava.toma();
                m_saida->EnviaTextoPorta(texto, porta);
                ++usos;
            }
            // Blank results are still sent or appended but are not counted as labels.
            if (!texto.trimmed().isEmpty())
                ++m_envio.etiquetas;
        }
    } catch (...) {
        // The rows already out were used; the output's error is the answer.
        try {
            registraUsos();
        } catch (const std::exception& e) {
            qWarning("label layout %s: its use could not be recorded: %s", qUtf8Printable(id), e.what());
        }
        throw;
    }
    registraUsos();
    return true;
}

namespace {

// One placeholder of the template and what it stands for.
struct Marca {
    QString nome; // between "<<" and ">>", as the column is named
    QString valor;
    bool bruto; // "<<RAW COLUMN>>": the layout's own printer commands
    // The column's own name, used in the error when its value carries commands outside field data.
    QString coluna;
};

// Field data in a label: what a "^FD" / "^FV" command starts and any
// command ends. A value that carries the command characters ('^', '~') is
// written there as hexadecimal escapes under "^FH", so it can never end the
// field or send a command; a field that had no "^FH" gets one, and then its
// own '_' are escaped too. Fields whose values are plain stay as they were.
class SaidaZpl {
public:
    // Copies one template character while tracking field state: any '^' ends field data, "^FS"
    // clears both FH flags, "^FH" records the escape indicator, and "^FD"/"^FV" are written whole
    // and open field data.
    void literal(QChar c, const QString& modelo, qsizetype i)
    {
        if (c == QLatin1Char('^')) {
            m_emDados = false;
            const QString comando = modelo.mid(i + 1, 2).toUpper();
            if (comando == QLatin1String("FS")) {
                m_fh = false;
                m_fhInserido = false;
            } else if (comando == QLatin1String("FH")) {
                m_fh = true;
                // The indicator is the character right after "^FH"; none, '^' or '~' there means
                // the default '_'. E.g. "^FH\^FD" makes '\' the indicator.
                const QChar indicador = i + 3 < modelo.size() ? modelo.at(i + 3) : QChar();
                m_indicador = indicador.isNull() || indicador == QLatin1Char('^') || indicador == QLatin1Char('~')
                                  ? QLatin1Char('_')
                                  : indicador;
            } else if (comando == QLatin1String("FD") || comando == QLatin1String("FV")) {
                // Kept for a later ^FH insertion: m_comandoDados is where "^FD" starts,
                // m_inicioDados where its data starts.
                m_comandoDados = m_texto.size();
                m_texto += modelo.mid(i, 3);
                m_inicioDados = m_texto.size();
                m_emDados = true;
                // The two letters after '^' were written with it, so Preenche skips them through
                // saltar().
                m_saltar = 2;
                return;
            }
        }
        // Once ^FH was inserted here, the template's own indicator characters in the data are
        // escaped too, or the printer would read them as the start of an escape.
        if (m_emDados && m_fhInserido && c == m_indicador)
            m_texto += hexa(c);
        else
            m_texto += c;
    }

    // Characters already written as part of a command ("^FD").
    bool saltar()
    {
        if (m_saltar == 0)
            return false;
        --m_saltar;
        return true;
    }

    void valor(const Marca& marca)
    {
        // Raw values go out unescaped; if they carry commands, field tracking stops, because the
        // value's own commands decide where fields end.
        if (marca.bruto) {
            m_texto += marca.valor;
            if (marca.valor.contains(QLatin1Char('^')) || marca.valor.contains(QLatin1Char('~')))
                m_emDados = false; // the layout's own commands: where they end is theirs
            return;
        }
        const bool comandos = marca.valor.contains(QLatin1Char('^')) || marca.valor.contains(QLatin1Char('~'));
        // A value holding the indicator only needs escaping when the field is under ^FH; without
        // it the printer takes the character as text.
        const bool indicador = (m_fh || m_fhInserido) && m_emDados && marca.valor.contains(m_indicador);
        if (!comandos && !indicador) {
            m_texto += marca.valor;
            return;
        }
        // Outside field data there is no ^FH to hold the escapes, so the label is refused.
        if (!m_emDados)
            throw erro(QT_TRANSLATE_NOOP("vorna::labels::ImpressaoZPL",
                                         "O valor da coluna %1 contém caracteres de comando da impressora"
                                         " (^ ou ~) fora de um campo de dados do layout."),
                       marca.coluna);
        // First escaped value in a field without its own ^FH: "^FH" goes in before "^FD", and the
        // data already written is re-escaped for '_'. E.g. "^FDA_B" followed by the value "x^y"
        // becomes "^FH^FDA_5FBx_5Ey".
        if (!m_fh && !m_fhInserido) {
            m_texto.insert(m_comandoDados, QStringLiteral("^FH"));
            m_inicioDados += 3;
            m_fhInserido = true;
            m_indicador = QLatin1Char('_');
            QString dados;
            for (const QChar c : QStringView(m_texto).mid(m_inicioDados))
                dados += c == m_indicador ? hexa(c) : QString(c);
            m_texto.replace(m_inicioDados, m_texto.size() - m_inicioDados, dados);
        }
        for (const QChar c : marca.valor) {
            if (c == QLatin1Char('^') || c == QLatin1Char('~') || c == m_indicador)
                m_texto += hexa(c);
            else
                m_texto += c;
        }
    }

    const QString& texto() const { return m_texto; }

private:
    // The indicator plus the character's UTF-16 code in uppercase hexadecimal, at least two
    // digits, e.g. '~' gives "_7E" with the default indicator.
    QString hexa(QChar c) const
    {
        return m_indicador + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    }

    QString m_texto;
    bool m_emDados = false;
    bool m_fh = false;         // the field's own "^FH"
    bool m_fhInserido = false; // one written here
    QChar m_indicador = QLatin1Char('_');
    qsizetype m_comandoDados = 0;
    qsizetype m_inicioDados = 0;
    int m_saltar = 0;
};

} // namespace

// Builds the row's placeholder list, then drives SaidaZpl once over the template.
QString ImpressaoZPL::Preenche(const QString& modelo, const vorna::db::Dataset& dados)
{
    // A column's placeholders count once its name occurs in its exact case;
    // the first column of a name wins.
    QList<Marca> marcas;
    // A candidate is kept only if "<<nome>>" occurs in the template in exactly that case and no
    // earlier one has the same name ignoring case; valor() runs only for kept candidates, so
    // HexParaTexto runs only when a UNICODE placeholder is used.
    const auto acrescenta = [&](const QString& nome, const QString& coluna, const std::function<QString()>& valor,
                                bool bruto) {
        if (!modelo.contains(QStringLiteral("<<") + nome + QStringLiteral(">>"), Qt::CaseSensitive))
            return;
        for (const auto& m : std::as_const(marcas))
            if (m.nome.compare(nome, Qt::CaseInsensitive) == 0)
                return;
        marcas.append({nome, valor(), bruto, coluna});
    };
    // For each column three candidates are tried: the plain name, the "UNICODE " prefix
    // (hexadecimal decoded) and the "RAW " prefix (written unescaped).
    for (const auto* campo : dados.fields()) {
        const QString coluna = campo->fieldName();
        acrescenta(
            coluna, coluna, [campo] { return campo->asString(); }, false);
        acrescenta(
            QStringLiteral("UNICODE ") + coluna, coluna,
            [campo] { return vorna::shell::HexParaTexto(campo->asString()); }, false);
        acrescenta(
            QStringLiteral("RAW ") + coluna, coluna, [campo] { return campo->asString(); }, true);
    }

    // One pass: a value is never searched for placeholders again.
    SaidaZpl saida;
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        if (saida.saltar())
            continue;
        // A "<<" without a closing ">>", or naming no kept marca, is copied as literal text, so
        // unknown placeholders stay in the label.
        if (modelo.at(i) == QLatin1Char('<') && modelo.mid(i, 2) == QLatin1String("<<")) {
            const qsizetype fim = modelo.indexOf(QLatin1String(">>"), i + 2);
            // fim > 0 rules out the not-found result (-1); a ">>" that is found starts at i + 2 or
            // later.
            if (fim > 0) {
                const QStringView nome = QStringView(modelo).mid(i + 2, fim - i - 2);
                const Marca* achada = nullptr;
                for (const auto& m : std::as_const(marcas))
                    if (nome.compare(m.nome, Qt::CaseInsensitive) == 0) {
                        achada = &m;
                        break;
                    }
                if (achada) {
                    saida.valor(*achada);
                    // Jumps to the second '>'; the loop's ++i then resumes right after the
                    // placeholder.
                    i = fim + 1;
                    continue;
                }
            }
        }
        // Everything else, including the first '<' of an unmatched "<<", goes through SaidaZpl's
        // field tracking.
        saida.literal(modelo.at(i), modelo, i);
    }
    return saida.texto();
}

} // namespace vorna::labels
