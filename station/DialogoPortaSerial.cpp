/*
 * Builds a form of six labelled combos for a serial port and preselects each one from the port's
 * current QSerialPort settings. The constructor creates the rows and items. retranslateUi sets the
 * labels and the parity and flow-control item texts, which start empty. done calls aplica on OK
 * and keeps the dialog open while the port name is blank, so the port is changed only when the
 * dialog closes with OK and a name is given.
 */
#include "station/DialogoPortaSerial.h"

#include "devices/PortaSerial.h"
#include "forms/ModalResult.h"
#include "station/CriaControle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSerialPort>

namespace vorna::station {

namespace {

// Fills a combo with (text, value) pairs and selects the value given.
void preenche(QComboBox* combo, const QList<std::pair<QString, QVariant>>& itens, const QVariant& atual)
{
    for (const auto& [texto, valor] : itens)
        combo->addItem(texto, valor);
    // findData gives -1 when the port's value is not listed, for example a baud rate of 250000.
    // std::max turns that into the first item rather than no selection.
    combo->setCurrentIndex(std::max(0, combo->findData(atual)));
}

} // namespace

DialogoPortaSerial::DialogoPortaSerial(vorna::devices::PortaSerial& porta, QWidget* parent)
    : TFilter5(parent), m_porta(porta)
{
    setObjectName(QStringLiteral("DialogoPortaSerial"));
    setCentredOnScreen(true);
    auto* layout = new QFormLayout(clientArea());
    // Each label is named rot_ followed by the combo's name. That name is how retranslateUi finds
    // the label again.
    const auto linha = [&](QComboBox*& combo, const char* nome) {
        combo = cria<QComboBox>(clientArea(), nome);
        layout->addRow(cria<QLabel>(clientArea(), (QByteArray("rot_") + nome).constData()), combo);
    };
    linha(cmbPorta, "cmbPorta");
    linha(cmbVelocidade, "cmbVelocidade");
    linha(cmbBitsDados, "cmbBitsDados");
    linha(cmbBitsParada, "cmbBitsParada");
    linha(cmbParidade, "cmbParidade");
    linha(cmbControleFluxo, "cmbControleFluxo");

    const QSerialPort& serial = porta.serial();
    // Editable, so setCurrentText keeps the port's name in the edit even when it is none of COM1
    // to COM20.
    cmbPorta->setEditable(true);
    for (int i = 1; i <= 20; ++i)
        cmbPorta->addItem(QStringLiteral("COM%1").arg(i));
    cmbPorta->setCurrentText(porta.porta());
    QList<std::pair<QString, QVariant>> velocidades;
    for (int v : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        velocidades.append({QString::number(v), v});
    preenche(cmbVelocidade, velocidades, int(serial.baudRate()));
    preenche(cmbBitsDados, {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, int(serial.dataBits()));
    preenche(
        cmbBitsParada,
        {{"1", int(QSerialPort::OneStop)}, {"1.5", int(QSerialPort::OneAndHalfStop)}, {"2", int(QSerialPort::TwoStop)}},
        int(serial.stopBits()));
    // Parity and flow-control items start with empty text. retranslateUi fills them by position,
    // so the order here must match the order of its lists.
    preenche(cmbParidade,
             {{QString(), int(QSerialPort::NoParity)},
              {QString(), int(QSerialPort::EvenParity)},
              {QString(), int(QSerialPort::OddParity)},
              {QString(), int(QSerialPort::MarkParity)},
              {QString(), int(QSerialPort::SpaceParity)}},
             int(serial.parity()));
    preenche(cmbControleFluxo,
             {{QString(), int(QSerialPort::NoFlowControl)},
              {QString(), int(QSerialPort::HardwareControl)},
              {QString(), int(QSerialPort::SoftwareControl)}},
             int(serial.flowControl()));
    // Qualified call. Inside the constructor it reaches this class's version either way, so the
    // labels and item texts are set before the dialog is first shown.
    DialogoPortaSerial::retranslateUi();
}

void DialogoPortaSerial::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Configuração da Porta Serial"));
    const struct {
        const char* nome;
        QString texto;
    } rotulos[] = {{"cmbPorta", tr("Porta")},
                   {"cmbVelocidade", tr("Velocidade")},
                   {"cmbBitsDados", tr("Bits de Dados")},
                   {"cmbBitsParada", tr("Bits de Parada")},
                   {"cmbParidade", tr("Paridade")},
                   {"cmbControleFluxo", tr("Controle de Fluxo")}};
    // A label that is not found is skipped without error.
    for (const auto& r : rotulos)
        if (auto* l = findChild<QLabel*>(QStringLiteral("rot_") + QLatin1String(r.nome)))
            l->setText(r.texto);
    // Texts are set by index: Nenhuma goes on item 0 (NoParity) and Espaço on item 4
    // (SpaceParity), in the constructor's order.
    const QStringList paridades{tr("Nenhuma"), tr("Par"), tr("Ímpar"), tr("Marca"), tr("Espaço")};
    for (int i = 0; i < paridades.size(); ++i)
        cmbParidade->setItemText(i, paridades[i]);
    const QStringList fluxos{tr("Nenhum"), tr("Hardware"), tr("Software (XON/XOFF)")};
    for (int i = 0; i < fluxos.size(); ++i)
        cmbControleFluxo->setItemText(i, fluxos[i]);
}

bool DialogoPortaSerial::aplica()
{
    // Trimmed, so a name made only of spaces counts as empty and leaves the port untouched.
    const QString nome = cmbPorta->currentText().trimmed();
    if (nome.isEmpty())
        return false;
    // The name goes through PortaSerial, while the line settings go straight to its QSerialPort.
    m_porta.setPorta(nome);
    QSerialPort& serial = m_porta.serial();
    // Each combo's data holds a Qt enum value as an int, which is cast back here. For example, the
    // stop-bit item "1.5" holds OneAndHalfStop.
    serial.setBaudRate(cmbVelocidade->currentData().toInt());
    serial.setDataBits(QSerialPort::DataBits(cmbBitsDados->currentData().toInt()));
    serial.setStopBits(QSerialPort::StopBits(cmbBitsParada->currentData().toInt()));
    serial.setParity(QSerialPort::Parity(cmbParidade->currentData().toInt()));
    serial.setFlowControl(QSerialPort::FlowControl(cmbControleFluxo->currentData().toInt()));
    return true;
}

void DialogoPortaSerial::done(int resultado)
{
    // Only OK applies the choices; any other result closes without touching the port. A failed
    // apply keeps the dialog open with the focus on the port name.
    if (resultado == vorna::forms::mrOk && !aplica()) {
        QMessageBox::warning(this, windowTitle(), tr("Informe a porta serial do leitor."));
        cmbPorta->setFocus();
        return;
    }
    TFilter5::done(resultado);
}

} // namespace vorna::station
