/*
 * Shows a ZPL job as it would print. The bytes are parsed into a document, each label is rendered
 * to an image at the given dots per mm and placed on its own tab in a scroll area, and the
 * parser's and renderer's findings are listed below with their label. The zoom spin box drives
 * aplicaZoom, which rescales every stored image from its original. The static functions build the
 * dialog on the stack and run it modally.
 */
#include "labels/ui/PreviaEtiquetaZpl.h"

#include "labels/ErroEtiqueta.h"
#include "labels/ImpressaoZPL.h"
#include "labels/zpl/ZplParser.h"
#include "labels/zpl/ZplRenderer.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorna::labels {

using namespace vorna::labels::zpl;

namespace {

QString linhaAchado(const Finding& f, int etiqueta)
{
    // A finding before the first label has label 0 and is given by byte alone, e.g. "Byte 3: ...".
    // Otherwise it reads as "Etiqueta 2, byte 140: ^FO ...", with the command when the finding
    // names one.
    const QString onde = etiqueta > 0 ? PreviaEtiquetaZpl::tr("Etiqueta %1, byte %2").arg(etiqueta).arg(f.position)
                                      : PreviaEtiquetaZpl::tr("Byte %1").arg(f.position);
    return f.command.isEmpty() ? QStringLiteral("%1: %2").arg(onde, f.message)
                               : QStringLiteral("%1: %2 %3").arg(onde, f.command, f.message);
}

// The label a byte of the job belongs to (1 on), 0 before the first.
int etiquetaDoByte(const Document& doc, qsizetype posicao)
{
    int n = 0;
    // Counts the labels that start at or before the byte and stops at the first one after it, so
    // it relies on labels in job order. With labels at bytes 0 and 120, byte 130 gives 2 and byte
    // 50 gives 1.
    for (qsizetype i = 0; i < doc.labels.size() && doc.labels.at(i).position <= posicao; ++i)
        n = int(i + 1);
    return n;
}

} // namespace

PreviaEtiquetaZpl::PreviaEtiquetaZpl(const QByteArray& job, int dotsPerMm, QWidget* parent)
    : QDialog(parent), m_paginas(new QTabWidget(this)), m_zoom(new QSpinBox(this)), m_achados(new QListWidget(this))
{
    setObjectName(QStringLiteral("PreviaEtiquetaZpl"));
    setWindowTitle(tr("Prévia da etiqueta"));
    m_paginas->setObjectName(QStringLiteral("paginas"));
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_achados->setObjectName(QStringLiteral("achados"));
    m_zoom->setRange(10, 800);
    m_zoom->setSingleStep(25);
    m_zoom->setSuffix(QStringLiteral(" %"));

    const Document doc = ZplParser::parse(job);
    const QList<RenderedLabel> etiquetas = ZplRenderer(dotsPerMm).renderAll(doc);
    // Parser findings carry only a byte position, so their label is found from it; renderer
    // findings below already belong to label n + 1.
    for (const Finding& f : doc.findings)
        m_achados->addItem(linhaAchado(f, etiquetaDoByte(doc, f.position)));
    for (qsizetype n = 0; n < etiquetas.size(); ++n) {
        const RenderedLabel& e = etiquetas.at(n);
        for (const Finding& f : e.findings)
            m_achados->addItem(linhaAchado(f, int(n + 1)));
        auto* imagem = new QLabel;
        imagem->setObjectName(QStringLiteral("imagem%1").arg(n + 1));
        auto* rolagem = new QScrollArea;
        rolagem->setWidget(imagem);
        rolagem->setAlignment(Qt::AlignCenter);
        rolagem->setBackgroundRole(QPalette::Dark);
        const QString titulo =
            e.quantity > 1 ? tr("Etiqueta %1 (%2 cópias)").arg(n + 1).arg(e.quantity) : tr("Etiqueta %1").arg(n + 1);
        m_paginas->addTab(rolagem, titulo);
        m_imagens.append(imagem);
        // m_imagens and m_etiquetas grow together, so index n of one matches index n of the other
        // in aplicaZoom.
        m_etiquetas.append(e.image);
    }
    // With no label, both lists stay empty and aplicaZoom draws nothing.
    if (etiquetas.isEmpty())
        m_paginas->addTab(new QLabel(tr("O texto não tem nenhuma etiqueta (^XA ... ^XZ).")), tr("Sem etiqueta"));
    if (doc.findingsLeftOut > 0)
        m_achados->addItem(tr("Mais %1 problemas não listados.").arg(doc.findingsLeftOut));
    // Checked after every other line has been added, so this line appears only when nothing at all
    // was reported.
    if (m_achados->count() == 0)
        m_achados->addItem(tr("Nenhum problema encontrado."));
    m_achados->setMaximumHeight(120);

    auto* reduz = new QPushButton(QStringLiteral("−"), this);
    reduz->setObjectName(QStringLiteral("reduzir"));
    auto* amplia = new QPushButton(QStringLiteral("+"), this);
    amplia->setObjectName(QStringLiteral("ampliar"));
    // The buttons step by 25 points; the spin box clamps any result outside 10 to 800, e.g. 10 −
    // 25 stays 10.
    connect(reduz, &QPushButton::clicked, this, [this] { setZoom(zoom() - m_zoom->singleStep()); });
    connect(amplia, &QPushButton::clicked, this, [this] { setZoom(zoom() + m_zoom->singleStep()); });
    connect(m_zoom, &QSpinBox::valueChanged, this, [this] { aplicaZoom(); });

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    botoes->setObjectName(QStringLiteral("botoes"));
    botoes->button(QDialogButtonBox::Close)->setText(tr("Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(tr("Zoom"), this));
    barra->addWidget(reduz);
    barra->addWidget(m_zoom);
    barra->addWidget(amplia);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(m_paginas, 1);
    layout->addWidget(new QLabel(tr("Problemas encontrados:"), this));
    layout->addWidget(m_achados);
    layout->addWidget(botoes);
    resize(900, 700);

    // On screen a label is shown at about its printed size (a screen dot is ~0.26 mm).
    m_zoom->setValue(qBound(10, 100 * 4 / qMax(1, dotsPerMm), 800));
    // setValue emits no valueChanged when the value is unchanged, so the images are set here
    // explicitly as well. The zoom is 400 / dots per mm: 8 gives 50 %, 12 gives 33 % and 24 gives
    // 16 %; qMax keeps a zero from dividing.
    aplicaZoom();
}

int PreviaEtiquetaZpl::zoom() const
{
    return m_zoom->value();
}

void PreviaEtiquetaZpl::setZoom(int percent)
{
    m_zoom->setValue(percent);
}

void PreviaEtiquetaZpl::aplicaZoom()
{
    for (qsizetype n = 0; n < m_imagens.size(); ++n) {
        const QImage& img = m_etiquetas.at(n);
        // Each zoom scales the stored original, so repeated zooming loses no detail; e.g. an 812 ×
        // 1218 image at 50 % becomes 406 × 609.
        const QSize tamanho = img.size() * zoom() / 100;
        // Dots stay sharp: enlarged without smoothing, reduced with it.
        const Qt::TransformationMode modo = zoom() >= 100 ? Qt::FastTransformation : Qt::SmoothTransformation;
        m_imagens.at(n)->setPixmap(QPixmap::fromImage(img.scaled(tamanho, Qt::KeepAspectRatio, modo)));
        // Sizing the label to the pixmap lets the scroll area scroll over the whole image.
        m_imagens.at(n)->resize(tamanho);
    }
}

void PreviaEtiquetaZpl::mostra(QWidget* parent, const QByteArray& job, int dotsPerMm)
{
    PreviaEtiquetaZpl previa(job, dotsPerMm, parent);
    previa.exec();
}

void PreviaEtiquetaZpl::mostraLayout(QWidget* parent, const TParametrosEtiquetaList& parametros, double idLayout,
                                     const QString& resolucao)
{
    QByteArray job;
    ImpressaoZPL impressao(job);
    try {
        impressao.ImprimeEtiquetaZPL(parametros, QString(), QString(), resolucao, idLayout);
    } catch (const ErroEtiqueta& e) {
        // A layout error stops here with a warning, and no preview is shown.
        QMessageBox::warning(parent, tr("Prévia da etiqueta"), e.mensagem());
        return;
    }
    mostra(parent, job, impressao.envio().resolucao);
}

void PreviaEtiquetaZpl::mostra(QWidget* parent, const QByteArray& job, const QString& resolucao)
{
    const int dpmm = ZplRenderer::dotsPerMmOfResolution(resolucao);
    // When dotsPerMmOfResolution gives 0 or less for the code, the preview falls back to 8 dots
    // per mm (203 dpi).
    mostra(parent, job, dpmm > 0 ? dpmm : 8);
}

} // namespace vorna::labels
