#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vorna::lines {

// "Gerenciar Integração" opens the integration contingency switch of a line,
// which lives in the integration client above this folder: the module
// registers it here. The dialog gets the line id and "id-description", and
// answers whether the line ended in contingency (offline).
using DialogoContingencia = std::function<bool(QWidget* parent, qint64 idLinha, const QString& linha)>;

void registraDialogoContingencia(DialogoContingencia dialogo);
// Empty until one is registered.
const DialogoContingencia& dialogoContingencia();

} // namespace vorna::lines
