#pragma once

// A screen reader reads a combo box under Linux by its current item: with
// `installeChoixNommes()` once, a combo box given an accessible name is read
// by that name, its item as its value (as every other platform does).
void installeChoixNommes();
