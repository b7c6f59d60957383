/*
 * Reads a label layout row and builds one-label print jobs for product pre-labels and quantity
 * labels from a shared base, and renders a product pre-label into its print job without keeping
 * its row. The base turns on testeira printing and turns off every validation, lot, shelf and
 * spool option, so the two job builders differ only in which numbers go into the pieces and
 * box-number fields. previaProduto opens a transaction on the main session, writes a real
 * pre-label row, fills the job with it and rolls the transaction back.
 */
#include "prelabels/core/EtiquetasPreEtiqueta.h"

#include "labels/CatalogoParametros.h"
#include "labels/ImpressaoZPL.h"
#include "labels/TParametrosEtiquetaList.h"
#include "platform/db/MainDatabase.h"
#include "platform/db/OneShot.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/RegrasPreEtiqueta.h"

namespace vorna::prelabels {

LayoutPreEtiqueta leLayout(double idLayoutExp)
{
    LayoutPreEtiqueta layout;
    layout.id = idLayoutExp;
    db::Query q;
    q.setSql(ConsultasPreEtiqueta::layout());
    q.paramByName(QStringLiteral("id_layout_exp")).setValue(db::keyValue(idLayoutExp));
    q.open();
    // With no layout row, idIdioma stays null and ativo stays false, but id still holds the
    // requested value.
    if (!q.isEmpty()) {
        layout.idIdioma = q.fieldByName(QStringLiteral("id_idioma")).value();
        layout.ativo = q.fieldByName(QStringLiteral("ativo")).asInteger() != 0;
    }
    return layout;
}

namespace EtiquetasPreEtiqueta {

namespace {

labels::TEtiqueta base(const LayoutPreEtiqueta& layout, const QString& porta, const QVariant& empresa)
{
    labels::TEtiqueta e;
    e.imprimeTesteira = true;
    e.geraLoteEntrada = false;
    e.validaTesteira = false;
    e.atualizaPrateleira = false;
    e.usaSpoolImpressora = false;
    e.validaPeso = false;
    e.validaPcPrdRastreabilidade = false;
    e.atualizaLoteAbate = 0;
    e.sqlFixaImpressao.clear();
    // The port is trimmed so that a stray space in the register does not name another port;
    // FilaEtiquetas trims again when it keys its held connections.
    e.portaImpressora = porta.trimmed();
    e.idLayoutImpressao = layout.id;
    e.idIdioma = layout.idIdioma;
    e.codigoEmpresa = empresa;
    e.qtdEtiquetas = 1;
    return e;
}

} // namespace

labels::TEtiqueta produto(const LayoutPreEtiqueta& layout, const QString& porta, const QVariant& empresa,
                          qint64 idPreEtiqueta, int pecas)
{
    labels::TEtiqueta e = base(layout, porta, empresa);
    // For example, pre-label id 1234 with 12 pieces per box gives numeroCaixa "1234" and qtdPC 12;
    // outside pieces mode the caller passes 0.
    e.qtdPC = pecas;
    e.numeroCaixa = QString::number(idPreEtiqueta);
    return e;
}

labels::TEtiqueta quantidade(const LayoutPreEtiqueta& layout, const QString& porta, const QVariant& empresa,
                             int numeroPecas, int gerar)
{
    labels::TEtiqueta e = base(layout, porta, empresa);
    // The fields are filled the other way round from produto: 10 pieces with 5 labels to make
    // gives numeroCaixa "10" and qtdPC 5.
    e.qtdPC = gerar;
    e.numeroCaixa = QString::number(numeroPecas);
    return e;
}

Previa previaProduto(const LayoutPreEtiqueta& layout, const QVariant& empresa, const DadosPreEtiqueta& dados)
{
    // The layout's SQL text is read first, outside the transaction, so that Monta fills only the
    // parameter names the layout declares.
    const QString sqlLayout =
        db::valor(QString::fromLatin1(db::kMainDatabase),
                  QStringLiteral("SELECT sql FROM vorna_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"),
                  {{QStringLiteral("id_layout_exp"), db::keyValue(layout.id)}})
            .toString();
    Previa previa;
    db::Transaction transacao(db::Session::byName(QString::fromLatin1(db::kMainDatabase)));
    // The row is written after the transaction has begun on the main session, so the rollback
    // below undoes it; a null pecas counts as 0 pieces through contagem.
    const PreEtiqueta nova = gerarEtiqueta(dados);
    // No port is given because nothing is sent to a printer here.
    const labels::TEtiqueta etiqueta = produto(layout, QString(), empresa, nova.id, contagem(dados.pecas));
    labels::TParametrosEtiquetaList parametros;
    labels::CatalogoParametros::Monta(parametros, etiqueta, labels::CatalogoParametros::NomesDeclarados(sqlLayout), 0);
    labels::ImpressaoZPL zpl(previa.job);
    zpl.ImprimeEtiquetaZPL(parametros, QString(), QString(), QString(), layout.id);
    previa.resolucao = zpl.envio().resolucao;
    // The rollback happens only after the job and its resolution have been taken, since filling
    // the parameters needs the row to exist.
    transacao.rollback();
    return previa;
}

} // namespace EtiquetasPreEtiqueta
} // namespace vorna::prelabels
