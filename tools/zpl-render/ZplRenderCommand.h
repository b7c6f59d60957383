#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace vorna::tools {

// The command line of vorna-zpl-render, runnable in-process. Exit codes a
// script can test:
enum ZplRenderExit : int {
    kRenderClean = 0,       // drawn, nothing found
    kRenderFindings = 1,    // drawn, findings written to the error stream
    kRenderUsage = 2,       // bad command line
    kRenderInputFailed = 3, // input unreadable, or the layout could not be filled
    kRenderOutputFailed = 4 // an output file could not be written
};

// arguments without the program name. Messages go to err, one line each:
// "<input>:<byte offset>: <command>: <message>" for a finding.
int runZplRender(const QStringList& arguments, std::FILE* out, std::FILE* err);

} // namespace vorna::tools
