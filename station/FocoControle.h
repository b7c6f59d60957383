#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace vorna::station {

// Runs `entrou` when the watched control takes the focus and `saiu`, when
// given, when it loses it: the station's steps on entering and leaving an edit.
class FocoControle final : public QObject {
public:
    FocoControle(QObject* pai, std::function<void()> entrou, std::function<void()> saiu = {})
        : QObject(pai), m_entrou(std::move(entrou)), m_saiu(std::move(saiu))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_entrou();
        else if (event->type() == QEvent::FocusOut && m_saiu)
            m_saiu();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_entrou;
    std::function<void()> m_saiu;
};

} // namespace vorna::station
