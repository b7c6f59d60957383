#pragma once

#include <QAbstractProxyModel>
#include <QColor>
#include <QHash>
#include <QTableView>

#include <vector>

namespace vorna::db {
class DataSource;
class DatasetModel;
} // namespace vorna::db

namespace vorna::forms {

// The rows of a dataset model with a heading row before each group: rows
// whose group field holds the same text one after another form a group (the
// statement orders them). Groups are always expanded. On the data rows it
// also shows a 0/1 field as a check box, whole numbers with thousands
// separators, chosen fields with a number of decimals or a background.
class GrupoLinhasModel final : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit GrupoLinhasModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    db::DatasetModel* datasetModel() const;

    void setCampoGrupo(const QString& campo);
    void setCampoMarcacao(const QString& campo);
    void setDestaque(const QString& campo, const QColor& cor); // invalid colour: none
    void setCasasDecimais(const QString& campo, int casas);

    bool cabecalho(int linha) const;
    // The dataset row of a grid row; -1 for a heading.
    int linhaOrigem(int linha) const;
    int linhaDaOrigem(int origem) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    int colunaGrupo() const;

private:
    struct Linha {
        int origem; // -1: heading
        QString titulo;
    };
    void reconstroi();
    void origemMudou(const QModelIndex& de, const QModelIndex& ate);
    QString campoDaColuna(int coluna) const;
    int colunaDoCampo(const QString& campo) const;

    QString m_campoGrupo;
    QString m_campoMarcacao;
    QHash<QString, QColor> m_destaques;
    QHash<QString, int> m_casas;
    std::vector<Linha> m_linhas;
    std::vector<int> m_posicao; // grid row of each dataset row
};

// A data grid whose rows are grouped by a field (hidden), with the grid's
// current row and the dataset's cursor kept in step both ways.
class GradeAgrupada final : public QTableView {
    Q_OBJECT
public:
    explicit GradeAgrupada(QWidget* parent = nullptr);

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return m_source; }
    GrupoLinhasModel* grupos() const { return m_grupos; }
    db::DatasetModel* datasetModel() const;

    void setCampoGrupo(const QString& campo);
    // Fields kept in the dataset but not shown (the group field always is hidden).
    void setCamposOcultos(const QStringList& campos);

    // The dataset rows the grid shows, top to bottom.
    std::vector<int> linhasVisiveis() const;
    // Grid row of a dataset field's cell (for tests and focus).
    QModelIndex indiceDe(int linhaOrigem, const QString& campo) const;

private:
    void ajustaGrupos();
    void segueDataset();

    db::DataSource* m_source = nullptr;
    db::DatasetModel* m_modelo = nullptr;
    GrupoLinhasModel* m_grupos = nullptr;
    QStringList m_ocultos;
    bool m_sincronizando = false;
};

} // namespace vorna::forms
