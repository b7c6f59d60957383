#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace vorna::labels {

class TParametrosEtiquetaList;

// The labels of a ZPL job as the printer would print them: a page per
// label, zoomable, and under them what the job has that the printer would
// not do as meant (unknown commands, fields off the label, bad GS1 data).
class PreviaEtiquetaZpl final : public QDialog {
    Q_OBJECT
public:
    // dotsPerMm: 8, 12 or 24 (203, 300, 600 dpi).
    PreviaEtiquetaZpl(const QByteArray& job, int dotsPerMm, QWidget* parent = nullptr);

    // One line for a screen: the job shown modally.
    static void mostra(QWidget* parent, const QByteArray& job, int dotsPerMm);
    // One line for a screen that filled the job itself (ImpressaoZPL into
    // bytes): shown at the resolution it was filled for (code "1", "2", "3";
    // another code: 203 dpi).
    static void mostra(QWidget* parent, const QByteArray& job, const QString& resolucao);
    // One line for a screen: the layout filled from the plant database as a
    // label job fills it (resolution code "1", "2", "3"; empty: the station's),
    // shown modally; a layout error is shown as the job would show it.
    static void mostraLayout(QWidget* parent, const TParametrosEtiquetaList& parametros, double idLayout,
                             const QString& resolucao = {});

    int zoom() const;
    void setZoom(int percent);

private:
    void aplicaZoom();

    QTabWidget* m_paginas;
    QSpinBox* m_zoom;
    QListWidget* m_achados;
    QList<QLabel*> m_imagens;
    QList<QImage> m_etiquetas;
};

} // namespace vorna::labels
