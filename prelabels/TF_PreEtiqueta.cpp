/*
 * Builds the pre-label register form. It has a production-line lookup fed by Q_Empresa, an
 * editable printer-port combo, and a grouped grid showing MainTable's per-product balance for the
 * chosen line. On show, it opens a second database session for the label queue when it can,
 * reloads the lines, selects the first line and loads its balance. Choosing a line in the combo
 * moves Q_Empresa and reloads the balance. The product and quantity child forms read the line and
 * port through campoLinha and porta and push labels into m_fila, which closing and destruction
 * wait on.
 */
#include "prelabels/TF_PreEtiqueta.h"

#include "forms/GradeAgrupada.h"
#include "forms/ToolBarPanel.h"
#include "labels/ArquivoPorta.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "prelabels/TF_PreEtiquetaProduto.h"
#include "prelabels/TF_PreEtiquetaQuantidade.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/FilaEtiquetas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <exception>

namespace vorna::prelabels {

TF_PreEtiqueta::TF_PreEtiqueta(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("TF_PreEtiqueta"));
    // The queue gets a database of its own only later, in abreSessaoEtiquetas, and only when the
    // separate session opens.
    m_fila = new FilaEtiquetas(FilaEtiquetas::kMaximoVivas, {}, this);
    Q_Empresa.setName(QStringLiteral("Q_Empresa"));
    Q_Empresa.setSql(ConsultasPreEtiqueta::linhas());
    DS_Empresa = new db::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->setDataSet(&Q_Empresa);
    MainTable.setSql(ConsultasPreEtiqueta::saldo());

    mostraBotao(B_Novo, false);
    mostraBotao(B_Altera, false);
    mostraBotao(B_Exclui, false);
    mostraBotao(B_Print, false);
    // Only the main search button stays visible among these; retranslateUi labels it "Etiqueta
    // Produto" and turns B_Filtro into "Etiqueta Quantidade".
    mostraBotao(B_Pesquisa_Principal, true);

    auto* area = new QVBoxLayout(clientArea());
    auto* topo = new QHBoxLayout();
    auto* rotuloLinha = new QLabel(clientArea());
    rotuloLinha->setObjectName(QStringLiteral("Label1"));
    DBLookupComboBox1 = new ui::DBLookupComboBox(clientArea());
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setMinimumWidth(260);
    rotuloLinha->setBuddy(DBLookupComboBox1);
    auto* rotuloPorta = new QLabel(clientArea());
    rotuloPorta->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = new QComboBox(clientArea());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // The list offers common port names, but the combo is editable, so porta() takes any typed
    // text, trimmed.
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    // No port is preselected. FormShow fills in the saved port when the port file exists, and
    // confereAbertura refuses to open a label form while the port is empty.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(160);
    rotuloPorta->setBuddy(ComboBox1);
    topo->addWidget(rotuloLinha);
    topo->addWidget(DBLookupComboBox1);
    topo->addSpacing(16);
    topo->addWidget(rotuloPorta);
    topo->addWidget(ComboBox1);
    topo->addStretch();
    area->addLayout(topo);
    cxGrid1 = new forms::GradeAgrupada(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The balance cannot be edited in the grid; rotulaSaldo also marks every field read-only after
    // each open.
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setDataSource(DS_MainTable);
    cxGrid1->setCampoGrupo(QStringLiteral("DESC_FAMILIA"));
    cxGrid1->setCamposOcultos({QStringLiteral("ID_FAMILIA")});
    area->addWidget(cxGrid1);
    Grid = cxGrid1;

    F_PreEtiquetaProduto = new TF_PreEtiquetaProduto(*this);
    F_PreEtiquetaQuantidade = new TF_PreEtiquetaQuantidade(*this);

    connect(B_Pesquisa_Principal, &QToolButton::clicked, this, ui::guarded([this] { B_Pesquisa_PrincipalClick(); }));
    connect(DBLookupComboBox1, &QComboBox::activated, this, ui::guarded([this](int indice) {
                // The combo's row index is zero-based and recNo is one-based, so row 0 is record
                // 1. The handler moves Q_Empresa by position before reacting to the new line.
                Q_Empresa.setRecNo(indice + 1);
                DBLookupComboBox1CloseUp();
            }));
    // When the line query reopens or moves, the combo follows its current record, or shows nothing
    // without a line. The blocker keeps setCurrentIndex from emitting the combo's own signals.
    connect(DS_Empresa, &db::DataSource::dataChanged, this, [this] {
        const QSignalBlocker calado(DBLookupComboBox1);
        DBLookupComboBox1->setCurrentIndex(temLinha() ? Q_Empresa.recNo() - 1 : -1);
    });
    // Each reopen of the balance gets its captions and read-only flags again through rotulaSaldo.
    MainTable.afterOpen = [this](db::Dataset&) { rotulaSaldo(); };

    resize(1000, 620);
    setWindowState(windowState() | Qt::WindowMaximized);
    TF_PreEtiqueta::retranslateUi();
}

TF_PreEtiqueta::~TF_PreEtiqueta()
{
    // Labels handed over go out before the forms whose rows they print go.
    m_fila->aguardaTermino();
    // The child forms read this form's line list: they go first.
    delete F_PreEtiquetaProduto;
    delete F_PreEtiquetaQuantidade;
}

void TF_PreEtiqueta::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Pré Etiqueta"));
    B_Pesquisa_Principal->setText(tr("Etiqueta Produto"));
    B_Filtro->setText(tr("Etiqueta Quantidade"));
    B_Filtro->setToolTip(QString());
    // The speed buttons are sized for one word; these two carry two.
    for (QToolButton* b : {B_Pesquisa_Principal, B_Filtro})
        b->setFixedWidth(std::max(70, b->fontMetrics().horizontalAdvance(b->text()) + 20));
    // findChild depends on the object names given in the constructor; renaming Label1 or Label2
    // there makes this return null.
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(tr("Linha Produção"));
    findChild<QLabel*>(QStringLiteral("Label2"))->setText(tr("Porta"));
    // When called from the constructor, before MainTable opens, rotulaSaldo returns early; later
    // calls relabel an open balance after a language change.
    rotulaSaldo();
}

void TF_PreEtiqueta::rotulaSaldo()
{
    if (!MainTable.isActive())
        return;
    const struct {
        const char* campo;
        QString rotulo;
    } colunas[] = {{"DESC_FAMILIA", tr("Família")},      {"CODIGO_PRODUTO", tr("Produto")},
                   {"DESC_PRODUTO", tr("Descrição")},    {"SOBRAS", tr("Sobra")},
                   {"GERADAS_HOJE", tr("Geradas Hoje")}, {"TOTAL", tr("Total")},
                   {"CONSUMIDAS", tr("Consumidas")},     {"SALDO", tr("Saldo")}};
    // fieldByName is called for each listed column, so the balance query must deliver every one of
    // these names.
    for (const auto& c : colunas)
        MainTable.fieldByName(QString::fromLatin1(c.campo)).setDisplayLabel(c.rotulo);
    for (db::Field* f : MainTable.fields())
        f->setReadOnly(true);
    // The grid's model is told that all headers changed, so the new display labels show without
    // reopening.
    if (QAbstractItemModel* modelo = cxGrid1->model(); modelo && modelo->columnCount() > 0)
        emit modelo->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
}

void TF_PreEtiqueta::abreSessaoEtiquetas()
{
    const db::Session& principal = db::Session::byName(MainTable.databaseName());
    // The second session is made once per form, and only when the main session has parameters to
    // copy; otherwise the queue keeps the database it was created with.
    if (m_sessaoEtiquetas || principal.params().isEmpty())
        return;
    // The name includes this form's address in hex, so two open pre-label forms get distinct
    // session names.
    m_sessaoEtiquetas = std::make_unique<db::Session>(QStringLiteral("PreEtiquetas#%1").arg(quintptr(this), 0, 16));
    m_sessaoEtiquetas->setParams(principal.params());
    // afterConnect is copied so the new connection is prepared by the same handler as the main
    // one.
    m_sessaoEtiquetas->afterConnect = principal.afterConnect;
    try {
        m_sessaoEtiquetas->open();
    } catch (const std::exception& e) {
        // A session handed over without what a second connection needs (a
        // password): the jobs share the main one, as every label job can.
        qInfo("pre-labels: label jobs share the main connection (%s)", e.what());
        m_sessaoEtiquetas.reset();
        return;
    }
    // The queue switches to the new session's database only after the open succeeds.
    m_fila->setBanco(m_sessaoEtiquetas->databaseName());
}

void TF_PreEtiqueta::FormShow()
{
    // Later shows return at once from abreSessaoEtiquetas because the session already exists.
    abreSessaoEtiquetas();
    Q_Empresa.close();
    Q_Empresa.open();
    // first() makes the first line current, so habilitaQuantidade and carregaSaldo below work on
    // it.
    Q_Empresa.first();
    habilitaQuantidade();
    if (labels::ArquivoPorta::existe())
        ComboBox1->setEditText(labels::ArquivoPorta::le());
    // The base step (rights) opens the balance: of the first line.
    carregaSaldo();
    // The base FormShow runs last, after the line and balance are in place.
    TF_EntryGrid5::FormShow();
}

bool TF_PreEtiqueta::temLinha() const
{
    return Q_Empresa.isActive() && !Q_Empresa.isEmpty();
}

QVariant TF_PreEtiqueta::campoLinha(const QString& campo) const
{
    return temLinha() ? Q_Empresa.fieldByName(campo).value() : QVariant();
}

QString TF_PreEtiqueta::porta() const
{
    return ComboBox1->currentText().trimmed();
}

void TF_PreEtiqueta::habilitaQuantidade()
{
    // Quantity labels are allowed only when the chosen line's UTILIZA_PRE_ETQ_QUANTIDADE is 1;
    // without a line the null value converts to 0 and disables them.
    B_Filtro->setEnabled(campoLinha(QStringLiteral("UTILIZA_PRE_ETQ_QUANTIDADE")).toInt() == 1);
    Filtro1->setEnabled(B_Filtro->isEnabled());
}

void TF_PreEtiqueta::carregaSaldo()
{
    // MainTable is closed first so that the parameter change takes effect when it reopens.
    MainTable.close();
    // Without a line the list stays empty rather than showing another's.
    MainTable.paramByName(QStringLiteral("id_linha_producao"))
        .setValue(temLinha() ? campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")) : QVariant(qint64(0)));
    MainTable.open();
}

void TF_PreEtiqueta::DBLookupComboBox1CloseUp()
{
    habilitaQuantidade();
    // The balance is reloaded only while B_Localiza is enabled; otherwise the grid keeps its
    // previous rows until the next search.
    if (B_Localiza->isEnabled())
        carregaSaldo();
}

bool TF_PreEtiqueta::confereAbertura()
{
    // The port is checked before the line, so with neither set the operator sees only the port
    // message.
    if (porta().isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return false;
    }
    if (!temLinha()) {
        QMessageBox::critical(this, windowTitle(), tr("Nenhuma linha automatizada disponível para o usuário!"));
        return false;
    }
    return true;
}

void TF_PreEtiqueta::B_Pesquisa_PrincipalClick()
{
    if (!confereAbertura())
        return;
    // The line id goes to the product form as a double, which that form turns back into an integer
    // key.
    F_PreEtiquetaProduto->setLinhaProducao(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
    F_PreEtiquetaProduto->exec();
    // Closing the product form reloads the balance.
    B_Localiza->click();
}

void TF_PreEtiqueta::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    carregaSaldo();
}

void TF_PreEtiqueta::B_FiltroClick()
{
    if (!confereAbertura())
        return;
    // exec blocks until the quantity form closes; unlike the product form, no balance reload
    // follows here.
    F_PreEtiquetaQuantidade->exec();
}

void TF_PreEtiqueta::closeEvent(QCloseEvent* event)
{
    // Closing waits for a busy label queue to finish, under a wait cursor, before the base close
    // runs; an idle queue lets the form close at once.
    if (!m_fila->ociosa()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_fila->aguardaTermino();
        QGuiApplication::restoreOverrideCursor();
    }
    TF_EntryGrid5::closeEvent(event);
}

} // namespace vorna::prelabels
