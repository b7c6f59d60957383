#pragma once

#include "forms/TF_DetailGrid5.h"
#include "lines/core/RegrasDetalheLinha.h"
#include "lines/core/RegrasLinhaProducao.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QMap>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vorna::db {
class DataSource;
}
namespace vorna::forms {
class DBGrid;
}
namespace vorna::ui {
class DBCheckBox;
class DBComboBox;
} // namespace vorna::ui

namespace vorna::lines {

class TF_LinhaProducaoDetalheIndicadores;
class TF_LinhaProducaoDetalheInsumos;
class TF_LinhaProducaoDetalheProcesso;

// One production line added or changed: its settings on nine tabs, the users
// allowed on it with their shifts, its processes, input accounting and
// indicators, and the way into its integration contingency switch.
// Data controls are named after the column they show.
class TF_LinhaProducaoDetalhe final : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalhe(db::DataSource* DS_MainTable, QWidget* parent = nullptr);
    ~TF_LinhaProducaoDetalhe() override;

    // The check a code box runs when the user leaves it: the code's text, or
    // its message and clearing.
    void saiCaixa(const QString& coluna);
    // The save checks' refusal: its message, then its tab and box.
    void mostraFalha(const FalhaVerificacao& falha);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabGeral = nullptr;
    QWidget* TabMateriaPrima = nullptr;
    QWidget* TabProcessos = nullptr;
    QWidget* TabLoteAbate = nullptr;
    QWidget* TabUsuarios = nullptr;
    QWidget* TabContabilidade = nullptr;
    QWidget* TabIndicadores = nullptr;
    QWidget* TabApi = nullptr;
    QWidget* TabAutomacao = nullptr;

    db::Query Q_UsuarioLinhaProducao;
    db::Query Q_LinhaProcesso;
    db::Query Q_TerminaisEntrada;
    db::Query Q_TerminaisSaida;
    db::Query Q_Insumos;
    db::Query Q_Indicadores;
    db::DataSource* DS_UsuarioLinhaProducao = nullptr;
    db::DataSource* DS_LinhaProcesso = nullptr;
    db::DataSource* DS_TerminaisEntrada = nullptr;
    db::DataSource* DS_TerminaisSaida = nullptr;
    db::DataSource* DS_Insumos = nullptr;
    db::DataSource* DS_Indicadores = nullptr;

    forms::DBGrid* DBGridUsuarios = nullptr;
    forms::DBGrid* DBGridProcessos = nullptr;
    forms::DBGrid* DBGridTerminaisEntrada = nullptr;
    forms::DBGrid* DBGridTerminaisSaida = nullptr;
    forms::DBGrid* DBGridInsumos = nullptr;
    forms::DBGrid* DBGridIndicadores = nullptr;
    ui::DBComboBox* cbTipoUsuario = nullptr;
    ui::DBCheckBox* cbTurno[4] = {nullptr, nullptr, nullptr, nullptr};

    QToolButton* B_IncluiUsuario = nullptr;
    QToolButton* B_ExcluiUsuario = nullptr;
    QToolButton* B_IncluiProcesso = nullptr;
    QToolButton* B_AlteraProcesso = nullptr;
    QToolButton* B_ExcluiProcesso = nullptr;
    QToolButton* B_IncluiInsumo = nullptr;
    QToolButton* B_AlteraInsumo = nullptr;
    QToolButton* B_ExcluiInsumo = nullptr;
    QToolButton* B_IncluiIndicador = nullptr;
    QToolButton* B_AlteraIndicador = nullptr;
    QToolButton* B_ExcluiIndicador = nullptr;
    QToolButton* B_GerenciarIntegracao = nullptr;
    // Read-only: the mode shows what the contingency switch set.
    QGroupBox* rgModoOperacao = nullptr;
    QRadioButton* rbOnline = nullptr;
    QRadioButton* rbOffline = nullptr;

    TF_LinhaProducaoDetalheProcesso* F_Processo = nullptr;
    TF_LinhaProducaoDetalheInsumos* F_Insumos = nullptr;
    TF_LinhaProducaoDetalheIndicadores* F_Indicadores = nullptr;

    // The supplier the line had when the form opened; the guard against
    // handlers re-entering while rules write their effects.
    QString vEsteira;
    bool vControle = false;

    // Controls by the column they edit (or the names the rules use).
    QWidget* controle(const QString& coluna) const { return m_controles.value(coluna); }
    QToolButton* botaoPesquisa(const QString& coluna) const { return m_botoes.value(coluna); }

public slots:
    void B_IncluiUsuarioClick();
    void B_ExcluiUsuarioClick();
    void B_IncluiProcessoClick();
    void B_AlteraProcessoClick();
    void B_ExcluiProcessoClick();
    void B_IncluiInsumoClick();
    void B_AlteraInsumoClick();
    void B_ExcluiInsumoClick();
    void B_IncluiIndicadorClick();
    void B_AlteraIndicadorClick();
    void B_ExcluiIndicadorClick();
    void B_GerenciarIntegracaoClick();
    void PageControl1Change();

protected:
    void FormShow() override;
    void retranslateUi() override;
    void done(int resultado) override;

private:
    QWidget* novaAba(QWidget*& aba, const char* nome);
    QFormLayout* formulario(QWidget* aba);
    QWidget* linha(QFormLayout* form, const QString& coluna, const QString& rotulo, QWidget* campo);
    QWidget* edit(QFormLayout* form, const char* coluna, const char* rotulo);
    QWidget* check(QFormLayout* form, const char* coluna, const char* rotulo);
    QWidget* combo(QFormLayout* form, const char* coluna, const char* rotulo, const QStringList& itens,
                   const QStringList& valores);
    QWidget* radio(QFormLayout* form, const char* coluna, const char* rotulo, const QStringList& itens,
                   const QStringList& valores);
    QWidget* codigo(QFormLayout* form, const char* coluna, const char* rotulo, const char* descricao);
    QToolButton* botao(QWidget* pai, const char* nome);
    void montaCabecalho(QFormLayout* form);
    void montaAbas();
    void montaListas();
    void ligaTeclas(forms::DBGrid* grade, QToolButton* inclui, QToolButton* altera, QToolButton* exclui);

    bool editando() const;
    void campoAlterado(const QString& campo);
    void aplicaEfeitos(const EfeitosDependentes& efeitos, bool gravaCampos);
    void pesquisa(const QString& coluna);
    db::Parametros parametrosPesquisa(const QString& sql) const;
    void gravaPendente();
    void abreListas();
    void abreTerminais();
    void ajustaUsuarios();
    void aplicaTurno(int turno);
    void mostraModo(int modo);
    void habilitaIndicadores();

    db::DataSource* m_fonte;
    db::UpdateSql UPD_Usuario;
    db::UpdateSql UPD_Processo;
    db::UpdateSql UPD_Insumos;
    db::UpdateSql UPD_Indicadores;
    QMap<QString, QWidget*> m_controles;
    QMap<QString, QWidget*> m_linhas;
    QMap<QString, QLabel*> m_rotulos;
    QMap<QString, QToolButton*> m_botoes;
    bool m_mostrando = false;
    bool m_utilizaCtbCusto = false;
};

} // namespace vorna::lines
