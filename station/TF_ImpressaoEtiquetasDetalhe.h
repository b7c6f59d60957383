#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "forms/TFilter5.h"
#include "platform/db/Query.h"
#include "station/AvisoDispositivoEstacao.h"
#include "station/core/DetalheEtiqueta.h"

#include <QString>
#include <QVariant>

#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace vorna::devices {
class ComDataPacket;
class PortaSerial;
} // namespace vorna::devices

namespace vorna::station {

class TF_ImpressaoEtiquetasMensagem;

// "Informe o Número da Etiqueta....": the operator names the box to reverse
// or to copy, by reader, typed number, pre-label or product, sees its
// details and gives the reason. The station reads the box found and the
// reason after OK; the last-label reversal runs its lookup without showing it.
class TF_ImpressaoEtiquetasDetalhe : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    // What the station tells the lookup: whether pre-labels may be read here
    // (pre-weighing or an automated conveyor), its reversal time limit
    // (seconds, Q_Parametros) and where the box's label language goes.
    struct Contexto {
        bool preEtiquetaVisivel = false;
        QVariant limiteTempoEstorno;
        QVariant* idiomaPadrao = nullptr;
    };
    explicit TF_ImpressaoEtiquetasDetalhe(const Contexto& contexto, QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetasDetalhe() override;

    QString origemChamada = QStringLiteral("NORMAL");    // or "ESTORNO_PRODUCAO"
    QString v_OrigemEstorno = QStringLiteral("ESTORNO"); // or "ULTIMA_ETIQUETA"
    QVariant empresaLinha;
    bool cancelou = false;
    QString DadosEntrada;
    vorna::devices::TParametrizacaoPeriferico parametroPeriferico;

    QRadioButton* AdrockRadioButton1 = nullptr; // "Leitor"
    QRadioButton* AdrockRadioButton2 = nullptr; // "Manual"
    QCheckBox* CheckBox1 = nullptr;             // "Etiqueta"
    QCheckBox* CheckBox2 = nullptr;             // "Produto"
    QCheckBox* CheckBox3 = nullptr;             // "Pré-Etiqueta"
    QLineEdit* Edit1 = nullptr;                 // box number
    QLineEdit* Edit2 = nullptr;                 // product code
    QLineEdit* Edit4 = nullptr;                 // pre-label id
    QToolButton* btnPesquisaEtiqueta = nullptr;
    QToolButton* btnPesquisaProduto = nullptr;
    QToolButton* btnPesquisaPreEtiqueta = nullptr;
    QLabel* lblDescricaoProduto = nullptr;
    QFrame* pnlPreEtiqueta = nullptr;
    QGroupBox* gbDetalhes = nullptr; // "Detalhes da Etiqueta"
    QLabel* lblProduto = nullptr;
    QLabel* lblLote = nullptr;
    QLabel* lblDataProducao = nullptr;
    QLabel* lblQuantidade = nullptr;
    QLabel* lblNumeroSerie = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiquido = nullptr;
    QLabel* lblUsuario = nullptr;
    QFrame* pnlIdPreEtiqueta = nullptr;
    QLabel* lblIdPreEtiqueta = nullptr;
    QFrame* pnlMotivoEstorno = nullptr; // "Motivo Estorno"
    QLineEdit* edtMotivoEstorno = nullptr;
    QToolButton* btnMotivoEstorno = nullptr;
    QLabel* lblMotivoEstorno = nullptr;
    QFrame* pnlMotivo = nullptr; // "Motivo" of a second copy
    QLineEdit* Edit3 = nullptr;
    QToolButton* btnMotivo = nullptr;
    QLabel* lblMotivo = nullptr;
    QLabel* LedLeitor = nullptr;
    QToolButton* btnConfigurar = nullptr; // "<F8> Configurar"
    QToolButton* btnPrevia = nullptr;     // "Prévia" (Ctrl+Shift+P): the found box's label as a copy prints it

    vorna::db::Query Q_Etiqueta;
    vorna::db::Query Q_Produto;
    vorna::db::Query Q_LocalizaParametros;
    vorna::devices::PortaSerial* ComPortLeitor = nullptr;
    vorna::devices::ComDataPacket* ComDataPacketLeitor = nullptr;
    // Where a reader port that cannot be opened is told: a box over this
    // dialog unless the station points it at its own (a test keeping them).
    AvisoDispositivoEstacao avisoNaTela{this};
    vorna::devices::AvisoDispositivo* avisoDispositivo = &avisoNaTela;

    void FormShow();
    // The lookup of the box number, pre-label or product (leaving Edit1 or
    // Edit4, their search buttons, F9); the last-label reversal calls it itself.
    void Edit1Exit();
    // Opens the bar-code layout's items for codes of that length (an empty
    // name: every item); true when there is such a layout.
    bool LocalizaParametros(int campo_chave, const QString& coluna_relacionada);
    void InterpretaCodigoBarras();
    void ComDataPacketLeitorPacket(const QString& dados);
    void B_OkClick();
    void B_CancelaClick();
    void btnConfigurarClick();
    void btnPreviaClick();

    // The box found, number and id from the same row (by number, pre-label or
    // product); none while no lookup succeeded since the last change.
    struct CaixaEncontrada {
        QString numeroCaixa;
        qint64 idLoteEntrada = 0;
        QVariant idTabelaPcp;
    };
    std::optional<CaixaEncontrada> caixaEncontrada() const { return m_caixa; }
    // The last-label lookup stopped at the time limit (the caller's reversal ends).
    bool ultrapassouLimite() const { return m_ultrapassouLimite; }
    // The value the lookup reads: the pre-label edit with "Pré-Etiqueta", else the box edit.
    QString valorDigitado() const;

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void retranslateUi() override;

private:
    void criaControles();
    void ModoLeitor();
    void ModoManual();
    void ModoEtiqueta();
    void MarcaSomente(QCheckBox* marcada);
    void LimpaDetalhes();
    // OK and the preview follow the box found: on with one, off without.
    void HabilitaCaixa(bool encontrada);
    void MostraDetalhes(const vorna::db::Dataset& q, bool comUsuario);
    // A lookup that found nothing or failed: the message, OK off.
    void RecusaBusca(const QString& texto);
    void Encontrou(const vorna::db::Dataset& q);
    void LocalizaProduto();
    // The box number in a code by the layout LocalizaParametros opened.
    NumeroDoCodigo numeroDoCodigo(const QString& dados);
    void AbreEtiqueta(const QString& valor);
    void PesquisaMotivo(bool estorno);
    void MostraDescricaoMotivo(bool estorno);
    void PesquisaProduto();
    void AtualizaLed();
    bool leitorSerial() const;
    TF_ImpressaoEtiquetasMensagem* mensagem();

    Contexto m_contexto;
    TF_ImpressaoEtiquetasMensagem* m_mensagem = nullptr;
    std::optional<CaixaEncontrada> m_caixa;
    bool m_ultrapassouLimite = false;
    bool m_somOk = false;
};

} // namespace vorna::station
