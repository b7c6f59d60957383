/*
 * OPC channel of the Asuan lines: abrir() loads the library on first use, connects to the server
 * and adds the write tag, the identifier tag and the read tags TagRead[0] to
 * TagRead[QtdeTagLeitura]. proximoRegistro() runs a polling loop on the reading thread: it writes
 * "1" to mark the line free, waits until the identifier reads "1", reads codes until a 0, writes
 * "0" and returns the record unless its codes repeat the last ones. m_chamadas serialises the
 * library calls between threads, and m_sono serves as an interruptible sleep. Any failure sets
 * m_reconectar, so the loop pauses, reconnects and re-adds the tags.
 */
#include "automation/core/CanalAsuan.h"

#include "automation/core/ErrosAutomacao.h"
#include "devices/AvisoDispositivo.h"
#include "devices/RotinasPeriferico.h"

#include <QCoreApplication>

#include <cstring>
#include <exception>

namespace vorna::automation {

namespace {

// A name as the library takes it: at most 100 characters, terminated.
std::array<char, BibliotecaOpc::kTamanhoNome + 1> nome100(const QString& texto)
{
    // Zero-filled, so at most 100 bytes are copied into 101 and the last byte always stays a
    // terminator.
    std::array<char, BibliotecaOpc::kTamanhoNome + 1> buffer{};
    const QByteArray bytes = texto.toLatin1().left(BibliotecaOpc::kTamanhoNome);
    std::memcpy(buffer.data(), bytes.constData(), std::size_t(bytes.size()));
    return buffer;
}

} // namespace

CanalAsuan::CanalAsuan(ParametrosPlc plc, QString pastaBiblioteca, QObject* parent)
    : CanalEquipamento(parent), m_plc(std::move(plc)), m_pasta(std::move(pastaBiblioteca))
{
    // -1 marks a slot with no item; every read, write and removal tests for a handle >= 0.
    myitemhandle.fill(-1);
}

CanalAsuan::~CanalAsuan()
{
    interromper();
    fechar();
}

// The write and identifier indices map to their own fields; any other index goes to the array
// through at(), which throws std::out_of_range beyond its size.
std::int32_t& CanalAsuan::handle(int indice)
{
    if (indice == kIndiceEscrita)
        return myitemhandle98;
    if (indice == kIndiceIdentificador)
        return myitemhandle99;
    return myitemhandle.at(std::size_t(indice));
}

bool CanalAsuan::ConectarOPC(const QString& tagServidor)
{
    const auto mysvrname = nome100(tagServidor);
    const auto mymachinename = nome100(QString());
    const auto mygroupname = nome100(QString());
    std::int32_t myrate = 0;
    float mydeadband = 0.0F;
    // A negative connection handle means failure; no group is added then, and conectado() reports
    // false.
    myconnectionhandle = m_lib->ConnectOPC(mymachinename.data(), mysvrname.data(), -1);
    if (myconnectionhandle < 0)
        return false;
    mygrouphandle = m_lib->AddOPCGroup(myconnectionhandle, mygroupname.data(), &myrate, &mydeadband);
    m_itensServidor.clear();
    // At most 100 server item names are kept, and names whose lookup does not return 0 are
    // skipped.
    const int itens = std::min(m_lib->NumberOfOPCItems(myconnectionhandle), 100);
    for (int i = 0; i < itens; ++i) {
        std::array<char, BibliotecaOpc::kTamanhoNome> myitemname{};
        if (m_lib->GetOPCItemName(myconnectionhandle, i, myitemname.data(), BibliotecaOpc::kTamanhoNome) == 0)
            m_itensServidor << QString::fromLatin1(myitemname.data());
    }
    return true;
}

bool CanalAsuan::AdicionarItemOPC(const QString& tag, int indice)
{
    const auto myitemname = nome100(tag);
    // Stored even when negative, so a tag that failed to add marks its slot unusable for later
    // reads and writes.
    handle(indice) = m_lib->AddOPCItem(myconnectionhandle, mygrouphandle, myitemname.data());
    return handle(indice) >= 0;
}

bool CanalAsuan::EscreverItemOPC(int indice, const QString& valor)
{
    // QMutex is not recursive, so fechar(), which already holds m_chamadas, writes through
    // escreveSemLock instead of locking a second time.
    QMutexLocker lock(&m_chamadas);
    return escreveSemLock(indice, valor);
}

bool CanalAsuan::escreveSemLock(int indice, const QString& valor)
{
    if (myconnectionhandle < 0 || handle(indice) < 0)
        return false;
    // Sent as text (tipo 2), at most 127 bytes, leaving the zeroed last byte as terminator.
    BibliotecaOpc::Valor v;
    v.tipo = 2;
    const QByteArray bytes = valor.toLatin1().left(sizeof v.texto - 1);
    std::memcpy(v.texto, bytes.constData(), std::size_t(bytes.size()));
    return m_lib->WriteOPCItem(myconnectionhandle, mygrouphandle, handle(indice), &v, 0) == 0;
}

bool CanalAsuan::LerItemOPC(int indice, QString& valor)
{
    QMutexLocker lock(&m_chamadas);
    if (myconnectionhandle < 0 || handle(indice) < 0)
        return false;
    BibliotecaOpc::Valor myitemdata;
    BibliotecaOpc::DataHora mytimestamp;
    BibliotecaOpc::Qualidade myquality = 0;
    // Succeeds only when the call returns 0 and the quality equals kQualidadeBoa; otherwise valor
    // is left untouched.
    if (m_lib->ReadOPCItem(myconnectionhandle, mygrouphandle, handle(indice), &myitemdata, &mytimestamp, &myquality) !=
            0 ||
        myquality != BibliotecaOpc::kQualidadeBoa)
        return false;
    // An integer value becomes its decimal text; any other type is read as text up to its first
    // NUL within the 128 bytes.
    valor = myitemdata.tipo == 1 ? QString::number(myitemdata.inteiro)
                                 : QString::fromLatin1(myitemdata.texto, qsizetype(strnlen(myitemdata.texto, 128)));
    return true;
}

bool CanalAsuan::conectaETags()
{
    if (!ConectarOPC(m_plc.TagServer))
        return false;
    bool todas = AdicionarItemOPC(m_plc.TagWrite, kIndiceEscrita);
    // The add is written before the && so the identifier tag is added even when the write tag
    // failed.
    todas = AdicionarItemOPC(m_plc.TagIdent, kIndiceIdentificador) && todas;
    // Unlike abrir(), the first read tag that fails stops the loop and returns false, so the
    // reconnect loop tries again.
    for (int i = 0; i <= QtdeTagLeitura && todas; ++i)
        todas = AdicionarItemOPC(QStringLiteral("%1[%2]").arg(m_plc.TagRead).arg(i), i);
    return todas;
}

bool CanalAsuan::abrir(vorna::devices::AvisoDispositivo& aviso)
{
    QMutexLocker lock(&m_chamadas);
    // Connected with no recorded failure returns at once; a recorded failure forces a full
    // reconnection.
    if (myconnectionhandle >= 0 && m_falhaAbertura.isEmpty())
        return true; // open already
    m_falhaAbertura.clear();
    const bool tags = !m_plc.TagServer.trimmed().isEmpty() && !m_plc.TagIdent.trimmed().isEmpty() &&
                      !m_plc.TagRead.trimmed().isEmpty() && !m_plc.TagWrite.trimmed().isEmpty();
    // Missing tag settings and a failed library load are recorded for falhaAbertura() while
    // abrir() still returns true; only an unreachable server warns and returns false.
    if (!tags) {
        m_falhaAbertura = erro::E9994;
        return true;
    }
    try {
        if (!m_lib)
            m_lib = BibliotecaOpc::carregar(m_pasta.isEmpty() ? QCoreApplication::applicationDirPath() : m_pasta,
                                            m_plc.plc_comunicacao);
    } catch (const std::exception& e) {
        m_falhaAbertura = erro::E9994 + QStringLiteral(": ") + QString::fromStdString(e.what());
        return true;
    }
    desconectaSemLock();
    if (!ConectarOPC(m_plc.TagServer)) {
        aviso.advertencia(vorna::devices::tituloAdvertencia(), erro::E9995);
        return false;
    }
    // Results ignored here: a tag that failed keeps handle -1, so the first read or write fails
    // and the loop reconnects.
    AdicionarItemOPC(m_plc.TagWrite, kIndiceEscrita);
    AdicionarItemOPC(m_plc.TagIdent, kIndiceIdentificador);
    for (int i = 0; i <= QtdeTagLeitura; ++i) {
        if (!AdicionarItemOPC(QStringLiteral("%1[%2]").arg(m_plc.TagRead).arg(i), i)) {
            m_falhaAbertura = erro::E9993;
            break;
        }
    }
    // Cleared so the first pass of proximoRegistro() writes "1" again.
    m_livre = false;
    m_emFalha = false;
    m_reconectar = false;
    return true;
}

void CanalAsuan::desconectaSemLock()
{
    if (!m_lib || myconnectionhandle < 0)
        return;
    // Each handle is reset to -1 whether or not it was removed, then the group and the connection
    // go.
    const auto remove = [this](std::int32_t& h) {
        if (h >= 0)
            m_lib->RemoveOPCItem(myconnectionhandle, mygrouphandle, h);
        h = -1;
    };
    remove(myitemhandle98);
    remove(myitemhandle99);
    for (auto& h : myitemhandle)
        remove(h);
    m_lib->RemoveOPCGroup(myconnectionhandle, mygrouphandle);
    m_lib->DisconnectOPC(myconnectionhandle);
    myconnectionhandle = -1;
}

void CanalAsuan::fechar()
{
    QMutexLocker lock(&m_chamadas);
    // Nothing to do when the library was never loaded or no connection is up.
    if (!m_lib || myconnectionhandle < 0)
        return;
    // The controller learns the line is no longer free before it goes.
    escreveSemLock(kIndiceEscrita, QStringLiteral("0"));
    desconectaSemLock();
}

bool CanalAsuan::conectado() const
{
    QMutexLocker lock(&m_chamadas);
    return myconnectionhandle >= 0;
}

QString CanalAsuan::falhaAbertura() const
{
    QMutexLocker lock(&m_chamadas);
    return m_falhaAbertura;
}

void CanalAsuan::interromper()
{
    m_sono.interromper();
}

void CanalAsuan::retomar()
{
    m_sono.retomar();
}

void CanalAsuan::dorme(std::chrono::milliseconds tempo)
{
    // Returns early when interrupted; whatever m_sono yields is discarded.
    m_sono.retirar(QDeadlineTimer(tempo));
}

// Always schedules a reconnection; a failure reading (empty first field, vERRO second) comes only
// for the first failure in a row and never after interruption, so a server that stays down yields
// one error, not one per retry.
std::optional<LeituraEquipamento> CanalAsuan::falha(const QString& vERRO)
{
    m_reconectar = true;
    m_livre = false;
    if (m_sono.interrompida() || m_emFalha)
        return std::nullopt;
    m_emFalha = true;
    return LeituraEquipamento{{QString(), vERRO}, {}};
}

std::optional<LeituraEquipamento> CanalAsuan::proximoRegistro(ConsultasCanal& /*consultas*/, PassosStatus& /*status*/)
{
    // Leaves only by returning: nothing when interrupted, a failure reading, or a record.
    for (;;) {
        if (m_sono.interrompida())
            return std::nullopt;
        if (m_reconectar) {
            // After an interruption during this pause, continue reaches the check at the top and
            // returns nothing.
            dorme(m_pausaAposFalha);
            QMutexLocker lock(&m_chamadas);
            if (m_sono.interrompida() || !m_lib)
                continue;
            desconectaSemLock();
            if (!conectaETags())
                continue;
            m_reconectar = false;
        }
        // Free: the controller may load the next item.
        if (!m_livre) {
            if (!EscreverItemOPC(kIndiceEscrita, QStringLiteral("1"))) {
                if (auto f = falha(erro::E9998))
                    return f;
                continue;
            }
            m_livre = true;
        }
        QString identificador;
        if (!LerItemOPC(kIndiceIdentificador, identificador)) {
            if (auto f = falha(erro::E9996))
                return f;
            continue;
        }
        // Anything but "1" means no item is waiting: the failure run ends and the loop polls again
        // after kIntervaloLeitura.
        if (identificador.trimmed() != u"1") {
            m_emFalha = false;
            dorme(kIntervaloLeitura);
            continue;
        }
        QList<int> codigos;
        bool lidas = true;
        // Example: values "12", "7", "0" give codigos {12, 7, 0} and stop at the 0; a non-number
        // is stored as -1, and a failed read stops the loop with lidas false.
        for (int i = 0; i <= QtdeTagLeitura && lidas; ++i) {
            QString valor;
            lidas = LerItemOPC(i, valor);
            bool numero = false;
            const int codigo = valor.trimmed().toInt(&numero);
            codigos << (numero ? codigo : -1);
            if (numero && codigo == 0)
                break; // the record ended
        }
        if (!lidas) {
            if (auto f = falha(erro::E9997))
                return f;
            continue;
        }
        m_emFalha = false;
        // Taken: the controller clears its identifier.
        EscreverItemOPC(kIndiceEscrita, QStringLiteral("0"));
        m_livre = false;
        const RegistroComposto registro = registroAsuan(codigos);
        // The codes as read: two faulty items in a row are two items.
        QString chave;
        // Example: {12, 7, 0} gives "12,7,0,"; a key equal to the previous one counts in
        // m_reenvios and is not returned.
        for (const int codigo : codigos)
            chave += QString::number(codigo) + u',';
        if (chave == m_ultimo) {
            ++m_reenvios;
            dorme(kIntervaloLeitura);
            continue;
        }
        m_ultimo = chave;
        // Returns the record with its FRetorno and 0 as the status pair.
        return LeituraEquipamento{registro, {registro.FRetorno, 0}};
    }
}

} // namespace vorna::automation
