/*
 * Loads the OPC client shared library at run time and forwards each call to a function resolved
 * from it. carregar() checks that the setting is a plain file name and that the file exists, opens
 * it with dlopen, then fills a Funcoes table with one pointer per entry of exportacoes(), each
 * looked up under its name as nomeExportado() gives it. An object is built only when every symbol
 * resolves; it owns the handle and closes it on destruction. The constructor is private, so
 * carregar() is the one way to get an object, and every forwarding method relies on the pointers
 * it filled.
 */
#include "automation/core/BibliotecaOpc.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <stdexcept>

namespace vorna::automation {

namespace {

using Conexao = std::int32_t;
using Valor = BibliotecaOpc::Valor;
using DataHora = BibliotecaOpc::DataHora;
using Qualidade = BibliotecaOpc::Qualidade;

// Returns the exception instead of throwing it, so each failure site reads "throw falha(...)" and
// the throw stays visible where it happens.
std::runtime_error falha(const QString& texto)
{
    return std::runtime_error(texto.toStdString());
}

} // namespace

// The table is defined only in this file, so the header shows just the forwarding methods; each
// pointer's parameter types match the method of the same name, and all of them stay null until
// carregar() resolves them.
struct BibliotecaOpc::Funcoes {
    std::int32_t (*ConnectOPC)(const char*, const char*, std::int32_t) = nullptr;
    std::int32_t (*AddOPCGroup)(Conexao, const char*, std::int32_t*, float*) = nullptr;
    std::int32_t (*NumberOfOPCItems)(Conexao) = nullptr;
    std::int32_t (*GetOPCItemName)(Conexao, std::int32_t, char*, std::int32_t) = nullptr;
    std::int32_t (*AddOPCItem)(Conexao, std::int32_t, const char*) = nullptr;
    std::int32_t (*ReadOPCItem)(Conexao, std::int32_t, std::int32_t, Valor*, DataHora*, Qualidade*) = nullptr;
    std::int32_t (*ConvertFileTimeToVBDate)(const DataHora*, double*) = nullptr;
    std::int32_t (*WriteOPCItem)(Conexao, std::int32_t, std::int32_t, const Valor*, std::int32_t) = nullptr;
    std::int32_t (*RemoveOPCItem)(Conexao, std::int32_t, std::int32_t) = nullptr;
    std::int32_t (*RemoveOPCGroup)(Conexao, std::int32_t) = nullptr;
    std::int32_t (*DisconnectOPC)(Conexao) = nullptr;
};

// Built once, on the first call; carregar() binds these by position (n[0] to n[10]), so reordering
// or inserting a name here binds a symbol to the wrong pointer.
const QStringList& BibliotecaOpc::exportacoes()
{
    static const QStringList nomes = {
        QStringLiteral("_ConnectOPC@12"),
        QStringLiteral("_AddOPCGroup@16"),
        QStringLiteral("_NumberOfOPCItems@4"),
        QStringLiteral("_GetOPCItemName@16"),
        QStringLiteral("_AddOPCItem@12"),
        QStringLiteral("_ReadOPCItem@24"),
        QStringLiteral("_ConvertFileTimeToVBDate@8"),
        QStringLiteral("_WriteOPCItem@20"),
        QStringLiteral("_RemoveOPCItem@12"),
        QStringLiteral("_RemoveOPCGroup@8"),
        QStringLiteral("_DisconnectOPC@4"),
    };
    return nomes;
}

// Example: "_ConnectOPC@12" loses its leading '_' to give "ConnectOPC@12", is cut at the last '@'
// (index 10) and gives "ConnectOPC". A name with neither '_' nor '@' is returned unchanged, and an
// '@' left at index 0 is kept, so "_@4" gives "@4".
QString BibliotecaOpc::nomeExportado(const QString& nomeWindows)
{
    QString nome = nomeWindows;
    if (nome.startsWith(u'_'))
        nome.remove(0, 1);
    const qsizetype arroba = nome.lastIndexOf(u'@');
    if (arroba > 0)
        nome.truncate(arroba);
    return nome;
}

std::unique_ptr<BibliotecaOpc> BibliotecaOpc::carregar(const QString& pasta, const QString& arquivo)
{
    // A blank or whitespace-only setting falls back to kArquivoPadrao; any other value is used
    // trimmed.
    const QString nome = arquivo.trimmed().isEmpty() ? QString::fromLatin1(kArquivoPadrao) : arquivo.trimmed();
    // The setting names a file of the host's folder, never a path elsewhere.
    if (nome.contains(u'/') || nome.contains(u'\\') || nome == u"." || nome == u"..")
        throw falha(QStringLiteral("O nome da biblioteca \"%1\" não é um nome de arquivo.").arg(nome));
    const QString caminho = QDir(pasta).filePath(nome);
    // Checked before dlopen so a missing file gets a message naming the library instead of the
    // loader's text; isFile() also rejects a directory of that name.
    if (!QFileInfo(caminho).isFile())
        throw falha(QStringLiteral("Ocorreu uma falha na carga da biblioteca dinâmica \"%1\"!").arg(nome));
    // RTLD_NOW resolves the library's own dependencies at load time, so a broken dependency fails
    // here and not at a later call; RTLD_LOCAL keeps its symbols out of the global namespace.
    void* handle = ::dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw falha(QString::fromLocal8Bit(::dlerror()));

    auto f = std::make_unique<Funcoes>();
    QStringList faltam;
    // Records each missing name and carries on, so the error lists every missing export at once;
    // the pointer is assigned even when dlsym gave null, and its type is taken from the referenced
    // member.
    const auto resolve = [&](auto& ponteiro, const QString& nomeWindows) {
        const QString exportado = nomeExportado(nomeWindows);
        void* simbolo = ::dlsym(handle, exportado.toLatin1().constData());
        if (!simbolo)
            faltam << exportado;
        ponteiro = reinterpret_cast<std::remove_reference_t<decltype(ponteiro)>>(simbolo);
    };
    const QStringList& n = exportacoes();
    resolve(f->ConnectOPC, n[0]);
    resolve(f->AddOPCGroup, n[1]);
    resolve(f->NumberOfOPCItems, n[2]);
    resolve(f->GetOPCItemName, n[3]);
    resolve(f->AddOPCItem, n[4]);
    resolve(f->ReadOPCItem, n[5]);
    resolve(f->ConvertFileTimeToVBDate, n[6]);
    resolve(f->WriteOPCItem, n[7]);
    resolve(f->RemoveOPCItem, n[8]);
    resolve(f->RemoveOPCGroup, n[9]);
    resolve(f->DisconnectOPC, n[10]);
    // On any missing export the handle is closed before throwing; the table is freed by its
    // unique_ptr, so a failed load keeps nothing open.
    if (!faltam.isEmpty()) {
        ::dlclose(handle);
        throw falha(QStringLiteral("A biblioteca dinâmica \"%1\" não exporta: %2.").arg(nome, faltam.join(u", ")));
    }
    // Plain new, because make_unique cannot reach the private constructor.
    return std::unique_ptr<BibliotecaOpc>(new BibliotecaOpc(handle, caminho, std::move(f)));
}

BibliotecaOpc::BibliotecaOpc(void* handle, QString caminho, std::unique_ptr<Funcoes> funcoes)
    : m_handle(handle), m_caminho(std::move(caminho)), m_f(std::move(funcoes))
{}

// Closed once per object; copying is deleted, so no two objects share the handle.
BibliotecaOpc::~BibliotecaOpc()
{
    ::dlclose(m_handle);
}

// Each forwarder passes its arguments unchanged and returns the library's own result code, with no
// check of its own.
std::int32_t BibliotecaOpc::ConnectOPC(const char* maquina, const char* servidor, std::int32_t buffering) const
{
    return m_f->ConnectOPC(maquina, servidor, buffering);
}
std::int32_t BibliotecaOpc::AddOPCGroup(std::int32_t conexao, const char* grupo, std::int32_t* taxa, float* banda) const
{
    return m_f->AddOPCGroup(conexao, grupo, taxa, banda);
}
std::int32_t BibliotecaOpc::NumberOfOPCItems(std::int32_t conexao) const
{
    return m_f->NumberOfOPCItems(conexao);
}
std::int32_t BibliotecaOpc::GetOPCItemName(std::int32_t conexao, std::int32_t indice, char* nome,
                                           std::int32_t tamanho) const
{
    return m_f->GetOPCItemName(conexao, indice, nome, tamanho);
}
std::int32_t BibliotecaOpc::AddOPCItem(std::int32_t conexao, std::int32_t grupo, const char* item) const
{
    return m_f->AddOPCItem(conexao, grupo, item);
}
std::int32_t BibliotecaOpc::ReadOPCItem(std::int32_t conexao, std::int32_t grupo, std::int32_t item, Valor* valor,
                                        DataHora* quando, Qualidade* qualidade) const
{
    return m_f->ReadOPCItem(conexao, grupo, item, valor, quando, qualidade);
}
std::int32_t BibliotecaOpc::ConvertFileTimeToVBDate(const DataHora* quando, double* data) const
{
    return m_f->ConvertFileTimeToVBDate(quando, data);
}
std::int32_t BibliotecaOpc::WriteOPCItem(std::int32_t conexao, std::int32_t grupo, std::int32_t item,
                                         const Valor* valor, std::int32_t reservado) const
{
    return m_f->WriteOPCItem(conexao, grupo, item, valor, reservado);
}
std::int32_t BibliotecaOpc::RemoveOPCItem(std::int32_t conexao, std::int32_t grupo, std::int32_t item) const
{
    return m_f->RemoveOPCItem(conexao, grupo, item);
}
std::int32_t BibliotecaOpc::RemoveOPCGroup(std::int32_t conexao, std::int32_t grupo) const
{
    return m_f->RemoveOPCGroup(conexao, grupo);
}
std::int32_t BibliotecaOpc::DisconnectOPC(std::int32_t conexao) const
{
    return m_f->DisconnectOPC(conexao);
}

} // namespace vorna::automation
