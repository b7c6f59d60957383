/*
 * Builds the browse form's tool bar, shortcut menu and button wiring around MainTable, a query
 * with cached updates whose DataSource signals keep the buttons in step with the rows. On the
 * first show FormShow reads the user's rights for the form's name, opens the query if it is closed
 * and sets the buttons from the rights and the rows. Clicking a column title reorders the
 * statement and reopens it, the filter dialog rewrites and reopens the query and keeps the
 * criteria it applied in Q_Criterio_Filtro2, and printing builds a listing from the grid's visible
 * columns and previews it. Closing runs the FormClose hook before the base class closes.
 */
#include "forms/TF_EntryGrid5.h"

#include "forms/TF_FiltroGlobal2.h"
#include "forms/TF_Listagem5.h"
#include "forms/TF_Preview.h"
#include "forms/ToolBarPanel.h"
#include "forms/core/ClausulasSql.h"
#include "forms/core/DireitosFormulario.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace vorna::forms {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setBorderStyle(BorderStyle::Sizeable);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(640, 420);
    // MainTable is set to cached updates with UPD_MainTable as its update object; DS_MainTable is
    // the source whose signals drive Ativa_Desativa_Botoes below.
    MainTable.setName(QStringLiteral("MainTable"));
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    DS_MainTable = new db::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(&MainTable);

    B_Novo = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Novo"), 70);
    B_Altera = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Altera"), 70);
    B_Exclui = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Exclui"), 70);
    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), 70);
    B_Pesquisa_Principal = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Pesquisa_Principal"), 70);
    B_Filtro = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Filtro"), 70);
    B_Print = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Print"), 70);
    B_Sair = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Sair"), 70);
    // The search button starts hidden; a descendant shows it with
    // mostraBotao(B_Pesquisa_Principal, true).
    mostraBotao(B_Pesquisa_Principal, false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each menu action is also added to the form, so its shortcut works without the menu being
    // open, and it clicks its button only while the button is enabled; a shortcut is thus subject
    // to the same rights and row checks as the button. The button is the connection's context, so
    // the connection ends with the button.
    auto item = [this](const char* nome, const QKeySequence& tecla, QToolButton* botao) {
        QAction* action = PopupMenu1->addAction(QString());
        action->setObjectName(QString::fromLatin1(nome));
        action->setShortcut(tecla);
        addAction(action);
        connect(action, &QAction::triggered, botao, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
        return action;
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(B_Novo, &QToolButton::clicked, this, ui::guarded([this] { B_NovoClick(); }));
    connect(B_Altera, &QToolButton::clicked, this, ui::guarded([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, ui::guarded([this] { B_LocalizaClick(); }));
    connect(B_Filtro, &QToolButton::clicked, this, ui::guarded([this] { B_FiltroClick(); }));
    connect(B_Print, &QToolButton::clicked, this, ui::guarded([this] { B_PrintClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guarded([this] { B_SairClick(); }));

    // After an open, a post and a delete the buttons follow the rows.
    connect(DS_MainTable, &db::DataSource::reset, this, &TF_EntryGrid5::Ativa_Desativa_Botoes);
    connect(DS_MainTable, &db::DataSource::rowInserted, this, &TF_EntryGrid5::Ativa_Desativa_Botoes);
    connect(DS_MainTable, &db::DataSource::rowRemoved, this, &TF_EntryGrid5::Ativa_Desativa_Botoes);
    connect(DS_MainTable, &db::DataSource::stateChanged, this, &TF_EntryGrid5::Ativa_Desativa_Botoes);

    // Called qualified: inside the constructor this class's version is the one that runs, and the
    // qualification makes that plain.
    TF_EntryGrid5::retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // FormDestroy
    MainTable.close();
    // MainTable is a member and is destroyed before the base QObject destructor deletes the child
    // DS_MainTable, so the source is detached here while the query still exists.
    DS_MainTable->setDataSet(nullptr);
}

void TF_EntryGrid5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    setWindowTitle(tr("EntryGrid5"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

QString TF_EntryGrid5::nomeFormulario() const
{
    // The class name carries its namespace; everything after the last ':' is kept, so
    // "vorna::forms::TF_X" gives "TF_X", and a name with no ':' gives lastIndexOf -1, mid(0), the
    // whole name.
    const QString nome = QString::fromLatin1(metaObject()->className());
    return nome.mid(nome.lastIndexOf(QLatin1Char(':')) + 1);
}

void TF_EntryGrid5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    // Later show events, after a hide, neither reread the rights nor reopen the query.
    if (m_mostrado)
        return;
    m_mostrado = true;
    ui::runGuarded([this] { FormShow(); });
}

void TF_EntryGrid5::FormShow()
{
    // Lets pending events, such as the window's first paint, be handled before the server is
    // queried.
    QCoreApplication::processEvents();
    // The rights are looked up by database and form name; until this runs the NO_ flags keep their
    // default true, so insert and delete stay off.
    const DireitosFormulario direitos = DireitosFormulario::le(MainTable.databaseName(), nomeFormulario());
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    // A descendant may already have opened the query with its own parameters; it is opened only
    // when closed.
    if (!MainTable.isActive())
        MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    // FormClose cannot veto the close; the event always goes on to the base class.
    FormClose();
    TF_Global_Form5::closeEvent(event);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // Novo follows only the insert right, Altera and Print only the presence of a row, Exclui
    // both; hidden buttons keep whatever state they had. B_Altera does not look at NO_Update.
    B_Novo->setEnabled(!NO_Insert);
    const bool registro = MainTable.isActive() && !MainTable.isEmpty();
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(registro);
    if (!B_Print->isHidden())
        B_Print->setEnabled(registro);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(registro && !NO_Delete);
    // The menu actions copy the buttons' state; Filtro1 and Sair1 are left enabled.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::mostraBotao(QToolButton* botao, bool visivel)
{
    // QToolBar hides a widget through the action it created for it, so that action is found by
    // comparing widgets.
    for (QAction* action : ToolBar1->actions()) {
        if (ToolBar1->widgetForAction(action) == botao)
            action->setVisible(visivel);
    }
}

void TF_EntryGrid5::CliqueTitulo(const QString& fieldName)
{
    // Restaura puts the cursor back on every exit, including an exception from setSql or open.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restaura {
        ~Restaura() { QGuiApplication::restoreOverrideCursor(); }
    } restaura;
    // Reads the statement lines through the const overload into a local list that is reordered and
    // set back.
    QStringList linhas = std::as_const(MainTable).sql();
    ClausulasSql::ordenaPor(linhas, fieldName, true);
    MainTable.setSql(linhas); // parameters keep their values
    MainTable.open();
}

void TF_EntryGrid5::B_LocalizaClick()
{
    // The base only takes the focus away from the current control; searching descendants override
    // this slot.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    // F_FiltroGlobal2 points at the dialog only while it runs; Esquece clears the pointer on every
    // exit, an exception included, before the unique_ptr deletes the dialog.
    auto dialogo = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialogo.get();
    struct Esquece {
        TF_FiltroGlobal2*& ref;
        ~Esquece() { ref = nullptr; }
    } esquece{F_FiltroGlobal2};
    dialogo->setCriterios(Q_Criterio_Filtro2);
    dialogo->Filtro(MainTable);
    // OK is true only when the filter was applied, so a cancelled or rejected filter keeps the
    // last applied criteria.
    if (dialogo->OK)
        Q_Criterio_Filtro2 = dialogo->criterios();
}

std::unique_ptr<TF_Listagem5> TF_EntryGrid5::montaListagem() const
{
    // nullptr when there is no grid, the grid's model is not a DatasetModel, or the model has no
    // dataset.
    if (!Grid)
        return nullptr;
    auto* model = qobject_cast<db::DatasetModel*>(Grid->model());
    if (!model || !model->dataSet())
        return nullptr;
    std::vector<TF_Listagem5::ColunaGrade> colunas;
    const QHeaderView* header = Grid->horizontalHeader();
    // Walks the header in visual order, so the listing has the columns in the order and widths the
    // user sees; hidden columns and columns not bound to a field are skipped.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int coluna = header->logicalIndex(visual);
        if (header->isSectionHidden(coluna))
            continue;
        const int campo = model->fieldIndex(coluna);
        if (campo < 0)
            continue;
        colunas.push_back({model->headerData(coluna, Qt::Horizontal).toString(),
                           model->dataSet()->field(campo).fieldName(), header->sectionSize(coluna)});
    }
    auto listagem = std::make_unique<TF_Listagem5>();
    listagem->carregaLogotipo = [] { return shell::LogotipoEmpresa(); };
    listagem->CriaRelatorio(colunas, model->dataSet());
    listagem->QRLabel1 = tr(IDS_0) + windowTitle();
    return listagem;
}

void TF_EntryGrid5::B_PrintClick()
{
    std::unique_ptr<TF_Listagem5> listagem = montaListagem();
    if (!listagem)
        return;
    // The preview lives on the stack and the listing until the end of this method, so both outlive
    // Execute.
    TF_Preview preview(this);
    preview.Execute(*listagem);
}

void TF_EntryGrid5::B_SairClick()
{
    // close() goes through closeEvent and thus FormClose.
    close();
}

} // namespace vorna::forms
