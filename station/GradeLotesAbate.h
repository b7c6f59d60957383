#pragma once

#include <QWidget>

namespace vorna::db {
class DataSource;
}

namespace vorna::ui {
class DBEdit;
}

namespace vorna::station {

// The slaughter-lot rows of the box, one line per row: the current row is
// edited in place ("Número Lote", "Qtd de peças"), the others are drawn
// beside it. The edits move with the current row, so they keep the focus
// while the operator walks the rows.
class GradeLotesAbate final : public QWidget {
    Q_OBJECT

public:
    // The rows' data source; the number edits SEQUENCIA, the pieces
    // QUANTIDADE_PECA.
    explicit GradeLotesAbate(vorna::db::DataSource* fonte, QWidget* parent = nullptr);

    vorna::ui::DBEdit* dbeNumeroLote = nullptr;
    vorna::ui::DBEdit* dbeQuantidadePecas = nullptr;

    // Height of one line.
    int alturaLinha() const;
    // Lines that fit.
    int linhasVisiveis() const;
    // The first line shown (the current row is always among those shown).
    int primeiraLinha() const { return m_primeira; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void posiciona();
    QRect retanguloNumero(int linhaNaTela) const;
    QRect retanguloPecas(int linhaNaTela) const;

    vorna::db::DataSource* m_fonte;
    int m_primeira = 0;
};

} // namespace vorna::station
