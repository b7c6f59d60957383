#include "labels/ImpressaoZPL.h"

#include "labels/CatalogoParametros.h"
#include "labels/ErroEtiqueta.h"
#include "labels/RotinasEtiqueta.h"
#include "labels/SaidaImpressora.h"
#include "labels/TParametrosEtiquetaList.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

#include <QLocale>

#include <stdexcept>

namespace vorna::labels {

using vorna::db::Query;

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

QString campoVazio(const char* resolucao, const QString& id)
{
    return QStringLiteral("O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.")
        .arg(QLatin1String(resolucao), id);
}

} // namespace

ImpressaoZPL::ImpressaoZPL(SaidaImpressora& saida, RotinasEtiqueta& rotinas)
    : m_saida(saida), m_rotinas(rotinas)
{
}

QString ImpressaoZPL::resolucaoDaEstacao()
{
    Query q(kDataBase);
    q.sql() << QStringLiteral(" select B.RESOLUCAO_IMPRESSORA_ZEBRA ")
            << QStringLiteral("   from vorna_pcp.parametro_balanca b ")
            << QStringLiteral("  where b.codigo_empresa = :codigo_empresa ")
            << QStringLiteral("    and b.estacao = :estacao ");
    const QVariant empresa = m_rotinas.EmpresaAtual();
    auto& codigoEmpresa = q.paramByName(QStringLiteral("codigo_empresa"));
    if (empresa.isNull())
        codigoEmpresa.clear();
    else
        codigoEmpresa.setAsInteger(empresa.toLongLong());
    q.paramByName(QStringLiteral("estacao")).setAsString(m_rotinas.NomeEstacao());
    q.open();
    if (q.isEmpty())
        return QStringLiteral("1");
    return q.field(0).asString();
}

bool ImpressaoZPL::ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta,
                                      const QString& sqlFixa, const QString& resolucao, double idLayout)
{
    const QString id = vorna::db::floatToText(idLayout);
    const QString codigo = resolucao.isEmpty() ? resolucaoDaEstacao() : resolucao;

    Query layout(kDataBase);
    layout.sql() << QStringLiteral("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi ")
                 << QStringLiteral("  FROM VORNA_VEN.LAYOUT_EXP L ")
                 << QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP ")
                 << QStringLiteral("   AND L.NOVO_LAYOUT = 1 ");
    layout.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setValue(vorna::db::keyValue(idLayout));
    layout.open();
    if (layout.isEmpty())
        throw ErroEtiqueta(QStringLiteral("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));

    const QString sqlLayout = layout.fieldByName(QStringLiteral("SQL")).asString();
    if (sqlLayout.trimmed().isEmpty())
        throw ErroEtiqueta(
            QStringLiteral("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    const QString zpl203 = layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA")).asString();
    const QString zpl300 = layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA_300dpi")).asString();
    const QString zpl600 = layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA_600dpi")).asString();
    if (codigo == QLatin1String("1") && zpl203.trimmed().isEmpty())
        throw ErroEtiqueta(campoVazio("203", id));
    if (codigo == QLatin1String("2") && zpl300.trimmed().isEmpty())
        throw ErroEtiqueta(campoVazio("300", id));
    if (codigo == QLatin1String("3") && zpl600.trimmed().isEmpty())
        throw ErroEtiqueta(campoVazio("600", id));

    const QString modelo = codigo == QLatin1String("1")   ? zpl203
                           : codigo == QLatin1String("2") ? zpl300
                           : codigo == QLatin1String("3") ? zpl600
                                                          : QString();

    Query dados(kDataBase);
    dados.setSql(sqlFixa.isEmpty() ? sqlLayout : sqlFixa);
    auto& params = dados.params();
    const QLocale locale;
    for (int i = 0; i < params.count(); ++i) {
        auto& param = params.at(i);
        const PParametrosEtiqueta entrada = parametros.GetParam(locale.toUpper(param.name()));
        if (!entrada)
            throw ErroEtiqueta(
                QStringLiteral("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                    .arg(param.name(), id));
    }
    for (int i = 0; i < params.count(); ++i) {
        auto& param = params.at(i);
        const PParametrosEtiqueta entrada = parametros.GetParam(locale.toUpper(param.name()));
        try {
            CatalogoParametros::Vincula(param, entrada->valor, entrada->tipoDados);
        } catch (const std::invalid_argument&) {
            throw ErroEtiqueta(QStringLiteral("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                                   .arg(param.name(), entrada->valor.toString())
                                   .arg(entrada->tipoDados));
        }
    }

    dados.open();
    for (dados.first(); !dados.eof(); dados.next()) {
        m_saida.EnviaTextoPorta(Preenche(modelo, dados, m_rotinas), porta);
        m_rotinas.SetarDataUtilizacaoLayout(kDataBase, static_cast<qint64>(idLayout));
    }
    return true;
}

QString ImpressaoZPL::Preenche(const QString& modelo, const vorna::db::Dataset& dados, RotinasEtiqueta& rotinas)
{
    QString texto = modelo;
    for (const auto* campo : dados.fields()) {
        const QString marca = QStringLiteral("<<") + campo->fieldName() + QStringLiteral(">>");
        if (texto.contains(marca, Qt::CaseSensitive))
            texto.replace(marca, campo->asString(), Qt::CaseInsensitive);
        const QString marcaUnicode = QStringLiteral("<<UNICODE ") + campo->fieldName() + QStringLiteral(">>");
        if (texto.contains(marcaUnicode, Qt::CaseSensitive))
            texto.replace(marcaUnicode, rotinas.HexParaTexto(campo->asString()), Qt::CaseInsensitive);
    }
    return texto;
}

} // namespace vorna::labels
