#pragma once

#include "forms/TF_Relatorio_Default5.h"

#include <QString>

#include <vector>

namespace vorna::db {
class Dataset;
}

namespace vorna::forms {

// A listing of a grid: one column-header band with the grid's titles and one
// detail line per record, in the grid's column order and widths. A grid wider
// than a portrait page turns the page; columns that do not fit even then are
// left out.
class TF_Listagem5 final : public TF_Relatorio_Default5 {
public:
    // One column of the grid being listed.
    struct ColunaGrade {
        QString titulo;
        QString campo;          // field of the dataset
        int larguraPixels = 64; // width on the screen (96 dots per inch)
    };
    // A column as placed on the page.
    struct Coluna {
        QString titulo;
        int indiceCampo = -1;
        double esquerdaMm = 0;
        double larguraMm = 0;
        bool direita = false;
    };

    TF_Listagem5();

    // Builds the columns; without a dataset nothing is built.
    void CriaRelatorio(const std::vector<ColunaGrade>& colunas, const db::Dataset* dataset);

    const std::vector<Coluna>& colunas() const { return m_colunas; }
    const db::Dataset* dataset() const { return m_dataset; }

    // A dataset value as the listing writes it.
    static QString textoValor(const QVariant& valor);

protected:
    double alturaCabecalhoColunas() const override { return 6.0; }
    void desenhaCabecalhoColunas(QPainter& painter, double topoMm) override;
    int linhasDetalhe() const override;
    double alturaDetalhe() const override { return 5.0; }
    void desenhaDetalhe(QPainter& painter, int linha, double topoMm) override;

private:
    std::vector<Coluna> m_colunas;
    const db::Dataset* m_dataset = nullptr;
};

} // namespace vorna::forms
