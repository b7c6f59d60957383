// The station's working cycle once production started: the product is
// entered (typed, scanned, searched, read from an internal or a portioned
// product's label), its order item and details are loaded, pieces and print
// date settled, and the confirmation checks the box and starts its label job.
#include "station/TF_ImpressaoEtiquetas.h"

#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "forms/ExibeMensagemPadrao.h"
#include "forms/PesquisasGlobais.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Field.h"
#include "platform/sys/NumberConversion.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "shell/core/U_VORNA.h"
#include "station/FocoControle.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/core/ConfirmacaoEtiqueta.h"
#include "station/core/ConsultasEstacao.h"
#include "station/core/EntradaProduto.h"
#include "station/core/MontagemEtiqueta.h"
#include "station/core/RegrasEstacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace vorna::station {

namespace {

// A number shown in a weight label; 0 when it is none.
double pesoMostrado(const QLabel* rotulo)
{
    bool ok = false;
    const double valor = rotulo->text().trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

// True for a null value and for any value whose text is blank.
bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

void TF_ImpressaoEtiquetas::criaConfirmacao()
{
    Q_DetalhesProduto.setName(QStringLiteral("Q_DetalhesProduto"));
    Q_DetalhesProduto.setSql(sqlDetalhesProduto());
    // The one-shot clear timer is restarted by every typed change on reader-only lines, and
    // stopped by Enter in Edit2KeyPress. So 200 ms without a key clears the half-read code.
    TimerLimpaCodigo = new QTimer(this);
    TimerLimpaCodigo->setObjectName(QStringLiteral("TimerLimpaCodigo"));
    TimerLimpaCodigo->setSingleShot(true);
    TimerLimpaCodigo->setInterval(200);
    connect(TimerLimpaCodigo, &QTimer::timeout, this, [this] {
        // Digits a reader typed without its Enter: nothing half-read stays.
        if (codigoEAN13Lido.isEmpty())
            return;
        // Blocks Edit2's signals while its text is cleared.
        const QSignalBlocker calado(Edit2);
        Edit2->clear();
        codigoEAN13Lido.clear();
        codigoEAN13LidoOld.clear();
        coletorCodigo.limpaEan13();
        codigo_produto_old.clear();
    });
    // Entering the product field runs Edit2Enter. Leaving it runs the full entry, but only while
    // the field is enabled and the window is visible.
    m_focoProduto = new FocoControle(this, vorna::ui::guarded([this] { Edit2Enter(); }), vorna::ui::guarded([this] {
                                         if (Edit2->isEnabled() && isVisible())
                                             Edit2Exit();
                                     }));
    Edit2->installEventFilter(m_focoProduto);
    connect(Edit2, &QLineEdit::textEdited, this, vorna::ui::guarded([this] { Edit2Change(); }));
    connect(BitBtn3, &QToolButton::clicked, this, vorna::ui::guarded([this] { BitBtn31Click(); }));
    connect(btnPesquisaProduto, &QToolButton::clicked, this, vorna::ui::guarded([this] { SpeedButton1Click(); }));
    connect(AdrockSpinEdit1, &QSpinBox::editingFinished, this, vorna::ui::guarded([this] { AdrockSpinEdit1Exit(); }));
    // A change of pieces or date marks the weighing inactive; the exit handlers mark it active
    // again outside file mode.
    connect(AdrockSpinEdit1, &QSpinBox::valueChanged, this, [this] { pesagemAtiva = false; });
    connect(AdrockDateTimeEdit1, &QDateEdit::editingFinished, this,
            vorna::ui::guarded([this] { AdrockDateTimeEdit1Exit(); }));
    connect(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { pesagemAtiva = false; });
    // The date checkbox enables both the date edit and the fixed-date box.
    connect(Checkbox_Data, &QCheckBox::toggled, this, [this](bool marcado) {
        AdrockDateTimeEdit1->setEnabled(marcado);
        cbDataFixa->setEnabled(marcado);
    });
    connect(ComDataPacketLeitor, &vorna::devices::ComDataPacket::packet, this,
            vorna::ui::guarded([this](const QString& dados) { ComDataPacketLeitorPacket(dados); }));
}

void TF_ImpressaoEtiquetas::mostraRecusa(const Recusa& recusa)
{
    vorna::forms::ExibeMensagemPadrao(recusa.texto, recusa.tamanhoFonte, recusa.somErro);
}

// "0" counts as no product, which is the text Edit2Enter uses for an empty field.
bool TF_ImpressaoEtiquetas::ProdutoEntrado() const
{
    const QString texto = Edit2->text().trimmed();
    return !texto.isEmpty() && texto != QLatin1String("0");
}

QVariant TF_ImpressaoEtiquetas::detalhe(const char* campo) const
{
    if (!detalhesCarregados())
        return {};
    return Q_DetalhesProduto.fieldByName(QString::fromLatin1(campo)).value();
}

bool TF_ImpressaoEtiquetas::ProdutoSomenteLeitor() const
{
    return vorna::station::ProdutoSomenteLeitor(campoLinha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt(),
                                                campoLinha(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).toString());
}

// Product input channels ------------------------------------------------------

void TF_ImpressaoEtiquetas::Edit2Enter()
{
    // Remembers the code before editing ("0" for an empty field) for the pieces comparison in
    // AplicaDetalhesProduto. The order is re-located for the loaded product except at origin "T".
    coletorCodigo.entrou();
    codigoEAN13Lido.clear();
    const QString texto = Edit2->text().trimmed().isEmpty() ? QStringLiteral("0") : Edit2->text().trimmed();
    codigo_produto_old = texto;
    codigo_produto_old_pecas = texto;
    if (detalhesCarregados() && Origem != QLatin1String("T"))
        LocalizaOrdemProducao(Q_DetalhesProduto.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString());
}

void TF_ImpressaoEtiquetas::Edit2Change()
{
    pesagemAtiva = false;
    cbDataFixa->setChecked(false);
    // With this peripheral setting at 1, changing the product also turns the lamp off and resets
    // the pending weighing.
    if (parametroPeriferico.trocarProdBalancaZerada == 1) {
        acendeConfirmacao(false);
        Nova_Pesagem = false;
    }
    if (ProdutoSomenteLeitor())
        TimerLimpaCodigo->start();
}

// Returns true when the key is consumed. Enter on a reader-only line takes the collected barcode
// and stops the clear timer. Otherwise a complete internal label is entered, or the entry moves on
// through the pieces field.
bool TF_ImpressaoEtiquetas::Edit2KeyPress(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool somenteLeitor = ProdutoSomenteLeitor();
    if (enter) {
        if (somenteLeitor) {
            TimerLimpaCodigo->stop();
            const QString ean = coletorCodigo.ean13();
            coletorCodigo.limpaEan13();
            if (!ean.isEmpty())
                LocalizaProdutoEAN(ean);
            return true;
        }
        if (coletorCodigo.etiquetaInternaCompleta()) {
            EntraEtiquetaInternaLida();
            return true;
        }
        coletorCodigo.limpaEtiquetaInterna();
        if (AdrockSpinEdit1->isEnabled() && AdrockSpinEdit1->isVisible()) {
            AdrockSpinEdit1->setFocus();
            // If focus did not leave the field, no focus change will run the entry, so it is run
            // directly.
            if (Edit2->hasFocus()) // the window is not active: no focus change to run the entry
                Edit2Exit();
        } else {
            Edit2Exit();
        }
        return true;
    }
    const QString texto = event->text();
    // Only single-character keys on an editable field go to the collector. Any other key passes
    // through untouched.
    if (texto.size() != 1 || Edit2->isReadOnly())
        return false;
    const bool aceita = coletorCodigo.tecla(texto.at(0), somenteLeitor);
    if (somenteLeitor)
        codigoEAN13Lido = coletorCodigo.ean13();
    // A key the collector does not accept is swallowed.
    return !aceita;
}

void TF_ImpressaoEtiquetas::LocalizaProdutoEAN(const QString& codigo)
{
    const QString produto = vorna::station::LocalizaProdutoEAN(empresaDaLinha(), codigo);
    // An unknown barcode clears the field and the lot labels. Edit2Exit then runs with an empty
    // field, which resets the product side.
    if (produto.isEmpty()) {
        Edit2->clear();
        Desliga();
        F_Mensagem->mostraOk(MensagemProdutoEanNaoLocalizado(), 18);
        Label22->clear();
        Label16->clear();
        Edit2Exit();
        Edit2->setFocus();
        return;
    }
    Edit2->setText(produto);
    // The barcode is set before the entry because step 5 compares it with the last prepared
    // barcode. The old barcode is updated only afterwards, so it serves as the fallback on the
    // next entry.
    codigoEAN13Lido = codigo;
    Edit2Exit();
    codigoEAN13LidoOld = codigo;
}

void TF_ImpressaoEtiquetas::ComDataPacketLeitorPacket(const QString& dados)
{
    // Each reader packet resets the product, description and pieces before the new code is
    // entered.
    Desliga();
    Edit2->clear();
    Label5->clear();
    AdrockSpinEdit1->setValue(0);
    if (ProdutoSomenteLeitor()) {
        LocalizaProdutoEAN(dados.trimmed());
        return;
    }
    Edit2->setText(dados.trimmed());
    Edit2Exit();
}

void TF_ImpressaoEtiquetas::SpeedButton1Click()
{
    // A product that came from a pre-label cannot be replaced through the search.
    if (vPreEtiquetasID > 0) {
        vorna::forms::ExibeMensagemPadrao(tr("Produto informado pelo processo de Pré-Etiqueta"), 15, false);
        return;
    }
    if (!vorna::forms::F_PesquisaGlobal5)
        vorna::forms::PesquisasGlobais::cria();
    // Products of the active items the operator may weigh here, by priority.
    // The lookup takes a finished statement: the numbers in it are the
    // station's own (company, line, process), never typed text.
    const int empresa = empresaDaLinha();
    // The line and process go into the statement as numbers converted to text. A process of 0
    // lists items of every process.
    const QString linha = QString::number(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")).toLongLong());
    const QString processo = QString::number(processoAtual());
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\","
            " PE.CODIGO_EAN \"Código de Barra\", I.PRIORIDADE_PRODUCAO \"Prioridade Produção\""
            " FROM VORNA_PCP.ITEM_TABELA_PCP I"
            " JOIN VORNA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP"
            " JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
            " JOIN VORNA_VEN.PRODUTO_EAN PE ON PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"
            "  AND PE.CODIGO_EMPRESA = %1"
            " LEFT JOIN VORNA_PCP.PARAMETROS PA ON PA.CODIGO_EMPRESA = %1"
            " WHERE I.SITUACAO = 'A' AND T.SITUACAO = 'A'"
            "   AND (T.ID_TABELA_PCP = PA.ID_TABELA_PCP OR T.ID_LINHA_PRODUCAO = %2)"
            "   AND (%3 = 0 OR I.ID_PROCESSO = %3)"
            "   AND (coalesce(PA.UTILIZA_CONTROLE_PRODUCAO, 0) = 0"
            "        OR (substr(vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(T.ID_TABELA_PCP), 1, 30)"
            "              = 'Iniciada'"
            "            AND (T.ID_LINHA_PRODUCAO <> %2"
            "                 OR vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(T.ID_TABELA_PCP)"
            "                    IN ('A', 'S'))))"
            "   AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"
            "                    WHERE H.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND H.TIPO = 'B'"
            "                      AND H.DATA = (SELECT max(H2.DATA) FROM VORNA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2"
            "                                     WHERE H2.CODIGO_MATERIAL = PR.CODIGO_MATERIAL))")
            .arg(empresa)
            .arg(linha, processo);
    const QVariant escolhido = vorna::forms::F_PesquisaGlobal5->Open(sql, 1, 2, 1, vorna::forms::pgWordSearch,
                                                                     QStringLiteral("Prioridade Produção"));
    // A null value means nothing was chosen, and the field is left as it was.
    if (escolhido.isNull())
        return;
    Edit2->setText(escolhido.toString());
    Edit2Exit();
}

// Product entry ---------------------------------------------------------------

void TF_ImpressaoEtiquetas::Edit2Exit()
{
    // 1.
    codigo_produto_new = Edit2->text().trimmed();
    // The pieces comparison tracks the code as typed, even when a portioned label replaces the
    // product code below.
    codigo_produto_new_pecas = codigo_produto_new;
    const bool internaPendente = coletorCodigo.etiquetaInternaCompleta();
    // An empty entry still runs steps 14 to 18, so the tare, standard weight and date settle for
    // "no product".
    if (!ProdutoEntrado()) {
        Label5->clear();
        AdrockSpinEdit1->setValue(0);
        B_SaldoProducao->setEnabled(false);
        CheckBox5->setEnabled(false);
        FinalizaEntradaProduto();
        return;
    }
    // 7. (first) A portioned product's label is read before its product is
    // looked for: an unreadable one is refused as such, and a readable one
    // is looked for by the product it carries.
    std::optional<TEtiquetaPorcionado> porcionado;
    if (CodigoPorcionado(codigo_produto_new)) {
        porcionado = LeEtiquetaPorcionado(codigo_produto_new);
        if (!porcionado) {
            Desliga();
            mostraRecusa(RecusaPorcionadoInvalido());
            cmbPrioridadeOP->setCurrentIndex(-1);
            Label22->clear();
            Label16->clear();
            Edit2->setFocus();
            return;
        }
        // From here on, the code is the product number the label carries, not the label text.
        codigo_produto_new = QString::number(porcionado->codigoProduto);
    }

    // 3.
    LocalizaOrdemProducao(codigo_produto_new);
    id_tabela_pcp_new = Q_OrdemProducao.isActive() && !Q_OrdemProducao.isEmpty()
                            ? Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP")).asString().trimmed()
                            : QString();
    InformaOrdemControleParadas();
    // The entry stops unless both the located order and vIdTabelaPcP are above 0. AbortaProcesso
    // hides the message.
    if (id_tabela_pcp_new.isEmpty() || id_tabela_pcp_new.toLongLong() == 0 || vIdTabelaPcP <= 0) {
        if (!AbortaProcesso)
            mostraRecusa(RecusaSemOrdem());
        return;
    }

    // 4.
    atualizarGridProdutosProcessos();
    // With no new barcode read, the previous one is used, so a retyped code does not count as a
    // barcode change.
    if (codigoEAN13Lido.isEmpty())
        codigoEAN13Lido = codigoEAN13LidoOld;

    // 5.
    const bool mudou = codigo_produto_new != m_produtoPreparado || id_item_tabela_pcp_new != m_itemPreparado ||
                       codigoEAN13Lido != m_eanPreparado || internaPendente || porcionado.has_value();
    if (mudou && Edit2->isEnabled()) {
        // 6.
        ConfiguraRecipienteIndustrial(codigo_produto_new);
        SugereRecipienteIndustrial();
        CalculaTaraRecipiente();
        // In file mode, the automatic mode starts polling again for the new product.
        if (CheckBox2->isChecked() && parametrizado && !m_login.arquivo_balanca.isEmpty())
            Liga();
        B_SaldoProducao->setEnabled(Origem != QLatin1String("T"));

        // 7.
        leituraEtiquetaPorcionado = porcionado.has_value();
        if (porcionado)
            etiquetaPorcionado = *porcionado;

        // 8.
        const EanProduto ean = VerificaEanProduto(codigo_produto_new);
        if (ean.recusa) {
            Desliga();
            mostraRecusa(*ean.recusa);
            cmbPrioridadeOP->setCurrentIndex(-1);
            return;
        }
        vUtilizaPrePesagem = ean.utilizaPrePesagem;

        // 9.
        if (const Verificacao bloqueio = VerificaProdutoBloqueado(codigo_produto_new)) {
            Desliga();
            mostraRecusa(*bloqueio);
            return;
        }

        // 10.
        LocalizaOrdemProducao(codigo_produto_new);
        CarregaDetalhesProduto();
        ConfiguraPainelLoteAbate();
        AbreLotesAbate(ordemSelecionada());
        ConfiguraPesoPadrao();
        idioma_padrao = detalhe("ID_IDIOMA");
        if (parametroPeriferico.TerminalSemPortaSerial && !Q_DetalhesProduto.isEmpty() &&
            detalhe("PERMITE_PESO_PADRAO").toInt() == 0)
            F_Mensagem->mostraOk(tr("Este terminal está configurado para não usar porta serial. É necessário "
                                    "informar um produto que permita peso padrão!!!"),
                                 18);

        // 11.-12.
        if (!AplicaDetalhesProduto())
            return;
        // The prepared keys are stored only after the details were applied. An entry refused above
        // is prepared again next time.
        m_produtoPreparado = codigo_produto_new;
        m_itemPreparado = id_item_tabela_pcp_new;
        m_eanPreparado = codigoEAN13Lido;

        // 13.
        BuscaLote();
    }
    FinalizaEntradaProduto();
}

void TF_ImpressaoEtiquetas::CarregaDetalhesProduto()
{
    // Reopens the details with the current order, item, product and origin. A blank order or item
    // is passed as 0.
    Q_DetalhesProduto.close();
    const QString ordem = id_tabela_pcp_new.trimmed();
    Q_DetalhesProduto.paramByName(QStringLiteral("ordem_producao")).setValue(ordem.isEmpty() ? 0 : ordem.toLongLong());
    Q_DetalhesProduto.paramByName(QStringLiteral("id_item_tabela_pcp"))
        .setValue(id_item_tabela_pcp_new.trimmed().isEmpty() ? QVariant(0)
                                                             : QVariant(id_item_tabela_pcp_new.toLongLong()));
    Q_DetalhesProduto.paramByName(QStringLiteral("codigo_produto")).setValue(codigo_produto_new);
    Q_DetalhesProduto.paramByName(QStringLiteral("origem")).setValue(Origem);
    Q_DetalhesProduto.open();
}

void TF_ImpressaoEtiquetas::FechaDetalhesProduto()
{
    Q_DetalhesProduto.close();
    // Clearing the prepared product and item makes the next Edit2Exit run the full preparation
    // again.
    m_produtoPreparado.clear();
    m_itemPreparado.clear();
}

// Steps 11 and 12 of the entry: what the details make of the screen; false
// when the entry stops.
bool TF_ImpressaoEtiquetas::AplicaDetalhesProduto()
{
    // No details means the product is not in this order. The dialog's result 6 moves to the next
    // order; any other result returns focus to the product field.
    if (Q_DetalhesProduto.isEmpty()) {
        Desliga();
        Label5->clear();
        AdrockSpinEdit1->setValue(0);
        B_SaldoProducao->setEnabled(false);
        CheckBox5->setEnabled(false);
        F_Mensagem->Panel1->setText(tr("Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?"));
        F_Mensagem->SpeedButton1->hide();
        F_Mensagem->SpeedButton2->show();
        F_Mensagem->SpeedButton3->show();
        F_Mensagem->resultado = 0;
        F_Mensagem->exec();
        if (F_Mensagem->resultado == 6)
            LocalizaProximaOrdem();
        else
            Edit2->setFocus();
        return false;
    }
    const QString origemDetalhe = detalhe("ORIGEM").toString();
    // These origins require a packaging. Without one the operator is warned, but the entry goes
    // on.
    if ((Origem == QLatin1String("D") || Origem == QLatin1String("E") || Origem == QLatin1String("M") ||
         Origem == QLatin1String("I")) &&
        vazio(detalhe("ID_EMBALAGEM"))) {
        if (!m_login.arquivo_balanca.isEmpty() && parametrizado)
            Desliga();
        F_Mensagem->mostraOk(tr("Este produto não possui embalagem! Favor rever o cadastro!"), 18);
    }
    const double pesoBruto = detalhe("PESO_BRUTO").toDouble();
    if (Origem != QLatin1String("T")) {
        const QString descricao = detalhe("DESCRICAO").toString();
        QFont fonte = Label5->font();
        fonte.setPointSize(TamanhoFonteDescricao(descricao));
        Label5->setFont(fonte);
        Label5->setText(descricao);
        // Pieces are reset only for a product different from the last configured one, or when
        // pieces are still 0.
        if (codigo_produto_new_pecas != codigo_produto_old_pecas || AdrockSpinEdit1->value() == 0)
            ConfiguraPecas();
        // The order's lot, unless the operator chose his own.
        if (!gerandoCaixaEmLoteEspecificadoPeloUsuario && !vazio(detalhe("ID_PARAMETRO_LOTE"))) {
            const DescricaoLote lote = BuscaDescricaoLote(empresaDaLinha(), detalhe("NUMERO_LOTE"));
            if (lote.recusa) {
                mostraRecusa(*lote.recusa);
                return false;
            }
            parametro_lote = detalhe("ID_PARAMETRO_LOTE");
            operacao_lote = detalhe("OPERACAO_LOTE").toString();
            Label22->setText(detalhe("NUMERO_LOTE").toString());
            Label16->setText(lote.descricao);
        } else if (!gerandoCaixaEmLoteEspecificadoPeloUsuario) {
            parametro_lote = QVariant();
            operacao_lote.clear();
        }
        const LimitesPeso limites = LimitesDoItem(false, detalhe("LIMITE_MINIMO_PESO").toDouble(),
                                                  detalhe("LIMITE_MAXIMO_PESO").toDouble(), pesoBruto);
        peso_minimo = limites.minimo;
        peso_maximo = limites.maximo;
        AtualizaDataProducao();
    } else {
        // At origin "T", a product from another line is only warned about. The description, pieces
        // and limits keep their previous values.
        if (origemDetalhe != QLatin1String("T")) {
            F_Mensagem->mostraOk(tr("Este Produto não pertence à Linha de Produto Carne com Osso!"), 18);
        } else {
            Label5->setText(detalhe("DESCRICAO").toString());
            ConfiguraPecas();
            const LimitesPeso limites = LimitesDoItem(true, 0, 0, pesoBruto);
            peso_minimo = limites.minimo;
            peso_maximo = limites.maximo;
        }
    }
    // The lot parameter is read after either branch, so its weight check and surplus flag follow
    // the lot in effect.
    const ParametroLote lote = LeParametroLote(parametro_lote);
    validaPesoMinimoMaximo = lote.validaPeso;
    loteSobra = lote.sobraProducao ? 1 : 0;
    vProdutoExigeLeituraEtiqueta = VerificaEtiquetaInterna(true);
    return true;
}

// The cases are tried in order. Lots on the label give 0; a portioned label gives its own pieces,
// locked; required internal labels or a line that does not ask for pieces give 1, locked; origin
// "T" gives the packaging quantity. Otherwise min = max > 0 gives that number (4 and 4 give 4),
// and anything else (2 and 6) gives the packaging quantity.
void TF_ImpressaoEtiquetas::ConfiguraPecas()
{
    codigo_produto_old_pecas = codigo_produto_new_pecas;
    if (lotesNaEtiqueta()) {
        AdrockSpinEdit1->setValue(0); // the lot rows' sum
        return;
    }
    const bool informaPecas = campoLinha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 1;
    const int embalagem = detalhe("QUANTIDADE_EMBALAGEM").toInt();
    const auto fixa = [this](int pecas) {
        AdrockSpinEdit1->setValue(pecas);
        AdrockSpinEdit1->setEnabled(false);
    };
    // Internal labels set the pieces when they are read; a portioned label carries them.
    const bool exigeInternas = detalhe("EXIGE_ETIQUETA_INTERNA").toInt() == 1;
    if (!exigeInternas && leituraEtiquetaPorcionado) {
        fixa(etiquetaPorcionado.quantidadePeca);
        return;
    }
    if (exigeInternas || !informaPecas) {
        fixa(1);
        return;
    }
    AdrockSpinEdit1->setEnabled(true);
    if (Origem == QLatin1String("T")) {
        AdrockSpinEdit1->setValue(embalagem);
        return;
    }
    const int minimo = detalhe("QTD_MINIMA_PECAS").toInt();
    const int maximo = detalhe("QTD_MAXIMA_PECAS").toInt();
    AdrockSpinEdit1->setValue(minimo <= 0 || maximo <= 0 || minimo != maximo ? embalagem : maximo);
}

// Steps 14 to 18, which run for every entry.
void TF_ImpressaoEtiquetas::FinalizaEntradaProduto()
{
    // 14. A negative tare (the operator was told) ends the entry here.
    if (!Atualiza_Tara())
        return;
    ConfiguraPesoPadrao();
    // Without details, the pieces control keeps ControlePecas's defaults.
    const ControlePecas controle =
        detalhesCarregados() ? LeControlePecas(detalhe("OPERACAO").toString(), detalhe("ID_ORDEM_VENDA"),
                                               campoLinha(QStringLiteral("DESATIVAR_CONTROLE_PC_PRODUZ")).toInt() == 1)
                             : ControlePecas{};
    utilizaControlePC = controle.utilizaControlePC;
    DataProducaoDataAbate = controle.dataProducaoDataAbate;

    // 15.
    ConfiguraDataImpressao();
    // A portioned label fills the standard weight and, in automatic mode, confirms at once.
    if (leituraEtiquetaPorcionado && ProdutoEntrado()) {
        AtualizaPesoPadrao();
        if (CheckBox2->isChecked())
            BitBtn31Click();
    }
    if (m_login.arquivo_balanca.isEmpty())
        pesagemAtiva = true;

    // 16.
    AbreListaLotesAbate();

    // 17.
    if (pesoSobPedido() && ProdutoEntrado())
        aguardaPesoPedido();

    // 18.
    coletorCodigo.limpaEtiquetaInterna();
    AtualizaBotaoGRF();
    // Bar-code-only lines: the serial reader, or the pre-label of a pre-weighed
    // product, brings the product; the keyboard-wedge reader types it.
    if (ProdutoSomenteLeitor())
        Edit2->setReadOnly(LeitorSerial() || vUtilizaPrePesagem);
    // When no order is chosen in the combo, the first order is taken, and the tare and standard
    // weight follow it.
    if (cmbPrioridadeOP->currentIndex() < 0 && Q_OrdemProducao.isActive() && !Q_OrdemProducao.isEmpty()) {
        Q_OrdemProducao.first();
        Atualiza_Tara();
        ConfiguraPesoPadrao();
    }
    btnLerPreEtiqueta->setEnabled(pesagemAtiva);
}

void TF_ImpressaoEtiquetas::AdrockSpinEdit1Exit()
{
    // The confirmation runs these rules itself; its messages take the focus.
    if (!ProdutoEntrado() || m_confirmando)
        return;
    Atualiza_Tara();
    const Verificacao recusa =
        VerificaPecas(AdrockSpinEdit1->value(), detalhe("QTD_MINIMA_PECAS").toInt(),
                      detalhe("QTD_MAXIMA_PECAS").toInt(), LeParametroLote(parametro_lote).validaQtdePeca);
    if (recusa) {
        mostraRecusa(*recusa);
        // When lots are on the label, refused pieces are zeroed, since the lot rows' sum sets
        // them; otherwise the operator retypes them.
        if (detalhe("LOTE_ABATE_ETIQUETA").toInt() == 1)
            AdrockSpinEdit1->setValue(0);
        else
            AdrockSpinEdit1->setFocus();
    } else {
        AtualizaPesoPadrao();
        if (CheckBox2->isChecked() && !parametrizado)
            Liga();
    }
    if (m_login.arquivo_balanca.isEmpty())
        pesagemAtiva = true;
}

// Print date ------------------------------------------------------------------

void TF_ImpressaoEtiquetas::ConfiguraDataImpressao()
{
    // Permission comes from the employee record of the connected database user, and only 1 grants
    // it.
    permite_alterar_data_impressa = vorna::shell::BuscaValor(QStringLiteral("VORNA_RH.FUNCIONARIO"),
                                                             QStringLiteral("PERMITE_ALTERAR_DATA_IMPRESSA"),
                                                             QStringLiteral("USERNAME"), vorna::shell::UsuarioBanco())
                                        .toInt() == 1;
    const bool linhaFixa =
        Origem != QLatin1String("T") && campoLinha(QStringLiteral("PERMITE_ALT_DT_IMPRES_SD_PRD")).toInt() == 0;
    // The date can be edited only when every condition holds. A portioned label fixes the date to
    // the one it carries.
    const bool habilita = !linhaFixa && vazio(detalhe("DATA_ETIQUETA")) && permite_alterar_data_impressa &&
                          !DataProducaoDataAbate && !leituraEtiquetaPorcionado;
    Checkbox_Data->setEnabled(habilita);
    Checkbox_Data->setChecked(habilita);
    AdrockDateTimeEdit1->setEnabled(habilita);
    if (leituraEtiquetaPorcionado) {
        AdrockDateTimeEdit1->setDate(etiquetaPorcionado.dataProducao);
        Checkbox_Data->setEnabled(false);
        cbDataFixa->setChecked(true);
    } else if (DataProducaoDataAbate) {
        const QVariant abate = detalhe("DATA_ABATE");
        // The slaughter date is used, or the server's date when the details carry none.
        AdrockDateTimeEdit1->setDate(vazio(abate) ? vorna::shell::DataHoraServidor().date()
                                                  : abate.toDateTime().date());
    }
    p_data = AdrockDateTimeEdit1->date().startOfDay();
}

void TF_ImpressaoEtiquetas::AtualizaDataProducao()
{
    const bool tendal = Origem == QLatin1String("T");
    const bool linhaFixa = !tendal && campoLinha(QStringLiteral("PERMITE_ALT_DT_IMPRES_SD_PRD")).toInt() == 0;
    Checkbox_Data->setVisible(!linhaFixa);
    cbDataFixa->setVisible(!linhaFixa);
    Checkbox_Data->setEnabled(!linhaFixa);
    cbDataFixa->setEnabled(!linhaFixa);
    if (linhaFixa) {
        Checkbox_Data->setChecked(false);
        cbDataFixa->setChecked(false);
    }
    if (!Q_Parametros.isActive())
        AbreParametros(false);
    const QDate hoje = vorna::shell::DataHoraServidor().date();
    // The production day comes from the server date and the parameters' transaction and day-start
    // hours. With no parameter row it is today.
    QDate producao = Q_Parametros.isEmpty()
                         ? hoje
                         : DiaProducao(hoje, Q_Parametros.fieldByName(QStringLiteral("HORA_TRANSACAO")).asString(),
                                       Q_Parametros.fieldByName(QStringLiteral("HORA_INICIO_DIA")).asString());
    if (!tendal && !vazio(detalhe("DATA_PRODUCAO")))
        producao = detalhe("DATA_PRODUCAO").toDateTime().date();
    dataProducao = producao.startOfDay();
    // A fixed date keeps the date edit. Otherwise the printed date is the label date, then the
    // production date, then the slaughter date under that control, and the production day last.
    if (!cbDataFixa->isChecked()) {
        QDate impressa = producao;
        if (!tendal) {
            if (!vazio(detalhe("DATA_ETIQUETA")))
                impressa = detalhe("DATA_ETIQUETA").toDateTime().date();
            else if (!vazio(detalhe("DATA_PRODUCAO")))
                impressa = detalhe("DATA_PRODUCAO").toDateTime().date();
            else if (DataProducaoDataAbate && !vazio(detalhe("DATA_ABATE")))
                impressa = detalhe("DATA_ABATE").toDateTime().date();
        }
        AdrockDateTimeEdit1->setDate(impressa);
    }
    p_data = AdrockDateTimeEdit1->date().startOfDay();
}

void TF_ImpressaoEtiquetas::AdrockDateTimeEdit1Exit()
{
    const QDateTime agora = vorna::shell::DataHoraServidor();
    // A future printed date is warned about and reset to the server's today.
    if (const Verificacao futura = VerificaDataImpressaoFutura(AdrockDateTimeEdit1->date(), agora.date())) {
        QMessageBox::warning(this, windowTitle(), futura->texto);
        AdrockDateTimeEdit1->setDate(agora.date());
    }
    p_data = AdrockDateTimeEdit1->date().startOfDay();
    if (m_login.arquivo_balanca.isEmpty())
        pesagemAtiva = true;
}

// Confirmation ----------------------------------------------------------------

void TF_ImpressaoEtiquetas::reabreOrdemMantendoEscolha()
{
    // Keeps the order chosen in the combo across the reopen, then takes the item and order ids
    // from the record found.
    const QVariant escolhida = cmbPrioridadeOP->keyValue();
    reabreOrdemProducao();
    if (escolhida.isValid())
        Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP"), escolhida);
    if (!Q_OrdemProducao.isEmpty()) {
        id_item_tabela_pcp_new = Q_OrdemProducao.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).asString();
        id_tabela_pcp_new = Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP")).asString().trimmed();
    }
}

void TF_ImpressaoEtiquetas::BitBtn31Click(bool doPacote)
{
    // A confirmation started from inside another one (the automatic mode
    // after a label) waits for the next weight instead.
    if (m_confirmando)
        return;
    m_confirmando = true;
    // Clears m_confirmando on every return, so a refusal never leaves later confirmations blocked.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_confirmando};
    // Every refusal shows its message, clears validou, focuses the given control when enabled, and
    // closes the confirmation with the given ending.
    const auto recusa = [this](const Recusa& r, EncerramentoConfirmacao como, QWidget* foco = nullptr) {
        mostraRecusa(r);
        validou = false;
        if (foco && foco->isEnabled())
            foco->setFocus();
        EncerraConfirmacao(int(como));
    };

    // 1.
    if (!doPacote && PedePesoBalanca()) {
        EncerraConfirmacao(int(EncerramentoConfirmacao::LeituraPedida));
        return;
    }
    // 2.
    AvisaControleParadas();
    vPesoPadraoReal = 0;
    // 3.
    if (!BitBtn3->isEnabled() || !ProdutoEntrado()) {
        EncerraConfirmacao(int(EncerramentoConfirmacao::Concluida));
        return;
    }
    // The product is taken again from the portioned label or the field, and the order and details
    // are reloaded for it.
    codigo_produto_new =
        leituraEtiquetaPorcionado ? QString::number(etiquetaPorcionado.codigoProduto) : Edit2->text().trimmed();
    reabreOrdemMantendoEscolha();
    CarregaDetalhesProduto();
    // 4.
    if (const Verificacao r =
            ConfirmacaoEtiqueta::etiquetasInternas(vProdutoExigeLeituraEtiqueta, EtiquetasInternasLidas()))
        return recusa(*r, EncerramentoConfirmacao::Recusada, Edit2);
    // 5.
    if (const Verificacao r = ConfirmaLotesAbate())
        return recusa(*r, EncerramentoConfirmacao::Recusada);
    // 6.
    if (const Verificacao r = ConfirmacaoEtiqueta::itemConcluido(id_item_tabela_pcp_new, id_item_tabela_pcp_old))
        return recusa(*r, EncerramentoConfirmacao::Recusada);
    // 7.
    if (const Verificacao r = ConfirmacaoEtiqueta::ordem(vIdTabelaPcP))
        return recusa(*r, EncerramentoConfirmacao::Recusada);

    // 8.
    validou = true;
    BitBtn3->setEnabled(false);
    // 8.1
    VerificaPrateleira();
    // 8.2 A print date outside the window starts no job.
    const QDate hoje = vorna::shell::DataHoraServidor().date();
    const int diasLimite = ConfirmacaoEtiqueta::diasLimiteProducao(empresaDaLinha());
    if (const Verificacao r = ConfirmacaoEtiqueta::janelaDataImpressao(diasLimite, AdrockDateTimeEdit1->date(), hoje)) {
        // A date outside the allowed window ends the confirmation: as refused when the limit is 0
        // or less, otherwise as concluded.
        QMessageBox::warning(this, windowTitle(), r->texto, QMessageBox::Ok | QMessageBox::Cancel);
        validou = false;
        if (AdrockDateTimeEdit1->isEnabled())
            AdrockDateTimeEdit1->setFocus();
        EncerraConfirmacao(
            int(diasLimite <= 0 ? EncerramentoConfirmacao::Recusada : EncerramentoConfirmacao::Concluida));
        return;
    }
    // 8.3
    p_data = AdrockDateTimeEdit1->date().startOfDay();
    p_quantidade = AdrockSpinEdit1->value();
    // The net weight is read from the label, so a waiting text gives 0.
    Peso_Gravar = pesoMostrado(lblPesoLiq);
    if (const Verificacao r = ConfirmacaoEtiqueta::pesoLiquido(Peso_Gravar))
        return recusa(*r, EncerramentoConfirmacao::Recusada);
    // 8.4
    if (const Verificacao r = ConfirmacaoEtiqueta::preEtiqueta(vUtilizaPrePesagem, vPreEtiquetasID))
        return recusa(*r, EncerramentoConfirmacao::Recusada);
    // 8.5 A net weight outside the variable standard weight's range starts no job.
    p_tara = pesoMostrado(lblTara);
    if (cbPesoPadraoVariavel->isChecked()) {
        const double padrao = detalhe("PESO_LIQUIDO").toDouble();
        if (const Verificacao r = ConfirmacaoEtiqueta::pesoPadraoVariavel(
                Peso_Gravar, padrao, detalhe("VARIACAO_PESO_PADRAO_MINIMO").toDouble(),
                detalhe("VARIACAO_PESO_PADRAO_MAXIMO").toDouble()))
            return recusa(*r, EncerramentoConfirmacao::Concluida,
                          ndtPesoPadrao->isVisible() && CheckBox5->isChecked() ? ndtPesoPadrao : nullptr);
        // Under a variable standard weight, the real weight is kept apart and the standard is
        // recorded. For example, real 1.020 within range records 1.000.
        vPesoPadraoReal = Peso_Gravar;
        Peso_Gravar = padrao;
    }
    // 8.6 The pieces' rules: pieces out of the checked range start no job.
    const Verificacao pecas =
        VerificaPecas(AdrockSpinEdit1->value(), detalhe("QTD_MINIMA_PECAS").toInt(),
                      detalhe("QTD_MAXIMA_PECAS").toInt(), LeParametroLote(parametro_lote).validaQtdePeca);
    if (pecas)
        return recusa(*pecas, EncerramentoConfirmacao::Recusada, AdrockSpinEdit1);
    // A negative tare was shown to the operator: no box at that tare.
    if (!Atualiza_Tara()) {
        validou = false;
        EncerraConfirmacao(int(EncerramentoConfirmacao::Recusada));
        return;
    }
    if (parametrizado)
        Nova_Pesagem = false;
    if (Origem == QLatin1String("T"))
        acendeConfirmacao(true);
    // 8.7
    if (CheckBox1->isChecked()) {
        // Several labels end as refused, which skips clearing the product and the automatic
        // pre-label reading in EncerraConfirmacao.
        ImprimeMultiplasEtiquetas();
        EncerraConfirmacao(int(EncerramentoConfirmacao::Recusada));
        return;
    }
    // 8.8
    FechaPalletCompleto();
    // 8.9
    ImprimeEtiqueta(1, QString(), false);
    // 8.10
    if (!CheckBox2->isChecked() && !CheckBox5->isChecked()) {
        // Restarting the scale in file mode deletes any file left over, so the next box gets a
        // fresh reading.
        Desliga();
        Liga();
    }
    if (CheckBox5->isChecked() && parametrizado) {
        Liga();
        acendeConfirmacao(true);
        AtualizaPesoPadrao();
    } else if (Edit2->isEnabled()) {
        Edit2->setFocus();
    }
    // 8.11
    BuscaLote();
    // A portioned label serves one box only. The screen goes back to empty weights and dates, and
    // the summary is refreshed.
    if (leituraEtiquetaPorcionado) {
        Edit2->clear();
        AdrockSpinEdit1->setValue(0);
        leituraEtiquetaPorcionado = false;
        lblPesoBruto->setText(QStringLiteral("0.000"));
        lblTara->setText(QStringLiteral("0.000"));
        lblPesoLiq->setText(QStringLiteral("0.000"));
        Checkbox_Data->setEnabled(true);
        Checkbox_Data->setChecked(false);
        cbDataFixa->setChecked(false);
        m_produtoPreparado.clear();
        if (ResumoMostraOrdem(cmbPrioridadeOP->keyValue()))
            AtualizaResumoComNovas(Q_Resumo);
        else
            BuscaResumoProducao(Label14->text(), cmbPrioridadeOP->keyValue());
    }
    EncerraConfirmacao(int(EncerramentoConfirmacao::Concluida));
}

void TF_ImpressaoEtiquetas::EncerraConfirmacao(int encerramento)
{
    const auto como = static_cast<EncerramentoConfirmacao>(encerramento);
    // For a weight still being awaited, the buffers and the weighing state stay as they are.
    // Otherwise both reset, and an on-demand scale waits again 4 s later.
    if (como != EncerramentoConfirmacao::LeituraPedida) {
        if (ComPortBalanca)
            ComPortBalanca->limparBuffers();
        // The label-read timer's interval: the scale answers the next request after it.
        if (pesoSobPedido() && ProdutoEntrado())
            QTimer::singleShot(4000, this, [this] { aguardaPesoPedido(); });
        pesagemAtiva = true;
    }
    vContinuar = true;
    // A refusal keeps the product on screen and skips the pre-label reading.
    if (como == EncerramentoConfirmacao::Recusada)
        return;
    if (ConfirmarProdutoSaidaProducao(empresaDaLinha())) {
        const QSignalBlocker calado(Edit2);
        Edit2->clear();
    }
    LeituraAutomaticaPreEtiqueta();
}

// In automatic mode the scale is stopped during the confirmation and restarted afterwards when the
// station is parametrized. Otherwise the confirmation runs only when contador_botao is 1.
void TF_ImpressaoEtiquetas::ConfirmacaoAutomatica()
{
    if (CheckBox2->isChecked())
        Desliga();
    // The produced quantity is checked except at origin "T" or with generica set.
    if (Origem != QLatin1String("T") && generica == 0)
        VerificaQuantidadeProduzida();
    if (CheckBox2->isChecked()) {
        BitBtn31Click();
        if (parametrizado)
            Liga();
    } else if (contador_botao == 1) {
        BitBtn31Click();
    }
}

// The scale's answer to a weight asked for by the confirmation.
void TF_ImpressaoEtiquetas::ConfirmaPesoPedido()
{
    BitBtn31Click(true);
}

void TF_ImpressaoEtiquetas::VerificaQuantidadeProduzida()
{
    // No product means there is nothing to check. Without an open order, a null order id is
    // passed.
    if (!ProdutoEntrado())
        return;
    vorna::station::VerificaQuantidadeProduzida(
        id_item_tabela_pcp_new, detalhe("SEQUENCIAL_PRODUTO"),
        Q_OrdemProducao.isActive() && !Q_OrdemProducao.isEmpty()
            ? Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP")).value()
            : QVariant());
}

void TF_ImpressaoEtiquetas::VerificaPrateleira()
{
    const Prateleira p =
        vorna::station::VerificaPrateleira(m_login.v_origem, empresaDaLinha(), detalhe("SEQUENCIAL_PRODUTO"));
    controla_prateleira = p.controla;
    tipo_prateleira = p.tipo;
}

bool TF_ImpressaoEtiquetas::ImprimirEtiqueta(const QString& codigo_produto)
{
    const auto& processo = m_login.Q_Processo;
    // IMPRIMIR_ETIQUETA is read only when a process is chosen; otherwise a null value is passed.
    const QVariant imprime =
        processoEscolhido() ? processo.fieldByName(QStringLiteral("IMPRIMIR_ETIQUETA")).value() : QVariant();
    return vorna::station::ImprimirEtiqueta(codigo_produto, possuiPainelProcesso(), imprime);
}

// Label job -------------------------------------------------------------------

EstadoEtiquetaEstacao TF_ImpressaoEtiquetas::estadoEtiqueta()
{
    // Takes a snapshot of the station, product, weight, date and lot state for MontaEtiqueta.
    // Detail fields are 0 or null when no details are loaded.
    EstadoEtiquetaEstacao s;
    s.origem = m_login.v_origem;
    s.operacao = Operacao;
    s.idLinhaProducao = campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    s.codigoEmpresa = empresaDaLinha();
    s.codigoFabrica = campoLinha(QStringLiteral("CODIGO_FABRICA")).toString();
    s.portaImpressora = m_login.ComboBox1->currentText();
    s.nomeTerminal = nomeTerminal;
    s.idLocalProducao = m_login.UsandoLocalProducao ? QVariant(m_login.ID_Local_Producao) : QVariant();
    s.utilizaRendimento = utiliza_rendimento.toInt() == 1;
    s.tipoMovimento = tipo_movimento;
    if (!Q_Parametros.isEmpty()) {
        s.tipoReprocessamento = Q_Parametros.fieldByName(QStringLiteral("REPROCESSAMENTO")).value();
        s.tipoReclassificacao = Q_Parametros.fieldByName(QStringLiteral("RECLASSIFICACAO")).value();
    }
    s.especieMovimento = v_especieMovimento;
    s.especieReprocessamento = v_especieReprocessamento;
    s.especieReclassificacao = v_especieReclassificacao;
    if (!Q_ParametroNumeroEtiqueta.isEmpty()) {
        s.formatoNumeroCaixa = Q_ParametroNumeroEtiqueta.fieldByName(QStringLiteral("FORMATO_NUMERO_CAIXA")).asString();
        s.imprimeEmpresa = Q_ParametroNumeroEtiqueta.fieldByName(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1;
        s.codigoSif = Q_ParametroNumeroEtiqueta.fieldByName(QStringLiteral("SIF")).asString();
    }
    s.sequencialProduto = detalhe("SEQUENCIAL_PRODUTO").toDouble();
    s.codigoProduto = detalhe("CODIGO_PRODUTO").toString();
    s.idTabelaPcp = detalhe("ID_TABELA_PCP");
    s.idItemTabelaPcp = detalhe("ID_ITEM_TABELA_PCP");
    s.idOrdemVenda = detalhe("ID_ORDEM_VENDA");
    s.qtdMinimaPecas = detalhe("QTD_MINIMA_PECAS").toInt();
    s.qtdMaximaPecas = detalhe("QTD_MAXIMA_PECAS").toInt();
    s.tipoUnidadeMedida = detalhe("TIPO_UNIDADE_MEDIDA").toString();
    s.dataValidadeItem = vazio(detalhe("DATA_VALIDADE")) ? QVariant() : detalhe("DATA_VALIDADE");
    s.diasValidade = detalhe("DIAS_VALIDADE").toInt();
    // The product's own validity days are read from the product table by its sequential number,
    // apart from the item's days.
    s.diasValidadeProduto =
        vorna::shell::BuscaValor(QStringLiteral("VORNA_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                                 QStringLiteral("SEQUENCIAL_PRODUTO"), qint64(s.sequencialProduto))
            .toInt();
    s.dataAbate = vazio(detalhe("DATA_ABATE")) ? QVariant() : detalhe("DATA_ABATE");
    s.diasCongelamento = detalhe("DIAS_CONGELAMENTO").toInt();
    s.sexo = detalhe("SEXO");
    s.idIdioma = idioma_padrao;
    s.numeroLote = Label22->text();
    s.parametroLote = parametro_lote;
    s.operacaoLote = operacao_lote;
    const ParametroLote lote = LeParametroLote(parametro_lote);
    s.validaQtdePeca = lote.validaQtdePeca;
    s.validaPeso = lote.validaPeso;
    s.reclassifica = reclassifica;
    s.pesoGravar = Peso_Gravar;
    s.pTara = p_tara;
    s.pesoCarretilha = p_pesoCarretilha;
    s.pesoGancheira = p_pesoGancheira;
    s.pesoEmbalagemExterna = peso_embalagem_externa;
    s.pesoEmbalagemAgregado = peso_embalagem_agregado;
    s.taraAgregada = taraAgregada;
    s.taraEmbalagem = tara_embalagem;
    s.pesoMinimo = peso_minimo;
    s.pesoMaximo = peso_maximo;
    s.pesoPadraoReal = vPesoPadraoReal;
    s.taraTotalVara = vTaraTotalVara;
    s.qtdeVara = edtVaras->value();
    // Recipient data goes on the label only while the panel is shown and recipients are loaded.
    if (!pnlTaraRecipienteIndustrial->isHidden() && Q_RecipienteIndustrial.isActive() &&
        !Q_RecipienteIndustrial.isEmpty()) {
        s.idRecipienteIndustrial =
            Q_RecipienteIndustrial.fieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).asFloat();
        s.pesoRecipiente = Q_RecipienteIndustrial.fieldByName(QStringLiteral("PESO")).asFloat();
    }
    s.quantidade = p_quantidade;
    s.dataProducao = dataProducao;
    s.dataImpressa = p_data;
    s.generica = generica != 0;
    s.controlaPrateleira = controla_prateleira;
    s.tipoPrateleira = tipo_prateleira;
    s.utilizaControlePC = utilizaControlePC;
    s.imprimeTesteira = ImprimirEtiqueta(Edit2->text().trimmed());
    s.preEtiquetaId = vPreEtiquetasID;
    s.preEtiquetaQtdePecas = vPreEtiquetasQtdePecas;
    s.preEtiquetaLeitura = vPreEtiquetasEtiqueta;
    const auto& processo = m_login.Q_Processo;
    s.painelProcesso = processoEscolhido();
    if (s.painelProcesso) {
        s.idProcesso = processo.fieldByName(QStringLiteral("ID_PROCESSO")).asFloat();
        s.agruparProcesso = processo.fieldByName(QStringLiteral("AGRUPAR")).asString();
        s.possuiProcessoIrmao = PossuiProcessoIrmao(s.idLinhaProducao, s.agruparProcesso);
    }
    // The receipt origin is looked up only on lines that require a receipt order.
    if (campoLinha(QStringLiteral("OBRIGA_ORDEM_RECEBIMENTO_OP")).toInt() == 1) {
        const RecepcaoOrdem r = RecepcaoDaOrdem(s.idTabelaPcp);
        s.idRecepcaoOrigem = r.idRecepcaoOrigem;
        s.idRastreioOrigem = r.idRastreioOrigem;
    }
    return s;
}

QString TF_ImpressaoEtiquetas::ImprimeEtiqueta(int qtdEtq, const QString& numeroCaixa, bool somenteImpressao)
{
    // 1.
    if (Edit2->text().trimmed().isEmpty())
        return {};
    // 2.
    EtiquetaMontada montada = MontaEtiqueta(estadoEtiqueta(), qtdEtq, numeroCaixa, somenteImpressao);
    if (!montada.aviso.isEmpty())
        F_Mensagem->mostraOk(montada.aviso, 18);
    vorna::labels::TEtiqueta& e = montada.etiqueta;
    EntregaEtiquetasInternas(e);
    EntregaLotesAbate(e);
    AplicaBarrasMultiplas(e);
    AplicaPallet(e);
    e.Q_Resumo = &Q_Resumo;
    // The callback holds a pointer to the summary query, so the job can refresh it without this
    // window.
    e.atualizaResumo = [resumo = &Q_Resumo] { AtualizaResumoComNovas(*resumo); };
    if (possuiPainelProcesso()) {
        e.Q_SaldoProducao = &Q_SaldoProducao;
        edtEtiqueta->clear();
    }
    // 3.
    if (vPreEtiquetasID > 0)
        Edit2->setReadOnly(false);
    // A box the last job could not settle (the database did not answer) is
    // this one weighed again: it is retaken by its key, never doubled.
    if (v_gera_etiqueta && v_gera_etiqueta->FprocessoTerminado() && !v_gera_etiqueta->chaveEmDuvida().isNull()) {
        e.chaveCaixa = v_gera_etiqueta->chaveEmDuvida();
        e.retomaCaixa = true;
    }
    // 4.
    v_gera_etiqueta = vorna::labels::TGeraEtiquetaTesteira::CriarEtq(e, false);
    // numero_caixa holds the box number only while the job starts; step 7 clears it. The returned
    // value is the number used.
    numero_caixa = e.numeroCaixa;
    // 5.
    vProdutoExigeLeituraEtiqueta = detalhe("EXIGE_ETIQUETA_INTERNA").toInt() == 1;
    if (vProdutoExigeLeituraEtiqueta)
        coletorCodigo.limpaEtiquetaInterna();
    // 6. The box shows at the top of the last labels at once; the job
    // refreshes the grid once it recorded the box.
    try {
        // The summary is switched to the chosen order when it shows another. The new box is then
        // inserted at the top. A failure here only clears validou, because the job has already
        // started.
        AtualizaResumoSeOutraOrdem(cmbPrioridadeOP->keyValue());
        Q_Resumo.first();
        Q_Resumo.insert();
        Q_Resumo.fieldByName(QStringLiteral("NUMERO_CAIXA")).setValue(e.numeroCaixa);
        Q_Resumo.fieldByName(QStringLiteral("PESO")).setValue(e.pesoLiquido);
        Q_Resumo.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(e.codigoProduto);
        Q_Resumo.post();
    } catch (const std::exception&) {
        validou = false;
    }
    const QString usado = e.numeroCaixa;
    // 7.
    numero_caixa.clear();
    LedConfirma->setEnabled(false);
    // 8.
    if (isVisible() && Edit2->isEnabled())
        Edit2->setFocus();
    // 9.
    ConfiguraDataImpressao();
    // A pre-label serves one box.
    vPreEtiquetasID = 0;
    return usado;
}

void TF_ImpressaoEtiquetas::AtualizaResumoSeOutraOrdem(const QVariant& idOrdem)
{
    if (!ResumoMostraOrdem(idOrdem))
        BuscaResumoProducao(Label14->text(), idOrdem);
}

bool TF_ImpressaoEtiquetas::ResumoMostraOrdem(const QVariant& idOrdem)
{
    // The summary shows the order only if its parameters match the order id, the process filter (1
    // or 0) and the process id (0 without a process).
    const auto parametro = [this](const char* nome) {
        return Q_Resumo.paramByName(QString::fromLatin1(nome)).value().toLongLong();
    };
    const bool porProcesso = processoEscolhido();
    const qint64 processo =
        porProcesso ? m_login.Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asLargeInt() : 0;
    return Q_Resumo.isActive() && parametro("id_tabela_pcp") == idOrdem.toLongLong() &&
           parametro("filtra_processo") == (porProcesso ? 1 : 0) && parametro("id_processo") == processo;
}

void TF_ImpressaoEtiquetas::AguardaEtiqueta()
{
    // The job reaches this station's grids through the event loop: it keeps
    // running while we wait, and a second close meanwhile waits too.
    if (m_aguardandoEtiqueta)
        return;
    // Processes events in passes of up to 50 ms until the job reports it has finished. The flag
    // makes a second call return at once.
    m_aguardandoEtiqueta = true;
    while (v_gera_etiqueta && !v_gera_etiqueta->FprocessoTerminado())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    m_aguardandoEtiqueta = false;
}

// Later features that plug in here --------------------------------------------

Verificacao TF_ImpressaoEtiquetas::ConfirmaLotesAbate()
{
    if (!lotesNaEtiqueta())
        return ConfirmacaoEtiqueta::lotes(false, 0);
    // Rows without pieces are dropped and the pieces summed before the remaining rows are counted.
    lotesAbate->RemoveLinhasSemPecas();
    SomaPecasLoteAbate();
    return ConfirmacaoEtiqueta::lotes(true, lotesAbate->Q_LoteAbate.recordCount());
}

} // namespace vorna::station
