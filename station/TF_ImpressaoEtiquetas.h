#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "forms/TF_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "station/AvisoDispositivoEstacao.h"
#include "station/AvisoEsperaBanco.h"
#include "station/core/CodigoProduto.h"
#include "station/core/LeituraPesagem.h"
#include "station/core/ListaBalancas.h"
#include "station/core/LoteProducaoEstacao.h"
#include "station/core/LotesAbateEstacao.h"
#include "station/core/Recusa.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStyledItemDelegate;
class QSpinBox;
class QTableView;
class QToolButton;
class QTimer;

namespace vorna::devices {
class ComDataPacket;
class PortaSerial;
class SocketCliente;
} // namespace vorna::devices

namespace vorna::ui {
class DBEdit;
class DBLookupComboBox;
} // namespace vorna::ui

namespace vorna::labels {
class TarefaEtiqueta;
struct TEtiqueta;
} // namespace vorna::labels

namespace vorna::station {

class GradeLotesAbate;
class TF_ControleParadaProducao;
class TF_ImpressaoEtiquetasLogin;
class TF_ImpressaoEtiquetasMensagem;
class TF_ImpressaoEtiquetasTara;
class TF_ImpressaoEtiquetaQuantidade;
class TF_ImpressaoEtiquetasTara;
class TF_ImpressaoEtiquetaSaldoProducao;
struct EstadoEtiquetaEstacao;

// "Saída da Produção": the weighing station. It works on the line, process
// and rights its login (which stays open underneath) holds, finds the
// production order for the product being weighed and shows the terminal's
// last labels and the progress of the process's products.
class TF_ImpressaoEtiquetas : public vorna::forms::TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetas(TF_ImpressaoEtiquetasLogin& login);
    ~TF_ImpressaoEtiquetas() override;

    // Controls.
    vorna::ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // "Linha"
    vorna::ui::DBLookupComboBox* cmbProcessoDetalhe = nullptr; // "Processo"
    vorna::ui::DBLookupComboBox* cmbBalanca = nullptr;         // "Balança"
    QLabel* StatusBalanca = nullptr;
    vorna::ui::DBLookupComboBox* cmbPrioridadeOP = nullptr; // "Ordem Produção"
    QFrame* pnlEtiqueta = nullptr;
    QLineEdit* edtEtiqueta = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* btnPesquisaProduto = nullptr;
    QSpinBox* AdrockSpinEdit1 = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QCheckBox* Checkbox_Data = nullptr;
    QCheckBox* cbDataFixa = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* PnlResumo = nullptr;
    QTableView* DBCtrlGrid1 = nullptr;
    QFrame* pnlProcesso = nullptr;
    QFrame* pnlProdutosProcessos = nullptr;
    QComboBox* cmbItens = nullptr;
    QComboBox* cmbClassificar = nullptr;
    QTableView* ctrlProdutos = nullptr;
    QToolButton* BitBtn3 = nullptr;
    QCheckBox* b_Liga = nullptr;
    QLabel* LedConfirma = nullptr;
    // "Aguardando o banco de dados…" while the database switches servers;
    // the confirm button waits with it.
    QLabel* lblAguardandoBanco = nullptr;
    AvisoEsperaBanco* m_esperaBanco = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "&Pesagem Automática"
    QCheckBox* CheckBox1 = nullptr; // "&Múltiplas Etiquetas"
    QCheckBox* CheckBox5 = nullptr; // "Peso Padrão"
    QCheckBox* cbPesoPadraoVariavel = nullptr;
    QLineEdit* ndtPesoPadrao = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiq = nullptr;
    QFrame* pnlParar = nullptr;
    QToolButton* B_Producao = nullptr;
    QToolButton* btnProduto = nullptr;
    QToolButton* B_UltimaEtiqueta = nullptr;
    QToolButton* B_SegundaVia = nullptr;
    QToolButton* B_Estorno = nullptr;
    QToolButton* b_EstornaUltimaEtiqueta = nullptr;
    QToolButton* B_Tara = nullptr;
    QToolButton* B_Lote = nullptr;
    QToolButton* b_parar = nullptr;
    QToolButton* B_SaldoProducao = nullptr;
    QToolButton* btnLerPreEtiqueta = nullptr;
    QToolButton* btnCarregarGRF = nullptr;
    QToolButton* btnEtqPallet = nullptr;

    // Datasets.
    vorna::db::Query Q_Parametros;
    vorna::db::Query Q_ParametroNumeroEtiqueta;
    vorna::db::Query qryBalanca;
    vorna::db::Query Q_OrdemProducao;
    vorna::db::Query Q_OrdemProducaoDefault;
    vorna::db::Query Q_Prioridade_OP;
    vorna::db::Query Q_Resumo;
    vorna::db::Query Q_SaldoProducao;
    vorna::db::DataSource* DS_Balanca = nullptr;
    vorna::db::DataSource* DS_OrdemProducao = nullptr;
    vorna::db::DataSource* DS_Resumo = nullptr;
    vorna::db::DataSource* DS_SaldoProducao = nullptr;

    TF_ImpressaoEtiquetasMensagem* F_Mensagem = nullptr;

    // Scale connections (see ListaBalancas): the serial port in use, its
    // packet splitter and the network scale's socket.
    ListaBalancas FListaDeBalanca;
    vorna::devices::PortaSerial* ComPortBalanca = nullptr;
    vorna::devices::ComDataPacket* ComDataPacketBalanca = nullptr;
    vorna::devices::SocketCliente* ssClientBalanca = nullptr;
    // The serial bar-code reader of a terminal whose reader type is "S":
    // opened at start-up and F1, closed when the station closes or the line's
    // company changes. Its codes are taken by the product entry.
    vorna::devices::PortaSerial* ComPortLeitor = nullptr;
    vorna::devices::ComDataPacket* ComDataPacketLeitor = nullptr;
    // Where the scale and reader routines warn about a port: a box over the
    // station unless pointed elsewhere (a test keeping the warnings).
    AvisoDispositivoEstacao avisoNaTela{this};
    vorna::devices::AvisoDispositivo* avisoDispositivo = &avisoNaTela;
    QTimer* Timer1 = nullptr;

    // State.
    QString Origem;
    QString Operacao;
    bool producao = false;
    bool reclassifica = false;
    bool Estorno = false;
    QVariant tipo_movimento;
    QString v_especieMovimento, v_especieReprocessamento, v_especieReclassificacao;
    int generica = 1;
    qint64 vIdTabelaPcP = -1;
    bool data_etiqueta_informada_op = false;
    QString codigo_produto_new, codigo_produto_old, id_item_tabela_pcp_new, id_item_tabela_pcp_old;
    QString id_tabela_pcp_new, id_tabela_pcp_old;
    QString nomeTerminal;
    QString vEmpresaEtiqueta;
    bool vHabilitado_UE = false;
    QVariant utiliza_rendimento;
    bool v_permite_data_abate_impres_etq = false;
    bool v_imprime_data_abate_reprocesso = false;
    bool pesagemAtiva = false;
    bool AbortaProcesso = false;
    bool parametrizado = false;
    int teclaPressionada = 0;
    vorna::devices::TParametrizacaoPeriferico parametroPeriferico;

    void FormCreate();
    void FormShow() override;
    void FormClose();
    void B_ProducaoClick();
    void Habilita_Desabilita_Botoes(bool situacao);
    void BuscaResumoProducao(const QString& usuario, const QVariant& idOrdem);
    void LocalizaOrdemProducao(const QString& codigo_produto);
    void LocalizaProximaOrdem();
    void atualizarGridProdutosProcessos();
    void DBLookupComboBox2CloseUp();
    void cmbProcessoDetalheCloseUp();
    void ConfiguraComboBalanca();
    void ConectaBalanca(vorna::devices::TParametrizacaoPeriferico& settings);
    void cmbBalancaClick();
    // Stops, internal labels, pre-label reading, printer graphics
    // (TF_ImpressaoEtiquetasParada.cpp): the stop screen, made at start-up
    // when the company controls stops; it is told the line and the order and
    // hears every confirmation's stop request.
    TF_ControleParadaProducao* F_ControleParadaProducao = nullptr;
    void b_pararClick();
    void InformaLinhaControleParadas();
    void InformaOrdemControleParadas();
    // (TF_ImpressaoEtiquetasEtiquetaInterna.cpp) The internal labels held
    // for the box (`qEtq`: CODBAR_ETIQUETA, ID, CODIGO_PRODUTO), read in
    // TF_ImpressaoEtiquetaConferencia; at printing they move to `qEtqCaixa`,
    // which the box's label job links to the new box.
    vorna::db::Query qEtq;
    vorna::db::Query qEtqCaixa;
    // Whether the product entered requires internal labels; when it does and
    // `abrir` (or a whole code typed into the product edit waits) the label
    // check dialog runs.
    bool VerificaEtiquetaInterna(bool abrir);
    // The label check dialog is up: the product edit losing its focus to it
    // runs the product entry again, which must not open a second one.
    bool m_conferenciaAberta = false;
    // Enter after a whole internal code in the product edit: its product.
    void EntraEtiquetaInternaLida();
    void EntregaEtiquetasInternas(vorna::labels::TEtiqueta& e);
    // (TF_ImpressaoEtiquetasPreEtiqueta.cpp) F9: the pre-label reading. On
    // lines whose PRE_ETIQUETA_SAIDA_PRODUCAO is 1 the first reading turns
    // the automatic reading on (every box's end opens the next reading);
    // cancelling a reading turns it off.
    bool vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
    void btnLerPreEtiquetaClick();
    // (TF_ImpressaoEtiquetasGRF.cpp) "&Carregar GRF": shown while a graphics
    // package is linked to a layout of the station's current orders.
    void AtualizaBotaoGRF();
    void btnCarregarGRFClick();

    // The connection lamp: on while the serial scale is open with its packet
    // splitter, or the network scale's socket is connected.
    void Timer1Timer();
    bool StatusBalancaLigado() const { return m_statusBalanca; }

    // Product entry and confirmation
    // (TF_ImpressaoEtiquetasConfirmacao.cpp; the checks and the label record
    // are in core/: EntradaProduto, ConfirmacaoEtiqueta, MontagemEtiqueta).
    QTimer* TimerLimpaCodigo = nullptr; // 200 ms: stray keyboard-wedge text goes
    QString codigo_produto_new_pecas, codigo_produto_old_pecas;
    QString codigoEAN13Lido, codigoEAN13LidoOld;
    // The keys of the product edit: internal label digits, QR reading, GTIN digits.
    ColetorCodigoProduto coletorCodigo;
    bool leituraEtiquetaPorcionado = false;
    TEtiquetaPorcionado etiquetaPorcionado;
    bool vProdutoExigeLeituraEtiqueta = false;
    bool vUtilizaPrePesagem = false;
    double vPreEtiquetasID = 0;
    double vPreEtiquetasQtdePecas = 0;
    QString vPreEtiquetasEtiqueta;
    double peso_minimo = 0;
    double peso_maximo = 0;
    double p_quantidade = 0;
    QDateTime p_data;
    QDateTime dataProducao;
    bool validou = false;
    bool utilizaControlePC = false;
    bool DataProducaoDataAbate = false;
    bool permite_alterar_data_impressa = false;
    bool controla_prateleira = false;
    QString tipo_prateleira;
    bool vContinuar = false;
    QVariant parametro_lote;
    QString operacao_lote;
    QVariant idioma_padrao;
    QString numero_caixa;
    // The last label job started here; closing waits for it.
    std::shared_ptr<vorna::labels::TarefaEtiqueta> v_gera_etiqueta;

    void Edit2Enter();
    void Edit2Change();
    // A key for the product edit; true when the station took it.
    bool Edit2KeyPress(QKeyEvent* event);
    // The product entry: the product's order item, details, limits, pieces and dates.
    void Edit2Exit();
    void LocalizaProdutoEAN(const QString& codigo);
    bool ProdutoSomenteLeitor() const;
    // A packet of the serial bar-code reader.
    void ComDataPacketLeitorPacket(const QString& dados);
    void SpeedButton1Click();
    void AdrockSpinEdit1Exit();
    void ConfiguraDataImpressao();
    void AtualizaDataProducao();
    void AdrockDateTimeEdit1Exit();
    // The confirmation (button, F5, automatic mode); doPacote: called by the
    // scale's answer to a read request.
    void BitBtn31Click(bool doPacote = false);
    void ConfirmacaoAutomatica();
    void VerificaQuantidadeProduzida();
    void VerificaPrateleira();
    bool ImprimirEtiqueta(const QString& codigo_produto);
    // Starts the label job of the box; returns the box number used.
    QString ImprimeEtiqueta(int qtdEtq, const QString& numeroCaixa, bool somenteImpressao);
    // Serves the events until the last label job ended.
    void AguardaEtiqueta();
    // End-to-end and speed
    // The last-labels grid read again only when it lists another order or
    // process than the box's: the label job reads it back once it recorded
    // the box, and reading an order's boxes twice per box slowed the label.
    void AtualizaResumoSeOutraOrdem(const QVariant& idOrdem);
    // The last-labels grid is open on this order and the chosen process.
    bool ResumoMostraOrdem(const QVariant& idOrdem);
    // Every toolbar caption whole, in any language: the buttons as wide as
    // their captions need (never narrower than laid out) and the form as wide
    // as its toolbar, within the screen.
    void AjustaBarraFerramentas();
    void ConfirmaPesoPedido();

    // Dialogs, box lookup and reversal (TF_ImpressaoEtiquetasEstorno.cpp;
    // the checks and the reversal's one transaction are in core/EstornoEtiqueta).
    void B_EstornoClick();
    void b_EstornaUltimaEtiquetaClick();
    void B_SegundaViaClick();
    void B_UltimaEtiquetaClick();
    // The lookup of the reversal or second copy while one is open (tests and
    // the station's keys find it here).
    QPointer<QDialog> F_Detalhe;
    // The label quantity dialog of "&Múltiplas Etiquetas" (created once), the
    // station's multiple-label mode, the confirmation's step that shows the
    // dialog, and the gauge and status bar its jobs advance.
    TF_ImpressaoEtiquetaQuantidade* F_Quantidade = nullptr;
    int multiplas_etiquetas = 0;
    void ImprimeMultiplasEtiquetas();
    void AplicaBarrasMultiplas(vorna::labels::TEtiqueta& e) const;
    // The production balance window (created once, shown by "Saldo
    // &Produção" while a product is loaded) and the lot dialog of the lot
    // button, whose lot the station takes only on OK.
    TF_ImpressaoEtiquetaSaldoProducao* F_SaldoProducao = nullptr;
    void B_SaldoProducaoClick();
    void B_LoteClick();
    // The dialogs' and buttons' wiring, the ending the four operations share,
    // and what they read of the station: whether pre-labels are read here, a
    // column of the chosen order, the grids refreshed after a reversal.
    void criaDialogos();
    void EncerraOperacaoEtiqueta(bool configuraData);
    bool pnlPreEtiquetaVisivel() const;
    QVariant campoOrdem(const QString& nome) const;
    void AtualizaGradesAposEstorno();

    // Production lot and slaughter lots
    // (TF_ImpressaoEtiquetasLote.cpp, TF_ImpressaoEtiquetasLoteAbate.cpp; the
    // statements and rules are in core/LoteProducaoEstacao and
    // core/LotesAbateEstacao, which hold the lot queries).
    std::unique_ptr<LoteProducaoEstacao> loteProducao;
    std::unique_ptr<LotesAbateEstacao> lotesAbate;
    // The operator chose the lot himself: the order's lot is not applied.
    bool gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    int valida_qtde_peca = 0;
    QGroupBox* pnlLoteAbate = nullptr; // "Lote Abate (F3)"
    GradeLotesAbate* DBCtrlGrid3 = nullptr;
    vorna::ui::DBEdit* dbeNumeroLote = nullptr;
    vorna::ui::DBEdit* dbeQuantidadePecas = nullptr;
    QToolButton* b_confirmaLote = nullptr; // "Confirma (F5)"
    QFrame* pnlResumoLote = nullptr;
    QTableView* grdResumoLote = nullptr;
    vorna::db::DataSource* DS_LoteAbate = nullptr;
    vorna::db::DataSource* DS_ResumoLote = nullptr;
    void criaLotes();
    void retranslateLotes();
    void BuscaLote();
    void CarregaParametroLote();
    void ConfiguraPainelLoteAbate();
    bool LoteAbateTesteiraDestino(const QVariant& idOrdemVenda);
    void AbreLotesAbate(qint64 idTabelaPcp);
    void PreparaLotesAbate();
    void SomaPecasLoteAbate();
    void b_confirmaLoteClick();
    // Focus entered the lot group (or F3): prefill, weighing paused.
    void EntraLotesAbate();
    // A key while a lot field has the focus (and F3/F5 for the panel); true when taken.
    bool TeclaLoteAbate(QWidget* focused, QKeyEvent* event);
    // The product entry ends in the lot rows when the label carries lots.
    void AbreListaLotesAbate();
    // The label job of the box takes its lots; the summary shows them.
    void EntregaLotesAbate(vorna::labels::TEtiqueta& e);
    // The lot summary follows the last-labels grid.
    void AcompanhaResumoLote();
    // The order's labels carry slaughter lots and the panel is shown.
    bool lotesNaEtiqueta() const;
    qint64 ordemSelecionada() const;
    // Pallets (TF_ImpressaoEtiquetasPallet.cpp; the steps on the server are
    // in core/PalletEstacao). On an order item that prints pallet labels
    // every box goes onto the item's open pallet (`nId_Pallet`, 0: none),
    // which closes when full or on F4, is stored and labelled, and the next
    // one opens; F6 goes back to the previous pallet (`nId_PalletAnterior`)
    // while the new one is empty.
    QFrame* PnlPallet = nullptr;
    QLabel* lb_Pallet = nullptr;
    QLabel* lb_Programado = nullptr;
    QLabel* lb_Produzido = nullptr;
    QLabel* lb_Saldo = nullptr;
    QLabel* lb_UnidadeProgramado = nullptr;
    QLabel* lb_UnidadeProduzido = nullptr;
    QLabel* lb_UnidadeSaldo = nullptr;
    QToolButton* b_pallet = nullptr;        // "<F4>Encerrar"
    QToolButton* b_reabrirpallet = nullptr; // "<F6> Reabrir"
    vorna::db::Query Q_BuscaPallet;
    vorna::db::Query Q_LayoutPallet;
    qint64 nId_Pallet = 0;
    qint64 nId_PalletAnterior = 0;
    // The pallet whose label was asked for last, and its job.
    qint64 idPalletEtiquetaPedida = 0;
    std::shared_ptr<vorna::labels::TarefaEtiqueta> v_gera_etiqueta_pallet;
    void habilitarPallet(bool ativa);
    qint64 CriaPallet(const QString& codigo_produto, const QVariant& codigo_almoxarifado,
                      const QVariant& id_item_tabela_pcp);
    // True when this station closed it (and so prints its label).
    bool ConcluirPallet(qint64 id_pallet, bool automatico = false);
    void ImprimeEtiquetaPallet(qint64 id_pallet);
    void b_palletClick();
    void b_reabrirpalletClick();
    void Q_BuscaPalletAfterOpen();
    // The pallet mode of the order list's current item (order list opened).
    void ConfiguraModoPallet();
    // The open pallet and its query for a box's label job.
    void AplicaPallet(vorna::labels::TEtiqueta& e);
    // Shows or hides a toolbar button together with the room it takes.
    void MostraBotaoBarra(QToolButton* botao, bool visivel);
    void criaPallet();
    // The order list's current item prints pallet labels.
    bool palletLigado() const;
    QVariant m_itemPallet;        // the item the pallet mode was set for
    int m_profundidadePallet = 0; // a full pallet closing opens the next once

    // Weighing: readings, tare, standard weight
    //
    // The reading rules (readings, counters, arming) and the frame parser.
    LeituraPesagem objPesagem;
    bool& Nova_Pesagem = objPesagem.Nova_Pesagem;
    int& ligou = objPesagem.ligou;
    double Peso_Gravar = 0; // net weight to record
    double p_tara = 0, p_pesoCarretilha = 0, p_pesoGancheira = 0;
    double peso_embalagem_externa = 0, tara_embalagem = 0, peso_embalagem_agregado = 0, taraAgregada = 0;
    int vUtilizaEmbalagemPlastica = 0;
    double vtaraVara = 0, vTaraTotalRecipiente = 0, vTaraTotalVara = 0, vPesoPadraoReal = 0;
    bool verifica_tara = false; // readings leave the tare as it is
    bool Gravou = false;
    int contador_botao = 0, habilita_botao = 0;
    // The lot's weight check and leftover mark (the product entry reads them).
    bool validaPesoMinimoMaximo = false;
    int loteSobra = 0;
    // The product's details (the product entry opens them) and the box tare.
    vorna::db::Query Q_DetalhesProduto;
    vorna::db::Query Q_Tara;
    vorna::db::Query Q_RecipienteIndustrial;
    vorna::db::DataSource* DS_Tara = nullptr;
    vorna::db::DataSource* DS_RecipienteIndustrial = nullptr;
    QTimer* Timer2 = nullptr; // scale file
    QGroupBox* gbTaras = nullptr;
    QLabel* lblPesoEmbalagem = nullptr;
    QLabel* lblPesoEmbalagemPlastica = nullptr;
    QLabel* lblEmbalagemIndividual = nullptr;
    QLabel* lblEmbalagemColetiva = nullptr;
    QLabel* lblCarretilha = nullptr;
    QLabel* lblGancheira = nullptr;
    QFrame* pnlTaraRecipienteIndustrial = nullptr;
    vorna::ui::DBLookupComboBox* cmbRecipienteIndustrial = nullptr;
    QSpinBox* edtVaras = nullptr;
    QLabel* lblTaraRecipiente = nullptr;
    QLabel* lblTaraVaras = nullptr;

    void ComDataPacketBalancaPacket(const QString& Str);
    void ssClientBalancaRead(const QString& texto);
    // Weight on demand: the operator's confirmation asks the scale for a
    // weight instead of confirming; true when it did (the confirmation stops
    // there and goes on when the answer arrives).
    bool PedePesoBalanca();
    void Liga();
    void Desliga();
    void Timer2Timer();
    // The box tare; false (after the operator was warned) when it is negative.
    bool Atualiza_Tara();
    void ConfiguraRecipienteIndustrial(const QString& codigo_produto = QString());
    void SugereRecipienteIndustrial();
    void CalculaTaraRecipiente();
    void ConfiguraPesoPadrao();
    bool PesoPadraoAutomatico() const;
    void CheckBox5Click();
    void AtualizaPesoPadrao();
    double BuscaPesoLiquidoProduto(const QString& codigo_produto) const;
    void ndtPesoPadraoEnter();
    void ndtPesoPadraoExit();
    // The scale in use failed or closed: lamp and confirm off at once, and
    // nothing read before may confirm a box.
    void PerdeuBalanca();

    // Start-up and order selection (continued)
    //
    // (TF_ImpressaoEtiquetasOrdem.cpp) The production-order label of F7: its
    // order (and product) chosen at the station; unreadable, unknown or
    // unlisted orders send the station back to idle.
    vorna::db::Query Q_BuscaOP;
    void edtEtiquetaExit();
    // "Informe a Tara...": made with the station, preset by every tare
    // computation with the outer packaging's weight.
    TF_ImpressaoEtiquetasTara* F_Tara = nullptr;
    // "Data Abate(Rep.)": the order item's slaughter date, shown while the
    // chosen order item prints it on reprocessed labels (and the plant lets
    // labels carry it). It only shows the date: the label reads the item's.
    QFrame* pnlDataAbate = nullptr;
    QDateEdit* edtDataAbate = nullptr;
    // (TF_ImpressaoEtiquetasProgresso.cpp) The product-progress grid: a click
    // on any part of a row enters its product.
    void ctrlProdutosClick(const QModelIndex& indice);
    // The port-warning target of a dialog the station opens: the dialog's own
    // box, unless the station's warnings are pointed elsewhere.
    vorna::devices::AvisoDispositivo* avisoPara(vorna::devices::AvisoDispositivo* proprio)
    {
        return avisoDispositivo == &avisoNaTela ? proprio : avisoDispositivo;
    }

private:
    void criaSelecaoOrdem();
    void criaGradeProgresso();
    // Step of the order search once the chosen order is known to be active:
    // the slaughter-date panel and whether labels print that date.
    void AplicaDataAbate(const vorna::db::Query& situacao, const QString& codigo_produto);
    void RotulaProgresso();
    bool m_lendoEtiquetaOrdem = false;
    QString m_produtoDataAbate;
    QStyledItemDelegate* m_barraProgresso = nullptr;

private:
    void criaControlesPesagem();
    void retranslatePesagem();
    void ligaEventosBalanca();
    ContextoPesagem contextoPesagem() const;
    void mostraLeitura(const ResultadoLeitura& r);
    // Confirm and its lamp, on or off together.
    void acendeConfirmacao(bool acesa);
    // Idle: both go off, except with several labels per confirmation or at
    // origins P and E.
    void apagaConfirmacaoOciosa();
    // The scale weighs when the confirmation asks it (and no standard weight is on).
    bool pesoSobPedido() const;
    // Confirm lit, the weights showing that the scale waits for a request.
    void aguardaPesoPedido();
    bool detalhesCarregados() const;
    bool impressaoAutomaticaOrigem() const;
    std::vector<QPointer<QObject>> m_balancasLigadas;

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void retranslateUi() override;

private:
    void criaControles();
    bool possuiPainelProcesso() const;
    // The line works by process and one is chosen in the login's list.
    bool processoEscolhido() const;
    QVariant campoLinha(const QString& nome) const;
    int empresaDaLinha() const;
    void AplicaOrigem();
    void AplicaDireitosEstorno();
    // Opens the company parameters; with `exigeMovimento` an empty production
    // movement type is an error that stops the operation.
    void AbreParametros(bool exigeMovimento);
    bool VerificaTiposMovimento();
    void AbreBalancas();
    bool VerificaCodigoFabrica();
    void ConfiguraPesoPadraoUsuario();
    void reabreOrdemProducao();
    // The candidate orders forgotten (a line or process change): key 9 empty,
    // the order combo cleared and disabled.
    void EsqueceOrdens();
    // Back to idle after a line or process change.
    void ReiniciaProducao();
    void AplicaPesagemAutomatica();
    // Key 9 and the order list rebuilt from `ordens` when the product or item changed.
    void AtualizaOrdensCandidatas(vorna::db::Query& ordens, const QVariant& ordemAnterior);
    void LeOrdemEncontrada(const vorna::db::Query& ordens);
    int processoAtual() const;

    // Steps of the station that later parts of the screen carry out; they do
    // nothing yet.
    void CriaListaBalancas();
    void DesligaPacoteBalanca();
    // The reader of the scale item picked, its devices' events and the
    // on-request protocol's lamp.
    void ConfiguraLeituraBalanca();
    void ConfiguraLeitorSerial();
    void RotulaResumo();
    void FechaLeitorSerial();
    bool LeitorSerial() const;
    void ConectaBalancaSelecionada();
    void IniciaControleParadas();
    void HabilitaLeituraPreEtiqueta();
    void CarregaDetalhesProduto();
    void FechaDetalhesProduto();

    // Product entry and confirmation: steps of the entry and of the
    // confirmation, and the later features that plug in here.
    void criaConfirmacao();
    void mostraRecusa(const Recusa& recusa);
    bool ProdutoEntrado() const;
    QVariant detalhe(const char* campo) const;
    void ConfiguraPecas();
    bool AplicaDetalhesProduto();
    void FinalizaEntradaProduto();
    void EncerraConfirmacao(int encerramento);
    void reabreOrdemMantendoEscolha();
    EstadoEtiquetaEstacao estadoEtiqueta();
    // Internal labels held for the box.
    int EtiquetasInternasLidas() const;
    // Slaughter lots of the box and the lot panel; pallets; the stop control's
    // message; the automatic pre-label reading; the label quantity dialog.
    Verificacao ConfirmaLotesAbate();
    void FechaPalletCompleto();
    void AvisaControleParadas();
    void LeituraAutomaticaPreEtiqueta();
    QString m_produtoPreparado, m_itemPreparado, m_eanPreparado;
    bool m_confirmando = false;
    QObject* m_focoProduto = nullptr; // the product edit's focus steps, removed before the station goes
    bool m_aguardandoEtiqueta = false;

    TF_ImpressaoEtiquetasLogin& m_login;
    QChar m_decimalAnterior;
    QChar m_milharAnterior;
    bool m_statusBalanca = false;
    QString m_ultimaLinha;
};

} // namespace vorna::station
