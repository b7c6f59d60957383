#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorna::labels {

// The temporary label file of field-based labels: one per box, in the
// station user's private temporary folder, written in the plant's code page
// with CR LF line ends, and deleted by the job once the label went out.
class ArquivoEtiqueta final {
public:
    using Relogio = std::function<QDateTime()>;

    // The temporary folder + "VORNA-<user id>/": made 0700 when missing;
    // one that is a link or another user's throws ErroEtiqueta with the
    // operator's message, one of this user's open to others is closed.
    static QString pasta();

    // A free file name for the box in the folder: "etiqueta_" + box number;
    // when taken, that name followed by the current time "ddMMyy_HH_mm_ss",
    // checked again with a fresh time up to eleven names in all. Empty when
    // all eleven exist: the label is given up.
    static QString nomeLivre(const QString& numeroCaixa);
    static QString nomeLivre(const QString& pasta, const QString& numeroCaixa, const Relogio& relogio);

    // Writes the lines, each ended by CR LF, into a new file (0600). False
    // when the file cannot be written or its name is already taken.
    static bool grava(const QString& caminho, const QStringList& linhas);

    static constexpr int kNomesTentados = 11;
};

} // namespace vorna::labels
