/*
 * Reads a ZPL job byte by byte into a Document: its labels and their fields, the graphics it
 * downloads and the findings met on the way. Leitor::le walks the job, comando splits each ^ or ~
 * command into its name and parameter text, and executa (or fonteDoCampo for ^A) updates the
 * reader's state. A field is opened lazily by the first field command that needs it (abreCampo),
 * takes its defaults from label-level state set by ^LH, ^LR, ^BY and ^CF, and is committed by
 * fechaCampo on ^FS, a new ^FO/^FT, ^XZ or the end of the text. ^XA resets the label-level
 * defaults, but the ^CI code page carries over from one label to the next.
 */
#include "labels/zpl/ZplParser.h"

#include "labels/zpl/Gs1.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <optional>

namespace vorna::labels::zpl {

namespace {

// Only provides tr() under the ZplParser context, so every message below is translated as that
// class's text.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(vorna::labels::zpl::ZplParser)
};

// Windows-1252 in 0x80..0x9F (^CI27); the rest is Latin-1.
constexpr char16_t kCp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Font sizes of the printer's bitmap fonts at 8 dots/mm (height, width).
struct TamanhoFonte {
    char nome;
    int altura;
    int largura;
};
// Looked up by tamanhoBase; a font letter or digit not listed here falls back to 9 by 5.
constexpr TamanhoFonte kFontesBitmap[] = {{'A', 9, 5},   {'B', 11, 7},  {'C', 18, 10}, {'D', 18, 10},
                                          {'E', 28, 15}, {'F', 26, 13}, {'G', 60, 40}, {'H', 21, 13}};

// Case-insensitive. Any other character, including the null QChar passed for an empty parameter,
// gives padrao, so the caller decides whether an omitted orientation keeps the previous one or
// resets to Normal.
Orientation orientacao(QChar c, Orientation padrao)
{
    switch (c.toUpper().toLatin1()) {
    case 'N':
        return Orientation::Normal;
    case 'R':
        return Orientation::Rotated90;
    case 'I':
        return Orientation::Inverted;
    case 'B':
        return Orientation::Rotated270;
    default:
        return padrao;
    }
}

// One-shot reader: it keeps only a reference to the job, so the job must outlive it, and le moves
// the document out, so le is called once per reader.
class Leitor {
public:
    explicit Leitor(const QByteArray& job) : m_job(job) {}

    Document le()
    {
        qsizetype i = 0;
        while (i < m_job.size()) {
            const char c = m_job.at(i);
            if (c != '^' && c != '~') {
                // Blanks and line ends between commands are expected; only the first stray byte of
                // the whole job is reported, since m_lixoAvisado is never reset.
                if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && !m_lixoAvisado) {
                    achado(i, QString(), Textos::tr("Texto fora de um comando, ignorado."));
                    m_lixoAvisado = true;
                }
                ++i;
                continue;
            }
            i = comando(i);
        }
        // The text ended inside a format: an open field is still committed if it has something to
        // draw, and the label is kept, with findings for the missing ^FS and ^XZ.
        if (m_etiqueta) {
            if (m_campoAberto)
                achado(m_campo.position, QStringLiteral("^FS"), Textos::tr("Campo sem ^FS no fim do texto."));
            fechaCampo();
            achado(m_etiqueta->position, QStringLiteral("^XZ"),
                   Textos::tr("Etiqueta sem ^XZ: o texto acabou antes do fim do formato."));
            m_doc.labels.append(*m_etiqueta);
            m_etiqueta.reset();
        }
        return std::move(m_doc);
    }

private:
    // The text after a command up to the next command; line ends do not count.
    qsizetype fimParametros(qsizetype inicio) const
    {
        qsizetype fim = inicio;
        // Field data also ends at any '^' or '~', so those bytes can only reach a field through a
        // ^FH escape.
        while (fim < m_job.size() && m_job.at(fim) != '^' && m_job.at(fim) != '~')
            ++fim;
        return fim;
    }

    QByteArray trecho(qsizetype inicio, qsizetype fim) const
    {
        QByteArray t = m_job.mid(inicio, fim - inicio);
        // Line breaks are removed anywhere in the parameters, not only between them: ^FD data
        // "AB", CR, LF, "CD" reads as "ABCD".
        t.replace('\r', QByteArray()).replace('\n', QByteArray());
        return t;
    }

    // Reads the command at i; returns where the next one may start.
    qsizetype comando(qsizetype i)
    {
        const char prefixo = m_job.at(i);
        qsizetype j = i + 1;
        // Skips CR/LF between the command letters too, so "^F", newline, "O" still reads as ^FO;
        // letters are uppercased, so "^fo" is ^FO. Gives '\0' at the end of the job.
        auto proximo = [&]() -> char {
            while (j < m_job.size() && (m_job.at(j) == '\r' || m_job.at(j) == '\n'))
                ++j;
            return j < m_job.size() ? char(QChar::toUpper(uint(uchar(m_job.at(j++))))) : '\0';
        };
        const char a = proximo();
        if (a == '\0') {
            achado(i, QString(QLatin1Char(prefixo)), Textos::tr("Comando incompleto no fim do texto."));
            // j is past the end of the job here, which ends le's loop.
            return j;
        }
        QString nome = QString(QLatin1Char(prefixo)) + QLatin1Char(a);
        // ^A is followed by the font's name, not by a second command letter.
        if (prefixo == '^' && a == 'A') {
            const char fonte = proximo();
            const qsizetype fim = fimParametros(j);
            fonteDoCampo(i, fonte, trecho(j, fim));
            return fim;
        }
        const char b = proximo();
        if (b == '\0' || b == '^' || b == '~') {
            achado(i, nome, Textos::tr("Comando incompleto."));
            // Another command cut this one short: returning j - 1 points back at its prefix, so
            // "^F^FS" reports ^F and then reads ^FS.
            return b == '\0' ? j : j - 1;
        }
        nome += QLatin1Char(b);
        const qsizetype fim = fimParametros(j);
        executa(i, nome, trecho(j, fim));
        return fim;
    }

    // Pieces are not trimmed here; inteiro and letra trim them and treat an empty piece as
    // missing.
    QList<QByteArray> parametros(const QByteArray& texto) const { return texto.split(','); }

    // An integer parameter; missing or empty gives padrao, out of range a finding.
    int inteiro(const QList<QByteArray>& ps, int n, int padrao, qsizetype pos, const QString& nome, int minimo = 0,
                int maximo = ZplParser::kMaxDots)
    {
        // A missing or empty parameter returns padrao without a range check, so a default may lie
        // outside minimo..maximo.
        if (n >= ps.size() || ps.at(n).trimmed().isEmpty())
            return padrao;
        bool ok = false;
        // Parsed as 64-bit so a value too big for int is still reported and clamped rather than
        // wrapping; parameter numbers in messages count from 1.
        const qlonglong v = ps.at(n).trimmed().toLongLong(&ok);
        if (!ok) {
            achado(pos, nome,
                   Textos::tr("Parâmetro %1 não é um número: \"%2\".").arg(n + 1).arg(QString::fromLatin1(ps.at(n))));
            return padrao;
        }
        if (v < minimo || v > maximo) {
            achado(pos, nome,
                   Textos::tr("Parâmetro %1 fora do intervalo %2 a %3: %4.").arg(n + 1).arg(minimo).arg(maximo).arg(v));
            // Out of range is clamped, not replaced by the default: ^GB rounding "12" with range
            // 0..8 gives a finding and 8.
            return int(std::clamp<qlonglong>(v, minimo, maximo));
        }
        return int(v);
    }

    static char letra(const QList<QByteArray>& ps, int n, char padrao)
    {
        if (n >= ps.size() || ps.at(n).trimmed().isEmpty())
            return padrao;
        // Only the first byte counts, so "Yes" reads as 'Y' and "right" as 'R'.
        return char(QChar::toUpper(uint(uchar(ps.at(n).trimmed().at(0)))));
    }

    static bool simNao(const QList<QByteArray>& ps, int n, bool padrao)
    {
        const char c = letra(ps, n, padrao ? 'Y' : 'N');
        // Any letter but Y, valid or not, gives false without a finding, even when padrao is true.
        return c == 'Y';
    }

    void achado(qsizetype pos, const QString& comando, const QString& mensagem)
    {
        // Past the cap findings are only counted, so a job full of errors cannot grow the list
        // without bound.
        if (m_doc.findings.size() >= ZplParser::kMaxFindings) {
            ++m_doc.findingsLeftOut;
            return;
        }
        m_doc.findings.append({pos, comando, mensagem});
    }

    bool dentroDaEtiqueta(qsizetype pos, const QString& nome)
    {
        if (m_etiqueta)
            return true;
        achado(pos, nome, Textos::tr("Comando fora de ^XA ... ^XZ, ignorado."));
        return false;
    }

    void abreCampo(qsizetype pos)
    {
        // Does nothing on an open field, so the first command of a field fixes its position and
        // defaults; the label-level state (^CF font, ^BY, ^LR, ^LH home) is copied in, and a field
        // with no ^FO sits at the home position.
        if (!m_campoAberto) {
            m_campo = Field{};
            m_campo.position = pos;
            m_campo.font = m_fontePadrao;
            m_campo.barcode.moduleWidth = m_moduloBarras;
            m_campo.barcode.ratio = m_razaoBarras;
            m_campo.barcode.height = m_alturaBarras;
            m_campo.reverse = m_reversoEtiqueta;
            m_campo.x = m_homeX;
            m_campo.y = m_homeY;
            m_campoAberto = true;
        }
    }

    void fechaCampo()
    {
        // Clears ^FH before any early return, so an escape indicator never reaches the next
        // field's data.
        if (!m_campoAberto || !m_etiqueta)
            return;
        m_campoAberto = false;
        m_fh = false;
        const bool temDados = m_temDados;
        m_temDados = false;
        Field& f = m_campo;
        // The kind is chosen in this order: bar code, graphic, image, text; a field with both ^GB
        // and ^FD becomes a graphic and its data is not drawn.
        if (f.barcode.symbology != Symbology::None) {
            if (!temDados) {
                achado(f.position, QStringLiteral("^FD"), Textos::tr("Código de barras sem dados (^FD)."));
                // A bar code without ^FD is dropped rather than added with empty data.
                return;
            }
            f.kind = Field::Kind::Barcode;
            if (f.barcode.symbology == Symbology::Code128) {
                // Only the problems of the GS1 check are used; the field's data is kept as read.
                const Gs1::Result gs1 = Gs1::fromCode128(f.data, f.barcode.mode);
                for (const QString& p : gs1.problems)
                    achado(f.dataPosition, QStringLiteral("^BC"), p);
            }
        } else if (f.graphic.shape != Graphic::Shape::None) {
            f.kind = Field::Kind::Graphic;
        } else if (!f.imageName.isEmpty()) {
            f.kind = Field::Kind::Image;
        } else if (temDados) {
            f.kind = Field::Kind::Text;
        } else {
            return; // ^FO ... ^FS with nothing to draw
        }
        m_etiqueta->fields.append(f);
    }

    // Ends a field left without ^FS before another one starts.
    void novoCampo(qsizetype pos, const QString& nome)
    {
        // A field with data, a shape or an image is committed with a finding; otherwise the open
        // field is dropped without one and a fresh field opens at pos.
        if (m_campoAberto &&
            (m_temDados || m_campo.graphic.shape != Graphic::Shape::None || !m_campo.imageName.isEmpty())) {
            achado(m_campo.position, nome, Textos::tr("Campo sem ^FS antes do próximo campo."));
            fechaCampo();
        }
        m_campoAberto = false;
        m_temDados = false;
        abreCampo(pos);
    }

    void fonteDoCampo(qsizetype pos, char fonte, const QByteArray& texto)
    {
        const QString nome = QStringLiteral("^A");
        if (!dentroDaEtiqueta(pos, nome))
            return;
        abreCampo(pos);
        // ^A@o,h,w,d:name.ext names a font stored on the printer: drawn with ours.
        if (fonte != '@' && !(fonte >= '0' && fonte <= '9') && !(fonte >= 'A' && fonte <= 'Z')) {
            achado(pos, nome, Textos::tr("Fonte \"%1\" inválida.").arg(QLatin1Char(fonte)));
            // An invalid name is reported and read as the scalable font '0'.
            fonte = '0';
        }
        const QList<QByteArray> ps = parametros(texto);
        Font& f = m_campo.font;
        f.name = fonte;
        f.orientation =
            orientacao(ps.isEmpty() || ps.at(0).isEmpty() ? QChar() : QChar::fromLatin1(ps.at(0).at(0)), f.orientation);
        const TamanhoFonte base = tamanhoBase(fonte);
        f.height = inteiro(ps, 1, base.altura, pos, nome, 1);
        // The scalable and named fonts are square by default: ^A0N,30 gives 30 by 30, while ^ADN
        // gives the table's 18 by 10.
        f.width = inteiro(ps, 2, fonte == '0' || fonte == '@' ? f.height : base.largura, pos, nome, 1);
    }

    static TamanhoFonte tamanhoBase(char fonte)
    {
        for (const auto& t : kFontesBitmap)
            if (t.nome == fonte)
                return t;
        // Keeps the requested name with the 'A' sizes.
        return {fonte, 9, 5};
    }

    // Runs when ^FD is read, so ^FH and ^CI only affect data that comes after them in the field.
    QString decodifica(QByteArray bytes, qsizetype pos)
    {
        if (m_fh) {
            QByteArray saida;
            for (qsizetype k = 0; k < bytes.size(); ++k) {
                if (bytes.at(k) == m_indicadorFh) {
                    bool ok = false;
                    const int v = bytes.mid(k + 1, 2).toInt(&ok, 16);
                    // Both hex digits must be there: with indicator '_', "_41" gives the byte
                    // 0x41, while "_4" at the end or "_ZZ" is reported and its bytes are kept as
                    // they are.
                    if (ok && k + 2 < bytes.size()) {
                        saida += char(v);
                        k += 2;
                        continue;
                    }
                    achado(pos, QStringLiteral("^FH"),
                           Textos::tr("Escape hexadecimal inválido depois de \"%1\".").arg(QLatin1Char(m_indicadorFh)));
                }
                saida += bytes.at(k);
            }
            bytes = saida;
        }
        if (m_ci == 28) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString texto = utf8(bytes);
            // The decoded text is still returned, with replacement characters where the bytes were
            // not UTF-8.
            if (utf8.hasError())
                achado(pos, QStringLiteral("^CI"), Textos::tr("Dados do campo não são UTF-8 válido (^CI28)."));
            return texto;
        }
        QString texto;
        texto.reserve(bytes.size());
        for (const char b : std::as_const(bytes)) {
            const uchar u = uchar(b);
            // Every code page but 27 and 28 maps each byte to the same code point, i.e. Latin-1.
            texto += m_ci == 27 && u >= 0x80 && u < 0xA0 ? QChar(kCp1252[u - 0x80]) : QChar(u);
        }
        return texto;
    }

    void executa(qsizetype pos, const QString& nome, const QByteArray& texto)
    {
        const QList<QByteArray> ps = parametros(texto);
        const QByteArray codigo = nome.toLatin1();

        // The commands are sorted in this order because ^XA, ^XZ, ^CI, ^FX and the graphic
        // download are valid outside a format and are handled before the unknown-command and
        // inside-label checks.
        if (codigo == "^XA") {
            if (m_etiqueta) {
                achado(pos, nome, Textos::tr("^XA dentro de uma etiqueta: a anterior termina aqui."));
                // A nested ^XA ends the previous label as ^XZ would, including its open field.
                fechaCampo();
                m_doc.labels.append(*m_etiqueta);
            }
            m_etiqueta = Label{};
            m_etiqueta->position = pos;
            m_campoAberto = false;
            m_temDados = false;
            m_fh = false;
            // The label-level defaults return to their initial values; m_ci is not reset, so ^CI
            // carries over between labels.
            m_homeX = m_homeY = 0;
            m_reversoEtiqueta = false;
            m_moduloBarras = 2;
            m_razaoBarras = 3.0;
            m_alturaBarras = 10;
            m_fontePadrao = Font{};
            return;
        }
        // Commands that live outside a format as well.
        if (codigo == "~DG" || codigo == "^DG") {
            guardaGrafico(pos, nome, texto);
            return;
        }
        if (codigo == "^FX")
            return;
        if (codigo == "^CI") {
            const int ci = inteiro(ps, 0, 0, pos, nome, 0, 36);
            // Values up to 36 are accepted without a range finding but those past 28 are reported,
            // and all but 27 and 28 are then read as Latin-1.
            if (ci > 28)
                achado(pos, nome, Textos::tr("Código de caracteres ^CI%1 não suportado: lido como Latin-1.").arg(ci));
            m_ci = ci;
            return;
        }
        if (codigo == "^XZ") {
            if (!m_etiqueta) {
                achado(pos, nome, Textos::tr("^XZ sem ^XA."));
                return;
            }
            // The open field is committed even when no finding is made, e.g. one holding only ^XG.
            if (m_campoAberto && (m_temDados || m_campo.graphic.shape != Graphic::Shape::None))
                achado(m_campo.position, QStringLiteral("^FS"), Textos::tr("Campo sem ^FS antes de ^XZ."));
            fechaCampo();
            m_doc.labels.append(*m_etiqueta);
            m_etiqueta.reset();
            return;
        }
        if (!conhecido(codigo)) {
            achado(pos, nome, Textos::tr("Comando desconhecido, ignorado."));
            return;
        }
        if (!dentroDaEtiqueta(pos, nome))
            return;

        Label& et = *m_etiqueta;
        if (codigo == "^LH") {
            m_homeX = inteiro(ps, 0, 0, pos, nome);
            m_homeY = inteiro(ps, 1, 0, pos, nome);
        } else if (codigo == "^LL") {
            et.labelLength = inteiro(ps, 0, 0, pos, nome, 1);
        } else if (codigo == "^PW") {
            et.printWidth = inteiro(ps, 0, 0, pos, nome, 2);
        } else if (codigo == "^PO") {
            // Only 'I' inverts; any other letter prints normally.
            et.inverted = letra(ps, 0, 'N') == 'I';
        } else if (codigo == "^LR") {
            m_reversoEtiqueta = simNao(ps, 0, false);
        } else if (codigo == "^PQ") {
            et.quantity = inteiro(ps, 0, 1, pos, nome, 1, 99999999);
        } else if (codigo == "^CF") {
            const char fonte = letra(ps, 0, m_fontePadrao.name);
            const TamanhoFonte base = tamanhoBase(fonte);
            m_fontePadrao.name = fonte;
            m_fontePadrao.height = inteiro(ps, 1, base.altura, pos, nome, 1);
            // Unlike ^A, only font '0' gets a square default here; ^CF keeps the default font's
            // orientation.
            m_fontePadrao.width = inteiro(ps, 2, fonte == '0' ? m_fontePadrao.height : base.largura, pos, nome, 1);
        } else if (codigo == "^BY") {
            m_moduloBarras = inteiro(ps, 0, m_moduloBarras, pos, nome, 1, 10);
            bool ok = false;
            // A missing, empty or non-numeric ratio keeps the previous one silently; 3.5 gives a
            // finding and 3.0.
            const double razao = ps.size() > 1 ? ps.at(1).trimmed().toDouble(&ok) : 0;
            if (ok && (razao < 2.0 || razao > 3.0))
                achado(pos, nome, Textos::tr("Razão de barras fora de 2.0 a 3.0: %1.").arg(razao));
            if (ok)
                m_razaoBarras = qBound(2.0, razao, 3.0);
            m_alturaBarras = inteiro(ps, 2, m_alturaBarras, pos, nome, 1);
            // Applies to a field already open as well, so ^BY between ^FO and the bar code command
            // still counts.
            if (m_campoAberto) {
                m_campo.barcode.moduleWidth = m_moduloBarras;
                m_campo.barcode.ratio = m_razaoBarras;
                m_campo.barcode.height = m_alturaBarras;
            }
        } else if (codigo == "^FO" || codigo == "^FT") {
            novoCampo(pos, nome);
            // Offsets are added to the label home: ^LH10,20 then ^FO5,5 gives 15,25.
            m_campo.x = m_homeX + inteiro(ps, 0, 0, pos, nome);
            m_campo.y = m_homeY + inteiro(ps, 1, 0, pos, nome);
            m_campo.fromBaseline = codigo == "^FT";
        } else if (codigo == "^FD") {
            abreCampo(pos);
            // Field data runs to the next command, commas and all.
            m_campo.data = decodifica(texto, pos);
            m_campo.dataPosition = pos;
            m_temDados = true;
        } else if (codigo == "^FS") {
            // A stray ^FS is ignored without a finding.
            if (!m_campoAberto)
                return;
            fechaCampo();
        } else if (codigo == "^FR") {
            abreCampo(pos);
            // Relative to ^LR: ^FR inside a reversed label draws that field normally.
            m_campo.reverse = !m_reversoEtiqueta;
        } else if (codigo == "^FH") {
            abreCampo(pos);
            m_fh = true;
            // The indicator is the first byte after ^FH, untrimmed; nothing after it gives '_'.
            m_indicadorFh = texto.isEmpty() ? '_' : texto.at(0);
        } else if (codigo == "^FB") {
            abreCampo(pos);
            FieldBlock& b = m_campo.block;
            b.width = inteiro(ps, 0, 0, pos, nome);
            b.maxLines = inteiro(ps, 1, 1, pos, nome, 1, 9999);
            b.lineSpacing = inteiro(ps, 2, 0, pos, nome, -9999, 9999);
            b.justification = letra(ps, 3, 'L');
            if (b.justification != 'L' && b.justification != 'C' && b.justification != 'R' && b.justification != 'J') {
                achado(pos, nome, Textos::tr("Justificação \"%1\" inválida.").arg(QLatin1Char(b.justification)));
                b.justification = 'L';
            }
            b.hangingIndent = inteiro(ps, 4, 0, pos, nome, 0, 9999);
        } else if (codigo == "^GB" || codigo == "^GC" || codigo == "^GD" || codigo == "^GE") {
            grafico(pos, nome, ps);
        } else if (codigo == "^XG") {
            abreCampo(pos);
            m_campo.imageName = nomeGrafico(ps.value(0));
            m_campo.imageScaleX = inteiro(ps, 1, 1, pos, nome, 1, 10);
            m_campo.imageScaleY = inteiro(ps, 2, 1, pos, nome, 1, 10);
            // The field is kept under that name even when the graphic is missing, so drawing it
            // must cope with an absent image.
            if (!m_doc.images.contains(m_campo.imageName))
                achado(pos, nome,
                       Textos::tr("Gráfico %1 não foi carregado (~DG) antes do uso.").arg(m_campo.imageName));
        } else {
            // Only the bar code commands of conhecido's list reach this point.
            codigoDeBarras(pos, nome, codigo, ps);
        }
    }

    // The commands handled after the inside-label check; ^XA, ^XZ, ^CI, ^FX and the graphic
    // downloads are handled before it, and ^A never reaches executa.
    static bool conhecido(const QByteArray& c)
    {
        static const QByteArrayList kComandos{"^LH", "^LL", "^PW", "^PO", "^LR", "^FO", "^FT", "^FD", "^FS",
                                              "^FR", "^FH", "^FB", "^CF", "^GB", "^GC", "^GD", "^GE", "^BY",
                                              "^BC", "^BE", "^B2", "^BQ", "^BX", "^B3", "^PQ", "^XG"};
        return kComandos.contains(c);
    }

    void grafico(qsizetype pos, const QString& nome, const QList<QByteArray>& ps)
    {
        abreCampo(pos);
        // A field holds one shape: a second graphic command in the same field overwrites the
        // first.
        Graphic& g = m_campo.graphic;
        const QByteArray c = nome.toLatin1();
        if (c == "^GB") {
            g.shape = Graphic::Shape::Box;
            // Thickness is read first because width and height default to it and are raised to it:
            // ^GB100,1,3 gives a 100 by 3 box.
            g.thickness = inteiro(ps, 2, 1, pos, nome, 1);
            g.width = qMax(inteiro(ps, 0, g.thickness, pos, nome, 1), g.thickness);
            g.height = qMax(inteiro(ps, 1, g.thickness, pos, nome, 1), g.thickness);
            g.white = letra(ps, 3, 'B') == 'W';
            g.rounding = inteiro(ps, 4, 0, pos, nome, 0, 8);
        } else if (c == "^GC") {
            g.shape = Graphic::Shape::Circle;
            // A circle has one diameter, used as both width and height.
            g.width = g.height = inteiro(ps, 0, 3, pos, nome, 3, 4095);
            g.thickness = inteiro(ps, 1, 1, pos, nome, 1, 4095);
            g.white = letra(ps, 2, 'B') == 'W';
        } else if (c == "^GE") {
            g.shape = Graphic::Shape::Ellipse;
            g.thickness = inteiro(ps, 2, 1, pos, nome, 1, 4095);
            g.width = inteiro(ps, 0, g.thickness, pos, nome, 3, 4095);
            g.height = inteiro(ps, 1, g.thickness, pos, nome, 3, 4095);
            g.white = letra(ps, 3, 'B') == 'W';
        } else {
            g.shape = Graphic::Shape::Diagonal;
            g.thickness = inteiro(ps, 2, 1, pos, nome, 1);
            g.width = qMax(inteiro(ps, 0, g.thickness, pos, nome, 3), g.thickness);
            g.height = qMax(inteiro(ps, 1, g.thickness, pos, nome, 3), g.thickness);
            g.white = letra(ps, 3, 'B') == 'W';
            const char o = letra(ps, 4, 'R');
            // Only 'R' or '/' leans right; any other letter leans left.
            g.leansRight = o == 'R' || o == '/';
        }
    }

    void codigoDeBarras(qsizetype pos, const QString& nome, const QByteArray& c, const QList<QByteArray>& ps)
    {
        abreCampo(pos);
        Barcode& b = m_campo.barcode;
        // Unlike ^A, an empty orientation resets to Normal instead of keeping the previous one.
        b.orientation = orientacao(ps.isEmpty() || ps.at(0).isEmpty() ? QChar() : QChar::fromLatin1(ps.at(0).at(0)),
                                   Orientation::Normal);
        if (c == "^BC") {
            b.symbology = Symbology::Code128;
            // The bar height defaults to the ^BY height at this point; a later ^BY in the same
            // field overrides it.
            b.height = inteiro(ps, 1, m_alturaBarras, pos, nome, 1);
            b.interpretation = simNao(ps, 2, true);
            b.interpretationAbove = simNao(ps, 3, false);
            b.checkDigit = simNao(ps, 4, false);
            b.mode = letra(ps, 5, 'N');
            if (b.mode != 'N' && b.mode != 'A' && b.mode != 'D' && b.mode != 'U') {
                achado(pos, nome, Textos::tr("Modo \"%1\" do Code 128 inválido.").arg(QLatin1Char(b.mode)));
                b.mode = 'N';
            } else if (b.mode == 'U') {
                achado(pos, nome, Textos::tr("Modo U do Code 128 desenhado como modo N."));
                b.mode = 'N';
            }
        } else if (c == "^BE") {
            b.symbology = Symbology::Ean13;
            b.height = inteiro(ps, 1, m_alturaBarras, pos, nome, 1);
            b.interpretation = simNao(ps, 2, true);
            b.interpretationAbove = simNao(ps, 3, false);
        } else if (c == "^B2") {
            b.symbology = Symbology::Interleaved2of5;
            b.height = inteiro(ps, 1, m_alturaBarras, pos, nome, 1);
            b.interpretation = simNao(ps, 2, true);
            b.interpretationAbove = simNao(ps, 3, false);
            b.checkDigit = simNao(ps, 4, false);
        } else if (c == "^B3") {
            // ^B3 takes the check digit before the height, so its parameter numbers differ from
            // ^BC, ^BE and ^B2.
            b.symbology = Symbology::Code39;
            b.checkDigit = simNao(ps, 1, false);
            b.height = inteiro(ps, 2, m_alturaBarras, pos, nome, 1);
            b.interpretation = simNao(ps, 3, true);
            b.interpretationAbove = simNao(ps, 4, false);
        } else if (c == "^BQ") {
            b.symbology = Symbology::QrCode;
            const int modelo = inteiro(ps, 1, 2, pos, nome, 1, 2);
            if (modelo != 2)
                achado(pos, nome, Textos::tr("QR Code modelo 1 desenhado como modelo 2."));
            b.magnification = inteiro(ps, 2, 2, pos, nome, 1, 10);
            // The error correction letter is kept as written, without a check.
            b.errorCorrection = letra(ps, 3, 'Q');
        } else if (c == "^BX") {
            b.symbology = Symbology::DataMatrix;
            b.magnification = inteiro(ps, 1, 2, pos, nome, 1, 100);
            // QR Code and Data Matrix keep the ^BY height copied when the field opened; only the
            // magnification is read here.
            const int qualidade = inteiro(ps, 2, 200, pos, nome, 0, 200);
            if (qualidade != 200)
                achado(pos, nome, Textos::tr("Data Matrix de qualidade %1 desenhado como ECC 200.").arg(qualidade));
        }
    }

    static QString nomeGrafico(const QByteArray& texto)
    {
        // Both ~DG and ^XG go through this, so their keys match: "logo" becomes "R:LOGO.GRF" and
        // "E:LOGO" becomes "E:LOGO.GRF".
        QString nome = QString::fromLatin1(texto.trimmed()).toUpper();
        if (!nome.contains(QLatin1Char(':')))
            nome.prepend(QStringLiteral("R:"));
        if (!nome.contains(QLatin1Char('.')))
            nome += QStringLiteral(".GRF");
        return nome;
    }

    // ~DGd:name.GRF,total,bytesPerRow,data: hexadecimal rows, with the
    // printer's run-length letters (G..Y, g..z), ',' (rest of row white),
    // '!' (rest black) and ':' (row as the one before).
    void guardaGrafico(qsizetype pos, const QString& nome, const QByteArray& texto)
    {
        // Only the first three commas split parameters; everything after the third is data, where
        // a comma is a row mark.
        const qsizetype v1 = texto.indexOf(',');
        const qsizetype v2 = v1 < 0 ? -1 : texto.indexOf(',', v1 + 1);
        const qsizetype v3 = v2 < 0 ? -1 : texto.indexOf(',', v2 + 1);
        if (v3 < 0) {
            achado(pos, nome, Textos::tr("Gráfico sem nome, tamanho ou largura."));
            return;
        }
        const QList<QByteArray> ps = parametros(texto.left(v3));
        const QString id = nomeGrafico(ps.value(0));
        const int total = inteiro(ps, 1, 0, pos, nome, 1, 4 * 1024 * 1024);
        const int largura = inteiro(ps, 2, 1, pos, nome, 1, 4000);
        const QByteArray dados = texto.mid(v3 + 1);
        Image img;
        img.bytesPerRow = largura;
        // Integer division: 100 bytes at 8 per row gives 12 rows, though bits still holds all 100
        // bytes.
        img.rows = total / largura;
        const qsizetype nibblesLinha = qsizetype(largura) * 2;
        QByteArray nibbles;
        nibbles.reserve(qsizetype(total) * 2);
        QByteArray linha;
        qsizetype repeticao = 0;
        bool invalido = false;
        // Pads the row to its full width with the given nibble and remembers it for ':'.
        auto fechaLinha = [&](char preenche) {
            while (linha.size() < nibblesLinha)
                linha += preenche;
            nibbles += linha;
            m_linhaAnterior = linha;
            linha.clear();
        };
        for (const char ch : dados) {
            // Data past the declared size is ignored.
            if (nibbles.size() >= qsizetype(total) * 2)
                break;
            if (ch >= 'G' && ch <= 'Y') {
                repeticao += ch - 'G' + 1;
            } else if (ch >= 'g' && ch <= 'z') {
                // Counts add up before the hex digit they repeat: 'I' is 3 and 'h' is 40, so "hIF"
                // gives 43 'F' nibbles, cut at the end of the row.
                repeticao += qsizetype(ch - 'g' + 1) * 20;
            } else if (std::isxdigit(uchar(ch))) {
                const qsizetype n = qMax<qsizetype>(1, repeticao);
                for (qsizetype k = 0; k < n && linha.size() < nibblesLinha; ++k)
                    linha += ch;
                repeticao = 0;
                // A hex digit that fills the row closes it at once, so rows need no separator.
                if (linha.size() >= nibblesLinha)
                    fechaLinha('0');
            } else if (ch == ',') {
                fechaLinha('0');
            } else if (ch == '!') {
                fechaLinha('F');
            } else if (ch == ':') {
                // With no row before, ':' gives a white row.
                linha = m_linhaAnterior.isEmpty() ? QByteArray(nibblesLinha, '0') : m_linhaAnterior;
                fechaLinha('0');
            } else if (ch != ' ' && ch != '\r' && ch != '\n') {
                invalido = true;
            }
        }
        if (!linha.isEmpty())
            fechaLinha('0');
        if (invalido)
            achado(pos, nome, Textos::tr("Gráfico %1 com caracteres que não são hexadecimais.").arg(id));
        if (nibbles.size() < qsizetype(total) * 2) {
            achado(pos, nome, Textos::tr("Gráfico %1 com menos dados que os %2 bytes declarados.").arg(id).arg(total));
            // Short data is reported and padded with white; the padding and the truncation below
            // make bits exactly total bytes.
            nibbles.append(qsizetype(total) * 2 - nibbles.size(), '0');
        }
        nibbles.truncate(qsizetype(total) * 2);
        img.bits = QByteArray::fromHex(nibbles);
        m_doc.images.insert(id, img);
        // Cleared so a ':' cannot copy a row from an earlier graphic.
        m_linhaAnterior.clear();
    }

    const QByteArray& m_job;
    Document m_doc;
    // Engaged from ^XA to ^XZ; dentroDaEtiqueta tests it.
    std::optional<Label> m_etiqueta;
    // Meaningful only while m_campoAberto is set.
    Field m_campo;
    bool m_campoAberto = false;
    // Set by ^FD; a bar code field needs it to be committed.
    bool m_temDados = false;
    bool m_lixoAvisado = false;
    // Set by ^FH, cleared when the field closes.
    bool m_fh = false;
    char m_indicadorFh = '_';
    int m_ci = 0;
    // These down to m_fontePadrao are label-level defaults copied into each new field and reset at
    // ^XA.
    int m_homeX = 0;
    int m_homeY = 0;
    bool m_reversoEtiqueta = false;
    int m_moduloBarras = 2;
    double m_razaoBarras = 3.0;
    int m_alturaBarras = 10;
    Font m_fontePadrao;
    // Only used while one graphic is decoded.
    QByteArray m_linhaAnterior;
};

} // namespace

Document ZplParser::parse(const QByteArray& job)
{
    // A fresh reader per call, so no state carries from one job to another.
    return Leitor(job).le();
}

} // namespace vorna::labels::zpl
