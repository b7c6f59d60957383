// The station's production lot: the lot that applies now (the order item's,
// else the first of the operation's lots the user may use), its loading by
// number, and the operator's change of it with the lot button.
#include "station/TF_ImpressaoEtiquetas.h"

#include "devices/PortaSerial.h"
#include "forms/ModalResult.h"
#include "platform/db/Session.h"
#include "platform/ui/DBLookupComboBox.h"
#include "shell/core/U_VORNA.h"
#include "station/TF_ImpressaoEtiquetasAlteraLote.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/TF_LoginLiberacaoPesagemDesossa.h"
#include "station/core/LoteProducaoEstacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace vorna::station {

namespace {

// Sets only the text colour, replacing any earlier stylesheet on the widget.
void colore(QWidget* w, const char* cor)
{
    w->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor)));
}

} // namespace

qint64 TF_ImpressaoEtiquetas::ordemSelecionada() const
{
    // An empty or non-numeric key gives 0, which B_LoteClick takes as no order selected.
    return cmbPrioridadeOP->keyValue().toString().trimmed().toLongLong();
}

void TF_ImpressaoEtiquetas::BuscaLote()
{
    // The operator's own lot stays until the lot button gives it back.
    if (gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        // Red marks the operator's own lot.
        colore(Label22, "red");
        colore(Label16, "red");
        colore(B_Lote, "red");
        return;
    }
    colore(Label22, "blue");
    colore(Label16, "blue");
    colore(B_Lote, "navy");
    const QVariant programacao =
        vorna::shell::BuscaValor(QStringLiteral("VORNA_PCP.TABELA_PCP"), QStringLiteral("DATA_PROGRAMACAO"),
                                 QStringLiteral("ID_TABELA_PCP"), ordemSelecionada());
    PedidoBuscaLote pedido;
    // The order's lot is asked for only when the order has a programming date, the product details
    // are loaded and a product is typed.
    pedido.daOrdem =
        programacao.isValid() && !programacao.isNull() && detalhesCarregados() && !Edit2->text().trimmed().isEmpty();
    pedido.codigoEmpresa = empresaDaLinha();
    pedido.origem = Origem;
    pedido.operacao = Operacao;
    pedido.idTabelaPcp = ordemSelecionada();
    pedido.idItemTabelaPcp = detalhe("ID_ITEM_TABELA_PCP");
    pedido.usuario = vorna::shell::UsuarioBanco();
    const std::optional<LoteEncontrado> lote = loteProducao->BuscaLote(pedido);
    operacao_lote = lote ? lote->operacao : QString();
    // Without a lot the number is cleared and operacao_lote is left empty.
    if (!lote) {
        Label22->clear();
        F_Mensagem->mostraOk(LoteProducaoEstacao::MensagemLoteNaoCadastrado());
        return;
    }
    Label22->setText(lote->numero);
    Label16->setText(lote->descricao);
    CarregaParametroLote();
}

void TF_ImpressaoEtiquetas::CarregaParametroLote()
{
    // A number that cannot be loaded leaves the current parameters silently.
    if (!LoteProducaoEstacao::ehNumeroCarregavel(Label22->text()))
        return;
    const std::optional<ParametroLoteCarregado> lote =
        loteProducao->CarregaParametroLote(empresaDaLinha(), Label22->text());
    // On failure the message is shown and the earlier lot parameters stay.
    if (!lote) {
        F_Mensagem->mostraOk(LoteProducaoEstacao::MensagemLoteInvalido(), 16, Qt::red);
        return;
    }
    parametro_lote = lote->idParametroLote;
    valida_qtde_peca = lote->validaQtdePeca;
    validaPesoMinimoMaximo = lote->validaPesoMinimoMaximo;
    operacao_lote = lote->operacao;
    Label16->setText(lote->descricao);
    loteSobra = lote->sobraProducao;
    // Reclassification stays on until a reversal or a line change ends it.
    if (lote->reclassifica)
        reclassifica = true;
    ConfiguraPesoPadrao();
}

void TF_ImpressaoEtiquetas::B_LoteClick()
{
    // Nothing happens while the button is disabled.
    if (!B_Lote->isEnabled())
        return;
    // 1. Back to the order's lot.
    if (gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        B_Lote->setText(tr("<F9>&Lote"));
        gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
        BuscaLote();
        return;
    }
    // 2.-3. The rights, and a second person's when the user needs one.
    const std::optional<DireitosLote> direitos = loteProducao->Funcionario();
    // No rights found ends the change without a message.
    if (!direitos)
        return;
    const QString usuario = vorna::shell::UsuarioBanco();
    if (!direitos->permiteAlterarLote) {
        F_Mensagem->mostraOk(LoteProducaoEstacao::MensagemSemPermissao(usuario), 13);
        return;
    }
    // A second person must both sign in and have the right to change the lot.
    if (direitos->solicitaSenha) {
        TF_LoginLiberacaoPesagemDesossa liberacao(this);
        liberacao.exec();
        if (!liberacao.Conected)
            return;
        if (!loteProducao->PermiteAlterarLote(liberacao.Username)) {
            F_Mensagem->mostraOk(LoteProducaoEstacao::MensagemSemPermissao(liberacao.Username), 13);
            return;
        }
    }
    // 4. No weight is taken while the operator picks the lot.
    pesagemAtiva = false;
    // Bytes the scale sent before the dialog are dropped.
    if (ComPortBalanca)
        ComPortBalanca->limparBuffers();
    TF_ImpressaoEtiquetasAlteraLote dialogo(empresaDaLinha(), Origem, Operacao, this);
    dialogo.Edit1->setText(Label22->text());
    // Confirmed only by OK, exit button 1 and a chosen lot.
    const bool confirmado = dialogo.exec() == vorna::forms::mrOk && dialogo.botaoSaida == 1 && dialogo.lote();
    // 5.
    if (confirmado) {
        const LoteProducao& escolhido = *dialogo.lote();
        parametro_lote = escolhido.idParametroLote;
        valida_qtde_peca = escolhido.validaQtdePeca;
        Label22->setText(escolhido.numeroLote);
        Label16->setText(escolhido.descricao);
        // parametro_lote and valida_qtde_peca are already taken from the choice when ValidaLote
        // refuses; only the parameter load and the mode change are skipped.
        if (!loteProducao->ValidaLote(usuario, parametro_lote)) {
            F_Mensagem->mostraOk(LoteProducaoEstacao::MensagemLoteNaoPermitido());
        } else if (!dialogo.Edit1->text().trimmed().isEmpty()) {
            Label22->setText(escolhido.numeroLote);
            CarregaParametroLote();
            if (Edit2->isEnabled() && Edit2->isVisible())
                Edit2->setFocus();
            // Unchecked, the lot holds for the following boxes only; checked, it is written to the
            // order for the product's sequence, which needs an order other than 0.
            if (!dialogo.CheckBox1->isChecked()) {
                gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
            } else if (ordemSelecionada() != 0) {
                loteProducao->AlteraDefinitivo(parametro_lote, ordemSelecionada(), detalhe("SEQUENCIAL_PRODUTO"));
            } else {
                F_Mensagem->mostraOk(LoteProducaoEstacao::MensagemDefinitivoSemOrdem(), 15);
            }
        }
    }
    // 6.
    if (m_login.arquivo_balanca.isEmpty())
        pesagemAtiva = true;
    // 7.
    if (gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        // BuscaLote then only paints the controls red and keeps the chosen lot.
        B_Lote->setText(tr("<F9>&Voltar Lote"));
        BuscaLote();
    }
}

} // namespace vorna::station
