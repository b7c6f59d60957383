#pragma once

#include <QLineEdit>

namespace vorna::forms {

// Numeric edit for weights, quantities and page numbers. While focused it
// holds the value as plain fixed-notation text and filters what is typed;
// while idle it paints the value formatted (grouping, alignment) without
// changing its text. Leaving it with a value outside [MinValue, MaxValue]
// is refused: OnOutOfRange is emitted (or the control beeps) and the focus stays.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(Qt::Alignment Alignment READ valueAlignment WRITE setValueAlignment)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The number in the text; writing replaces the text.
    double value() const;
    void setValue(double value);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals); // 0..18

    // Alignment of the painted value while the control is idle:
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment valueAlignment() const { return m_valueAlignment; }
    void setValueAlignment(Qt::Alignment alignment);

    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);

    // Both 0: no range.
    double minValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    bool isOutOfRange() const;

    // The text painted while the control is idle.
    QString idleText() const;

    // The check run before the focus leaves: false (after OnOutOfRange or a
    // beep, with the text selected) when the value is out of range. Forms call
    // it before moving the focus on their own.
    bool checkExit();

signals:
    void OnOutOfRange();
    // Every refusal that the operator hears as a beep.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void beep();
    void reclaimFocus();

    int m_decimals = 2;
    Qt::Alignment m_valueAlignment = Qt::AlignRight;
    bool m_showSeparator = true;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_selectOnClick = false; // focus came by a click: that click selects all
    bool m_swallowMouse = false;
};

} // namespace vorna::forms
