/*
 * Reads one job file, parses it as ZPL, renders every label at the given dots per millimetre, and
 * writes each label as a PNG in the folder. The parser's findings come first, then those of each
 * label in order, all gathered into one text file. Any failure sets m_error and returns -1, and
 * pictures already written by then stay in the folder.
 */
#include "tools/printer-sink/JobRenderer.h"

#include "labels/zpl/ZplParser.h"
#include "labels/zpl/ZplRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vorna::tools {

using namespace vorna::labels::zpl;

JobRenderer::JobRenderer(const QString& folder, int dotsPerMm) : m_folder(folder), m_dpmm(dotsPerMm)
{}

int JobRenderer::render(const QString& jobPath)
{
    QFile job(jobPath);
    if (!job.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(jobPath, job.errorString());
        return -1;
    }
    const Document doc = ZplParser::parse(job.readAll());
    const QList<RenderedLabel> labels = ZplRenderer(m_dpmm).renderAll(doc);
    // completeBaseName drops only the last suffix, so "in/job-0001.prn" gives "job-0001" inside
    // m_folder.
    const QString base = QDir(m_folder).filePath(QFileInfo(jobPath).completeBaseName());

    QByteArray findings;
    auto note = [&findings](const Finding& f) { findings += ZplOutput::findingLine(f).toUtf8() + '\n'; };
    for (const Finding& f : doc.findings)
        note(f);
    for (qsizetype n = 0; n < labels.size(); ++n) {
        for (const Finding& f : labels.at(n).findings)
            note(f);
        const QString path = ZplOutput::labelPath(base + QStringLiteral(".png"), n);
        // Written aside and renamed, so a reader that sees the picture sees all of it.
        QSaveFile out(path);
        // The first picture that fails ends the job; the remaining labels and the findings file
        // are not written.
        if (!out.open(QIODevice::WriteOnly) || !labels.at(n).image.save(&out, "PNG") || !out.commit()) {
            m_error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
            return -1;
        }
    }
    // With no findings no text file is written.
    if (!findings.isEmpty()) {
        QSaveFile out(base + QStringLiteral(".findings.txt"));
        if (!out.open(QIODevice::WriteOnly) || out.write(findings) != findings.size() || !out.commit()) {
            m_error = QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
            return -1;
        }
    }
    // A job that renders no labels returns 0, not -1.
    return int(labels.size());
}

} // namespace vorna::tools
