#pragma once

#include "forms/TF_PesquisaGlobal5.h"

#include <QStringList>
#include <QVariant>

namespace vorna::forms {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 1;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The lookup that returns texts: the ResultField of every row the user
// marks (with several marks allowed), and an active/inactive filter on the
// statement's ATIVO-like column.
class TF_PesquisaGlobal5Report final : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // Texts of the chosen rows; none on cancel.
    QStringList Open();

    // The statement as this dialog wraps it; the active filter, when there is
    // a column for it, binds ATIVO_FILTRO ('S' active, 'N' inactive, null all).
    static QString montaSql(const TParametrosPesquisa& parametros, QString* campoAtivo);

    QToolButton* B_MarcaTodos = nullptr;
    QToolButton* B_DesmarcaTodos = nullptr;
    QToolButton* B_Inverte = nullptr;
    QComboBox* CB_Ativo = nullptr;

protected:
    void preparaConsulta() override;
    void retranslateUi() override;

private:
    void aplicaAtivo();
    void mostraNaBarra(QWidget* controle, bool visivel);
    QString m_campoAtivo;
};

} // namespace vorna::forms
