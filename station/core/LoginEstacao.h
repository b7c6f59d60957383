#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::db {
class Dataset;
class Session;
} // namespace vorna::db

// The station login's statements and the checks it makes without widgets.
// Every statement runs on the module's main database; the signed-in user is
// the server's (vorna.usuario()), never a name the operator typed.
namespace vorna::station {

// The user's label-printing rights per line type (Q_Direitos): one row of the
// five right columns of the employee record.
QStringList sqlDireitos();
// Letters D, M, T, E, I (in this order) whose right column is 1 in the
// current row of Q_Direitos; empty when it has no row.
QString LetrasDireitos(const vorna::db::Dataset& direitos);
// Puts the letters into the IN-list key 0 that Q_Linha reads.
void GravaClausulaDireitos(const QString& letras);

// Lines the user may work on (Q_Linha), by description.
QStringList sqlLinha();
// The company's default line (Q_LinhaPadrao, parameter :codigo_empresa):
// assigned lines of the user's rights, active or not.
QStringList sqlLinhaPadrao();
// Manual output processes of a line (Q_Processo, :ID_LINHA_PRODUCAO), by sequence.
QStringList sqlProcesso();
// The user's reversal rights in a company (Q_DireitosUsuarioEstorno, :codigo_empresa).
QStringList sqlDireitosUsuarioEstorno();

// Production is booked per production location in the company; false also
// when the company has no parameters or the look-up fails.
bool ProducaoPorLocal(int codigoEmpresa);
// The user's first production location in the company; none when there is
// none or the look-up fails.
std::optional<qint64> BuscaLocalProducao(int codigoEmpresa);
// The line has a production order whose time history is open (started or stopped).
bool ExisteOrdemProducaoAtiva(qint64 idLinhaProducao);
// Stores the terminal's printer port in its settings row.
void GravaPortaImpressora(qint64 idParametroBalanca, const QString& porta);
// The database's numeric id of a user; none for an unknown user.
std::optional<qint64> CodigoUsuario(const QString& usuario);

// Proves a password: connects `conexao` (closed first) with `parametros`
// whose user name and password are replaced by the typed ones. True when it
// is then connected. An empty password is refused without asking the server
// (the client would otherwise fall back to stored or trusted credentials).
// Connection errors are expected answers here and never reported; the
// password stays in the connection's parameters only.
bool ProvaSenha(vorna::db::Session& conexao, QStringList parametros, const QString& usuario, const QString& senha);

// Texts of the login's refusals.
QString MensagemSenhaInvalida();
QString MensagemSemPermissao();
QString MensagemSemOrdemAtiva(qint64 idLinhaProducao, const QString& descricaoLinha);
QString MensagemSemLocalProducao(const QString& usuario);

} // namespace vorna::station
