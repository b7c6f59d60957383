/*
 * Edits one input-accounting row of a line: a family, a group within that family and a debit
 * account. Leaving a code box looks the code up and fills its description, or refuses and clears
 * it; a search writes the picked code and then runs the same exit check. Before each post
 * verificaInsumo requires group, family and debit account and that the group is active in its
 * family. New rows take a sequence key and the line's ID from linha.
 */
#include "lines/TF_LinhaProducaoDetalheInsumos.h"

#include "lines/MensagensLinha.h"
#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBEdit.h"
#include "shell/core/U_VORNA.h"

#include <QFormLayout>
#include <QToolButton>

namespace vorna::lines {

TF_LinhaProducaoDetalheInsumos::TF_LinhaProducaoDetalheInsumos(db::DataSource* DS_Insumos, QWidget* parent)
    : SubformularioLinha(DS_Insumos, parent)
{
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheInsumos"));
    resize(560, 200);
    // Saved with the line, in the line's transaction.
    AplicaAoGravar = false;
    auto* form = new QFormLayout(clientArea());
    // Each PainelCodigo pairs a code edit, a description and a search button; the Conta panel
    // edits CONTA, while saiConta stores the looked-up code in CODIGO_CONTA_DEBITO.
    Familia = PainelCodigo::cria(clientArea(), m_fonte, c("CODIGO_FAMILIA"), c("DESCRICAO_FAMILIA"));
    form->addRow(tr("Família"), Familia.painel);
    Grupo = PainelCodigo::cria(clientArea(), m_fonte, c("CODIGO_GRUPO"), c("DESCRICAO_GRUPO"));
    form->addRow(tr("Grupo"), Grupo.painel);
    Conta = PainelCodigo::cria(clientArea(), m_fonte, c("CONTA"), c("DESCRICAO_CONTA"));
    form->addRow(tr("Conta Débito"), Conta.painel);

    db::Dataset* insumos = m_fonte->dataSet();
    insumos->afterInsert = [this](db::Dataset& d) {
        d.fieldByName(c("ID_LINHA_PRODUCAO_CONTABIL"))
            .setValue(shell::ProximoSequencial(c("vorna_pcp.sq_linha_producao_contabil")));
        // linha must hold ID_LINHA_PRODUCAO before a row is inserted, and CODIGO_EMPRESA before an
        // account is checked or searched.
        d.fieldByName(c("ID_LINHA_PRODUCAO")).setValue(linha.value(c("ID_LINHA_PRODUCAO")));
    };
    insumos->beforePost = [this](db::Dataset& d) { verificaInsumo(d); };
    setExitHandler(Familia.codigo, [this] { saiFamilia(); });
    setExitHandler(Grupo.codigo, [this] { saiGrupo(); });
    setExitHandler(Conta.codigo, [this] { saiConta(); });
    connect(Familia.botao, &QToolButton::clicked, this, ui::guarded([this] { pesquisa(0); }));
    connect(Grupo.botao, &QToolButton::clicked, this, ui::guarded([this] { pesquisa(1); }));
    connect(Conta.botao, &QToolButton::clicked, this, ui::guarded([this] { pesquisa(2); }));
    FirstTabField = Familia.codigo;
    TF_LinhaProducaoDetalheInsumos::retranslateUi();
}

void TF_LinhaProducaoDetalheInsumos::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Linha Produção Insumos"));
}

// Never returns: after the message and focus it throws db::Abort, so the caller stops at the first
// failure.
void TF_LinhaProducaoDetalheInsumos::falha(const QString& mensagem, QWidget* foco)
{
    MensagensLinha::mostra(this, TipoMensagem::Erro, mensagem);
    if (foco)
        foco->setFocus();
    throw db::Abort();
}

void TF_LinhaProducaoDetalheInsumos::verificaInsumo(db::Dataset& d)
{
    // Group is checked before family, so with both empty the group message is the one shown.
    if (vazio(d.fieldByName(c("CODIGO_GRUPO")).value()))
        falha(tr("É obrigatório informar o grupo! Por favor verifique!"), Grupo.codigo);
    if (vazio(d.fieldByName(c("CODIGO_FAMILIA")).value()))
        falha(tr("É obrigatório informar a família! Por favor verifique!"), Familia.codigo);
    if (vazio(d.fieldByName(c("CODIGO_CONTA_DEBITO")).value()))
        falha(tr("É obrigatório informar a conta contábil de débito! Por favor verifique!"), Conta.codigo);
    // Codes are compared as trimmed text against the cast columns, and a NULL ativo counts as
    // active; an inactive or mismatched group puts focus on the family box.
    const bool ativo = db::existe(bancoDe(d),
                                  QStringLiteral("SELECT 1 FROM vorna_mat.grupo g WHERE CAST(g.codigo_grupo AS text) = "
                                                 ":grupo AND CAST(g.codigo_familia AS text) = :familia"
                                                 " AND coalesce(g.ativo, 1) <> 0"),
                                  {{c("grupo"), d.fieldByName(c("CODIGO_GRUPO")).asString().trimmed()},
                                   {c("familia"), d.fieldByName(c("CODIGO_FAMILIA")).asString().trimmed()}});
    if (!ativo)
        falha(tr("Atenção! O grupo informado não está ativo! Por favor verifique!"), Familia.codigo);
}

void TF_LinhaProducaoDetalheInsumos::saiFamilia()
{
    if (!editando())
        return;
    const QString codigo = codigoDigitado(Familia.codigo);
    // An empty code clears the description and is accepted here; the required check happens only
    // at post.
    if (codigo.isEmpty()) {
        MainTable->fieldByName(c("DESCRICAO_FAMILIA")).clear();
        return;
    }
    const QVariant nome = db::valor(MainTable->databaseName(),
                                    QStringLiteral("SELECT nome FROM vorna_mat.familia WHERE CAST(codigo_familia AS "
                                                   "text) = :familia"),
                                    {{c("familia"), codigo}});
    // A null result counts as not registered; recusaCodigo receives the description column along
    // with the message.
    if (nome.isNull()) {
        recusaCodigo(Familia.codigo, {c("DESCRICAO_FAMILIA")}, TipoMensagem::Erro, tr("Família não está cadastrada."));
        return;
    }
    MainTable->fieldByName(c("DESCRICAO_FAMILIA")).setValue(nome);
}

void TF_LinhaProducaoDetalheInsumos::saiGrupo()
{
    if (!editando())
        return;
    const QString codigo = codigoDigitado(Grupo.codigo);
    if (codigo.isEmpty()) {
        MainTable->fieldByName(c("DESCRICAO_GRUPO")).clear();
        return;
    }
    const QVariant descricao =
        db::valor(MainTable->databaseName(),
                  QStringLiteral("SELECT descricao FROM vorna_mat.grupo WHERE CAST(codigo_grupo AS text) = :grupo"
                                 " AND CAST(codigo_familia AS text) = :familia AND coalesce(ativo, 1) <> 0"),
                  {{c("grupo"), codigo}, {c("familia"), MainTable->fieldByName(c("CODIGO_FAMILIA")).asString()}});
    if (descricao.isNull()) {
        recusaCodigo(Grupo.codigo, {c("DESCRICAO_GRUPO")}, TipoMensagem::Erro,
                     tr("Grupo não está cadastrado ou não está ativo."));
        return;
    }
    MainTable->fieldByName(c("DESCRICAO_GRUPO")).setValue(descricao);
}

void TF_LinhaProducaoDetalheInsumos::saiConta()
{
    if (!editando())
        return;
    const QString conta = codigoDigitado(Conta.codigo);
    // Both code and description columns are cleared, since CODIGO_CONTA_DEBITO is filled from the
    // lookup, not typed.
    if (conta.isEmpty()) {
        MainTable->fieldByName(c("CODIGO_CONTA_DEBITO")).clear();
        MainTable->fieldByName(c("DESCRICAO_CONTA")).clear();
        return;
    }
    db::Query q(MainTable->databaseName());
    q.setSql(SqlLinhaProducao::contaAtiva());
    q.paramByName(c("codigo")).setValue(conta);
    // The account must be active for the line's company; field 0 of the query becomes the debit
    // code and field 1 the description.
    q.paramByName(c("empresa")).setValue(linha.value(c("CODIGO_EMPRESA")).toLongLong());
    q.open();
    if (q.isEmpty()) {
        recusaCodigo(Conta.codigo, {c("CODIGO_CONTA_DEBITO"), c("DESCRICAO_CONTA")}, TipoMensagem::Erro,
                     tr("Conta Contabil não está ativa ou não está cadastrada."));
        return;
    }
    MainTable->fieldByName(c("CODIGO_CONTA_DEBITO")).setValue(q.field(0).value());
    MainTable->fieldByName(c("DESCRICAO_CONTA")).setValue(q.field(1).value());
}

void TF_LinhaProducaoDetalheInsumos::pesquisa(int qual)
{
    if (!editando())
        return;
    // empresa is read for every search but used only by the account search.
    const qint64 empresa = linha.value(c("CODIGO_EMPRESA")).toLongLong();
    QVariant escolhido;
    if (qual == 0) {
        escolhido =
            pesquisaGlobal(QStringLiteral("SELECT codigo_familia \"Código\", nome \"Nome\" FROM vorna_mat.familia"
                                          " ORDER BY codigo_familia, nome"));
    } else if (qual == 1) {
        // Only active groups of the row's family that this line does not already have stored are
        // offered.
        escolhido = pesquisaGlobal(
            QStringLiteral("SELECT g.codigo_grupo \"Código\", g.descricao \"Descrição\" FROM vorna_mat.grupo g"
                           " WHERE CAST(g.codigo_familia AS text) = :familia AND coalesce(g.ativo, 1) <> 0"
                           " AND NOT EXISTS (SELECT 1 FROM vorna_pcp.linha_producao_contabil lc"
                           " WHERE lc.id_linha_producao = :linha AND lc.codigo_familia = g.codigo_familia"
                           " AND lc.codigo_grupo = g.codigo_grupo) ORDER BY g.descricao"),
            {{c("familia"), MainTable->fieldByName(c("CODIGO_FAMILIA")).asString().trimmed()},
             {c("linha"), linha.value(c("ID_LINHA_PRODUCAO")).toLongLong()}});
    } else {
        escolhido = pesquisaGlobal(SqlLinhaProducao::pesquisaContas(), {{c("empresa"), empresa}});
    }
    // A cancelled search changes nothing.
    if (escolhido.isNull())
        return;
    static const char* colunas[] = {"CODIGO_FAMILIA", "CODIGO_GRUPO", "CONTA"};
    // The index picks the column: qual 1 writes CODIGO_GRUPO and then runs saiGrupo, so a pick is
    // checked and described exactly like a typed code.
    MainTable->fieldByName(c(colunas[qual])).setValue(escolhido);
    if (qual == 0)
        saiFamilia();
    else if (qual == 1)
        saiGrupo();
    else
        saiConta();
}

} // namespace vorna::lines
