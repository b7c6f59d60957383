#pragma once

#include "forms/TF_Global_Form5.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace vorna::db {
class Query;
}

namespace vorna::forms {

// One state kept while a detail form is read-only.
struct TSavedObject {
    QPointer<QObject> SavedObject; // nullptr in entry 0 (the form's show handler)
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    bool OnShow = true; // entry 0: the show handler was attached
};

// Base of the detail forms: edits the current record of the browse form's
// query in place, saves and deletes inside a database transaction (joining
// one the caller opened), asks before throwing changes away, honours the
// user's rights and turns read-only for users without the update right.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    // Entry operations; each returns the form's modal result.
    int NovoRegistro(db::Query& MTable);
    int AlteraRegistro(db::Query& MTable);
    // With Pergunta the user is asked; otherwise Retorno must be mrYes.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int& Retorno);
    int ConsultaRegistro(db::Query& MTable);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();

    // The check a control runs when the focus leaves it (its exit handler).
    // ExecutaOnExit runs it once, and it does not run again while the focus
    // is taken away for that.
    void setExitHandler(QWidget* control, std::function<void()> handler);

    static constexpr const char* IDS_0 = QT_TRANSLATE_NOOP("vorna::forms::TF_DetailGrid5", "Deseja excluir registro?");
    static constexpr const char* IDS_1 =
        QT_TRANSLATE_NOOP("vorna::forms::TF_DetailGrid5", "Dados alterados. Deseja gravar o registro?");

    db::Query* MainTable = nullptr;
    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;
    QWidget* FirstTabField = nullptr;
    std::function<void(bool excluindo)> OnCommit;
    // After a save's commit went through (the place to forget cached changes
    // that OnCommit applied).
    std::function<void()> OnCommitted;
    std::function<void()> OnCancel;
    // False for a form whose records its caller saves later with its own
    // (a cached list saved with the parent record): saving only posts.
    bool AplicaAoGravar = true;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

public slots:
    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();

protected:
    // The form's show handler: the descendant's set-up of the record shown.
    virtual void FormShow() {}
    virtual QString nomeFormulario() const;
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leDireitos();
    void salvaObjetos();
    void restauraObjetos();
    void cancelaPendente();
    int mostra();
    // False when the user chose Cancel.
    bool FormClose();

    bool m_showHandler = true;
    bool m_executandoOnExit = false;
    std::map<QWidget*, std::function<void()>> m_exitHandlers;
};

} // namespace vorna::forms
