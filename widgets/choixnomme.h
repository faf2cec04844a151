#pragma once

class QComboBox;
class QString;

// A screen reader reads a combo box under Linux by its current item alone.
// Named here, it is read by `nom`, its current item as its description and
// value (said again when the item changes), as other platforms read it.
// Before the box is first read: right after it is made.
void nommeLeChoix(QComboBox& choix, const QString& nom);
