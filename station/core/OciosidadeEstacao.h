#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace vorna::station {

// What the stop control counts as the operator working at the station: a key
// pressed, the left or right mouse button pressed (menus are chosen with
// them too). Mouse moves, the wheel, other buttons and timers do not count;
// the station's own stop request is counted by its caller (atividade()).
bool AtividadeDoOperador(QEvent::Type tipo, Qt::MouseButtons botao);

// The idle timer: single shot, started again from zero by inicia(). The
// real one is a QTimer; tests put in one they make expire themselves.
class TemporizadorOcioso {
public:
    virtual ~TemporizadorOcioso() = default;
    virtual void inicia(int ms) = 0;
    virtual void para() = 0;
    virtual bool ativo() const = 0;
    // Called when the interval ran out.
    std::function<void()> aoExpirar;
};

class TemporizadorQt final : public TemporizadorOcioso {
public:
    TemporizadorQt();
    void inicia(int ms) override;
    void para() override;
    bool ativo() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// The idle rule: once switched on, `ocioso` is emitted when the interval
// passes without activity, and again after each further interval; every
// activity starts the count again.
class OciosidadeEstacao final : public QObject {
    Q_OBJECT

public:
    explicit OciosidadeEstacao(std::unique_ptr<TemporizadorOcioso> temporizador = {}, QObject* parent = nullptr);
    ~OciosidadeEstacao() override;

    void setIntervalo(int ms) { m_intervalo = ms; }
    int intervalo() const { return m_intervalo; }
    void liga();
    void desliga();
    bool ligada() const { return m_ligada; }
    // The operator did something: the count starts again (when on).
    void atividade();

signals:
    void ocioso();

private:
    std::unique_ptr<TemporizadorOcioso> m_temporizador;
    int m_intervalo = 30000;
    bool m_ligada = false;
};

} // namespace vorna::station
