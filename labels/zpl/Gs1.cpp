/*
 * Recognises and checks GS1 data in a Code 128 field. fromCode128 first strips the printer's
 * invocation codes and records where each FNC1 (">8") stood. The field counts as GS1 in mode D, or
 * when an FNC1 leads the data. The cleaned text is then split into identifier and value, using
 * either the parentheses of mode D or the FNC1 positions and the fixed lengths in kFormatos. check
 * then validates every element against that table.
 */
#include "labels/zpl/Gs1.h"

#include <QCoreApplication>
#include <QDate>

#include <array>

namespace vorna::labels::zpl {

namespace {

struct Textos {
    // Gives tr() the Gs1 context, so the messages are translated under that class name.
    Q_DECLARE_TR_FUNCTIONS(vorna::labels::zpl::Gs1)
};

// How an application identifier's value is written.
struct Formato {
    const char* prefixo; // the AI, or its first digits for a family ("310" + decimal digit)
    int digitosAi;       // digits of the AI itself
    int tamanho;         // exact length when fixo, else the maximum
    // A fixo value takes exactly tamanho characters and needs no FNC1 after it; any other value
    // ends at an FNC1 or at the end of the data.
    bool fixo;
    bool numerico;
    // Verificador: the last digit is the mod-10 check of the others. Data: YYMMDD. DataHora:
    // YYMMDDHHMM.
    enum Extra { Nada, Verificador, Data, DataHora } extra;
};

// The identifiers of trade items, logistic units and meat traceability
// that box, pallet and pre-labels carry.
constexpr std::array kFormatos{
    Formato{"00", 2, 18, true, true, Formato::Verificador},  Formato{"01", 2, 14, true, true, Formato::Verificador},
    Formato{"02", 2, 14, true, true, Formato::Verificador},  Formato{"10", 2, 20, false, false, Formato::Nada},
    Formato{"11", 2, 6, true, true, Formato::Data},          Formato{"12", 2, 6, true, true, Formato::Data},
    Formato{"13", 2, 6, true, true, Formato::Data},          Formato{"15", 2, 6, true, true, Formato::Data},
    Formato{"16", 2, 6, true, true, Formato::Data},          Formato{"17", 2, 6, true, true, Formato::Data},
    Formato{"20", 2, 2, true, true, Formato::Nada},          Formato{"21", 2, 20, false, false, Formato::Nada},
    Formato{"22", 2, 20, false, false, Formato::Nada},       Formato{"240", 3, 30, false, false, Formato::Nada},
    Formato{"241", 3, 30, false, false, Formato::Nada},      Formato{"250", 3, 30, false, false, Formato::Nada},
    Formato{"251", 3, 30, false, false, Formato::Nada},      Formato{"30", 2, 8, false, true, Formato::Nada},
    Formato{"31", 4, 6, true, true, Formato::Nada},          Formato{"32", 4, 6, true, true, Formato::Nada},
    Formato{"33", 4, 6, true, true, Formato::Nada},          Formato{"34", 4, 6, true, true, Formato::Nada},
    Formato{"35", 4, 6, true, true, Formato::Nada},          Formato{"36", 4, 6, true, true, Formato::Nada},
    Formato{"37", 2, 8, false, true, Formato::Nada},         Formato{"390", 4, 15, false, true, Formato::Nada},
    Formato{"392", 4, 15, false, true, Formato::Nada},       Formato{"400", 3, 30, false, false, Formato::Nada},
    Formato{"401", 3, 30, false, false, Formato::Nada},      Formato{"402", 3, 17, true, true, Formato::Verificador},
    Formato{"403", 3, 30, false, false, Formato::Nada},      Formato{"410", 3, 13, true, true, Formato::Verificador},
    Formato{"411", 3, 13, true, true, Formato::Verificador}, Formato{"412", 3, 13, true, true, Formato::Verificador},
    Formato{"413", 3, 13, true, true, Formato::Verificador}, Formato{"414", 3, 13, true, true, Formato::Verificador},
    Formato{"420", 3, 20, false, false, Formato::Nada},      Formato{"421", 3, 12, false, false, Formato::Nada},
    Formato{"422", 3, 3, false, true, Formato::Nada},        Formato{"423", 3, 15, false, true, Formato::Nada},
    Formato{"424", 3, 3, false, true, Formato::Nada},        Formato{"425", 3, 15, false, true, Formato::Nada},
    Formato{"426", 3, 3, false, true, Formato::Nada},        Formato{"7001", 4, 13, false, true, Formato::Nada},
    Formato{"7003", 4, 10, true, true, Formato::DataHora},   Formato{"7006", 4, 6, true, true, Formato::Data},
    Formato{"703", 4, 30, false, false, Formato::Nada},      Formato{"90", 2, 30, false, false, Formato::Nada},
    Formato{"91", 2, 90, false, false, Formato::Nada},       Formato{"92", 2, 90, false, false, Formato::Nada},
    Formato{"93", 2, 90, false, false, Formato::Nada},       Formato{"94", 2, 90, false, false, Formato::Nada},
    Formato{"95", 2, 90, false, false, Formato::Nada},       Formato{"96", 2, 90, false, false, Formato::Nada},
    Formato{"97", 2, 90, false, false, Formato::Nada},       Formato{"98", 2, 90, false, false, Formato::Nada},
    Formato{"99", 2, 90, false, false, Formato::Nada},
};

// The identifier at the start of text (by its table entry), or nullptr.
const Formato* formatoNoInicio(QStringView texto)
{
    // The first entry in table order wins, provided its prefix starts the text and its whole AI
    // length is digits. For example, "3103001250" matches the "31" family and yields the
    // four-digit AI "3103".
    for (const auto& f : kFormatos) {
        const QLatin1String prefixo(f.prefixo);
        if (texto.size() < f.digitosAi || !texto.startsWith(prefixo))
            continue;
        bool digitos = true;
        for (int i = 0; i < f.digitosAi; ++i)
            digitos = digitos && texto.at(i).isDigit();
        if (digitos)
            return &f;
    }
    return nullptr;
}

const Formato* formatoDe(const QString& ai)
{
    const Formato* f = formatoNoInicio(ai);
    // Accepts only an exact AI. "0101" starts with "01" but has four characters for a two-digit
    // AI, so it is unknown; "310" is too short for the "31" family.
    return f && f->digitosAi == ai.size() ? f : nullptr;
}

bool soDigitos(QStringView texto)
{
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// YYMMDD; a day of 00 stands for the month's end and is allowed.
bool dataValida(QStringView texto)
{
    if (texto.size() < 6 || !soDigitos(texto.left(6)))
        return false;
    // Two-digit years are read as 2000 to 2099. "240229" is valid because 2024 is a leap year,
    // "230229" is not, and "230200" passes as the end of February.
    const int ano = 2000 + texto.mid(0, 2).toInt();
    const int mes = texto.mid(2, 2).toInt();
    const int dia = texto.mid(4, 2).toInt();
    if (mes < 1 || mes > 12)
        return false;
    return dia == 0 || QDate(ano, mes, dia).isValid();
}

// The invocation codes a ^BC field may hold: ">;" ">:" ">9" start sets,
// ">5" ">6" ">7" code changes; ">8" is FNC1 and is kept as a separator.
QString semInvocacoes(const QString& dados, QList<qsizetype>* fnc1)
{
    QString saida;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // A '>' at the very end, or before any character not handled below, is kept as plain text.
        if (dados.at(i) == QLatin1Char('>') && i + 1 < dados.size()) {
            const QChar c = dados.at(i + 1);
            if (c == QLatin1Char('8')) {
                // The FNC1 is noted at its offset in the output; e.g. ">;>80110" gives "0110" with
                // an FNC1 at 0.
                if (fnc1)
                    fnc1->append(saida.size());
                ++i;
                continue;
            }
            if (c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('9') || c == QLatin1Char('5') ||
                c == QLatin1Char('6') || c == QLatin1Char('7')) {
                ++i;
                continue;
            }
            if (c == QLatin1Char('>')) {
                saida += QLatin1Char('>');
                ++i;
                continue;
            }
        }
        saida += dados.at(i);
    }
    return saida;
}

// Splits element strings that FNC1 (or nothing) separates.
void separa(QStringView trecho, QList<Gs1::Element>& elementos)
{
    while (!trecho.isEmpty()) {
        const Formato* f = formatoNoInicio(trecho);
        if (!f) {
            // Reported by the check as an unknown identifier.
            elementos.append({trecho.left(2).toString(), trecho.mid(2).toString()});
            return;
        }
        const QString ai = trecho.left(f->digitosAi).toString();
        trecho = trecho.mid(f->digitosAi);
        // A fixed-length value ends after its length even without FNC1, so "010789123456789510ABC"
        // splits into (01)07891234567895 and (10)ABC. A short tail is taken as it is and flagged
        // later by check.
        const qsizetype tamanho = f->fixo ? qMin<qsizetype>(f->tamanho, trecho.size()) : trecho.size();
        elementos.append({ai, trecho.left(tamanho).toString()});
        trecho = trecho.mid(tamanho);
    }
}

} // namespace

int Gs1::checkDigit(const QString& digits)
{
    int soma = 0;
    int peso = 3;
    // Weights 3 and 1 alternate from the rightmost digit. For "12" the sum is 2·3 + 1·1 = 7,
    // giving (10 − 7) % 10 = 3; the outer % 10 turns a sum ending in 0 into 0.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += digits.at(i).digitValue() * peso;
        peso = peso == 3 ? 1 : 3;
    }
    return (10 - soma % 10) % 10;
}

Gs1::Result Gs1::fromCode128(const QString& data, char mode)
{
    Result r;
    QList<qsizetype> fnc1;
    QString limpo = semInvocacoes(data, &fnc1);
    // An FNC1 marks GS1 only at offset 0; one later in the data does not, unless the mode is D.
    const bool comFnc1 = !fnc1.isEmpty() && fnc1.first() == 0;
    if (mode != 'D' && !comFnc1)
        return r;
    // From here the field counts as GS1 even if nothing valid is found; the problems list says
    // what is wrong.
    r.gs1 = true;
    if (mode == 'D' && limpo.contains(QLatin1Char('('))) {
        // "(01)07891234567895 (10)ABC": parentheses and spaces are for people.
        limpo.remove(QLatin1Char(' '));
        qsizetype i = limpo.indexOf(QLatin1Char('('));
        // Text before the first '(' is reported and then skipped, because parsing starts at the
        // '('.
        if (i > 0)
            r.problems
                << Textos::tr("Dados GS1 antes do primeiro identificador de aplicação: \"%1\".").arg(limpo.left(i));
        while (i >= 0 && i < limpo.size()) {
            const qsizetype fecha = limpo.indexOf(QLatin1Char(')'), i);
            if (fecha < 0) {
                r.problems << Textos::tr("Identificador de aplicação GS1 sem \")\": \"%1\".").arg(limpo.mid(i));
                break;
            }
            const qsizetype proximo = limpo.indexOf(QLatin1Char('('), fecha);
            const QString ai = limpo.mid(i + 1, fecha - i - 1);
            // The value runs to the next '(' or, for the last element, to the end of the data.
            r.elements.append({ai, limpo.mid(fecha + 1, proximo < 0 ? -1 : proximo - fecha - 1)});
            i = proximo;
        }
    } else {
        // Bare element strings; FNC1 ends a value of variable length.
        qsizetype inicio = 0;
        // The end of the data closes the last segment. A leading FNC1 at 0 gives an empty first
        // segment, which is skipped. For example, FNC1s at 0 and 16 in 21 characters give the
        // segments 0–16 and 16–21.
        fnc1.append(limpo.size());
        for (const qsizetype fim : std::as_const(fnc1)) {
            if (fim > inicio)
                separa(QStringView(limpo).mid(inicio, fim - inicio), r.elements);
            inicio = fim;
        }
    }
    // Reached with nothing parsed and no problem, e.g. for ">8" alone, so an empty GS1 field is
    // still reported.
    if (r.elements.isEmpty() && r.problems.isEmpty())
        r.problems << Textos::tr("Código GS1 sem dados.");
    check(r.elements, r.problems);
    return r;
}

void Gs1::check(const QList<Element>& elements, QStringList& problems)
{
    int total = 0;
    for (qsizetype n = 0; n < elements.size(); ++n) {
        const Element& e = elements.at(n);
        // Every element's characters count toward the limit, unknown ones included.
        total += int(e.ai.size() + e.value.size());
        const Formato* f = formatoDe(e.ai);
        if (!f) {
            problems << Textos::tr("Identificador de aplicação GS1 (%1) desconhecido.").arg(e.ai);
            continue;
        }
        // For example, (01) with 14 digits, (10)ABC and (17)240229 count 16 + 5 + 1 + 8 = 30: the
        // FNC1 after ABC counts, but none follows the last value.
        if (!f->fixo && n + 1 < elements.size())
            ++total; // the FNC1 that ends the value
        const qsizetype tamanho = e.value.size();
        if (f->fixo && tamanho != f->tamanho)
            problems << Textos::tr("GS1 (%1): o valor deve ter %2 caracteres e tem %3.")
                            .arg(e.ai)
                            .arg(f->tamanho)
                            .arg(tamanho);
        else if (!f->fixo && (tamanho == 0 || tamanho > f->tamanho))
            problems << Textos::tr("GS1 (%1): o valor deve ter de 1 a %2 caracteres e tem %3.")
                            .arg(e.ai)
                            .arg(f->tamanho)
                            .arg(tamanho);
        if (f->numerico && !soDigitos(e.value)) {
            problems << Textos::tr("GS1 (%1): o valor \"%2\" deve ter só dígitos.").arg(e.ai, e.value);
            // A non-digit value skips the check-digit and date tests, which would read its
            // characters as digits.
            continue;
        }
        // The check digit is tested only at full length, so a wrong length is not also reported as
        // a wrong check digit.
        if (f->extra == Formato::Verificador && tamanho == f->tamanho) {
            const int certo = checkDigit(e.value.left(tamanho - 1));
            if (e.value.back().digitValue() != certo)
                problems << Textos::tr("GS1 (%1): dígito verificador de %2 errado, o certo é %3.")
                                .arg(e.ai, e.value)
                                .arg(certo);
        }
        if ((f->extra == Formato::Data || f->extra == Formato::DataHora) && tamanho == f->tamanho) {
            bool valida = dataValida(e.value);
            if (valida && f->extra == Formato::DataHora)
                valida = e.value.mid(6, 2).toInt() < 24 && e.value.mid(8, 2).toInt() < 60;
            if (!valida)
                problems << Textos::tr("GS1 (%1): a data %2 não existe (AAMMDD).").arg(e.ai, e.value);
        }
    }
    if (total > kMaxDataCharacters)
        problems
            << Textos::tr("Código GS1 com %1 caracteres de dados; o máximo é %2.").arg(total).arg(kMaxDataCharacters);
}

QString Gs1::humanReadable(const QList<Element>& elements)
{
    QString texto;
    for (const auto& e : elements)
        texto += QLatin1Char('(') + e.ai + QLatin1Char(')') + e.value;
    return texto;
}

QString Gs1::bracketed(const QList<Element>& elements)
{
    QString texto;
    for (const auto& e : elements)
        texto += QLatin1Char('[') + e.ai + QLatin1Char(']') + e.value;
    return texto;
}

} // namespace vorna::labels::zpl
