#pragma once

#include <QProcess>
#include <QString>

namespace vorna::tools {

// A pair of connected pseudo-terminals made by socat: the program under test
// opens link(), the simulator opens peerLink() (link() + ".sim").
class PtyPair final {
public:
    explicit PtyPair(QString link);
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Starts socat and waits until both links exist; false with erro() otherwise.
    bool start(int timeoutMs = 5000);
    QString link() const { return m_link; }
    QString peerLink() const { return m_link + QStringLiteral(".sim"); }
    QString erro() const { return m_erro; }

private:
    QString m_link;
    QString m_erro;
    QProcess m_socat;
};

} // namespace vorna::tools
