// The station's operations on labels already printed: reversal of a chosen
// label (F11) and of the last one (Alt+F11), second copy (F10) and reprint of
// the last label (F8).
#include "station/TF_ImpressaoEtiquetas.h"

#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "forms/ExibeMensagemPadrao.h"
#include "forms/ModalResult.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "shell/core/U_VORNA.h"
#include "station/TF_ImpressaoEtiquetasDetalhe.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/TF_VerificaSenha.h"
#include "station/core/CopiaEtiqueta.h"
#include "station/core/EstornoEtiqueta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace vorna::station {

namespace {

// The database name handed to Estorna and to the one-shot count of second copies, converted once
// from the shell's Latin-1 constant.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);
// Colour of the reversal success message, which is shown with 16 as its second argument.
const QColor kAzul(Qt::blue);

// Builds a question box parented to pai, with an object name of its own (ConfirmaPalletFinalizado,
// ConfirmaEstornoUltima); callers run exec() on it and keep no pointer afterwards.
QMessageBox* caixaMensagem(QWidget* pai, const char* nome, QMessageBox::Icon icone, const QString& titulo,
                           const QString& texto, QMessageBox::StandardButtons botoes)
{
    auto* box = new QMessageBox(icone, titulo, texto, botoes, pai);
    box->setObjectName(QString::fromLatin1(nome));
    // Once the box is closed it deletes itself, so no caller frees the returned pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

// Pre-labels may be read when the station uses pre-weighing or when its line has an automated
// conveyor (UTILIZA_ESTEIRA_AUTOMATIZADA = 1); this becomes the first member of each detail
// dialog's Contexto.
bool TF_ImpressaoEtiquetas::pnlPreEtiquetaVisivel() const
{
    return vUtilizaPrePesagem || campoLinha(QStringLiteral("UTILIZA_ESTEIRA_AUTOMATIZADA")).toInt() == 1;
}

// Gives a null QVariant when the order query is closed or has no row, so the callers' toInt()
// checks read 0 and B_UltimaEtiquetaClick substitutes 0 for the order id.
QVariant TF_ImpressaoEtiquetas::campoOrdem(const QString& nome) const
{
    return Q_OrdemProducao.isActive() && !Q_OrdemProducao.isEmpty() ? Q_OrdemProducao.fieldByName(nome).value()
                                                                    : QVariant();
}

void TF_ImpressaoEtiquetas::AtualizaGradesAposEstorno()
{
    // Rebuilds the production summary for the order shown in Label14 and the chosen priority, so
    // the reversed label no longer shows there.
    BuscaResumoProducao(Label14->text(), cmbPrioridadeOP->keyValue());
    if (possuiPainelProcesso())
        atualizarGridProdutosProcessos();
    // The pallet query is reopened only when it was already open; a closed one stays closed.
    if (Q_BuscaPallet.isActive()) {
        Q_BuscaPallet.close();
        Q_BuscaPallet.open();
    }
}

// Back to waiting for F1: buttons as after production starts, product entry
// grey, confirm off where the idle station has it off.
void TF_ImpressaoEtiquetas::EncerraOperacaoEtiqueta(bool configuraData)
{
    // Every exit of the four label operations ends here, so the reversal flag set by the two
    // reversals is always cleared.
    Estorno = false;
    Habilita_Desabilita_Botoes(true);
    Edit2->setEnabled(false);
    btnPesquisaProduto->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    apagaConfirmacaoOciosa();
    // Callers choose this; B_EstornoClick, for example, passes false after the warning-box
    // refusal, a declined pallet question or a failed reversal, leaving the print date as it was.
    if (configuraData)
        ConfiguraDataImpressao();
}

namespace {

// How the user may name a label to reverse (FORMA_LEITURA); empty when the
// user's reversal rights are not configured.
QString formaLeituraEstorno(const vorna::db::Dataset& direitos)
{
    // A closed or empty rights query gives an empty string, which direitosConfigurados treats the
    // same as an unset FORMA_LEITURA.
    return direitos.isActive() && !direitos.isEmpty()
               ? direitos.fieldByName(QStringLiteral("FORMA_LEITURA")).asString().trimmed()
               : QString();
}

// Messages of the reversal rights that are not configured.
bool direitosConfigurados(QWidget* pai, const QString& formaLeitura)
{
    // Any non-empty value passes here; what it allows is worked out later by ModosLeituraEstorno.
    if (!formaLeitura.isEmpty())
        return true;
    QMessageBox::warning(pai, QCoreApplication::translate("vorna::station", "Atenção"),
                         QCoreApplication::translate(
                             "vorna::station",
                             "ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em "
                             "Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno Produção."));
    return false;
}

} // namespace

// Reversal of a chosen label. It checks the rights, stops weighing and the reader, and lets the
// operator find the box in the detail dialog. It then reloads the label, lets VerificaEstorno
// refuse it and asks about a finished pallet. Finally it reverses and prints a new pallet label
// when that was agreed.
void TF_ImpressaoEtiquetas::B_EstornoClick()
{
    // 1.
    if (!B_Estorno->isEnabled()) {
        // With the button disabled, the only effect is a refresh of the print date.
        ConfiguraDataImpressao();
        return;
    }
    // 2.
    const QString formaLeitura = formaLeituraEstorno(m_login.Q_DireitosUsuarioEstorno);
    // Returns before any station state has changed, so EncerraOperacaoEtiqueta is not needed.
    if (!direitosConfigurados(this, formaLeitura))
        return;
    // 3.
    if (StatusBalancaLigado())
        pesagemAtiva = false;
    // The station's own reader stays closed for the rest of the operation; nothing in this method
    // reopens it.
    FechaLeitorSerial();
    reclassifica = false;
    Estorno = true;
    // Buttons stay off while the dialog is open; EncerraOperacaoEtiqueta turns them back on.
    Habilita_Desabilita_Botoes(false);

    // Only the warning-box refusal clears this, and that path returns at once, so the final
    // EncerraOperacaoEtiqueta always refreshes the date.
    bool configuraData = true;
    {
        // 4.
        TF_ImpressaoEtiquetasDetalhe detalhe(
            {pnlPreEtiquetaVisivel(),
             Q_Parametros.isEmpty() ? QVariant()
                                    : Q_Parametros.fieldByName(QStringLiteral("LIMITE_TEMPO_ESTORNO_ETIQUETA")).value(),
             &idioma_padrao},
            this);
        // avisoPara may swap the dialog's on-screen notice for an unopenable reader port with the
        // station's own.
        detalhe.avisoDispositivo = avisoPara(detalhe.avisoDispositivo);
        // F_Detalhe points at a stack object, so it is set only around exec() and cleared before
        // any return leaves the block.
        F_Detalhe = &detalhe;
        detalhe.setWindowTitle(tr("Estorno de Etiqueta"));
        detalhe.origemChamada = QStringLiteral("ESTORNO_PRODUCAO");
        detalhe.empresaLinha = empresaDaLinha();
        // The user's FORMA_LEITURA decides which of reader and manual entry are enabled and which
        // one starts checked.
        const ModosLeitura modos = ModosLeituraEstorno(formaLeitura);
        detalhe.AdrockRadioButton2->setEnabled(modos.manualHabilitado);
        detalhe.AdrockRadioButton2->setChecked(modos.manualEscolhido);
        detalhe.AdrockRadioButton1->setEnabled(modos.leitorHabilitado);
        detalhe.AdrockRadioButton1->setChecked(modos.leitorEscolhido);
        // The box found and the typed reason are read right after exec(), while the dialog object
        // still exists.
        const int resultado = detalhe.exec();
        const auto caixa = detalhe.caixaEncontrada();
        const QString motivo = detalhe.edtMotivoEstorno->text().trimmed();
        F_Detalhe = nullptr;
        // Cancel, or OK with no successful lookup since the last change, ends the operation with
        // the date refreshed.
        if (resultado != vorna::forms::mrOk || !caixa) {
            EncerraOperacaoEtiqueta(true);
            return;
        }
        // 5.-6.
        numero_caixa = caixa->numeroCaixa;
        // The label is reloaded by the number and lot id taken from the same row the dialog found,
        // so the checks below see current data.
        const auto etiqueta = BuscaEtiquetaEstorno(numero_caixa, caixa->idLoteEntrada);
        if (!etiqueta) {
            F_Mensagem->mostraOk(tr("Número de Etiqueta inexistente! [") + numero_caixa + QLatin1Char(']'));
            EncerraOperacaoEtiqueta(true);
            return;
        }
        // 7.-10.
        vUtilizaPrePesagem = etiqueta->utilizaPrePesagem;
        // false selects the chosen-label rules. An Aviso refusal shows a blocking warning and
        // keeps the date, a Mensagem refusal shows the station message, and any other form ends
        // silently.
        if (const auto recusa = VerificaEstorno(*etiqueta, Origem, false)) {
            if (recusa->forma == RecusaEstorno::Forma::Aviso) {
                QMessageBox::warning(this, windowTitle(), recusa->texto);
                configuraData = false;
            } else if (recusa->forma == RecusaEstorno::Forma::Mensagem) {
                F_Mensagem->mostraOk(recusa->texto);
            }
            EncerraOperacaoEtiqueta(configuraData);
            return;
        }
        // 11.
        qint64 palletNovaEtiqueta = 0;
        // Only orders that print pallet labels look at the box's pallet; otherwise
        // palletNovaEtiqueta stays 0 and no pallet label follows.
        if (campoOrdem(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).toInt() == 1) {
            vorna::db::Query pallet;
            pallet.setSql(sqlPalletDaCaixa());
            pallet.paramByName(QStringLiteral("numero_caixa")).setValue(numero_caixa);
            pallet.open();
            // The pallet counts as open when the box has none, its situacao is I, or it holds at
            // most one box. For example, a finished pallet of 5 boxes raises the question, while
            // one of 1 box does not.
            const bool aberto = pallet.isEmpty() ||
                                pallet.fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("I") ||
                                pallet.fieldByName(QStringLiteral("qtde")).asInteger() <= 1;
            if (!aberto) {
                const qint64 id = pallet.fieldByName(QStringLiteral("id_pallet")).value().toLongLong();
                auto* pergunta = caixaMensagem(
                    this, "ConfirmaPalletFinalizado", QMessageBox::Question, windowTitle(),
                    tr("Atenção! Essa etiqueta pertence ao Pallet ") + QString::number(id) +
                        tr(" já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!"),
                    QMessageBox::Yes | QMessageBox::No);
                // Answering No ends the operation before anything has been written, with the date
                // left as it was.
                if (pergunta->exec() != QMessageBox::Yes) {
                    EncerraOperacaoEtiqueta(false);
                    return;
                }
                palletNovaEtiqueta = id;
            }
        }
        // 12.1-12.5, in one transaction.
        PedidoEstorno pedido;
        pedido.idLoteEntrada = etiqueta->idLoteEntrada;
        pedido.numeroCaixa = etiqueta->numeroCaixa;
        // An empty reason leaves idMotivoEstorno unset; a non-numeric reason becomes 0 through
        // toLongLong.
        if (!motivo.isEmpty())
            pedido.idMotivoEstorno = motivo.toLongLong();
        // On conveyor lines, and for labels using pre-weighing (vUtilizaPrePesagem was just set
        // from this label), the reversal also unlinks automatic production.
        pedido.desvinculaProducaoAutomatica =
            campoLinha(QStringLiteral("UTILIZA_ESTEIRA_AUTOMATIZADA")).toInt() == 1 || vUtilizaPrePesagem;
        const ResultadoEstorno r = Estorna(pedido, kDataBase);
        // Any result other than Estornado shows its text and leaves the grids and pallet
        // untouched.
        if (r.situacao != ResultadoEstorno::Situacao::Estornado) {
            F_Mensagem->mostraOk(r.texto);
            EncerraOperacaoEtiqueta(false);
            return;
        }
        // 12.6-12.8, only after the commit.
        if (palletNovaEtiqueta)
            ImprimeEtiquetaPallet(palletNovaEtiqueta);
        // When UTILIZA_WF_PRODUCAO is non-zero, the message says the reversal was sent for
        // approval rather than reporting it done.
        F_Mensagem->mostraOk(vorna::shell::ValorConfig(QStringLiteral("UTILIZA_WF_PRODUCAO")).toInt() != 0
                                 ? tr("Estorno encaminhado para aprovação!")
                                 : tr("Estorno de Etiqueta realizado com sucesso!"),
                             16, kAzul);
        AtualizaGradesAposEstorno();
    }
    // 13.
    EncerraOperacaoEtiqueta(configuraData);
}

// Reversal of the last label. It asks for confirmation and needs a configured reason id. It then
// runs the detail dialog's lookup, without showing the dialog, on the summary grid's current row
// with origin ULTIMA_ETIQUETA, and reverses with the reason from the parameters.
void TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick()
{
    // 1.
    if (!b_EstornaUltimaEtiqueta->isEnabled()) {
        ConfiguraDataImpressao();
        return;
    }
    auto* pergunta = caixaMensagem(this, "ConfirmaEstornoUltima", QMessageBox::Question, windowTitle(),
                                   tr("Deseja estornar a última pesagem?"), QMessageBox::Yes | QMessageBox::No);
    // A No answer only refreshes the date; nothing else has changed yet.
    if (pergunta->exec() != QMessageBox::Yes) {
        ConfiguraDataImpressao();
        return;
    }
    // 2.
    const QString formaLeitura = formaLeituraEstorno(m_login.Q_DireitosUsuarioEstorno);
    if (!direitosConfigurados(this, formaLeitura))
        return;
    // The reason comes from the parameters, not from the operator. A null or zero id stops the
    // operation before any state changes.
    const QVariant motivo =
        Q_Parametros.isEmpty() ? QVariant() : Q_Parametros.fieldByName(QStringLiteral("ID_MOTIVO_ESTORNO")).value();
    if (motivo.isNull() || motivo.toLongLong() == 0) {
        QMessageBox::warning(this, tr("Atenção"),
                             tr("ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!"));
        return;
    }
    // 3.
    if (StatusBalancaLigado())
        pesagemAtiva = false;
    FechaLeitorSerial();
    reclassifica = false;
    Estorno = true;
    Habilita_Desabilita_Botoes(false);
    // This dialog is never shown; it only carries the lookup and its time limit.
    TF_ImpressaoEtiquetasDetalhe detalhe(
        {pnlPreEtiquetaVisivel(), Q_Parametros.fieldByName(QStringLiteral("LIMITE_TEMPO_ESTORNO_ETIQUETA")).value(),
         &idioma_padrao},
        this);
    detalhe.avisoDispositivo = avisoPara(detalhe.avisoDispositivo);
    detalhe.setWindowTitle(tr("Estorno de Etiqueta"));
    detalhe.origemChamada = QStringLiteral("ESTORNO_PRODUCAO");
    detalhe.empresaLinha = empresaDaLinha();
    // Manual mode with "Etiqueta" checked makes the lookup read Edit1 as a box number, through
    // valorDigitado.
    detalhe.AdrockRadioButton2->setChecked(true);
    detalhe.CheckBox1->setChecked(true);
    // 4.
    if (!Q_Resumo.isActive() || Q_Resumo.isEmpty()) {
        QMessageBox::warning(
            this, tr("Atenção"),
            tr("ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! "));
        EncerraOperacaoEtiqueta(false);
        return;
    }
    // 5. The hidden lookup of the grid's current row: stops on what it refused.
    detalhe.Edit1->setText(Q_Resumo.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString().trimmed());
    detalhe.v_OrigemEstorno = QStringLiteral("ULTIMA_ETIQUETA");
    // Runs the lookup synchronously. A refusal, a failure or the time limit leaves caixaEncontrada
    // empty.
    detalhe.Edit1Exit();
    const auto caixa = detalhe.caixaEncontrada();
    if (!caixa) {
        // Shipped, in a customer order, past the time limit, of a closed
        // order: the lookup said why (or stopped silently at the limit).
        EncerraOperacaoEtiqueta(true);
        return;
    }
    numero_caixa = caixa->numeroCaixa;
    const auto etiqueta = BuscaEtiquetaEstorno(numero_caixa, caixa->idLoteEntrada);
    // 6.
    if (!etiqueta) {
        F_Mensagem->mostraOk(tr("Número de Etiqueta inexistente!"));
        EncerraOperacaoEtiqueta(true);
        return;
    }
    // 7.
    if (etiqueta->possuiPreEtiqueta) {
        vorna::forms::ExibeMensagemPadrao(tr("Operação não permitida! Última etiqueta gerada através da "
                                             "Pré-Etiqueta. Utilize o botão \"Estorno\" !"),
                                          15, false);
        EncerraOperacaoEtiqueta(true);
        return;
    }
    // 8.
    if (const auto recusa = VerificaEstorno(*etiqueta, Origem, true)) {
        if (recusa->forma == RecusaEstorno::Forma::Mensagem)
            F_Mensagem->mostraOk(recusa->texto, 20);
        EncerraOperacaoEtiqueta(true);
        return;
    }
    // 9. Without the automatic-production row.
    PedidoEstorno pedido{etiqueta->idLoteEntrada, etiqueta->numeroCaixa, QVariant(motivo.toLongLong()), false};
    const ResultadoEstorno r = Estorna(pedido, kDataBase);
    if (r.situacao != ResultadoEstorno::Situacao::Estornado) {
        F_Mensagem->mostraOk(r.texto);
        EncerraOperacaoEtiqueta(false);
        return;
    }
    // 10.
    if (campoOrdem(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).toInt() == 1)
        habilitarPallet(true);
    AtualizaGradesAposEstorno();
    // 11.
    EncerraOperacaoEtiqueta(true);
}

// Second copy. It closes the scale and reader, asks for a password and checks the user's right. It
// then lets the operator find a box, checks the copy limit and starts a copy job in
// v_gera_etiqueta. retomaBalanca restores weighing on most exits.
void TF_ImpressaoEtiquetas::B_SegundaViaClick()
{
    // 1.
    reclassifica = false;
    if (!B_SegundaVia->isEnabled())
        return;
    if (StatusBalancaLigado())
        pesagemAtiva = false;
    // True only when the scale port was open and gets closed here; only then does retomaBalanca
    // reconnect the selected scale.
    const bool balancaFechada = ComPortBalanca && ComPortBalanca->aberta();
    if (balancaFechada)
        ComPortBalanca->fechar();
    FechaLeitorSerial();

    const auto retomaBalanca = [this, balancaFechada] {
        // 11.
        if (balancaFechada) {
            pesagemAtiva = true;
            ConectaBalancaSelecionada();
        }
        // With no scale file, weighing is re-enabled and stale bytes are cleared, even when the
        // port was not closed here.
        if (m_login.arquivo_balanca.isEmpty()) {
            pesagemAtiva = true;
            if (ComPortBalanca && ComPortBalanca->aberta())
                ComPortBalanca->limparBuffers();
        }
    };
    // 2.
    TF_VerificaSenha senha(this);
    senha.exec();
    // A cancelled or failed password ends the operation before the buttons are disabled.
    if (!senha.Conectou) {
        retomaBalanca();
        return;
    }
    // 3.
    if (!PermiteSegundaVia(senha.Usuario->text().trimmed())) {
        F_Mensagem->mostraOk(tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões "
                                "no cadastro de funcionário!"));
        retomaBalanca();
        return;
    }
    // 4.
    Habilita_Desabilita_Botoes(false);
    {
        // A null time limit: the copy lookup runs without the reversal limit.
        TF_ImpressaoEtiquetasDetalhe detalhe({pnlPreEtiquetaVisivel(), QVariant(), &idioma_padrao}, this);
        detalhe.avisoDispositivo = avisoPara(detalhe.avisoDispositivo);
        F_Detalhe = &detalhe;
        detalhe.setWindowTitle(tr("Segunda Via"));
        detalhe.empresaLinha = empresaDaLinha();
        const int resultado = detalhe.exec();
        F_Detalhe = nullptr;
        const auto caixa = detalhe.caixaEncontrada();
        // 5.
        if (resultado == vorna::forms::mrOk && caixa && !caixa->numeroCaixa.isEmpty()) {
            numero_caixa = caixa->numeroCaixa;
            FechaDetalhesProduto();
            const auto etiqueta = BuscaEtiquetaEstorno(numero_caixa, caixa->idLoteEntrada);
            // An inactive label blocks the copy. This path reconnects the scale itself and skips
            // retomaBalanca, so the scale-file branch does not run here.
            if (etiqueta && etiqueta->ativo == 0) {
                // 6.
                QMessageBox::warning(
                    this, windowTitle(),
                    tr("Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!"));
                EncerraOperacaoEtiqueta(false);
                if (balancaFechada)
                    ConectaBalancaSelecionada();
                return;
            }
            if (!etiqueta) {
                // 7.
                F_Mensagem->mostraOk(tr("Número de Etiqueta inexistente!"));
            } else {
                // 8.
                const int limite = Q_Parametros.isEmpty()
                                       ? 0
                                       : Q_Parametros.fieldByName(QStringLiteral("QUANTIDADE_SEGUNDA_VIA")).asInteger();
                const int copias = vorna::db::valor(kDataBase, sqlQuantidadeSegundaVia().join(QLatin1Char('\n')),
                                                    {{QStringLiteral("id_lote_entrada"), etiqueta->idLoteEntrada}})
                                       .toInt();
                const LimiteSegundaVia l =
                    VerificaLimiteSegundaVia(etiqueta->numeroCaixa, limite, copias, etiqueta->segundaVia);
                if (l.avisa)
                    F_Mensagem->mostraOk(l.texto, 15);
                if (!l.recusa) {
                    // 9.
                    vorna::labels::TEtiqueta e = EtiquetaDeCopia(*etiqueta, ImprimirEtiqueta(etiqueta->codigoProduto),
                                                                 m_login.ComboBox1->currentText(), nomeTerminal);
                    // The copy's reason is the number typed in the dialog's Motivo field; an empty
                    // or non-numeric text gives 0.
                    e.idMotivoSegundaVia = detalhe.Edit3->text().trimmed().toLongLong();
                    // The job is kept in v_gera_etiqueta until the station forgets it.
                    v_gera_etiqueta = vorna::labels::TGeraEtiquetaTesteira::CriarEtq(e, false);
                }
            }
        }
    }
    // 10.
    EncerraOperacaoEtiqueta(false);
    retomaBalanca();
}

// Reprints the last label this terminal printed for the line's company, the current order and
// Origem. The scale's packets are detached throughout, and retomaPacote reattaches them on every
// exit.
void TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick()
{
    // 1. The scale's packets wait for the whole operation.
    if (!B_UltimaEtiqueta->isEnabled())
        return;
    ComDataPacketBalanca->setComPort(nullptr);
    const auto retomaPacote = [this] {
        ComDataPacketBalanca->setComPort(ComPortBalanca);
        acendeConfirmacao(false);
    };
    // 2.
    TF_VerificaSenha senha(this);
    // The password dialog starts with the logged-in user's name filled in.
    senha.Usuario->setText(m_login.Edit1->text());
    senha.exec();
    if (!senha.Conectou) {
        retomaPacote();
        return;
    }
    // 3.
    if (!PermiteReimpressao(senha.Usuario->text().trimmed())) {
        vorna::forms::ExibeMensagemPadrao(tr("Usuário sem permissão para Reimprimir Etiquetas! Verificar "
                                             "permissões no cadastro de Funcionários, aba \"Produção\"!"),
                                          24, true);
        retomaPacote();
        return;
    }
    // 4.
    FechaLeitorSerial();
    reclassifica = false;
    Habilita_Desabilita_Botoes(false);
    // 5.
    vorna::db::Query ultima;
    ultima.setName(QStringLiteral("Q_UltimaEtiqueta"));
    ultima.setSql(sqlUltimaEtiqueta());
    ultima.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaDaLinha());
    const QVariant ordem = campoOrdem(QStringLiteral("ID_TABELA_PCP"));
    // With no open order, the query gets 0 instead of null.
    ultima.paramByName(QStringLiteral("ID_TABELA_PCP")).setValue(ordem.isNull() ? QVariant(0) : ordem);
    ultima.paramByName(QStringLiteral("ORIGEM")).setValue(Origem);
    ultima.paramByName(QStringLiteral("NOME_TERMINAL")).setValue(nomeTerminal);
    ultima.open();
    const QString numero =
        ultima.isEmpty() ? QString() : ultima.fieldByName(QStringLiteral("ULTIMA_ETIQUETA")).asString().trimmed();
    if (numero.isEmpty()) {
        // 6.
        F_Mensagem->mostraOk(tr("Etiqueta Inexistente!"));
        // When there is no last label, only the production button is re-enabled, and only here.
        B_Producao->setEnabled(true);
    } else {
        // 7.
        FechaDetalhesProduto();
        const auto etiqueta =
            BuscaEtiquetaEstorno(numero, ultima.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).value().toLongLong());
        // An inactive layout blocks the reprint, and the message names its id.
        if (etiqueta && etiqueta->ativo == 0) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("Layout (") + etiqueta->idLayoutExp.toString() +
                                     tr(") encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir "
                                        "com a copia!"));
        } else if (!etiqueta) {
            // 8.
            vorna::forms::ExibeMensagemPadrao(tr("Etiqueta \"") + numero + tr("\" não localizada !"), 24, true);
        } else {
            // 9.
            const vorna::labels::TEtiqueta e = EtiquetaDeCopia(*etiqueta, ImprimirEtiqueta(etiqueta->codigoProduto),
                                                               m_login.ComboBox1->currentText(), nomeTerminal);
            // The reprint becomes the station's current job; only this path runs
            // EncerraOperacaoEtiqueta.
            v_gera_etiqueta = vorna::labels::TGeraEtiquetaTesteira::CriarEtq(e, false);
            EncerraOperacaoEtiqueta(false);
        }
    }
    // 10.
    if (m_login.arquivo_balanca.isEmpty()) {
        // As in the second copy: with no scale file, weighing resumes and the open port's buffers
        // are cleared before the packets are reattached.
        pesagemAtiva = true;
        if (ComPortBalanca && ComPortBalanca->aberta())
            ComPortBalanca->limparBuffers();
    }
    retomaPacote();
}

} // namespace vorna::station
