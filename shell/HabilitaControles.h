#pragma once

class QWidget;

namespace vorna::shell {

// Enables or disables every edit control inside the container, at any depth:
// line edits (plain, data-aware, numeric) turn read-only; buttons, check and
// radio boxes, combos, spin and date edits, memos, grids and radio groups
// (DBRadioGroup, or a group box with the property "radioGroup") are enabled or
// disabled; labels, frames and tab pages stay as they are.
void HabilitaControles(QWidget* recipiente, bool habilitar);

} // namespace vorna::shell
