/*
 * Builds label parameter values from one fixed catalogue of names, each with two data type codes
 * and a function that reads its value from a TEtiqueta. Monta fills a TParametrosEtiquetaList with
 * the catalogue entries a layout declares, filtered by whether the label is internal, and then
 * appends the label's additional parameters as text. Preenche binds the parameters of an existing
 * parameter list by name, using the second type code. Vincula checks that each value converts to
 * that type before setting it. NomesDeclarados lists the parameter names that a query object finds
 * for a SQL text.
 */
#include "labels/CatalogoParametros.h"

#include "labels/TEtiqueta.h"
#include "labels/TParametrosEtiquetaList.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

#include <iterator>
#include <stdexcept>

namespace vorna::labels {

namespace {

using Tipo = TParametrosEtiqueta::TipoDados;

// What each catalogue value function may read: the label, and the internal-label count passed to
// Monta (Preenche passes zero).
struct Contexto {
    const TEtiqueta& e;
    int quantidadeEtiquetasInternas;
};

// Which labels an entry applies to in Monta: every label, only labels that are not internal, or
// only internal ones; Preenche does not look at it.
enum class Interna { Todas, NaoInterna, SoInterna };

// codigoCampos 0: the name is not available to field-based layouts.
struct Entrada {
    const char* nome;
    // The data type code Monta adds the entry with; codigoCampos is the one Preenche binds with.
    int codigo;
    int codigoCampos;
    Interna interna;
    // Entries share functions such as empresa, and Preenche compares this pointer with empresa to
    // apply its company fallback.
    QVariant (*valor)(const Contexto&);
};

// An invalid date-time becomes a null value, so an unset date reaches the list or the query as
// null instead of as an invalid date.
QVariant data(const QDateTime& valor)
{
    return valor.isValid() ? QVariant(valor) : QVariant();
}

// A label on a production line (idLinhaProducao not zero) takes that line's company; otherwise it
// takes the label's own company code.
QVariant empresa(const Contexto& c)
{
    if (static_cast<qint64>(c.e.idLinhaProducao) != 0)
        return vorna::shell::EmpresaDaLinha(c.e.idLinhaProducao);
    return c.e.codigoEmpresa;
}

// The scale parameter id of this station, looked up by station name; the label itself is not read.
QVariant maquina(const Contexto&)
{
    return vorna::shell::IdParametroBalanca(vorna::shell::NomeEstacao());
}

// Catalogue order decides which entry a name finds first.
const Entrada kCatalogo[] = {
    {"ID_LOTE_ENTRADA", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return c.e.idLoteEntrada; }},
    {"NUMERO_CAIXA", Tipo::Texto, Tipo::Texto, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.numeroCaixa); }},
    {"ID_IDIOMA", Tipo::Numero, Tipo::Numero, Interna::Todas, [](const Contexto& c) { return c.e.idIdioma; }},
    {"MAQUINA", Tipo::Texto, Tipo::Texto, Interna::Todas, maquina},
    {"DATA_IMPRESSA", Tipo::DataHora, Tipo::DataHora, Interna::Todas,
     [](const Contexto& c) { return data(c.e.dataImpressa); }},
    {"DATA_PRODUCAO", Tipo::DataHora, Tipo::DataHora, Interna::Todas,
     [](const Contexto& c) { return data(c.e.dataProducao); }},
    {"DATA", Tipo::DataHora, 0, Interna::Todas, [](const Contexto& c) { return data(c.e.dataProducao); }},
    {"PESO", Tipo::Numero, Tipo::Numero, Interna::Todas, [](const Contexto& c) { return QVariant(c.e.pesoLiquido); }},
    {"NUMERO_LOTE", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.numeroLote); }},
    {"DATA_VALIDADE", Tipo::DataHora, Tipo::Data, Interna::Todas,
     [](const Contexto& c) { return data(c.e.dataValidade); }},
    {"QUANTIDADE", Tipo::Numero, Tipo::Numero, Interna::Todas, [](const Contexto& c) { return QVariant(c.e.qtdPC); }},
    {"CODIGO_PRODUTO", Tipo::Texto, Tipo::Texto, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.codigoProduto); }},
    {"TARA_CAIXA", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.taraCaixa); }},
    {"TARA_EMBALAGEM", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.taraEmbalagem); }},
    {"PESO_BRUTO", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.pesoBruto); }},
    {"PESO_LIQUIDO", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.pesoLiquido); }},
    {"SEQUENCIAL_PRODUTO", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.sequencialProduto); }},
    {"CODIGO_EMPRESA", Tipo::Numero, Tipo::Numero, Interna::Todas, empresa},
    {"EMPRESA", Tipo::Numero, Tipo::Numero, Interna::NaoInterna, empresa},
    {"CLIENTE", Tipo::Numero, Tipo::Numero, Interna::Todas, [](const Contexto& c) { return c.e.codigoCliente; }},
    {"CODIGO_FABRICA", Tipo::Texto, Tipo::Texto, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.codigoFabricaCodBar); }},
    {"PRODUTO_SIMILAR", Tipo::Texto, Tipo::Texto, Interna::Todas,
     [](const Contexto& c) { return c.e.codigoProdutoSimilar; }},
    {"SEQUENCIAL_PRODUTO_SIMILAR", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return c.e.sequencialProdutoSimilar; }},
    {"ID_CARCACA_PESAGEM", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto& c) { return c.e.idCarcacaPesagem; }},
    {"CRACHA", Tipo::Texto, Tipo::Texto, Interna::Todas, [](const Contexto& c) { return QVariant(c.e.cracha); }},
    {"DATA_ABATE", Tipo::DataHora, Tipo::DataHora, Interna::Todas, [](const Contexto& c) { return c.e.dataAbate; }},
    {"EMPRESA_CONECTADA", Tipo::Numero, Tipo::Numero, Interna::Todas,
     [](const Contexto&) { return vorna::shell::EmpresaAtual(); }},
    {"ID_PALLET", Tipo::Numero, Tipo::Numero, Interna::Todas, [](const Contexto& c) { return c.e.idPallet; }},
    {"ID_GANCHEIRA", Tipo::Numero, Tipo::Numero, Interna::Todas, [](const Contexto& c) { return c.e.idGancheira; }},
    {"BANDA", Tipo::Inteiro, Tipo::Inteiro, Interna::Todas, [](const Contexto& c) { return QVariant(c.e.banda); }},
    {"RASTREABILIDADE", Tipo::Texto, 0, Interna::Todas,
     [](const Contexto& c) { return QVariant(c.e.rastreabilidade); }},
    {"ID_TABELA_PCP", Tipo::Numero, 0, Interna::Todas, [](const Contexto& c) { return c.e.idTabelaPcp; }},
    {"ID_ITEM_TABELA_PCP", Tipo::Numero, 0, Interna::Todas, [](const Contexto& c) { return c.e.idItemTabelaPcp; }},
    {"REPRESENTANTE", Tipo::Inteiro, 0, Interna::SoInterna,
     [](const Contexto& c) { return QVariant(c.quantidadeEtiquetasInternas); }},
    {"QUANTIDADE_ETIQUETAS", Tipo::Inteiro, 0, Interna::SoInterna,
     [](const Contexto& c) { return QVariant(c.quantidadeEtiquetasInternas); }},
    {"EMPRESA", Tipo::Texto, 0, Interna::SoInterna, [](const Contexto& c) { return QVariant(c.e.codigoProduto); }},
    {"CODIGO_BARRA", Tipo::Texto, 0, Interna::SoInterna,
     [](const Contexto& c) { return QVariant(c.e.codigoBarrasEtiquetaInterna); }},
};

// Case-insensitive, so a layout declaring "numero_caixa" still receives NUMERO_CAIXA.
bool declarado(const QStringList& declarados, const char* nome)
{
    return declarados.contains(QLatin1String(nome), Qt::CaseInsensitive);
}

// Catalogue names whose numbers are keys of plant tables.
bool ehChave(const QString& nome)
{
    static const QStringList chaves{
        QStringLiteral("ID_LOTE_ENTRADA"),
        QStringLiteral("ID_IDIOMA"),
        QStringLiteral("NUMERO_LOTE"),
        QStringLiteral("SEQUENCIAL_PRODUTO"),
        QStringLiteral("CODIGO_EMPRESA"),
        QStringLiteral("EMPRESA"),
        QStringLiteral("CLIENTE"),
        QStringLiteral("SEQUENCIAL_PRODUTO_SIMILAR"),
        QStringLiteral("ID_CARCACA_PESAGEM"),
        QStringLiteral("EMPRESA_CONECTADA"),
        QStringLiteral("ID_PALLET"),
        QStringLiteral("ID_GANCHEIRA"),
        QStringLiteral("ID_TABELA_PCP"),
        QStringLiteral("ID_ITEM_TABELA_PCP"),
    };
    return chaves.contains(nome, Qt::CaseInsensitive);
}

// Maps a TipoDados code to the database field type, and throws on any other code; Preenche skips
// entries whose codigoCampos is 0, so it never passes that code here.
vorna::db::FieldType tipoCampo(int tipoDados)
{
    using vorna::db::FieldType;
    switch (tipoDados) {
    case Tipo::Texto:
        return FieldType::String;
    case Tipo::Inteiro:
        return FieldType::Integer;
    case Tipo::Numero:
        return FieldType::Float;
    case Tipo::Data:
        return FieldType::Date;
    case Tipo::DataHora:
        return FieldType::DateTime;
    default:
        throw std::invalid_argument("unknown data type code");
    }
}

} // namespace

void CatalogoParametros::Monta(TParametrosEtiquetaList& lista, const TEtiqueta& etiqueta, const QStringList& declarados,
                               int quantidadeEtiquetasInternas)
{
    // A label without an additional-parameters dataset gets only the catalogue entries.
    Monta(lista, etiqueta, declarados, quantidadeEtiquetasInternas,
          etiqueta.Q_ParametrosAdicionais ? LeAdicionais(*etiqueta.Q_ParametrosAdicionais) : Adicionais());
}

CatalogoParametros::Adicionais CatalogoParametros::LeAdicionais(vorna::db::Dataset& adicionais)
{
    Adicionais lidos;
    // An inactive dataset yields no additional parameters instead of an error.
    if (!adicionais.isActive())
        return lidos;
    // Walks the dataset from its first row, which leaves its cursor at the end.
    for (adicionais.first(); !adicionais.eof(); adicionais.next()) {
        const auto& valor = adicionais.fieldByName(QStringLiteral("valor"));
        // Each row gives a (parameter, valor) pair; a null valor stays a null QVariant, and any
        // other value is taken as its string.
        lidos.append({adicionais.fieldByName(QStringLiteral("parametro")).asString(),
                      valor.isNull() ? QVariant() : QVariant(valor.asString())});
    }
    return lidos;
}

void CatalogoParametros::Monta(TParametrosEtiquetaList& lista, const TEtiqueta& etiqueta, const QStringList& declarados,
                               int quantidadeEtiquetasInternas, const Adicionais& adicionais)
{
    const Contexto contexto{etiqueta, quantidadeEtiquetasInternas};
    // Entries are added in kCatalogo order. There are two EMPRESA entries: an internal label gets
    // only the text one, any other label only the numeric one, so the list holds EMPRESA once.
    for (const Entrada& entrada : kCatalogo) {
        // For example, CODIGO_BARRA is added only when the label is internal, and EMPRESA with the
        // numeric type only when it is not.
        if (entrada.interna == Interna::SoInterna && !etiqueta.etiquetaInterna)
            continue;
        if (entrada.interna == Interna::NaoInterna && etiqueta.etiquetaInterna)
            continue;
        // Names the layout does not declare are left out; the additional parameters below are not
        // filtered this way.
        if (!declarado(declarados, entrada.nome))
            continue;
        // Adds with codigo, so entries whose codigoCampos is 0, such as RASTREABILIDADE, can still
        // appear here.
        lista.Add(QString::fromLatin1(entrada.nome), entrada.valor(contexto), entrada.codigo);
    }
    // The additional parameters come after the catalogue, so a catalogue
    // entry of the same name is always found first.
    for (const auto& [nome, valor] : adicionais)
        lista.Add(nome, valor, Tipo::Texto);
}

void CatalogoParametros::Preenche(vorna::db::ParamList& parametros, const TEtiqueta& etiqueta)
{
    // The count is zero because every entry that reads it has codigoCampos 0 and is skipped below.
    const Contexto contexto{etiqueta, 0};
    // A parameter that matches no usable entry keeps whatever value it had.
    for (int i = 0; i < parametros.count(); ++i) {
        auto& parametro = parametros.at(i);
        for (const Entrada& entrada : kCatalogo) {
            // The Interna flag is not checked here, so for EMPRESA the numeric entry is the one
            // used, whether or not the label is internal.
            if (entrada.codigoCampos == 0 ||
                parametro.name().compare(QLatin1String(entrada.nome), Qt::CaseInsensitive) != 0)
                continue;
            QVariant valor = entrada.valor(contexto);
            // A line without a company falls back to the job's company.
            if (entrada.valor == empresa && valor.toString().trimmed().isEmpty())
                valor = etiqueta.codigoEmpresa;
            // Binds with codigoCampos, so DATA_VALIDADE, which Monta adds as DataHora, is bound
            // here as a Date.
            Vincula(parametro, valor, entrada.codigoCampos);
            // Only the first matching entry is bound.
            break;
        }
    }
}

QStringList CatalogoParametros::NomesDeclarados(const QString& sql)
{
    vorna::db::Query query;
    // The names come from the query object's parameter list once the SQL is set; the query is
    // never opened.
    query.setSql(sql);
    QStringList nomes;
    auto& parametros = query.params();
    for (int i = 0; i < parametros.count(); ++i)
        nomes << parametros.at(i).name();
    return nomes;
}

void CatalogoParametros::Vincula(vorna::db::Param& parametro, const QVariant& valor, int tipoDados)
{
    const auto tipo = tipoCampo(tipoDados);
    // Null or invalid values skip the check.
    if (valor.isValid() && !valor.isNull()) {
        bool ok = true;
        switch (tipo) {
        case vorna::db::FieldType::Integer:
        case vorna::db::FieldType::Float:
            // A numeric string is trimmed before parsing, so " 12.5 " passes while "12a" throws;
            // only ok is kept, not the parsed number.
            if (valor.typeId() == QMetaType::QString)
                valor.toString().trimmed().toDouble(&ok);
            else
                ok = valor.canConvert<double>();
            break;
        case vorna::db::FieldType::Date:
        case vorna::db::FieldType::DateTime:
            // A date type accepts any value that converts to a valid date-time or to a valid date.
            ok = valor.toDateTime().isValid() || valor.toDate().isValid();
            break;
        // Text needs no check.
        default:
            break;
        }
        // On a failed check the parameter is left unchanged and the caller gets the exception.
        if (!ok)
            throw std::invalid_argument("value does not convert");
    }
    parametro.setTypedValue(valor, tipo);
    // A non-null Float whose name is a plant-table key (ehChave) is then replaced by keyValue of
    // its value; an Integer, such as BANDA, is not.
    if (tipo == vorna::db::FieldType::Float && !parametro.isNull() && ehChave(parametro.name()))
        parametro.setValue(vorna::db::keyValue(parametro.value()));
}

} // namespace vorna::labels
