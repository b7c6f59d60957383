// The weighing station's scale side: serial packets, network scale text,
// weight on demand, the scale switch and the scale file, the box tare with
// its trolley, hook, recipient and rods, and the standard weight. The rules
// live in LeituraPesagem and TaraEstacao; this file shows their results.
#include "station/TF_ImpressaoEtiquetas.h"

#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "devices/SocketCliente.h"
#include "forms/TNumEdit.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/sys/FormatSettings.h"
#include "platform/sys/NumberConversion.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "station/CriaControle.h"
#include "station/FocoControle.h"
#include "station/RegistroAtual.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasTara.h"
#include "station/core/ConsultasEstacao.h"
#include "station/core/TaraEstacao.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

namespace vorna::station {

namespace {

// Default mask for every weight this file shows unless a caller passes its own; the "0.000" texts
// written straight into the labels elsewhere use the same three decimals.
const QString kMascaraPeso = QStringLiteral("###0.000");

// Formats a weight for a label. Atualiza_Tara passes a grouped mask for the packaging fields, and
// CalculaTaraRecipiente passes "0.000" for the recipient and rod labels.
QString peso(double valor, const QString& mascara = kMascaraPeso)
{
    return vorna::sys::formatFloat(mascara, valor);
}

} // namespace

void TF_ImpressaoEtiquetas::criaControlesPesagem()
{
    // The queries get their names and SQL before the data sources bind to them, so the combo built
    // below already has a data set behind it.
    Q_Tara.setName(QStringLiteral("Q_Tara"));
    Q_Tara.setSql(sqlTara());
    Q_RecipienteIndustrial.setName(QStringLiteral("Q_RecipienteIndustrial"));
    Q_RecipienteIndustrial.setSql(sqlRecipientes());
    Q_DetalhesProduto.setName(QStringLiteral("Q_DetalhesProduto"));
    DS_Tara = new vorna::db::DataSource(this);
    DS_Tara->setDataSet(&Q_Tara);
    DS_RecipienteIndustrial = new vorna::db::DataSource(this);
    DS_RecipienteIndustrial->setDataSet(&Q_RecipienteIndustrial);

    // The tare box is added to this layout without a check, so the client area's layout must be a
    // QGridLayout.
    auto* grade = qobject_cast<QGridLayout*>(clientArea()->layout());
    // The tare group goes on the first free row and spans four columns (see the addWidget at the
    // end of the layout code).
    int linha = grade->rowCount();
    gbTaras = cria<QGroupBox>(clientArea(), "gbTaras");
    auto* taras = new QGridLayout(gbTaras);
    int t = 0;
    // Each of the six tare labels gets a title label named "tit_" plus its own name, which is how
    // retranslatePesagem finds it again. The rows run 0 to 5, so t is 6 when the recipient panel
    // is placed under them.
    for (auto [campo, nome] : {std::pair{&lblPesoEmbalagem, "lblPesoEmbalagem"},
                               std::pair{&lblPesoEmbalagemPlastica, "lblPesoEmbalagemPlastica"},
                               std::pair{&lblEmbalagemIndividual, "lblEmbalagemIndividual"},
                               std::pair{&lblEmbalagemColetiva, "lblEmbalagemColetiva"},
                               std::pair{&lblCarretilha, "lblCarretilha"}, std::pair{&lblGancheira, "lblGancheira"}}) {
        auto* titulo = cria<QLabel>(gbTaras, (QByteArray("tit_") + nome).constData());
        *campo = cria<QLabel>(gbTaras, nome);
        taras->addWidget(titulo, t, 0);
        taras->addWidget(*campo, t++, 1);
    }
    // The recipient panel stays hidden until ConfiguraRecipienteIndustrial shows it for a product
    // that uses a recipient.
    pnlTaraRecipienteIndustrial = cria<QFrame>(gbTaras, "pnlTaraRecipienteIndustrial");
    auto* recipiente = new QGridLayout(pnlTaraRecipienteIndustrial);
    recipiente->setContentsMargins(0, 0, 0, 0);
    cmbRecipienteIndustrial =
        combo(pnlTaraRecipienteIndustrial, "cmbRecipienteIndustrial", DS_RecipienteIndustrial, "CODIGO", "DESCRICAO");
    edtVaras = cria<QSpinBox>(pnlTaraRecipienteIndustrial, "edtVaras");
    // Rod count runs from 0 to 999. CalculaTaraRecipiente writes 0 back when no recipient applies.
    edtVaras->setRange(0, 999);
    lblTaraRecipiente = cria<QLabel>(pnlTaraRecipienteIndustrial, "lblTaraRecipiente");
    lblTaraVaras = cria<QLabel>(pnlTaraRecipienteIndustrial, "lblTaraVaras");
    recipiente->addWidget(cria<QLabel>(pnlTaraRecipienteIndustrial, "tit_cmbRecipienteIndustrial"), 0, 0);
    recipiente->addWidget(cmbRecipienteIndustrial, 0, 1);
    recipiente->addWidget(lblTaraRecipiente, 0, 2);
    recipiente->addWidget(cria<QLabel>(pnlTaraRecipienteIndustrial, "tit_edtVaras"), 1, 0);
    recipiente->addWidget(edtVaras, 1, 1);
    recipiente->addWidget(lblTaraVaras, 1, 2);
    taras->addWidget(pnlTaraRecipienteIndustrial, t, 0, 1, 2);
    pnlTaraRecipienteIndustrial->hide();
    grade->addWidget(gbTaras, linha, 0, 1, 4);

    // The lamp's colour follows its state, whoever switches it.
    LedConfirma->setStyleSheet(QStringLiteral("QLabel { background: lime; } QLabel:disabled { background: gray; }"));
    // Polls the scale file every 500 ms. Liga starts it only when the login names a scale file,
    // and Desliga stops it.
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    lblTara->setText(QStringLiteral("0.000"));

    // Each serial scale packet goes through ComDataPacketBalancaPacket, which parses it and
    // updates the weight labels.
    connect(ComDataPacketBalanca, &vorna::devices::ComDataPacket::packet, this,
            vorna::ui::guarded([this](const QString& pacote) { ComDataPacketBalancaPacket(pacote); }));
    connect(Timer2, &QTimer::timeout, this, vorna::ui::guarded([this] { Timer2Timer(); }));
    // The scale switch runs Liga or Desliga. CheckBox5Click sets this box's state, so a switch
    // made in code runs the same handlers as a click.
    connect(b_Liga, &QCheckBox::toggled, this, vorna::ui::guarded([this](bool ligado) {
                if (ligado)
                    Liga();
                else
                    Desliga();
            }));
    // Both the fixed and the variable standard-weight boxes run the same handler, which reads both
    // states.
    connect(CheckBox5, &QCheckBox::toggled, this, vorna::ui::guarded([this] { CheckBox5Click(); }));
    connect(cbPesoPadraoVariavel, &QCheckBox::toggled, this, vorna::ui::guarded([this] { CheckBox5Click(); }));
    connect(ndtPesoPadrao, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { ndtPesoPadraoExit(); }));
    // Entering the standard-weight field runs ndtPesoPadraoEnter through this event filter.
    // Leaving it is handled by editingFinished above.
    ndtPesoPadrao->installEventFilter(new FocoControle(this, vorna::ui::guarded([this] { ndtPesoPadraoEnter(); })));
    // Combo rows start at 0 and query records at 1, so picking row 0 moves the query to record 1
    // before the tare is recomputed from its PESO.
    connect(cmbRecipienteIndustrial, &QComboBox::activated, this, vorna::ui::guarded([this](int indice) {
                Q_RecipienteIndustrial.setRecNo(indice + 1);
                CalculaTaraRecipiente();
            }));
    // Whenever the recipient data source reports a change, the combo is set to the query's current
    // record. This covers moves made in code, such as the locate in SugereRecipienteIndustrial.
    connect(DS_RecipienteIndustrial, &vorna::db::DataSource::dataChanged, this,
            [this] { mostraRegistroAtual(cmbRecipienteIndustrial, Q_RecipienteIndustrial); });
    connect(edtVaras, &QSpinBox::editingFinished, this, vorna::ui::guarded([this] { CalculaTaraRecipiente(); }));
    // The rod tare is recomputed both when editing finishes and on the focus event the filter
    // reports.
    edtVaras->installEventFilter(new FocoControle(this, vorna::ui::guarded([this] { CalculaTaraRecipiente(); })));
    // The tare button only moves focus to the recipient combo, and only while the panel is shown
    // and the combo is enabled.
    connect(B_Tara, &QToolButton::clicked, this, [this] {
        if (!pnlTaraRecipienteIndustrial->isHidden() && cmbRecipienteIndustrial->isEnabled())
            cmbRecipienteIndustrial->setFocus();
    });
}

// Sets the translated titles. Each label is looked up by its "tit_" name from
// criaControlesPesagem; a name with no label is skipped.
void TF_ImpressaoEtiquetas::retranslatePesagem()
{
    gbTaras->setTitle(tr("Taras"));
    const auto titulo = [this](const char* nome, const QString& texto) {
        if (auto* l = findChild<QLabel*>(QStringLiteral("tit_") + QLatin1String(nome)))
            l->setText(texto);
    };
    titulo("lblPesoEmbalagem", tr("Embalagem"));
    titulo("lblPesoEmbalagemPlastica", tr("Plástico"));
    titulo("lblEmbalagemIndividual", tr("Individual"));
    titulo("lblEmbalagemColetiva", tr("Coletiva"));
    titulo("lblCarretilha", tr("Carretilha"));
    titulo("lblGancheira", tr("Gancheira"));
    titulo("cmbRecipienteIndustrial", tr("Recipiente"));
    titulo("edtVaras", tr("Vara"));
}

// Guard used before any read of a product-details field: the query must be open and hold a row.
bool TF_ImpressaoEtiquetas::detalhesCarregados() const
{
    return Q_DetalhesProduto.isActive() && !Q_DetalhesProduto.isEmpty();
}

// Takes a snapshot of the screen and station state that objPesagem uses to read a weight. File
// mode holds whenever the login names a scale file. A product label that is blank or just "-"
// counts as no product. The weight limit is 0 when no details are loaded.
ContextoPesagem TF_ImpressaoEtiquetas::contextoPesagem() const
{
    ContextoPesagem c;
    c.pesagemAtiva = pesagemAtiva;
    c.pesoPadrao = CheckBox5->isChecked();
    c.modoArquivo = !m_login.arquivo_balanca.isEmpty();
    const QString produto = Label5->text().trimmed();
    c.produtoInformado = !produto.isEmpty() && produto != u"-";
    c.detalhesCarregados = detalhesCarregados();
    c.limitePeso = c.detalhesCarregados ? Q_DetalhesProduto.fieldByName(QStringLiteral("LIMITE_PESO")).asFloat() : 0;
    c.validaPesoMinimoMaximo = validaPesoMinimoMaximo;
    c.pesagemAutomatica = CheckBox2->isChecked();
    c.p_tara = p_tara;
    c.taraAgregada = taraAgregada;
    c.vUtilizaEmbalagemPlastica = vUtilizaEmbalagemPlastica;
    c.origem = Origem;
    return c;
}

// The lamp and the confirm button are always switched together. The lamp's style sheet turns it
// gray when disabled.
void TF_ImpressaoEtiquetas::acendeConfirmacao(bool acesa)
{
    LedConfirma->setEnabled(acesa);
    BitBtn3->setEnabled(acesa);
}

// The lamp is turned off only when CheckBox1 is unchecked and the origin is neither "P" nor "E".
// Otherwise it keeps its state.
void TF_ImpressaoEtiquetas::apagaConfirmacaoOciosa()
{
    if (!CheckBox1->isChecked() && Origem != QLatin1String("P") && Origem != QLatin1String("E"))
        acendeConfirmacao(false);
}

// Weight on demand applies only with scale protocol setting 1 and no fixed standard weight. When
// CheckBox5 is checked, the weight comes from the typed field instead.
bool TF_ImpressaoEtiquetas::pesoSobPedido() const
{
    return parametroPeriferico.protocoloBalancaPrix == 1 && !CheckBox5->isChecked();
}

// Lights the confirmation before any weight arrives. The confirm button then asks the scale for a
// weight (PedePesoBalanca) instead of saving one.
void TF_ImpressaoEtiquetas::aguardaPesoPedido()
{
    acendeConfirmacao(true);
    lblPesoBruto->setText(tr("Aguardando pesagem..."));
    lblPesoLiq->setText(QStringLiteral("0.000"));
}

// Labels change only for a reading that was actually read. Peso_Gravar is taken from objPesagem,
// not from the result. The lamp changes only when the result carries a value for it, and the
// automatic confirmation runs last, after the labels show the new weight.
void TF_ImpressaoEtiquetas::mostraLeitura(const ResultadoLeitura& r)
{
    if (r.lida) {
        lblPesoBruto->setText(r.pesoBruto);
        lblTara->setText(r.tara);
        lblPesoLiq->setText(r.pesoLiquido);
        Peso_Gravar = objPesagem.Peso_Gravar;
    }
    if (r.confirma)
        acendeConfirmacao(*r.confirma);
    if (r.confirmacaoAutomatica)
        ConfirmacaoAutomatica();
}

void TF_ImpressaoEtiquetas::ComDataPacketBalancaPacket(const QString& Str)
{
    // Sets the shared number format to a '.' decimal and ',' thousands before each packet is
    // parsed. The setting stays in effect for all later formatting too.
    auto formato = vorna::sys::formatSettings();
    formato.decimalSeparator = QLatin1Char('.');
    formato.thousandSeparator = QLatin1Char(',');
    vorna::sys::setFormatSettings(formato);
    // The serial packet is parsed with the screen state taken at this moment.
    const ResultadoLeitura r = objPesagem.pacoteSerial(Str, contextoPesagem());
    mostraLeitura(r);
    // When the scale answers a requested weight, the confirmation runs with doPacote true, so it
    // does not ask the scale again.
    if (r.confirmaPedido)
        ConfirmaPesoPedido();
}

void TF_ImpressaoEtiquetas::ssClientBalancaRead(const QString& texto)
{
    // Stamps the time of the last network reading before the text is parsed.
    objPesagem.objBalanca().UltimaLeituraBalanca = QDateTime::currentDateTime();
    mostraLeitura(objPesagem.dadosRede(texto, contextoPesagem()));
}

// Returns false when the station is not on demand, so the confirmation goes on with the weight it
// already has. Otherwise it returns true and the confirmation stops to wait for the answer. It
// returns true even when neither the port nor the socket is open to take the request.
bool TF_ImpressaoEtiquetas::PedePesoBalanca()
{
    if (!pesoSobPedido())
        return false;
    Nova_Pesagem = true;
    // The request is the single byte set in the peripheral parameters. The serial port is tried
    // first, then the socket.
    const char comando = char(parametroPeriferico.ComandoLeituraPrix);
    if (ComPortBalanca && ComPortBalanca->aberta())
        ComPortBalanca->escrever(QByteArray(1, comando));
    else if (ssClientBalanca && ssClientBalanca->ativo())
        ssClientBalanca->sendText(QString(QLatin1Char(comando)));
    return true;
}

void TF_ImpressaoEtiquetas::ConfiguraLeituraBalanca()
{
    // The scale model name is empty when qryBalanca has no row.
    objPesagem.configura(
        parametroPeriferico,
        qryBalanca.isEmpty() ? QString() : qryBalanca.fieldByName(QStringLiteral("NOME_MODELO_BALANCA")).asString());
    // Hooks up error, read and disconnect events for any scale device not hooked up yet, before
    // the lamp state is decided.
    ligaEventosBalanca();
    const QString produto = Label5->text().trimmed();
    // Same product test as contextoPesagem: blank or "-" means no product, and then no weight is
    // awaited.
    if (pesoSobPedido() && !produto.isEmpty() && produto != u"-") {
        aguardaPesoPedido();
    } else {
        lblPesoBruto->setText(QStringLiteral("0.00"));
        acendeConfirmacao(false);
    }
    ConfiguraPesoPadrao();
}

// Each scale device of the list reports to the station once; only the
// one in use counts.
void TF_ImpressaoEtiquetas::ligaEventosBalanca()
{
    // m_balancasLigadas keeps each device from being connected twice when ConfiguraLeituraBalanca
    // runs again. Null entries are skipped.
    for (int i = 0; i < FListaDeBalanca.quantidade(); ++i) {
        QObject* dispositivo = FListaDeBalanca.dispositivo(i);
        if (!dispositivo ||
            std::find(m_balancasLigadas.begin(), m_balancasLigadas.end(), dispositivo) != m_balancasLigadas.end())
            continue;
        m_balancasLigadas.emplace_back(dispositivo);
        if (auto* porta = qobject_cast<vorna::devices::PortaSerial*>(dispositivo)) {
            connect(&porta->serial(), &QSerialPort::errorOccurred, this,
                    vorna::ui::guarded([this, porta](QSerialPort::SerialPortError erro) {
                        // Only errors from the port in use count. NoError and TimeoutError are
                        // ignored, so a silent scale is not treated as lost.
                        if (porta != ComPortBalanca || erro == QSerialPort::NoError ||
                            erro == QSerialPort::TimeoutError)
                            return;
                        // A scale that is gone: its port stays closed until it is connected again.
                        porta->fechar();
                        PerdeuBalanca();
                    }));
        } else if (auto* socket = qobject_cast<vorna::devices::SocketCliente*>(dispositivo)) {
            connect(socket, &vorna::devices::SocketCliente::read, this,
                    vorna::ui::guarded([this, socket](const QString& texto) {
                        // Text from a socket that is no longer the station's current scale is
                        // dropped.
                        if (socket == ssClientBalanca)
                            ssClientBalancaRead(texto);
                    }));
            connect(socket, &vorna::devices::SocketCliente::disconnected, this, vorna::ui::guarded([this, socket] {
                        if (socket == ssClientBalanca)
                            PerdeuBalanca();
                    }));
        }
    }
}

// A lost scale turns off the lamp, makes objPesagem forget its reading, and runs Timer1Timer.
void TF_ImpressaoEtiquetas::PerdeuBalanca()
{
    acendeConfirmacao(false);
    objPesagem.esquece();
    Timer1Timer();
}

// Starts polling only in file mode. Any file already there is deleted, so a reading written before
// the switch was turned on is never taken.
void TF_ImpressaoEtiquetas::Liga()
{
    if (!m_login.arquivo_balanca.isEmpty())
        Timer2->start();
    objPesagem.liga();
    Gravou = false;
    habilita_botao = 0;
    acendeConfirmacao(false);
    if (!m_login.arquivo_balanca.isEmpty() && QFile::exists(m_login.arquivo_balanca))
        QFile::remove(m_login.arquivo_balanca);
}

// Only stops the file polling. Serial and network readings still arrive.
void TF_ImpressaoEtiquetas::Desliga()
{
    Timer2->stop();
}

// Does nothing until a product is shown, a scale file is named, and the file exists. Only the
// file's first line is read.
void TF_ImpressaoEtiquetas::Timer2Timer()
{
    const QString arquivo = m_login.arquivo_balanca;
    const QString produto = Label5->text().trimmed();
    if (produto.isEmpty() || arquivo.isEmpty() || !QFile::exists(arquivo))
        return;
    // Each write of the outside program is read once: the file goes after
    // every reading, also one that could not be read.
    const auto apaga = [&arquivo] {
        // Up to three delete attempts, stopping as soon as the file is gone.
        for (int tentativa = 0; tentativa < 3 && QFile::exists(arquivo); ++tentativa)
            QFile::remove(arquivo);
    };
    try {
        QString primeira;
        {
            QFile f(arquivo);
            if (f.open(QIODevice::ReadOnly | QIODevice::Text))
                primeira = QTextStream(&f).readLine();
        }
        // When the tare has not been checked yet, it is recomputed first. A negative tare drops
        // this reading and its file.
        if (!verifica_tara && !Atualiza_Tara()) {
            apaga();
            return;
        }
        const ResultadoLeitura r = objPesagem.linhaArquivo(primeira, contextoPesagem());
        if (detalhesCarregados())
            contador_botao = 0;
        // habilita_botao becomes 1 only when the reading asks to light the confirmation, and 0
        // otherwise.
        habilita_botao = r.confirma.value_or(false) ? 1 : 0;
        mostraLeitura(r);
    } catch (const std::exception&) {
        // A line the outside program left half-written: the next one counts.
    }
    apaga();
}

// Recomputes the whole box tare and copies it into the fields that contextoPesagem, the labels and
// estadoEtiqueta read. It returns false only for a negative tare. Callers use that to stop the
// entry or the confirmation.
bool TF_ImpressaoEtiquetas::Atualiza_Tara()
{
    TaraCaixa tara;
    if (detalhesCarregados()) {
        const ProdutoPesagem produto = ProdutoPesagemDe(Q_DetalhesProduto);
        // Pieces take part in the tare lookup only while the pieces field is enabled; otherwise a
        // null value is passed.
        AbreTara(Q_Tara, produto, AdrockSpinEdit1->isEnabled() ? QVariant(AdrockSpinEdit1->value()) : QVariant());
        if (!Q_Parametros.isActive())
            AbreParametros(false);
        TarasEmpresa empresa;
        // With no parameter row, the trolley and hook tares keep TarasEmpresa's defaults.
        if (!Q_Parametros.isEmpty()) {
            empresa.tara_carretilha = Q_Parametros.fieldByName(QStringLiteral("TARA_CARRETILHA")).asFloat();
            empresa.tara_gancheira = Q_Parametros.fieldByName(QStringLiteral("TARA_GANCHEIRA")).asFloat();
        }
        tara = CalculaTara(Q_Tara, produto, empresa, vTaraTotalRecipiente);
    } else {
        // Without product details, Q_Tara is closed, so the packaging labels below show blank, and
        // the tare is just the recipient total.
        Q_Tara.close();
        tara.p_tara = vTaraTotalRecipiente;
    }
    p_tara = tara.p_tara;
    p_pesoCarretilha = tara.p_pesoCarretilha;
    p_pesoGancheira = tara.p_pesoGancheira;
    peso_embalagem_externa = tara.peso_embalagem_externa;
    // The tare window may not exist. When it does, its field gets the outer packaging weight.
    if (F_Tara)
        F_Tara->NumEdit2->setValue(peso_embalagem_externa);
    tara_embalagem = tara.tara_embalagem;
    peso_embalagem_agregado = tara.peso_embalagem_agregado;
    taraAgregada = tara.taraAgregada;
    vUtilizaEmbalagemPlastica = tara.vUtilizaEmbalagemPlastica;

    const bool aberta = Q_Tara.isActive() && !Q_Tara.isEmpty();
    // Packaging fields use the grouped mask and show blank when Q_Tara is closed or empty.
    const auto campo = [&](const char* nome) {
        return aberta ? peso(Q_Tara.fieldByName(QString::fromLatin1(nome)).asFloat(),
                             QStringLiteral("###,###,###,##0.000"))
                      : QString();
    };
    lblPesoEmbalagem->setText(campo("PESO_EMBALAGEM"));
    lblPesoEmbalagemPlastica->setText(campo("PESO_EMBALAGEM_PLASTICA"));
    lblEmbalagemIndividual->setText(campo("EMBALAGEM_INDIVIDUAL"));
    lblEmbalagemColetiva->setText(campo("EMBALAGEM_COLETIVA"));
    lblCarretilha->setText(peso(p_pesoCarretilha));
    lblGancheira->setText(peso(p_pesoGancheira));
    lblTara->setText(peso(p_tara));
    if (!TaraNegativa(tara))
        return true;
    // No box leaves with a weight computed from a wrong tare.
    acendeConfirmacao(false);
    QMessageBox::warning(this, windowTitle(),
                         tr("O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos "
                            "das embalagens e taras cadastradas!"));
    return false;
}

void TF_ImpressaoEtiquetas::ConfiguraRecipienteIndustrial(const QString& codigo_produto)
{
    // An empty product code is treated like a product without a recipient: the panel is hidden,
    // the rod tare is 0, and the tare button is disabled.
    const RecipienteProduto r = codigo_produto.isEmpty() ? RecipienteProduto() : RecipienteDoProduto(codigo_produto);
    if (!r.utiliza) {
        pnlTaraRecipienteIndustrial->hide();
        vtaraVara = 0;
        B_Tara->setEnabled(false);
        return;
    }
    pnlTaraRecipienteIndustrial->show();
    // The recipient list is reopened for each product that uses one, and the rod tare is taken
    // from the product.
    Q_RecipienteIndustrial.close();
    Q_RecipienteIndustrial.open();
    vtaraVara = r.tara_vara;
    B_Tara->setEnabled(true);
}

void TF_ImpressaoEtiquetas::SugereRecipienteIndustrial()
{
    // The product being entered: its details are loaded only further on.
    if (pnlTaraRecipienteIndustrial->isHidden() || codigo_produto_new.isEmpty())
        return;
    // The suggestion depends on the production line and the product being entered. With no
    // suggestion, or a null recipient id, the rods are not changed either.
    const auto sugestao = SugereRecipiente(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")), codigo_produto_new);
    if (!sugestao || sugestao->id_recipiente_industrial.isNull())
        return; // the combo keeps the recipient it shows
    edtVaras->setValue(sugestao->qtde_vara);
    // Moving the query here also moves the combo, through the data source's change signal.
    Q_RecipienteIndustrial.locate(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"), sugestao->id_recipiente_industrial);
}

// With the panel hidden or no recipients loaded, both totals become 0 and the rods reset to 0. The
// rod label shows rods × rod tare; for example 3 × 0.5 gives 1.5. Atualiza_Tara then adds the new
// recipient total into the box tare.
void TF_ImpressaoEtiquetas::CalculaTaraRecipiente()
{
    const bool carregados = Q_RecipienteIndustrial.isActive() && !Q_RecipienteIndustrial.isEmpty();
    double pesoRecipiente = 0;
    if (carregados && !pnlTaraRecipienteIndustrial->isHidden()) {
        pesoRecipiente = Q_RecipienteIndustrial.fieldByName(QStringLiteral("PESO")).asFloat();
        // The qualified name calls the station's free function, not this member, which would
        // recurse.
        const TaraRecipiente t = vorna::station::CalculaTaraRecipiente(edtVaras->value(), vtaraVara, pesoRecipiente);
        vTaraTotalRecipiente = t.vTaraTotalRecipiente;
        vTaraTotalVara = t.vTaraTotalVara;
    } else {
        vTaraTotalRecipiente = vTaraTotalVara = 0;
        edtVaras->setValue(0);
    }
    lblTaraRecipiente->setText(peso(pesoRecipiente, QStringLiteral("0.000")));
    lblTaraVaras->setText(peso(edtVaras->value() * vtaraVara, QStringLiteral("0.000")));
    Atualiza_Tara();
}

// Chooses the automatic-print column from the login origin: "M" or "I" uses the offal column, "T"
// the tendal column, and any other origin the production column. It is true only when the value is
// 1, and false when there is no parameter row.
bool TF_ImpressaoEtiquetas::impressaoAutomaticaOrigem() const
{
    if (Q_Parametros.isEmpty())
        return false;
    const QString tipo = m_login.v_origem;
    const char* coluna = tipo == u"M" || tipo == u"I" ? "IMPRESSAO_AUTOMATICA_MIUDOS"
                         : tipo == u"T"               ? "IMPRESSAO_AUTOMATICA_TENDAL"
                                                      : "IMPRESSAO_AUTOMATICA_PRODUCAO";
    return Q_Parametros.fieldByName(QLatin1String(coluna)).asInteger() == 1;
}

namespace {

// The standard-weight fields are read only when details are loaded; otherwise they keep
// SituacaoPesoPadrao's defaults.
SituacaoPesoPadrao situacaoPesoPadrao(const vorna::db::Query& detalhes, bool carregados, int loteSobra)
{
    SituacaoPesoPadrao s;
    s.detalhesCarregados = carregados;
    s.loteSobra = loteSobra;
    if (carregados) {
        s.permite_peso_padrao = detalhes.fieldByName(QStringLiteral("PERMITE_PESO_PADRAO")).asInteger();
        s.tipo_peso_padrao = detalhes.fieldByName(QStringLiteral("TIPO_PESO_PADRAO")).asString();
    }
    return s;
}

} // namespace

bool TF_ImpressaoEtiquetas::PesoPadraoAutomatico() const
{
    return vorna::station::PesoPadraoAutomatico(situacaoPesoPadrao(Q_DetalhesProduto, detalhesCarregados(), loteSobra));
}

void TF_ImpressaoEtiquetas::ConfiguraPesoPadrao()
{
    // Completes the situation with user, label, scale and product state. The rule function decides
    // every control state below.
    SituacaoPesoPadrao s = situacaoPesoPadrao(Q_DetalhesProduto, detalhesCarregados(), loteSobra);
    s.usuarioPermite = UsuarioUtilizaPesoPadrao();
    s.etiquetaPorcionada = leituraEtiquetaPorcionado;
    s.balancaPorPedido = parametroPeriferico.protocoloBalancaPrix == 1;
    s.impressaoAutomaticaOrigem = impressaoAutomaticaOrigem();
    // A new product code or a new order item each counts as a change.
    s.produtoOuItemMudou = codigo_produto_new != codigo_produto_old || id_item_tabela_pcp_new != id_item_tabela_pcp_old;
    s.produtoHabilitado = Edit2->isEnabled();
    const ControlesPesoPadrao c = vorna::station::ConfiguraPesoPadrao(s);
    CheckBox5->setChecked(c.pesoPadraoMarcado);
    CheckBox5->setEnabled(c.pesoPadraoHabilitado);
    CheckBox5->setVisible(c.pesoPadraoVisivel);
    CheckBox2->setEnabled(c.automaticaHabilitada);
    // The automatic box's checked state changes only when the rules return a value for it.
    if (c.automaticaMarcada)
        CheckBox2->setChecked(*c.automaticaMarcada);
    // Several labels per confirmation: only at a fixed standard weight.
    CheckBox1->setEnabled(c.pesoPadraoMarcado);
    if (!c.pesoPadraoMarcado)
        CheckBox1->setChecked(false);
    cbPesoPadraoVariavel->setChecked(c.variavelMarcado);
    cbPesoPadraoVariavel->setVisible(c.variavelVisivel);
    cbPesoPadraoVariavel->setEnabled(c.variavelHabilitado);
}

// Recomputes the tare first, so the standard weight below adds the current tare.
void TF_ImpressaoEtiquetas::CheckBox5Click()
{
    Atualiza_Tara();
    const bool semArquivo = m_login.arquivo_balanca.isEmpty();
    const bool porPedido = parametroPeriferico.protocoloBalancaPrix == 1;
    if (CheckBox5->isChecked() || cbPesoPadraoVariavel->isChecked()) {
        ndtPesoPadrao->show();
        // Unchecking the switch runs Desliga through its toggled handler. The lamp stays off until
        // a weight is typed.
        b_Liga->setChecked(false);
        b_Liga->setEnabled(false);
        acendeConfirmacao(false);
        CheckBox2->setEnabled(false);
        CheckBox2->setChecked(false);
        AtualizaPesoPadrao();
        // Outside file mode, scale readings are switched off while a standard weight is used.
        if (semArquivo)
            pesagemAtiva = false;
        // The field can be hidden by AtualizaPesoPadrao for a portioned label, and a hidden field
        // gets no focus.
        if (ndtPesoPadrao->isVisible())
            ndtPesoPadrao->setFocus();
        return;
    }
    lblPesoBruto->show();
    ndtPesoPadrao->hide();
    ndtPesoPadrao->clear();
    lblPesoBruto->setText(QStringLiteral("0.000"));
    lblPesoLiq->setText(QStringLiteral("0.000"));
    // Checking the switch runs Liga. Automatic print is allowed only when the scale does not work
    // on demand.
    b_Liga->setChecked(true);
    b_Liga->setEnabled(true);
    CheckBox2->setEnabled(!porPedido);
    acendeConfirmacao(false);
    if (semArquivo) {
        pesagemAtiva = true;
        // Clears bytes the port kept while the standard weight was in use, so they are not read as
        // a new weight.
        if (ComPortBalanca && ComPortBalanca->aberta())
            ComPortBalanca->limparBuffers();
    }
    CheckBox2->setChecked(!porPedido && impressaoAutomaticaOrigem());
}

void TF_ImpressaoEtiquetas::AtualizaPesoPadrao()
{
    // Acts only with a fixed standard weight and loaded details.
    if (!CheckBox5->isChecked() || !detalhesCarregados())
        return;
    if (leituraEtiquetaPorcionado) {
        // A portioned label carries the net weight. The gross is that net plus the tare, e.g.
        // 2.000 + 0.350 = 2.350, and the field is hidden because the label decides the weight.
        const double bruto = etiquetaPorcionado.pesoLiquido + p_tara;
        ndtPesoPadrao->setText(peso(bruto));
        ndtPesoPadrao->hide();
        lblPesoBruto->setText(peso(bruto));
        lblPesoLiq->setText(peso(bruto));
        return;
    }
    const QString codigo = Q_DetalhesProduto.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
    // The product's net weight is looked up by its code, and the tare is added: 1.000 + 0.200
    // shows 1.200 gross.
    const double liquido = BuscaPesoLiquidoProduto(codigo);
    ndtPesoPadrao->show();
    ndtPesoPadrao->setText(peso(liquido + p_tara));
    lblPesoBruto->setText(peso(liquido + p_tara));
    lblPesoLiq->setText(peso(liquido));
}

double TF_ImpressaoEtiquetas::BuscaPesoLiquidoProduto(const QString& codigo_produto) const
{
    return vorna::station::BuscaPesoLiquidoProduto(codigo_produto);
}

void TF_ImpressaoEtiquetas::ndtPesoPadraoEnter()
{
    acendeConfirmacao(false);
}

void TF_ImpressaoEtiquetas::ndtPesoPadraoExit()
{
    // Unreadable text counts as 0. The lamp lights for any nonzero value, but the weight is
    // recorded only with CheckBox5 checked and a value above 0.
    const double valor = vorna::sys::strToFloatDef(ndtPesoPadrao->text(), 0);
    acendeConfirmacao(valor != 0);
    if (!CheckBox5->isChecked() || valor <= 0)
        return;
    // The typed value is gross, so the recorded net is typed minus tare: 5.000 − 0.400 = 4.600.
    Peso_Gravar = valor - p_tara;
    lblPesoBruto->setText(
        peso(vUtilizaEmbalagemPlastica == 1 ? valor - peso_embalagem_agregado + taraAgregada : valor));
    lblPesoLiq->setText(peso(Peso_Gravar));
}

} // namespace vorna::station
