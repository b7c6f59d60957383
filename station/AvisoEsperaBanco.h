#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>

class QLabel;
class QThread;
class QWidget;

namespace vorna::station {

// While a session of the module waits for the database (its primary handing
// over to the standby), the station shows "Aguardando o banco de dados…"
// with the seconds waited instead of an error, and keeps its confirm button
// disabled; once the server answers, the notice goes and the button is as
// the station last wanted it. The wait is read from the sessions every
// quarter second, and repainted from the wait itself when it is the
// station's own thread that waits (no event is served then).
class AvisoEsperaBanco final : public QObject {
    Q_OBJECT
public:
    AvisoEsperaBanco(QLabel* aviso, QWidget* confirma, QObject* parent = nullptr);
    ~AvisoEsperaBanco() override;

    bool esperando() const { return m_esperando; }
    // Reads the wait now and shows it.
    void atualiza();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void habilitaConfirma(bool habilitado);
    // The notice a wait on its thread draws: aviso is touched on the
    // thread dono only.
    struct Atual {
        std::atomic<QThread*> dono{nullptr};
        QPointer<AvisoEsperaBanco> aviso;
    };
    static Atual& atual();

    QPointer<QLabel> m_aviso;
    QPointer<QWidget> m_confirma;
    QTimer m_relogio;
    bool m_esperando = false;
    bool m_confirmaHabilitado = false; // what the station wants once the wait is over
    bool m_mudando = false;
};

} // namespace vorna::station
