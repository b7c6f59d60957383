/*
 * Turns a command line into label images: it reads the options, gets a ZPL job either from a file
 * or by having ImpressaoZPL fill a plant layout from the database, parses it with ZplParser, draws
 * every label with ZplRenderer and writes PNG files or one PDF through ZplOutput. Findings from
 * the parse and from each drawn label are gathered into one list and written to the error stream
 * before any output file is written. That list, with the parser's count of left-out findings,
 * chooses between the clean and the findings exit code. Each failing step returns its own exit
 * code at once.
 */
#include "tools/zpl-render/ZplRenderCommand.h"

#include "labels/ErroEtiqueta.h"
#include "labels/ImpressaoZPL.h"
#include "labels/TParametrosEtiquetaList.h"
#include "labels/zpl/ZplParser.h"
#include "labels/zpl/ZplRenderer.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MainDatabase.h"
#include "platform/db/Session.h"

#include <QFile>
#include <QRegularExpression>

#include <exception>

namespace vorna::tools {

using namespace vorna::labels;
using namespace vorna::labels::zpl;

namespace {

const char* const kUso =
    "usage: vorna-zpl-render [--dpmm 8|12|24] [--pdf] in.zpl out.png\n"
    "       vorna-zpl-render --layout ID --param NAME[:TYPE]=VALUE ... --db NAME [--dpmm 8|12|24] [--pdf] out.png\n"
    "  --dpmm   printer resolution in dots per mm (8: 203 dpi, 12: 300 dpi, 24: 600 dpi), default 8\n"
    "  --pdf    write one PDF with a page per label instead of PNG files\n"
    "  --layout the plant's label layout, filled from the database as a label job fills it\n"
    "  --param  a parameter of the layout's data query; TYPE is the plant's type code\n"
    "           (1 text, 3 integer, 6 number, 9 date, 11 date-time), guessed from VALUE when left out\n"
    "  --db     the plant database: a database name or a libpq connection string\n"
    "Several labels go to out.png, out-2.png, out-3.png ... Findings go to the error stream.\n"
    "Exit: 0 drawn, 1 drawn with findings, 2 usage, 3 input or layout failed, 4 output failed.\n";

void escreve(std::FILE* f, const QString& texto)
{
    // Converts to UTF-8 so non-ASCII text reaches the stream intact, and ends with a newline so
    // each message is exactly one line.
    std::fputs(texto.toUtf8().constData(), f);
    std::fputc('\n', f);
}

int uso(std::FILE* err, const QString& motivo)
{
    // An empty reason prints only the usage text, with no message line before it.
    if (!motivo.isEmpty())
        escreve(err, QStringLiteral("vorna-zpl-render: ") + motivo);
    std::fputs(kUso, err);
    return kRenderUsage;
}

// "NAME=VALUE" or "NAME:TYPE=VALUE"; without TYPE, whole numbers are
// integers, decimal ones numbers and the rest text; a leading zero keeps a
// value text ("00000042001" is a box number, not 42001).
bool adicionaParametro(TParametrosEtiquetaList& lista, const QString& texto)
{
    // Name starts with a letter or underscore, TYPE is digits only, and DotMatchesEverything lets
    // VALUE hold newlines; "box:1=00042" gives name "box", type 1, value "00042".
    static const QRegularExpression forma(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?::([0-9]+))?=(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return false;
    const QString valor = m.captured(3);
    int tipo = TParametrosEtiqueta::Texto;
    if (!m.captured(2).isEmpty()) {
        // An explicit TYPE is taken as written and is not checked against the known codes.
        tipo = m.captured(2).toInt();
    } else {
        // At most 18 digits, so every match fits in a long long; "-42" and "0" are integers, while
        // "042" or a 19-digit value stay text.
        static const QRegularExpression inteiro(QStringLiteral("^-?(0|[1-9][0-9]{0,17})$"));
        // Needs digits on both sides of the dot: "3.5" is a number, "3." and ".5" stay text.
        static const QRegularExpression numero(QStringLiteral("^-?(0|[1-9][0-9]*)\\.[0-9]+$"));
        if (inteiro.match(valor).hasMatch())
            tipo = TParametrosEtiqueta::Inteiro;
        else if (numero.match(valor).hasMatch())
            tipo = TParametrosEtiqueta::Numero;
    }
    QVariant v = valor;
    // Only integer and number types are converted; every other type, dates included, keeps the raw
    // string.
    if (tipo == TParametrosEtiqueta::Inteiro)
        v = valor.toLongLong();
    else if (tipo == TParametrosEtiqueta::Numero)
        v = valor.toDouble();
    // The name is upper-cased, so "box=1" and "BOX=1" name the same parameter.
    lista.Add(m.captured(1).toUpper(), v, tipo);
    return true;
}

} // namespace

int runZplRender(const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    int dpmm = 8;
    bool pdf = false;
    QString layout;
    QString banco;
    TParametrosEtiquetaList parametros;
    QStringList posicionais;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // A value-taking option given last fails its "&& temValor" test and falls to the "--"
        // branch, which reports it as unknown or missing its value.
        const bool temValor = i + 1 < arguments.size();
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUso, out);
            return kRenderClean;
        }
        if (a == QLatin1String("--pdf")) {
            pdf = true;
        } else if (a == QLatin1String("--dpmm") && temValor) {
            dpmm = arguments.at(++i).toInt();
            // An empty resolution marks an unsupported value, so anything but 8, 12 or 24 is
            // refused before any input is read.
            if (ZplRenderer::resolutionOfDotsPerMm(dpmm).isEmpty())
                return uso(err, QStringLiteral("--dpmm must be 8, 12 or 24"));
        } else if (a == QLatin1String("--layout") && temValor) {
            layout = arguments.at(++i);
        } else if (a == QLatin1String("--db") && temValor) {
            banco = arguments.at(++i);
        } else if (a == QLatin1String("--param") && temValor) {
            if (!adicionaParametro(parametros, arguments.at(++i)))
                return uso(err, QStringLiteral("bad --param \"%1\"").arg(arguments.at(i)));
        } else if (a.startsWith(QLatin1String("--"))) {
            return uso(err, QStringLiteral("unknown option or missing value: %1").arg(a));
        } else {
            // Anything not starting with "--" is positional, including single-dash words other
            // than "-h".
            posicionais << a;
        }
    }

    QByteArray job;
    QString origem;
    QString saida;
    // Without --layout the tool reads a file and needs exactly input and output; --param and --db
    // are then not consulted.
    if (layout.isEmpty()) {
        if (posicionais.size() != 2)
            return uso(err, QStringLiteral("give an input file and an output file"));
        origem = posicionais.at(0);
        saida = posicionais.at(1);
        QFile entrada(origem);
        if (!entrada.open(QIODevice::ReadOnly)) {
            escreve(err, QStringLiteral("vorna-zpl-render: cannot read %1: %2").arg(origem, entrada.errorString()));
            return kRenderInputFailed;
        }
        job = entrada.readAll();
    } else {
        bool ok = false;
        const double id = layout.toDouble(&ok);
        if (!ok || posicionais.size() != 1 || banco.isEmpty())
            return uso(err, QStringLiteral("--layout takes a number, --db a database and one output file"));
        origem = QStringLiteral("layout %1").arg(layout);
        saida = posicionais.at(0);
        try {
            // The session is scoped to this try block, so it exists while the layout is filled and
            // ends before rendering starts.
            vorna::db::Session sessao(QString::fromLatin1(vorna::db::kMainDatabase));
            sessao.setParams({QStringLiteral("SERVER NAME=") + banco});
            // The same filling a label job does; the labels come here instead of a port.
            ImpressaoZPL impressao(job);
            impressao.ImprimeEtiquetaZPL(parametros, QString(), QString(), ZplRenderer::resolutionOfDotsPerMm(dpmm),
                                         id);
            // Zero labels means the data query found no row; this is reported here rather than
            // later as a job with no label.
            if (impressao.envio().etiquetas == 0) {
                escreve(err, QStringLiteral("vorna-zpl-render: %1: the data query returned no row").arg(origem));
                return kRenderInputFailed;
            }
        } catch (const ErroEtiqueta& e) {
            escreve(err, QStringLiteral("vorna-zpl-render: %1: %2").arg(origem, e.mensagem()));
            return kRenderInputFailed;
        } catch (const std::exception& e) {
            escreve(err, QStringLiteral("vorna-zpl-render: %1: %2").arg(origem, QString::fromUtf8(e.what())));
            return kRenderInputFailed;
        }
    }

    // Both modes meet here: the job bytes, from the file or from the filled layout, are parsed and
    // drawn the same way.
    const Document doc = ZplParser::parse(job);
    const QList<RenderedLabel> etiquetas = ZplRenderer(dpmm).renderAll(doc);
    QList<Finding> achados = doc.findings;
    for (const RenderedLabel& e : etiquetas)
        achados += e.findings;
    for (const Finding& f : std::as_const(achados))
        escreve(err, origem + QLatin1Char(':') + ZplOutput::findingLine(f));
    // Findings the parser did not keep are summed into one line instead of being printed.
    if (doc.findingsLeftOut > 0)
        escreve(err, QStringLiteral("%1: %2 more findings left out").arg(origem).arg(doc.findingsLeftOut));
    // Findings are written before this check, so a job with no label still shows what the parser
    // found.
    if (etiquetas.isEmpty()) {
        escreve(err, QStringLiteral("vorna-zpl-render: %1: no label (^XA ... ^XZ) in the input").arg(origem));
        return kRenderInputFailed;
    }

    QString erro;
    if (pdf) {
        if (!ZplOutput::writePdf(etiquetas, dpmm, saida, &erro)) {
            escreve(err, QStringLiteral("vorna-zpl-render: ") + erro);
            return kRenderOutputFailed;
        }
        escreve(out, saida);
    } else {
        for (qsizetype n = 0; n < etiquetas.size(); ++n) {
            // Label 0 uses the path as given, later ones get "-2", "-3" and so on; a failed write
            // stops the loop and leaves the files already written.
            const QString caminho = ZplOutput::labelPath(saida, n);
            if (!ZplOutput::writePng(etiquetas.at(n).image, caminho, &erro)) {
                escreve(err, QStringLiteral("vorna-zpl-render: ") + erro);
                return kRenderOutputFailed;
            }
            escreve(out, caminho);
        }
    }
    // Findings turn a successful draw into exit 1, even when every file was written.
    return achados.isEmpty() && doc.findingsLeftOut == 0 ? kRenderClean : kRenderFindings;
}

} // namespace vorna::tools
