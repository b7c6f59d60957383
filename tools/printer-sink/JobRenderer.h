#pragma once

#include <QString>

namespace vorna::tools {

// Draws a finished job as its labels: job-0001.prn becomes job-0001.png
// (then job-0001-2.png ... for further labels of the job) in a folder, and
// job-0001.findings.txt with one line per finding when there are any.
class JobRenderer final {
public:
    JobRenderer(const QString& folder, int dotsPerMm);

    // The number of pictures written; -1 when the job could not be read or
    // a picture not written (errorString() says which).
    int render(const QString& jobPath);
    QString errorString() const { return m_error; }

private:
    QString m_folder;
    int m_dpmm;
    QString m_error;
};

} // namespace vorna::tools
