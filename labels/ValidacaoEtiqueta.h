#pragma once

#include "labels/TEtiqueta.h"
#include "labels/TRastreioOrigem.h"
#include "platform/db/MainDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

namespace vorna::db {
class Query;
}

namespace vorna::labels {

class AvisoImpressao;

// The checks a label passes before it is recorded and printed: the order,
// lot, product, pieces, weights and their limits, the order item's state,
// the product's language, the production and expiry dates, the yield
// settings and the traced raw material. The first failing check shows its
// message (with its font size and the error sound) and ends the checks.
class ValidacaoEtiqueta final {
public:
    // Look-ups of shared data run on mainDataBaseName, the checks' own
    // statements on the job's database.
    ValidacaoEtiqueta(TEtiqueta& etiqueta, QString dataBaseName, AvisoImpressao& aviso,
                      QString mainDataBaseName = QString::fromLatin1(vorna::db::kMainDatabase));

    // True when the label passed. Throws vorna::db::DatabaseError when the
    // traced raw material cannot be read: that stops the job.
    bool ValidaEtiqueta();

    // Fills the balance of the traced reception item; zeros and an empty
    // unit when it has no boxes yet or is ignored.
    static void BuscaRastreioOrigem(TRastreioOrigem& rastreio, const QVariant& idRastreioOrigem,
                                    const QString& dataBaseName = QString::fromLatin1(vorna::db::kMainDatabase));

    // The message of a box with fewer pieces than its minimum, in the
    // active language.
    static QString mensagemQuantidadeMinima(int minimo);

    ~ValidacaoEtiqueta();

private:
    // What the checks read, fetched in one round trip before they run
    // (vorna_pcp.checagens_caixa); a check whose part failed there, or every
    // check when the call itself failed, reads on its own as before.
    void leChecagens();
    // The row of leChecagens when its part named by the error column read.
    const vorna::db::Query* leitura(const char* colunaErro) const;
    bool falha(const QString& mensagem, int tamanhoFonte);
    bool validaPecasRastreaveis();
    bool validaCadastro();
    bool validaSituacaoItem();
    bool validaDatasERendimento(const QDateTime& agora);
    bool validaRastreioOrigem();
    QVariant buscaValor(const QString& tabela, const QString& coluna, const QString& chave, const QVariant& valor);
    bool validaDiasFuturos(const QDateTime& agora);
    bool situacaoItem(const QString& situacao, double quantidadeProduzida);
    bool diasFuturos(const QDateTime& agora, int diasFuturosEstoque);

    TEtiqueta& m_etiqueta;
    QString m_db;
    AvisoImpressao& m_aviso;
    QString m_dbPrincipal;
    bool m_valida = true;
    std::unique_ptr<vorna::db::Query> m_leituras;
};

} // namespace vorna::labels
