#pragma once

#include "forms/Form.h"
#include "station/core/EnvioArquivosGrf.h"

#include <QList>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace vorna::station {

// "Porta Impressão": the printer port kept in PORT.INI of the working folder.
class TF_PortaImpressao final : public vorna::forms::Form {
    Q_OBJECT

public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);
    QComboBox* ComboBox1 = nullptr;
    QPushButton* btnOK = nullptr;
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;
};

// "Selecionar Arquivos": the files of the chosen packages, sent to `sPorta`.
class TF_ImpressaoEtiquetaInternaGRF_Enviar final : public vorna::forms::Form {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(QList<ArquivoGrf> arquivos, QWidget* parent = nullptr);
    QString sPorta;
    QTableWidget* grdArquivos = nullptr; // mark, "Arquivo GRF", "ID", "Pacote", "Status"
    QPlainTextEdit* mmLog = nullptr;
    QPushButton* btnEnviar = nullptr;
    QPushButton* btnSair = nullptr;
    const QList<ArquivoGrf>& arquivos() const { return m_arquivos; }
    void btnEnviarClick();

protected:
    void retranslateUi() override;

private:
    void mostraArquivos();
    QList<ArquivoGrf> m_arquivos;
};

// "Selecionar Pacotes GRF": the printer graphics packages, those of the
// station's layouts marked; "&Arquivos" lists their files to send.
class TF_ImpressaoEtiquetaInternaGRF final : public vorna::forms::Form {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* parent = nullptr);
    QPushButton* btnArquivos = nullptr;
    QPushButton* btnPorta = nullptr;
    QPushButton* btnSair = nullptr;
    QTabWidget* pgcPacotes = nullptr;
    QTableWidget* grdPacotes = nullptr; // mark, "Código Pacote", "Descrição Pacote"
    QTableWidget* grdLayouts = nullptr; // "Código", "Descrição"
    QPushButton* btnMarcaTodos = nullptr;
    QPushButton* btnDesmarcaTodos = nullptr;
    QPushButton* btnInverte = nullptr;
    // The send dialog as it is shown (tests answer it); null otherwise.
    TF_ImpressaoEtiquetaInternaGRF_Enviar* F_Enviar = nullptr;
    void btnArquivosClick();
    void btnSairClick();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

private:
    void marca(int como); // 1 all, 0 none, -1 invert
};

} // namespace vorna::station
