#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace vorna::labels {

// The module's shared routines as the label engine uses them. The engine
// must not link the module shell (it brings the widget library), so it asks
// for them through this interface. Until the module registers the shell's
// own routines, RotinasEtiquetaBanco answers them straight from the
// database through the data layer.
//
// Every routine may be called from a label thread.
class RotinasEtiqueta {
public:
    virtual ~RotinasEtiqueta() = default;

    // Company of the current login; null when the server has none set.
    virtual QVariant EmpresaAtual() = 0;
    // The work-station name the station settings are keyed by.
    virtual QString NomeEstacao() = 0;
    // Two hex digits per byte; the bytes read as UTF-16 little-endian.
    virtual QString HexParaTexto(const QString& hex) = 0;
    // Records that the layout was used, on the named database.
    virtual void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp) = 0;
    // ID_PARAMETRO_BALANCA of the station row whose upper-cased name matches; null when none.
    virtual QVariant IdParametroBalanca(const QString& estacao) = 0;
    // CODIGO_EMPRESA of the production line; null when none.
    virtual QVariant EmpresaDaLinha(double idLinhaProducao) = 0;

    // The routines in use; RotinasEtiquetaBanco until others are registered.
    static std::shared_ptr<RotinasEtiqueta> atuais();
    // Registered once at start-up, before any label job runs.
    static void registra(std::shared_ptr<RotinasEtiqueta> rotinas);
};

} // namespace vorna::labels
