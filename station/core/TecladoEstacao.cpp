/*
 * A fixed table maps each station key, with or without Alt, to one action. MapaTeclado exposes the
 * table, and AcaoDaTecla finds the first row whose key and Alt flag both match.
 */
#include "station/core/TecladoEstacao.h"

namespace vorna::station {

namespace {

// F6, F9 and F11 each appear twice, told apart only by the Alt flag. All four arrows share
// NavegaLote. Because lookup stops at the first match, each key and Alt pair must appear once.
constexpr TeclaEstacao kMapa[] = {
    {Qt::Key_F1, false, AcaoTecla::Producao},
    {Qt::Key_F2, false, AcaoTecla::Produto},
    {Qt::Key_F3, false, AcaoTecla::PecasOuLote},
    {Qt::Key_F4, false, AcaoTecla::FechaPallet},
    {Qt::Key_F5, false, AcaoTecla::Confirma},
    {Qt::Key_F6, false, AcaoTecla::ReabrePallet},
    {Qt::Key_F6, true, AcaoTecla::Tara},
    {Qt::Key_F7, false, AcaoTecla::EtiquetaOrdem},
    {Qt::Key_F8, false, AcaoTecla::UltimaEtiqueta},
    {Qt::Key_F9, false, AcaoTecla::LerPreEtiqueta},
    {Qt::Key_F9, true, AcaoTecla::Lote},
    {Qt::Key_F10, false, AcaoTecla::SegundaVia},
    {Qt::Key_F11, false, AcaoTecla::Estorno},
    {Qt::Key_F11, true, AcaoTecla::EstornaUltima},
    {Qt::Key_F12, false, AcaoTecla::Parar},
    {Qt::Key_Left, false, AcaoTecla::NavegaLote},
    {Qt::Key_Right, false, AcaoTecla::NavegaLote},
    {Qt::Key_Up, false, AcaoTecla::NavegaLote},
    {Qt::Key_Down, false, AcaoTecla::NavegaLote},
};

} // namespace

std::span<const TeclaEstacao> MapaTeclado()
{
    return kMapa;
}

// Alt must match exactly: Alt+F1 finds no row, since F1 has only a plain entry, and F6 without Alt
// never yields Tara.
std::optional<AcaoTecla> AcaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    const bool alt = modificadores.testFlag(Qt::AltModifier);
    for (const TeclaEstacao& t : kMapa)
        if (t.tecla == tecla && t.alt == alt)
            return t.acao;
    return std::nullopt;
}

} // namespace vorna::station
