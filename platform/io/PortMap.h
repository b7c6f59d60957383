#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace vorna::io {

// Translates the Windows port names stored in the plant's settings ("COM3",
// "LPT1") into device paths of this machine. Without an entry, COMn is
// /dev/ttyS(n-1) and LPTn is /dev/usb/lp(n-1); a name that already is a path
// passes through unchanged. Entries come from a file of NAME=path lines.
class PortMap final {
public:
    static PortMap& instance();

    // Reads NAME=path lines (blank lines and lines starting with '#' or ';' are
    // skipped). A missing file leaves the map as it was.
    void load(const QString& file);
    void setMapping(const QString& name, const QString& path);
    void clear();

    QString devicePath(const QString& name) const;

    // The file named by VORNA_PORT_MAP, else portmap.ini beside the program.
    static QString defaultFile();

private:
    PortMap();

    mutable QMutex m_mutex;
    QHash<QString, QString> m_paths; // upper-cased name -> path
};

} // namespace vorna::io
