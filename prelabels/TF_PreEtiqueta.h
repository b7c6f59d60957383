#pragma once

#include "forms/TF_EntryGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <memory>

class QComboBox;

namespace vorna::forms {
class GradeAgrupada;
}
namespace vorna::ui {
class DBLookupComboBox;
}
namespace vorna::db {
class Session;
}

namespace vorna::prelabels {

class FilaEtiquetas;
class TF_PreEtiquetaProduto;
class TF_PreEtiquetaQuantidade;

// "Pré Etiqueta": the user's automated lines, the printer port and, per
// product of the chosen line, the pre-labels left over, made today, consumed
// and still available. Opens the product and the quantity pre-label forms,
// which read the chosen line and port from it and hand their labels to its
// queue.
class TF_PreEtiqueta : public forms::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_PreEtiqueta(QWidget* parent = nullptr);
    ~TF_PreEtiqueta() override;

    db::Query Q_Empresa;
    db::DataSource* DS_Empresa = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr; // "Linha Produção"
    QComboBox* ComboBox1 = nullptr;                    // "Porta"
    forms::GradeAgrupada* cxGrid1 = nullptr;           // the balance

    TF_PreEtiquetaProduto* F_PreEtiquetaProduto = nullptr;
    TF_PreEtiquetaQuantidade* F_PreEtiquetaQuantidade = nullptr;

    // A column of the chosen line (null without one).
    QVariant campoLinha(const QString& campo) const;
    bool temLinha() const;
    QString porta() const;
    FilaEtiquetas& fila() const { return *m_fila; }

    void carregaSaldo();

public slots:
    void B_Pesquisa_PrincipalClick();
    void B_LocalizaClick() override;
    // "Etiqueta Quantidade".
    void B_FiltroClick() override;
    void DBLookupComboBox1CloseUp();

protected:
    void FormShow() override;
    void retranslateUi() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool confereAbertura();
    void habilitaQuantidade();
    void rotulaSaldo();
    void abreSessaoEtiquetas();

    FilaEtiquetas* m_fila = nullptr;
    // The label jobs' connection, made like the main one.
    std::unique_ptr<db::Session> m_sessaoEtiquetas;
};

} // namespace vorna::prelabels
