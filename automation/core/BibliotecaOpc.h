#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace vorna::automation {

// The OPC client library of the OPC (Asuan) lines, loaded at run time. Its
// calls and types are the library's C interface (value, time stamp and
// quality as it lays them out). The plant's Windows library names its exports
// "_ConnectOPC@12" and so on; an ELF symbol cannot carry the "@" part, so the
// library exports each name without the leading underscore and without the
// "@" and its byte count (nomeExportado()).
//
// Not thread-safe: the channel serialises the calls.
class BibliotecaOpc final {
public:
    struct Valor {
        std::int32_t tipo = 0; // 0 empty, 1 integer, 2 text
        std::int64_t inteiro = 0;
        char texto[128] = {};
    };
    struct DataHora {
        std::uint32_t baixa = 0;
        std::uint32_t alta = 0;
    };
    using Qualidade = std::uint16_t;
    static constexpr Qualidade kQualidadeBoa = 192;
    static constexpr int kTamanhoNome = 100;
    static constexpr const char* kArquivoPadrao = "WTClient.DLL";

    // The export names as the plant's library gives them, in the table's order.
    static const QStringList& exportacoes();
    // "_ConnectOPC@12" → "ConnectOPC".
    static QString nomeExportado(const QString& nomeWindows);

    // Loads arquivo (a plain file name; empty: WTClient.DLL) from pasta and
    // resolves every export. Throws std::runtime_error with the reason: a
    // missing file, a name that is not a plain file name, the loader's error
    // text, or the exports that are missing.
    static std::unique_ptr<BibliotecaOpc> carregar(const QString& pasta, const QString& arquivo);
    ~BibliotecaOpc();
    BibliotecaOpc(const BibliotecaOpc&) = delete;
    BibliotecaOpc& operator=(const BibliotecaOpc&) = delete;

    QString caminho() const { return m_caminho; }

    std::int32_t ConnectOPC(const char* maquina, const char* servidor, std::int32_t buffering) const;
    std::int32_t AddOPCGroup(std::int32_t conexao, const char* grupo, std::int32_t* taxa, float* banda) const;
    std::int32_t NumberOfOPCItems(std::int32_t conexao) const;
    std::int32_t GetOPCItemName(std::int32_t conexao, std::int32_t indice, char* nome, std::int32_t tamanho) const;
    std::int32_t AddOPCItem(std::int32_t conexao, std::int32_t grupo, const char* item) const;
    std::int32_t ReadOPCItem(std::int32_t conexao, std::int32_t grupo, std::int32_t item, Valor* valor,
                             DataHora* quando, Qualidade* qualidade) const;
    std::int32_t ConvertFileTimeToVBDate(const DataHora* quando, double* data) const;
    std::int32_t WriteOPCItem(std::int32_t conexao, std::int32_t grupo, std::int32_t item, const Valor* valor,
                              std::int32_t reservado) const;
    std::int32_t RemoveOPCItem(std::int32_t conexao, std::int32_t grupo, std::int32_t item) const;
    std::int32_t RemoveOPCGroup(std::int32_t conexao, std::int32_t grupo) const;
    std::int32_t DisconnectOPC(std::int32_t conexao) const;

private:
    struct Funcoes;
    BibliotecaOpc(void* handle, QString caminho, std::unique_ptr<Funcoes> funcoes);

    void* m_handle;
    QString m_caminho;
    std::unique_ptr<Funcoes> m_f;
};

} // namespace vorna::automation
