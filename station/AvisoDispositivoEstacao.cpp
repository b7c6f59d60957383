/*
 * Logs each device warning, then blocks in a modal warning box over the station window, or with no
 * parent once that window is gone.
 */
#include "station/AvisoDispositivoEstacao.h"

#include <QMessageBox>

namespace vorna::station {

void AvisoDispositivoEstacao::advertencia(const QString& titulo, const QString& texto)
{
    qWarning("station device: %s %s", qUtf8Printable(titulo), qUtf8Printable(texto));
    QMessageBox caixa(QMessageBox::Warning, titulo, texto, QMessageBox::Ok, m_janela.data());
    caixa.setObjectName(QString::fromLatin1(kNomeCaixa));
    caixa.exec();
}

} // namespace vorna::station
