#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "forms/TFilter5.h"
#include "station/AvisoDispositivoEstacao.h"
#include "station/core/ConferenciaEtiquetaInterna.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QTableView;
class QTimer;

namespace vorna::db {
class Dataset;
class DataSource;
} // namespace vorna::db

namespace vorna::devices {
class ComDataPacket;
class PortaSerial;
} // namespace vorna::devices

namespace vorna::station {

// "Etiquetas Lidas": the internal labels of the pieces packed into a box,
// read one by one (the station's serial reader, a keyboard-type reader or
// typed by hand), each checked and appended to the station's list `qEtq`
// (columns CODBAR_ETIQUETA, ID, CODIGO_PRODUTO). F5 confirms the list,
// Esc or the cancel button drops it.
class TF_ImpressaoEtiquetaConferencia final : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    TF_ImpressaoEtiquetaConferencia(vorna::db::Dataset& qEtq, int codigoEmpresa, QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetaConferencia() override;

    QLineEdit* edtCodBarManual = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* lblLidas = nullptr;
    QTimer* tmrLimpaCodigo = nullptr; // a keyboard-type reader's code must arrive within one second
    vorna::devices::PortaSerial* ComPortLeitor = nullptr;
    vorna::devices::ComDataPacket* ComDataPacketLeitor = nullptr;
    // Where a reader port that cannot be opened is told: a box over this
    // dialog unless the station points it at its own (a test keeping them).
    AvisoDispositivoEstacao avisoNaTela{this};
    vorna::devices::AvisoDispositivo* avisoDispositivo = &avisoNaTela;

    vorna::devices::TParametrizacaoPeriferico parametroPeriferico;
    bool v_lerQRCODE = false;
    QString v_QRCODE;
    int qtd_registros = 0;
    double vIdItemTabelaPCP = 0;
    bool vConfirmado = false;

    // The station's side: its pending code is cleared after each reading,
    // its piece count set to 0 when the operator cancels the read labels.
    std::function<void()> limpaCodigoPendente;
    std::function<void()> zeraPecas;

    // Processes the code in the edit (leaving it, Enter, a reader's packet).
    void edtCodBarManualExit();
    void ComDataPacketLeitorPacket(const QString& dados);
    // "&ESC - Cancela": asks before dropping labels already read.
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void FormShow();
    bool leitorTeclado() const;
    QList<EtiquetaInternaLida> lidas() const;
    void atualizaContador();
    void fechaLeitor();

    vorna::db::Dataset& m_qEtq;
    vorna::db::DataSource* m_fonte = nullptr;
    int m_codigoEmpresa = 0;
    LeitorTecladoEtiqueta m_leitorTeclado;
    bool m_processando = false;
};

} // namespace vorna::station
