#pragma once

#include "lines/core/Registro.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

#include <optional>

namespace vorna::lines {

// How a refusal is shown: an error box titled "Erro", a warning, or the
// plain error message.
enum class TipoMensagem { Erro, Aviso, MensagemErro };

struct FalhaVerificacao {
    int passo = 0;
    QString mensagem;
    TipoMensagem tipo = TipoMensagem::Erro;
    // Column whose box takes the focus afterwards, and the tab it stands on
    // ("" when the focus stays).
    QString campoFoco;
    QString aba;
};

// What the save checks ask the database.
class ConsultasVerificacaoLinha {
public:
    virtual ~ConsultasVerificacaoLinha() = default;
    virtual bool empresaPermitida(const QVariant& codigoEmpresa) = 0;
    virtual bool enderecoDoAlmoxarifado(const QVariant& idEndereco, const QVariant& codigoAlmoxarifado) = 0;
    // Null when the company has no lot with that number.
    virtual QVariant idParametroLote(const QVariant& numeroLote, const QVariant& codigoEmpresa) = 0;
    virtual bool procedenciaExiste(const QVariant& idProcedencia) = 0;
    virtual bool possuiOrdemProducaoConjunta(const QVariant& idLinhaProducao) = 0;
};

// A production line's defaults and the checks made before it is saved.
class RegrasLinhaProducao final {
    Q_DECLARE_TR_FUNCTIONS(vorna::lines::RegrasLinhaProducao)
public:
    // Every column a new line starts with (its id comes from the sequence).
    static QList<QPair<QString, QVariant>> padroesNovaLinha();
    static void aplicaPadroes(Registro& linha);

    // The checks in their order. Coercions (process type, lot id, cleared
    // columns, the alphanumeric id) are written into the record; the first
    // failure stops and is returned.
    static std::optional<FalhaVerificacao> verificaGravacao(Registro& linha, ConsultasVerificacaoLinha& consultas);
};

} // namespace vorna::lines
